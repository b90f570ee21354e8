// SPDX-License-Identifier: GPL-3.0-or-later
// Another Tarbo process for the progress store's tests:
//   record DB PREFIX COUNT  records COUNT answers, printing each number once
//                           it is committed
//   lock DB                 holds the file's write lock until its input ends
//   fsize DB BYTES          records answers with files limited to BYTES until
//                           the store stops saving; prints the notice
//   export DB               writes the progress CSV to standard output
#include "practice/progress_store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/resource.h>

using namespace practice;

namespace {

const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

void recordOne(ProgressStore &store, const Scheduler &scheduler, const QString &id, int n)
{
    const QDateTime now = kNow.addSecs(n);
    store.recordAnswer(id, Rating::Good, QStringLiteral("resposta %1").arg(n),
        scheduler.review(store.state(id), Rating::Good, now), now);
}

int record(const QString &path, const QString &prefix, int count)
{
    ProgressStore store = ProgressStore::open(path);
    if (!store.isSaving()) {
        std::printf("problem %s\n", qPrintable(store.problem()));
        return 2;
    }
    const Scheduler scheduler;
    for (int n = 0; n < count; ++n) {
        recordOne(store, scheduler, QStringLiteral("%1-%2").arg(prefix).arg(n), n);
        if (!store.isSaving()) {
            std::printf("problem %s\n", qPrintable(store.problem()));
            return 2;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

int lock(const QString &path)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    database.setDatabaseName(path);
    if (!database.open())
        return 2;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) { }
    query.exec(QStringLiteral("ROLLBACK"));
    return 0;
}

int limitedFiles(const QString &path, long bytes)
{
    // Writes past the limit fail with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    ProgressStore store = ProgressStore::open(path);
    const Scheduler scheduler;
    int answered = 0;
    while (store.isSaving() && answered < 100000)
        recordOne(store, scheduler, QStringLiteral("item-%1").arg(answered), answered), ++answered;
    // The answer that failed is kept in memory with the others.
    const CardState last = store.state(QStringLiteral("item-%1").arg(answered - 1));
    std::printf("answered %d\nkept %d\nnotice %s\n", answered, last.reps, qPrintable(store.problem()));
    return 0;
}

int exportProgress(const QString &path)
{
    ProgressStore store = ProgressStore::open(path);
    QString error;
    if (!store.exportProgressCsv(QStringLiteral("-"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 5 && args[1] == QStringLiteral("record"))
        return record(args[2], args[3], args[4].toInt());
    if (args.size() == 3 && args[1] == QStringLiteral("lock"))
        return lock(args[2]);
    if (args.size() == 4 && args[1] == QStringLiteral("fsize"))
        return limitedFiles(args[2], args[3].toLong());
    if (args.size() == 3 && args[1] == QStringLiteral("export"))
        return exportProgress(args[2]);
    std::fprintf(stderr, "usage: record DB PREFIX COUNT | lock DB | fsize DB BYTES | export DB\n");
    return 2;
}
