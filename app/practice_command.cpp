// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_command.h"

#include "app/practice_loading.h"
#include "practice/window/practice_plugin.h"
#include "practice/window/practice_store_path.h"

#include <QCommandLineParser>

namespace tarbo {

namespace {

const QCommandLineOption kPractice(QStringLiteral("practice"),
    QStringLiteral("Abre o curso e, em seguida, a prática com as revisões de hoje."));
const QCommandLineOption kExportProgress(QStringLiteral("export-progress"),
    QStringLiteral("Grava todas as revisões feitas no arquivo, em CSV, e termina."),
    QStringLiteral("arquivo"));
const QCommandLineOption kExportOverrides(QStringLiteral("export-overrides"),
    QStringLiteral("Grava as respostas contadas como certas pelo aluno no arquivo e termina."),
    QStringLiteral("arquivo"));

bool practiceAsked = false;

std::optional<int> notePractice(const QCommandLineParser &parsed, std::ostream &, std::ostream &)
{
    practiceAsked = parsed.isSet(kPractice);
    return std::nullopt;
}

int exportTo(const QString &path, practice::PracticePlugin::Export what, std::ostream &err)
{
    QString problem;
    if (const practice::PracticePlugin *practice = loadPractice(&problem))
        problem = practice->exportTo(what, practice::progressStorePath(), path);
    else
        problem = QStringLiteral("nada foi gravado em \"%1\": a prática não está disponível: %2")
                      .arg(path, problem);
    if (problem.isEmpty())
        return kExitDone;
    err << (QStringLiteral("tarbo: ") + problem + u'\n').toStdString();
    return kExitFailed;
}

std::optional<int> exportProgress(const QCommandLineParser &parsed, std::ostream &, std::ostream &err)
{
    const bool progress = parsed.isSet(kExportProgress);
    const bool overrides = parsed.isSet(kExportOverrides);
    if (!progress && !overrides)
        return std::nullopt;
    if (progress && overrides)
        return usageError(err, QStringLiteral("use --export-progress ou --export-overrides, não os dois"));
    const QString path = parsed.value(progress ? kExportProgress : kExportOverrides);
    if (path.isEmpty())
        return usageError(err, QStringLiteral("falta o nome do arquivo a gravar"));
    return exportTo(path,
        progress ? practice::PracticePlugin::Export::Progress : practice::PracticePlugin::Export::Overrides,
        err);
}

} // namespace

CommandLineTask practiceStartOption()
{
    return {{kPractice}, notePractice};
}

bool practiceAskedAtStart()
{
    return practiceAsked;
}

CommandLineTask progressExport()
{
    return {{kExportProgress, kExportOverrides}, exportProgress};
}

} // namespace tarbo
