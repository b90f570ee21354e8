// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store with a learner's long history: 2,040 items and
// 100,000 answers, made here in a folder of this run's own.
//  - Opening the store and building today's round up to its first cue,
//    beside a plain SELECT of the same rows on a fresh connection.
//  - Storing one answer (its review row and the item's new state, one
//    transaction, synchronous=FULL), beside a bare insert and commit of the
//    same review row through QSqlQuery on the same kind of file.
//  - What the start-up check of the file costs: quick_check (what the store
//    runs) beside the full integrity_check.
#include "practice/practice_round.h"
#include "practice/progress_store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace practice;

namespace {

// Both numbers shape the history: 100,000 answers dealt round-robin over 2,040 items give 49 each,
// and the 40 left over go to the first 40 items.
constexpr int kItems = 2040;
constexpr int kReviews = 100000;
// A fixed moment, in UTC, stands in for the clock, so the same items are due whatever day or time
// zone the benchmark runs in.
const QDateTime kToday(QDate(2026, 12, 15), QTime(14, 0), Qt::UTC);

// The three numbers split n like mixed-radix digits, so no two items share them: n = 2039 gives
// 12, 10 and 17. The texts must match the cue and answer line that history() gives the same n.
QString itemId(int n)
{
    return practiceItemId(ItemKind::Drill, 1 + n % 12, 1 + (n / 12) % 10, 1 + n / 120,
        QStringLiteral("pergunta %1").arg(n), QStringLiteral("resposta %1").arg(n));
}

// Owns the temporary folder that holds the database; the folder is deleted with this object, so
// path is usable only while it lives.
struct History {
    QTemporaryDir folder;
    QString path;
    QList<PracticeItem> items;
};

void fail(const char *what, const QSqlQuery &query)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(query.lastError().text()));
    std::exit(1);
}

// The history: every item answered about 49 times over the past year, due
// dates spread over the next and last weeks.
const History &history()
{
    // Built on the first call and then shared by all benchmarks of the run, outside their timed
    // loops. Answers stored by the writing benchmarks stay in the file, so those registered later
    // work on a longer review table.
    static const std::unique_ptr<History> made = [] {
        auto h = std::make_unique<History>();
        h->path = h->folder.filePath(QStringLiteral("progresso.sqlite"));
        {
            ProgressStore::open(h->path);
        } // the schema
        for (int n = 0; n < kItems; ++n) {
            PracticeItem item;
            item.id = itemId(n);
            item.cue = QStringLiteral("pergunta %1").arg(n);
            item.answerLine = QStringLiteral("resposta %1").arg(n);
            h->items.append(item);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(h->path);
            db.open();
            QSqlQuery query(db);
            // One transaction around all the inserts; otherwise each of the 102,040 rows would be
            // a commit of its own.
            query.exec(QStringLiteral("BEGIN"));
            query.prepare(
                QStringLiteral("INSERT INTO review (item_id, answered, rating, typed, state, stability, "
                               "difficulty, due) VALUES (?, ?, 3, ?, 2, 12.5, 5.0, ?)"));
            for (int r = 0; r < kReviews; ++r) {
                // Answers are five minutes apart, starting 365 days before kToday; 100,000 of them
                // span about 347 days, so the last falls almost 18 days before it.
                const qint64 answered = kToday.addSecs(-365LL * 24 * 3600 + r * 300LL).toMSecsSinceEpoch();
                query.addBindValue(itemId(r % kItems));
                query.addBindValue(answered);
                query.addBindValue(QStringLiteral("resposta %1").arg(r % kItems));
                query.addBindValue(answered + 86400000LL);
                if (!query.exec())
                    fail("review", query);
            }
            // There is no column list, so the values depend on the column order of the table the
            // store created; a change to that schema must be followed here.
            query.prepare(
                QStringLiteral("INSERT INTO item_state VALUES (?, ?, 2, 0, 12.5, 5.0, ?, ?, 49, 1, ?)"));
            for (int n = 0; n < kItems; ++n) {
                query.addBindValue(itemId(n));
                query.addBindValue(lessonOfItemId(itemId(n)));
                // n % 15 - 7 runs from -7 to 7 days: item 0 was due a week ago, item 7 is due
                // exactly at kToday, item 14 in a week. That puts 8 of every 15 items, 1,088 in
                // all, at or before kToday.
                query.addBindValue(kToday.addSecs((n % 15 - 7) * 86400LL).toMSecsSinceEpoch());
                query.addBindValue(kToday.addDays(-10).toMSecsSinceEpoch());
                query.addBindValue(kToday.addDays(-365).toMSecsSinceEpoch());
                if (!query.exec())
                    fail("item_state", query);
            }
            query.exec(QStringLiteral("COMMIT"));
            // With a write-ahead log, this moves its content into the database file and empties
            // it, so the first benchmark does not start with the whole fill still in the log.
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        // The connection may be removed only once no QSqlDatabase or QSqlQuery uses it, hence the
        // inner block that ends their lives first.
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        return h;
    }();
    return *made;
}

void BM_OpenStoreToFirstCue(benchmark::State &state)
{
    const History &h = history();
    const Scheduler scheduler;
    for (auto _ : state) {
        ProgressStore store = ProgressStore::open(h.path);
        // The clock passed in returns kToday, in step with the due dates written by history();
        // with the real time the size of the round would drift.
        PracticeRound round = PracticeRound::todaysReviews(h.items, store, scheduler, [] { return kToday; });
        if (round.atEnd() || !store.isSaving())
            state.SkipWithError("no round");
        benchmark::DoNotOptimize(round.current().cue);
    }
}
BENCHMARK(BM_OpenStoreToFirstCue)->Unit(benchmark::kMillisecond);

// The opening alone; the difference from BM_OpenStoreToFirstCue is what building the round costs.
void BM_OpenStoreOnly(benchmark::State &state)
{
    const History &h = history();
    for (auto _ : state) {
        ProgressStore store = ProgressStore::open(h.path);
        benchmark::DoNotOptimize(store.isSaving());
    }
}
BENCHMARK(BM_OpenStoreOnly)->Unit(benchmark::kMillisecond);

void BM_PlainSelectOfTheSameRows(benchmark::State &state)
{
    const History &h = history();
    for (auto _ : state) {
        {
            // Connecting is inside the timed loop on purpose, as the store's opening is in the
            // benchmarks above.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            db.setDatabaseName(h.path);
            db.open();
            QSqlQuery query(db);
            // Rows are read once in order, so Qt need not keep those already passed.
            query.setForwardOnly(true);
            query.exec(
                QStringLiteral("SELECT item_id, state, step, stability, difficulty, due, last_review, reps, "
                               "lapses FROM item_state"));
            int rows = 0;
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(0));
                ++rows;
            }
            // Also catches a failed open or query, which leaves the count at 0.
            if (rows != kItems)
                state.SkipWithError("rows missing");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    }
}
BENCHMARK(BM_PlainSelectOfTheSameRows)->Unit(benchmark::kMillisecond);

void BM_StoreOneAnswer(benchmark::State &state)
{
    const History &h = history();
    // Opened once, before the loop, so that only the answers are timed.
    ProgressStore store = ProgressStore::open(h.path);
    const Scheduler scheduler;
    int n = 0;
    for (auto _ : state) {
        const QString &id = h.items[n++ % kItems].id;
        // Starts from a blank card each time, so every pass computes the same state; this small
        // calculation is part of the measured time.
        const CardState next = scheduler.review(CardState{}, Rating::Good, kToday);
        store.recordAnswer(id, Rating::Good, QStringLiteral("resposta"), next, kToday);
    }
    if (!store.isSaving())
        state.SkipWithError(qPrintable(store.problem()));
}
BENCHMARK(BM_StoreOneAnswer)->Unit(benchmark::kMicrosecond);

void BM_BareInsertAndCommit(benchmark::State &state)
{
    const History &h = history();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(h.path);
        db.open();
        QSqlQuery query(db);
        // The setting belongs to this connection and has to be made outside a transaction, so it
        // comes before the first BEGIN.
        query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        query.prepare(
            QStringLiteral("INSERT INTO review (item_id, answered, rating, typed, state, stability, "
                           "difficulty, due) VALUES (?, ?, 3, 'resposta', 1, 2.3065, 2.1181, ?)"));
        // BEGIN and COMMIT have queries of their own because running them through the insert's
        // query would discard its prepared statement.
        QSqlQuery begin(db);
        QSqlQuery commit(db);
        int n = 0;
        for (auto _ : state) {
            begin.exec(QStringLiteral("BEGIN"));
            query.addBindValue(h.items[n++ % kItems].id);
            query.addBindValue(kToday.toMSecsSinceEpoch());
            query.addBindValue(kToday.addSecs(600).toMSecsSinceEpoch());
            if (!query.exec())
                state.SkipWithError("insert failed");
            commit.exec(QStringLiteral("COMMIT"));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
}
BENCHMARK(BM_BareInsertAndCommit)->Unit(benchmark::kMicrosecond);

void fileCheck(benchmark::State &state, const QString &pragma)
{
    const History &h = history();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(h.path);
        db.open();
        QSqlQuery query(db);
        for (auto _ : state) {
            query.exec(pragma);
            query.next();
            if (query.value(0).toString() != QStringLiteral("ok"))
                state.SkipWithError("not ok");
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void BM_QuickCheck(benchmark::State &state)
{
    fileCheck(state, QStringLiteral("PRAGMA quick_check"));
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheck(benchmark::State &state)
{
    fileCheck(state, QStringLiteral("PRAGMA integrity_check"));
}
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, since Qt loads its SQL driver plugins through the
    // application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
