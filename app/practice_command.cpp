// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_command.h"

#include "practice/progress_store.h"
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

using Export = bool (practice::ProgressStore::*)(const QString &path, QString *error) const;

int exportTo(const QString &path, Export write, std::ostream &err)
{
    practice::ProgressStore store = practice::ProgressStore::open(practice::progressStorePath());
    // A store that could not be read holds nothing: an empty file would pass
    // for a backup of the learner's progress.
    if (!store.isSaving()) {
        err << (QStringLiteral("tarbo: nada foi gravado em \"") + path + QStringLiteral("\": ")
            + store.problem() + u'\n')
                   .toStdString();
        return kExitFailed;
    }
    QString error;
    if ((store.*write)(path, &error))
        return kExitDone;
    err << (QStringLiteral("tarbo: não foi possível gravar \"") + path + QStringLiteral("\": ") + error
        + u'\n')
               .toStdString();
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
        progress ? &practice::ProgressStore::exportProgressCsv : &practice::ProgressStore::exportOverrides,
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
