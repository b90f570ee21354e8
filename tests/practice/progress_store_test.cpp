// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store: what is recorded stays recorded, through crashes,
// other processes and every fault a learner's machine may have.
#include "practice/progress_store.h"
#include "tests/practice/store_helper_client.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace practice;

namespace {

// Puts the store through restarts, an old schema, damage, full or locked files and competing
// processes, and checks both what it still answers and what the file holds. The tests schedule
// with the fixture's scheduler, record through the store, then read the file over a separate
// connection, so that a store answering from memory cannot hide a missing row. When saving fails,
// isSaving turns false, problem gives a notice and states go on being kept in memory. Faults that
// need another process, such as a held lock or a kill, come from StoreHelper, whose output lines
// tell the test how far that process has got.
const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
// Every notice expected here opens with this text; the reason follows it.
const QString kNotice = QStringLiteral("O progresso não será salvo desta vez: ");

class ProgressStoreTest : public testing::Test {
protected:
    // The default name is shared by most tests, each in its own fixture's folder. An empty name
    // gives the folder itself.
    QString file(const QString &name = QStringLiteral("progresso.sqlite")) const
    {
        return QString::fromStdString((folder_.path() / name.toStdString()).string());
    }

    // One answer rated Good, scheduled from the item's stored state.
    static CardState answer(
        ProgressStore &store, const QString &id, const QDateTime &now, Rating rating = Rating::Good)
    {
        // Starts from what the store holds now, so repeated calls for one id build on each other,
        // and a state the store had lost would show in the next result.
        const CardState next = scheduler_.review(store.state(id), rating, now);
        store.recordAnswer(id, rating, QStringLiteral("digitado ") + id, next, now);
        return next;
    }

    // Rows of a query run on a connection of its own.
    static QList<QVariantList> rows(const QString &path, const QString &sql)
    {
        // The inner block ends the query and the database handle before removeDatabase is called;
        // Qt warns that a connection is still in use if either is alive then. The connection's
        // name is fixed, so it must be removed before the next call adds it again.
        QList<QVariantList> found;
        {
            QSqlDatabase database
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
            database.setDatabaseName(path);
            // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
            // return one.
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row.append(query.value(i));
                found.append(row);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return found;
    }

    static QVariant scalar(const QString &path, const QString &sql)
    {
        const QList<QVariantList> found = rows(path, sql);
        // No row gives an invalid QVariant, which reads as 0 or as an empty string, so callers
        // expecting a positive count or a text still fail.
        return found.isEmpty() || found[0].isEmpty() ? QVariant() : found[0][0];
    }

    static QStringList filesIn(const QString &folder)
    {
        // QDir::System brings in entries such as FIFOs, which a plain listing of files leaves out.
        return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }

    ScratchDir folder_;
    // Static because the static answer() uses it.
    static const Scheduler scheduler_;
};

const Scheduler ProgressStoreTest::scheduler_;

// Asks on the store's own connection: synchronous and busy_timeout belong to a connection, not to
// the file, so another connection would report its own values. The query ends with the function
// and leaves no statement open on the store.
QVariant pragma(const ProgressStore &store, const QString &name)
{
    QSqlQuery query(QSqlDatabase::database(store.connectionName()));
    query.exec(QStringLiteral("PRAGMA ") + name);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace

TEST_F(ProgressStoreTest, TheFileIsDurableAndVersioned)
{
    // Nothing here makes the folder novo, so opening the store has to.
    ProgressStore store = ProgressStore::open(file(QStringLiteral("novo/progresso.sqlite")));
    EXPECT_TRUE(store.isSaving());
    EXPECT_TRUE(store.problem().isEmpty());
    EXPECT_EQ(store.path(), file(QStringLiteral("novo/progresso.sqlite")));
    EXPECT_EQ(pragma(store, QStringLiteral("journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(pragma(store, QStringLiteral("synchronous")).toInt(), 2); // FULL
    EXPECT_EQ(pragma(store, QStringLiteral("busy_timeout")).toInt(), 5000);
    EXPECT_EQ(pragma(store, QStringLiteral("user_version")).toInt(), kProgressSchemaVersion);
    EXPECT_TRUE(ProgressStore::defaultPath().endsWith(QStringLiteral("/progresso.sqlite")));
}

TEST_F(ProgressStoreTest, AnswersAreThereAfterTheProgramStartsAgain)
{
    CardState first;
    CardState second;
    {
        ProgressStore store = ProgressStore::open(file());
        first = answer(store, QStringLiteral("d-01-01-01-aaaaaaaaaaaa"), kNow);
        answer(store, QStringLiteral("d-02-01-01-bbbbbbbbbbbb"), kNow, Rating::Again);
        second = answer(store, QStringLiteral("d-01-01-01-aaaaaaaaaaaa"), kNow.addSecs(600));
    }
    ProgressStore store = ProgressStore::open(file());
    // The store of the block above is closed by now, so this state can only come from the file.
    EXPECT_EQ(store.state(QStringLiteral("d-01-01-01-aaaaaaaaaaaa")), second);
    EXPECT_EQ(store.state(QStringLiteral("d-01-01-01-aaaaaaaaaaaa")).reps, 2);
    EXPECT_EQ(store.state(QStringLiteral("nunca-visto")), CardState{});
    // One row for each answer, though only two items were answered.
    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), 3);
    // Row 1 is the second answer given, and Rating::Again is stored as 1.
    EXPECT_EQ(rows(file(), QStringLiteral("SELECT typed, rating FROM review ORDER BY id"))[1],
        (QVariantList{QStringLiteral("digitado d-02-01-01-bbbbbbbbbbbb"), 1}));

    // Due: the failed one in a minute, the learnt one in two days.
    EXPECT_EQ(store.dueItemIds(kNow.addSecs(120)), QStringList{QStringLiteral("d-02-01-01-bbbbbbbbbbbb")});
    // Asked at exactly the second item's due time: the limit is inclusive, and the ids come with
    // the earliest due first.
    EXPECT_EQ(store.dueItemIds(second.due),
        (QStringList{QStringLiteral("d-02-01-01-bbbbbbbbbbbb"), QStringLiteral("d-01-01-01-aaaaaaaaaaaa")}));
    // If both states were equal, finding the second one above would not show that the later answer
    // had replaced the first.
    EXPECT_NE(first, second);
}

TEST_F(ProgressStoreTest, ProgressPerLessonAndPerDay)
{
    ProgressStore store = ProgressStore::open(file());
    // The day is taken in local time, so the expectations follow the time zone of the machine.
    const QDate today = kNow.toLocalTime().date();
    // Lesson 1: one item learnt (Easy: due in 8 days), one failed today.
    answer(store, QStringLiteral("d-01-01-01-aaaaaaaaaaaa"), kNow, Rating::Easy);
    answer(store, QStringLiteral("d-01-01-02-bbbbbbbbbbbb"), kNow, Rating::Again);
    // A word, answered yesterday and today.
    answer(store, QStringLiteral("w-cccccccccccc"), kNow.addDays(-1), Rating::Again);
    answer(store, QStringLiteral("w-cccccccccccc"), kNow, Rating::Again);

    // Words are gathered under lesson 0. After the number of items come the learnt and the failed:
    // the word gives 0 and 1, the two items of lesson 1 give 1 and 1.
    EXPECT_EQ(store.lessonProgress(kNow), (QList<LessonProgress>{{0, 1, 0, 1}, {1, 2, 1, 1}}));
    // The word was answered today too, but it counts as new only on the day of its first answer.
    EXPECT_EQ(store.newItemsIntroducedOn(today), 2);
    EXPECT_EQ(store.newItemsIntroducedOn(today.addDays(-1)), 1);

    const QMap<QDate, int> reviews = store.reviewsPerDay(today.addDays(-29), today);
    // Both ends belong to the range, and days without answers have an entry as well: 29 days back
    // plus today make 30.
    EXPECT_EQ(reviews.size(), 30);
    EXPECT_EQ(reviews.value(today), 3);
    EXPECT_EQ(reviews.value(today.addDays(-1)), 1);

    const QMap<QDate, int> due = store.duePerDay(today, today.addDays(13));
    EXPECT_EQ(due.size(), 14);
    // The failed item and the word, both due one minute after kNow.
    EXPECT_EQ(due.value(today), 2);
    EXPECT_EQ(due.value(today.addDays(8)), 1);
    // Overdue items count on the first day shown.
    EXPECT_EQ(store.duePerDay(today.addDays(1), today.addDays(14)).value(today.addDays(1)), 2);
}

TEST_F(ProgressStoreTest, AVersionOneFileIsBroughtUpToDate)
{
    // A file as the first version of the store wrote it, made by hand.
    {
        // The tables are written out here instead of being made by the store, so later changes to
        // its schema cannot change this old file.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        database.setDatabaseName(file());
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        // The review table has no overridden column and there is no override table; opening the
        // store has to add both. The version is set by the last statement.
        for (const char *sql : {
                 "CREATE TABLE item_state (item_id TEXT PRIMARY KEY NOT NULL, lesson INTEGER NOT NULL, "
                 "state INTEGER NOT NULL, step INTEGER NOT NULL, stability REAL NOT NULL, "
                 "difficulty REAL NOT NULL, due INTEGER NOT NULL, last_review INTEGER NOT NULL, "
                 "reps INTEGER NOT NULL, lapses INTEGER NOT NULL, introduced INTEGER NOT NULL)",
                 "CREATE INDEX item_state_due ON item_state (due)",
                 "CREATE TABLE review (id INTEGER PRIMARY KEY, item_id TEXT NOT NULL, answered INTEGER NOT "
                 "NULL, "
                 "rating INTEGER NOT NULL, typed TEXT NOT NULL, state INTEGER NOT NULL, stability REAL NOT "
                 "NULL, "
                 "difficulty REAL NOT NULL, due INTEGER NOT NULL)",
                 "CREATE INDEX review_answered ON review (answered)",
                 "INSERT INTO item_state VALUES ('d-03-02-01-abcdefabcdef', 3, 2, 0, 12.5, 4.25, "
                 "1772614800000, 1772442000000, 4, 1, 1772000000000)",
                 "INSERT INTO review VALUES (1, 'd-03-02-01-abcdefabcdef', 1772442000000, 3, 'Saluton', 2, "
                 "12.5, "
                 "4.25, 1772614800000)",
                 "PRAGMA user_version = 1",
             })
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
    }
    // Only after the block has ended the query and the handle, and before the store opens the same
    // file.
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    ProgressStore store = ProgressStore::open(file());
    ASSERT_TRUE(store.isSaving()) << store.problem().toStdString();
    EXPECT_EQ(pragma(store, QStringLiteral("user_version")).toInt(), 2);
    const CardState kept = store.state(QStringLiteral("d-03-02-01-abcdefabcdef"));
    // The row holds the number 2, so files already written depend on the numeric values of
    // LearningState staying as they are.
    EXPECT_EQ(kept.state, LearningState::Review);
    EXPECT_EQ(kept.stability, 12.5);
    EXPECT_EQ(kept.reps, 4);
    // Times are stored as milliseconds since 1970 in UTC: this is 9:00 on 4 March 2026, two days
    // after the row's last_review.
    EXPECT_EQ(kept.due, QDateTime::fromMSecsSinceEpoch(1772614800000, Qt::UTC));

    // What version 2 added works on the old file: overrides and their mark.
    PracticeItem item;
    item.id = QStringLiteral("d-03-02-01-abcdefabcdef");
    item.cue = QStringLiteral("Olá!");
    item.answerLine = QStringLiteral("Saluton!");
    // The override reuses the kept state and the rating Good, which the row already has as 3, so
    // the mark is what shows that it was written.
    store.recordOverride(item, QStringLiteral("Saluton"), Rating::Good, kept, kNow);
    EXPECT_TRUE(store.isSaving());
    // Still a single row: the override marks the existing answer instead of adding another.
    EXPECT_EQ(
        rows(file(), QStringLiteral("SELECT rating, overridden FROM review")), (QList<QVariantList>{{3, 1}}));
    EXPECT_EQ(rows(file(), QStringLiteral("SELECT cue, answer_line, typed FROM override")),
        (QList<QVariantList>{
            {QStringLiteral("Olá!"), QStringLiteral("Saluton!"), QStringLiteral("Saluton")}}));
}

TEST_F(ProgressStoreTest, AFileOfANewerTarboIsLeftAlone)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v9"));
        database.setDatabaseName(file());
        ASSERT_TRUE(database.open());
        // Setting the version is enough to make SQLite write the file; it has no tables.
        QSqlQuery(database).exec(QStringLiteral("PRAGMA user_version = 9"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v9"));
    ProgressStore store = ProgressStore::open(file());
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(store.problem(),
        kNotice + QStringLiteral("o arquivo do progresso é de uma versão mais nova do Tarbo."));
    // A refused file does not stop practice: the answer is kept in memory.
    answer(store, QStringLiteral("w-aaaaaaaaaaaa"), kNow);
    EXPECT_EQ(store.state(QStringLiteral("w-aaaaaaaaaaaa")).reps, 1);
    // Neither opening nor answering may set the version back to the store's own, or the newer
    // program would misread its file.
    EXPECT_EQ(scalar(file(), QStringLiteral("PRAGMA user_version")).toInt(), 9);
}

TEST_F(ProgressStoreTest, ADamagedFileIsMovedAsideNeverDeleted)
{
    // A history, then copies of it with one b-tree page overwritten: the
    // items' states (found when the store opens) and the answers (found
    // when the next one is written).
    {
        // The store is closed at the end of the block. When the last connection closes, SQLite
        // moves the write-ahead log into the main file, so the bytes read below hold the whole
        // history.
        ProgressStore store = ProgressStore::open(file(QStringLiteral("bom.sqlite")));
        for (int n = 0; n < 400; ++n)
            answer(store, QStringLiteral("w-%1").arg(n, 12, 10, QLatin1Char('0')), kNow.addSecs(n));
    }
    const int pageSize
        = scalar(file(QStringLiteral("bom.sqlite")), QStringLiteral("PRAGMA page_size")).toInt();
    QFile good(file(QStringLiteral("bom.sqlite")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray history = good.readAll();
    // Returns a copy of the history in which the root page of one table is filled with a single
    // byte value; the rest stays as it was.
    const auto damaged = [&](const QString &table) {
        const int root = scalar(file(QStringLiteral("bom.sqlite")),
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = '%1'").arg(table))
                             .toInt();
        // Page 1 holds the file header and the schema. Overwriting it would damage the file as a
        // whole, not just one table.
        EXPECT_GT(root, 1);
        QByteArray bytes = history;
        // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize. With pages of 4096
        // bytes, root 3 covers bytes 8192 to 12287.
        for (qsizetype i = qsizetype(root - 1) * pageSize; i < qsizetype(root) * pageSize; ++i)
            bytes[i] = static_cast<char>(0x5A);
        return bytes;
    };
    const QByteArray states = damaged(QStringLiteral("item_state"));
    const QByteArray answers = damaged(QStringLiteral("review"));
    folder_.write("estados.sqlite", states.toStdString());
    folder_.write("respostas.sqlite", answers.toStdString());
    // It lacks the header that begins every SQLite database, which is another way to fail than a
    // broken page.
    const QByteArray notADatabase
        = QByteArrayLiteral("Isto não é um banco de dados, é uma lista de compras.\n").repeated(100);
    folder_.write("texto.sqlite", notADatabase.toStdString());

    for (const auto &[name, bytes] : {std::pair{QStringLiteral("estados.sqlite"), states},
             std::pair{QStringLiteral("respostas.sqlite"), answers},
             std::pair{QStringLiteral("texto.sqlite"), notADatabase}}) {
        SCOPED_TRACE(name.toStdString());
        ProgressStore store = ProgressStore::open(file(name));
        // Damage among the answers shows when the next one is written; that
        // one and those after it are kept in memory.
        answer(store, QStringLiteral("w-aaaaaaaaaaaa"), kNow);
        // Checked only after an answer, so that damage found on opening and damage found on
        // writing can share these expectations.
        EXPECT_FALSE(store.isSaving());
        EXPECT_EQ(store.problem(), kNotice + QStringLiteral("o arquivo do progresso está danificado."));
        EXPECT_EQ(store.state(QStringLiteral("w-aaaaaaaaaaaa")).reps, 1);
        // Only the new answer is due: none of the 400 items of the history are taken into memory,
        // even where their table was whole. They would have been due by then too.
        EXPECT_EQ(store.dueItemIds(kNow.addDays(1)), QStringList{QStringLiteral("w-aaaaaaaaaaaa")});

        EXPECT_FALSE(QFile::exists(file(name)));
        // The name is escaped because its dot would match any character, and the pattern is
        // anchored so that longer names do not match. The time is written with hyphens in place of
        // colons.
        const QRegularExpression aside(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)
            + QStringLiteral("\\.danificado-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d")));
        const QStringList moved = filesIn(file(QString())).filter(aside);
        // ASSERT, since moved[0] is read next.
        ASSERT_EQ(moved.size(), 1) << filesIn(file(QString())).join(u' ').toStdString();
        QFile kept(file(moved[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Byte for byte the damaged file, so whatever can still be recovered from it is left as it
        // was.
        EXPECT_EQ(kept.readAll(), bytes);
    }
}

TEST_F(ProgressStoreTest, AFolderThatCannotBeWritten)
{
    // A "folder" that is a file can be neither made nor written, even by root.
    folder_.write("arquivo", "x");
    // The parent of the wanted file is a regular file, which fails whatever the user's permissions
    // are.
    ProgressStore store = ProgressStore::open(file(QStringLiteral("arquivo/progresso.sqlite")));
    EXPECT_FALSE(store.isSaving());
    EXPECT_TRUE(store.problem().startsWith(kNotice + QStringLiteral("a pasta ")))
        << store.problem().toStdString();
    answer(store, QStringLiteral("w-aaaaaaaaaaaa"), kNow);
    EXPECT_EQ(store.state(QStringLiteral("w-aaaaaaaaaaaa")).reps, 1);

    // A folder without write permission (root may write anyway: then the
    // case does not arise and the store saves).
    const QString locked = file(QStringLiteral("trancada"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ::chmod(QFile::encodeName(locked).constData(), 0500);
    // Asks the system instead of comparing user ids, so that the expectation follows what this
    // process can really do. Mode 0500 lets the owner list and enter the folder but not create
    // files in it.
    const bool rootWritesAnyway = ::access(QFile::encodeName(locked).constData(), W_OK) == 0;
    ProgressStore readOnly = ProgressStore::open(locked + QStringLiteral("/progresso.sqlite"));
    EXPECT_EQ(readOnly.isSaving(), rootWritesAnyway);
    if (!rootWritesAnyway) {
        EXPECT_EQ(
            readOnly.problem(), kNotice + QStringLiteral("a pasta %1 não pode ser gravada.").arg(locked));
    }
}

TEST_F(ProgressStoreTest, AFullDiskKeepsEveryAnswerInMemory)
{
    // SQLite's own size limit stands in for a full disk: a write past it
    // fails with the same SQLITE_FULL a full disk gives.
    ProgressStore store = ProgressStore::open(file());
    // Makes sure the file has content before its size is taken as the limit.
    answer(store, QStringLiteral("w-000000000000"), kNow);
    // The size limit belongs to a connection, so it has to be set on the store's own.
    QSqlQuery query(QSqlDatabase::database(store.connectionName()));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
    const int pages = query.value(0).toInt();
    // Ends the statement, so that it does not stay active on the connection the store writes
    // through.
    query.finish();
    // The limit is the present size. Answers still fit into free room in existing pages, so the
    // failure comes only when a new page is needed.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    query.finish();

    // Starts at 1 because the item numbered 0 is already stored. The bound of 10000 ends the loop
    // if the limit never takes effect.
    int answered = 1;
    while (store.isSaving() && answered < 10000)
        answer(store, QStringLiteral("w-%1").arg(answered++, 12, 10, QLatin1Char('0')), kNow);
    ASSERT_FALSE(store.isSaving());
    EXPECT_EQ(store.problem(), kNotice + QStringLiteral("o disco está cheio."));
    // Every answer, the one that failed included, is there in memory; the
    // file keeps each one committed before.
    for (int n = 0; n < answered; ++n)
        EXPECT_EQ(store.state(QStringLiteral("w-%1").arg(n, 12, 10, QLatin1Char('0'))).reps, 1) << n;
    // The loop counts the failed answer too. If the item numbered 4 is the one that fails,
    // answered is 5 and the file holds the 4 rows of items 0 to 3.
    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), answered - 1);
    // And the store goes on answering.
    answer(store, QStringLiteral("w-999999999999"), kNow);
    EXPECT_EQ(store.state(QStringLiteral("w-999999999999")).reps, 1);
}

TEST_F(ProgressStoreTest, FilesThatMayNotGrowStopTheSavingOnly)
{
    // The operating system's limit on file size, set in another process
    // (a full disk cannot be made for a test): writes fail with EFBIG.
    {
        ProgressStore store = ProgressStore::open(file());
        answer(store, QStringLiteral("w-000000000000"), kNow);
    }
    // Taken after the store is closed, when the main file has its full size.
    const qint64 size = QFileInfo(file()).size();
    // Leaves 64 KiB above the present size, so that some answers are saved before a write fails.
    // The limit holds for each file the helper writes, and not for this process.
    StoreHelper helper({QStringLiteral("fsize"), file(), QString::number(size + 64 * 1024)});
    QStringList lines;
    EXPECT_EQ(helper.finish(&lines), 0);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    // The helper prints "answered N"; section 1 is the part after the space.
    const int answered = lines[0].section(u' ', 1).toInt();
    EXPECT_GT(answered, 1);
    // The last answer, whose write failed, has one repetition in the helper's memory.
    EXPECT_EQ(lines[1], QStringLiteral("kept 1"));
    // Only the beginning is compared; the reason that follows is left open.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("notice ") + kNotice)) << lines[2].toStdString();
    // What was committed before is whole and readable.
    EXPECT_EQ(scalar(file(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // One answer from before the helper, plus all of the helper's except the failed one: 1 +
    // (answered - 1).
    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), answered);
}

TEST_F(ProgressStoreTest, AFileLockedForMoreThanFiveSeconds)
{
    {
        ProgressStore store = ProgressStore::open(file());
        answer(store, QStringLiteral("w-000000000000"), kNow);
    }
    // Opened before the lock is taken, so it is the writing that meets the lock and not the
    // opening.
    ProgressStore store = ProgressStore::open(file());
    ASSERT_TRUE(store.isSaving());
    StoreHelper holder({QStringLiteral("lock"), file()});
    // Waits until the helper says it holds the lock; without this the answer could be written
    // first.
    ASSERT_EQ(holder.readLine(), QStringLiteral("locked"));

    // Blocks for about five seconds, the busy timeout, before the store gives up.
    answer(store, QStringLiteral("w-111111111111"), kNow);
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(store.problem(),
        kNotice
            + QStringLiteral(
                "o arquivo do progresso está bloqueado por outro programa há mais de cinco segundos."));
    // The answer and what the file held are practised on in memory.
    EXPECT_EQ(store.state(QStringLiteral("w-111111111111")).reps, 1);
    // In write-ahead mode another connection's write lock does not stop readers, so the earlier
    // states are still within reach.
    EXPECT_EQ(store.state(QStringLiteral("w-000000000000")).reps, 1);
    // The helper holds the lock until its input ends, then rolls back and exits.
    holder.closeInput();
    EXPECT_EQ(holder.finish(), 0);
    // The row from before the lock. The answer given during it stays in memory and is not written
    // once the lock is gone.
    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), 1);
}

TEST_F(ProgressStoreTest, AKilledProcessLosesNoRecordedAnswer)
{
    // Far more answers than are read below, so the helper is still writing when it is killed.
    StoreHelper writer({QStringLiteral("record"), file(), QStringLiteral("morto"), QStringLiteral("100000")});
    int acknowledged = -1;
    // Killed while it goes on answering, after some answers were shown as
    // recorded.
    for (int n = 0; n < 40; ++n) {
        const QString line = writer.readLine();
        // The helper prints a number only after the store has recorded that answer and is still
        // saving, so each line read stands for a committed one.
        ASSERT_EQ(line, QString::number(n));
        acknowledged = n;
    }
    writer.kill();

    ProgressStore store = ProgressStore::open(file());
    ASSERT_TRUE(store.isSaving()) << store.problem().toStdString();
    for (int n = 0; n <= acknowledged; ++n)
        EXPECT_EQ(store.state(QStringLiteral("morto-%1").arg(n)).reps, 1) << n;
    // At least, not exactly: the helper may commit more between the last line read and the kill.
    // Having read 0 to 39, the test requires 40 rows.
    EXPECT_GE(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), acknowledged + 1);
    EXPECT_EQ(scalar(file(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(ProgressStoreTest, TwoProcessesPractisingAtOnceKeepEveryAnswer)
{
    constexpr int kEach = 150;
    // Each writer has its own prefix, so no two of them answer the same item and the totals can be
    // exact.
    StoreHelper one({QStringLiteral("record"), file(), QStringLiteral("um"), QString::number(kEach)});
    StoreHelper two({QStringLiteral("record"), file(), QStringLiteral("dois"), QString::number(kEach)});
    // And this process too, through a connection of its own.
    ProgressStore mine = ProgressStore::open(file());
    // Runs while both helpers are writing, so the three connections compete for SQLite's single
    // write lock.
    for (int n = 0; n < kEach; ++n)
        answer(mine, QStringLiteral("meu-%1").arg(n), kNow);
    QStringList linesOne;
    QStringList linesTwo;
    EXPECT_EQ(one.finish(&linesOne), 0) << linesOne.join(u'\n').toStdString();
    EXPECT_EQ(two.finish(&linesTwo), 0) << linesTwo.join(u'\n').toStdString();
    // Waiting for the lock must never have lasted past the busy timeout, or the store would have
    // stopped saving.
    EXPECT_TRUE(mine.isSaving()) << mine.problem().toStdString();

    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM review")).toInt(), 3 * kEach);
    // Every id is answered once, so there are as many states as answers: 3 * 150 = 450.
    EXPECT_EQ(scalar(file(), QStringLiteral("SELECT count(*) FROM item_state")).toInt(), 3 * kEach);
}

TEST_F(ProgressStoreTest, TheDueItemsQueryUsesAnIndex)
{
    ProgressStore store = ProgressStore::open(file());
    QSqlQuery query(QSqlDatabase::database(store.connectionName()));
    ASSERT_TRUE(query.prepare(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT item_id FROM item_state WHERE due <= ? ORDER BY due")));
    // The value does not matter, since the query is only planned and not run, but the placeholder
    // needs one.
    query.addBindValue(0);
    ASSERT_TRUE(query.exec());
    QStringList plan;
    // Column 3 of EXPLAIN QUERY PLAN is the text that describes the step.
    while (query.next())
        plan.append(query.value(3).toString());
    // A single step: the index both limits the rows and gives their order. A missing index would
    // show as a SCAN, and a separate sort as a second line. The wording is SQLite's own and may
    // differ in another release.
    EXPECT_EQ(plan, QStringList{QStringLiteral("SEARCH item_state USING INDEX item_state_due (due<?)")});
}

TEST_F(ProgressStoreTest, ProgressIsExportedAsSpreadsheetSafeCsv)
{
    ProgressStore store = ProgressStore::open(file());
    const QString id = QStringLiteral("d-03-02-01-abcdefabcdef");
    CardState state = scheduler_.review(CardState{}, Rating::Again, kNow);
    // The typed text begins like a formula and contains quotes, so one row exercises both the
    // apostrophe and the quoting.
    store.recordAnswer(id, Rating::Again, QStringLiteral("=HYPERLINK(\"x\")"), state, kNow);
    state = scheduler_.review(state, Rating::Good, kNow.addSecs(60));
    store.recordAnswer(id, Rating::Good, QStringLiteral("Bonan tagon, amiko"), state, kNow.addSecs(60));

    QString error;
    ASSERT_TRUE(store.exportProgressCsv(file(QStringLiteral("progresso.csv")), &error))
        << error.toStdString();
    QFile csv(file(QStringLiteral("progresso.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, as spreadsheets need to be told
    // Skips the three bytes of the byte order mark. Rows end in CR LF, so the split leaves an
    // empty last part.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4); // header, two answers, the last line end
    EXPECT_EQ(lines[0],
        QStringLiteral("item,lição,respondido em (UTC),resultado,resposta digitada,corrigido pelo aluno,"
                       "estabilidade (dias),dificuldade,próxima revisão (UTC)"));
    // An apostrophe goes before the equals sign so that a spreadsheet takes the cell as text; then
    // the quotes are doubled and the field is wrapped in quotes. The lesson, 3, comes from the id,
    // as recordAnswer is given no lesson. The failed item is due one minute later.
    EXPECT_EQ(lines[1],
        QStringLiteral("d-03-02-01-abcdefabcdef,3,2026-03-02T09:00:00Z,errado,\"'=HYPERLINK(\"\"x\"\")\",não,"
                       "0.2120,6.4133,2026-03-02T09:01:00Z"));
    // A comma alone is enough for quotes, but no apostrophe is added. The numbers at the end of
    // the row are left open.
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("d-03-02-01-abcdefabcdef,3,2026-03-02T09:01:00Z,certo,\"Bonan tagon, amiko\",não,")));
    EXPECT_TRUE(lines[3].isEmpty());

    // "-": standard output, here of another process.
    StoreHelper exporter({QStringLiteral("export"), file()});
    QStringList printed;
    EXPECT_EQ(exporter.finish(&printed), 0);
    ASSERT_EQ(printed.size(), 3);
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("item,lição,")));
    // The lines of the other process may keep the CR of their line end, which trimmed removes.
    EXPECT_EQ(printed[1].trimmed(), lines[1]);
}

TEST_F(ProgressStoreTest, ExportsWriteOnlyRegularFiles)
{
    ProgressStore store = ProgressStore::open(file());
    answer(store, QStringLiteral("w-aaaaaaaaaaaa"), kNow);
    const QString fifo = file(QStringLiteral("fila"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    // A FIFO, a device and a folder. Opening a FIFO for writing waits for a reader, so an export
    // that tried it would hang here instead of failing.
    for (const QString &target : {fifo, QStringLiteral("/dev/null"), file(QString())}) {
        SCOPED_TRACE(target.toStdString());
        // Otherwise a message left by the previous target would satisfy the check.
        error.clear();
        EXPECT_FALSE(store.exportProgressCsv(target, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(store.exportOverrides(target, &error));
    }
    // Nothing was written into the FIFO: it is still one, and empty.
    struct stat info { };
    // lstat looks at the entry itself and would not follow a link put in its place.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // An existing file is replaced whole.
    folder_.write("velho.csv", std::string(100000, 'x'));
    ASSERT_TRUE(store.exportOverrides(file(QStringLiteral("velho.csv")), &error)) << error.toStdString();
    QFile replaced(file(QStringLiteral("velho.csv")));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // The old file is much longer than the new one, so leftover text would show after the header.
    // The store has an answer but no override, so the header is all there is.
    EXPECT_EQ(QString::fromUtf8(replaced.readAll().mid(3)),
        QStringLiteral("pergunta,resposta do curso,resposta digitada,item,quando (UTC)\r\n"));
}

TEST_F(ProgressStoreTest, OverridesAreExportedForTheCoursesAuthors)
{
    ProgressStore store = ProgressStore::open(file());
    PracticeItem item;
    item.id = QStringLiteral("d-01-01-02-abcdefabcdef");
    item.cue = QStringLiteral("Obrigado!");
    item.answerLine = QStringLiteral("Dankon!");
    const CardState wrong = scheduler_.review(CardState{}, Rating::Again, kNow);
    store.recordAnswer(item.id, Rating::Again, QStringLiteral("-Dankegon!"), wrong, kNow);
    store.recordOverride(item, QStringLiteral("-Dankegon!"), kNow);
    QString error;
    ASSERT_TRUE(store.exportOverrides(file(QStringLiteral("correcoes.csv")), &error));
    QFile csv(file(QStringLiteral("correcoes.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The hyphen at the start of the typed text gets an apostrophe as well, since a spreadsheet
    // may read it as a formula. Without a comma or a quote in it, the field stays unquoted.
    EXPECT_EQ(QString::fromUtf8(csv.readAll().mid(3)),
        QStringLiteral("pergunta,resposta do curso,resposta digitada,item,quando (UTC)\r\n"
                       "Obrigado!,Dankon!,'-Dankegon!,d-01-01-02-abcdefabcdef,2026-03-02T09:00:00Z\r\n"));
}
