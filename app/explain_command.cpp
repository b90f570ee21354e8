// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/explain_command.h"

#include "course/eo_codec.h"
#include "esperanto/word_analysis.h"

#include <QCommandLineParser>
#include <algorithm>

namespace tarbo {

namespace {

// The value's name keeps the help's first column as wide as it was.
const QCommandLineOption kExplain(QStringLiteral("explain"),
    QStringLiteral("Explica a palavra pal (letras ou sistema x): forma, significado e partes."),
    QStringLiteral("pal"));

std::optional<int> explain(const QCommandLineParser &parsed, std::ostream &out, std::ostream &)
{
    if (!parsed.isSet(kExplain))
        return std::nullopt;
    const QString word = parsed.value(kExplain).trimmed();
    const std::string utf8 = word.toStdString();
    // A character that course text cannot hold is in no Esperanto word.
    const auto text = course::encodeUtf8Line(utf8);
    if (word.isEmpty() || !text) {
        out << "'" << utf8 << "' não foi explicada: nenhuma análise com raízes conhecidas.\n";
        return kExitFailed;
    }
    const std::vector<esperanto::Explanation> explanations
        = esperanto::WordExplainer::builtIn().explainText(*text);
    out << esperanto::explanationText(explanations) << "\n";
    const bool explained = !explanations.empty()
        && std::all_of(explanations.begin(), explanations.end(),
            [](const esperanto::Explanation &explanation) { return explanation.explained(); });
    return explained ? kExitDone : kExitFailed;
}

} // namespace

CommandLineTask explainCommand()
{
    return {{kExplain}, explain};
}

} // namespace tarbo
