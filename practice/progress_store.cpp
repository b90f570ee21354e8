// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_store.h"

#include "practice/csv_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <functional>
#include <optional>

namespace practice {

namespace {

// A cause is joined on after the colon, so causes are worded to finish this sentence.
const QString kNoticeStart = QStringLiteral("O progresso não será salvo desta vez: ");
const QString kFileName = QStringLiteral("progresso.sqlite");
// causeOf() tells the learner "mais de cinco segundos" for a locked file: change the two together.
constexpr int kBusyTimeoutMs = 5000;

// SQLite's primary result codes that say what went wrong.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// Version 1: the items' states and every answer. Version 2: the learner's
// overrides, kept for the course's authors, and a mark on overridden answers.
const QStringList kSchemaVersion1{
    QStringLiteral("CREATE TABLE item_state ("
                   "item_id TEXT PRIMARY KEY NOT NULL, lesson INTEGER NOT NULL, state INTEGER NOT NULL, "
                   "step INTEGER NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL, "
                   "due INTEGER NOT NULL, last_review INTEGER NOT NULL, reps INTEGER NOT NULL, "
                   "lapses INTEGER NOT NULL, introduced INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX item_state_due ON item_state (due)"),
    QStringLiteral("CREATE TABLE review ("
                   "id INTEGER PRIMARY KEY, item_id TEXT NOT NULL, answered INTEGER NOT NULL, "
                   "rating INTEGER NOT NULL, typed TEXT NOT NULL, state INTEGER NOT NULL, "
                   "stability REAL NOT NULL, difficulty REAL NOT NULL, due INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX review_answered ON review (answered)"),
};
// The added column needs its default: SQLite takes a NOT NULL column on an existing table only
// with one, and recordAnswer() leaves the column out and so gets 0.
const QStringList kSchemaVersion2{
    QStringLiteral("CREATE TABLE override ("
                   "id INTEGER PRIMARY KEY, item_id TEXT NOT NULL, made INTEGER NOT NULL, "
                   "cue TEXT NOT NULL, answer_line TEXT NOT NULL, typed TEXT NOT NULL)"),
    QStringLiteral("ALTER TABLE review ADD COLUMN overridden INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("CREATE INDEX review_item ON review (item_id, id)"),
    QStringLiteral("CREATE INDEX item_state_introduced ON item_state (introduced)"),
};
// Entry v takes a file from version v to v + 1; a new file has version 0 and runs them all.
const QList<QStringList> kMigrations{kSchemaVersion1, kSchemaVersion2};
// Stops the build when the version is raised. The list above must then grow too, since migrate()
// reads entries up to the version less one.
static_assert(kProgressSchemaVersion == 2, "a new schema version needs its migration");

// Qt keeps connections in one table for the whole program, and adding a name already there
// replaces the older connection. The counter keeps stores in one process apart.
QString uniqueConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tarbo-progress-%1").arg(++counter);
}

// The time columns are NOT NULL, so 0 stands for a null time and fromMs() turns it back into one.
qint64 toMs(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(qint64 ms)
{
    return ms == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Day ranges run from one such start to the next, end excluded, which also fits days of 23 or 25
// hours when the clocks change.
qint64 startOfLocalDay(QDate day)
{
    return day.startOfDay().toMSecsSinceEpoch();
}

// Extended code 517, for example, gives 517 & 0xFF = 5, which is busy. An error without a number
// gives 0, which causeOf() answers with its default text.
int sqliteCode(const QSqlError &error)
{
    // The driver reports the extended code; its low byte is the primary one.
    return error.nativeErrorCode().toInt() & 0xFF;
}

// Why a store stopped saving, in words a learner understands.
QString causeOf(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case kSqliteBusy:
    case kSqliteLocked:
        return QStringLiteral("o arquivo do progresso está bloqueado por outro programa há mais de cinco "
                              "segundos.");
    case kSqliteFull:
        return QStringLiteral("o disco está cheio.");
    case kSqliteReadOnly:
    case kSqliteCantOpen:
        return QStringLiteral("o arquivo do progresso não pode ser gravado.");
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        return QStringLiteral("o arquivo do progresso está danificado.");
    default:
        return QStringLiteral("erro ao gravar o arquivo do progresso (%1).").arg(error.text());
    }
}

// Decides whether the file is moved aside. A locked, full or read-only file is not damage and
// stays in its place.
bool isDamage(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// A failure with what the learner is told about it.
struct Failure {
    QString cause;
    // When true, giveUpOnFile() moves the file aside and copies nothing from it.
    bool damaged = false;
};

// Reads eight columns from `first` on, in the order of kStateColumns: state() passes 0, states()
// passes 1 because the item's id comes first there.
CardState stateFrom(const QSqlQuery &query, int first)
{
    CardState card;
    card.state = static_cast<LearningState>(query.value(first).toInt());
    card.step = query.value(first + 1).toInt();
    card.stability = query.value(first + 2).toDouble();
    card.difficulty = query.value(first + 3).toDouble();
    card.due = fromMs(query.value(first + 4).toLongLong());
    card.lastReview = fromMs(query.value(first + 5).toLongLong());
    card.reps = query.value(first + 6).toInt();
    card.lapses = query.value(first + 7).toInt();
    return card;
}

// The order is shared by stateFrom() and by the values recordAnswer() binds, so a change here has
// to be made in both.
const QString kStateColumns
    = QStringLiteral("state, step, stability, difficulty, due, last_review, reps, lapses");

} // namespace

// One store's connection and what became of it. A path that is set means answers go to that file;
// an empty one means they stay in memory. The connection is held by name, not as a QSqlDatabase,
// so that no handle outlives closeConnection().
struct ProgressStore::Impl {
    QString connection = uniqueConnectionName();
    QString path; // empty: in memory
    QString problem;

    ~Impl() { closeConnection(); }

    // `false` keeps Qt from opening a closed connection again just because it was looked up.
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }

    void closeConnection()
    {
        // openFile() can fail before it has added a connection, and openMemory() still comes
        // through here.
        if (!QSqlDatabase::contains(connection))
            return;
        {
            // The inner block ends the life of this handle before removeDatabase(), which must not
            // find the connection still in use.
            QSqlDatabase database = db();
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // Runs `sql` with `values` bound in order; the query is left for reading.
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {}) const
    {
        if (!query.prepare(sql))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    }

    // `error` is written only on failure, so a caller may pass the same one through several
    // statements and read the first that failed.
    bool exec(const QString &sql, const QVariantList &values = {}, QSqlError *error = nullptr) const
    {
        QSqlQuery query(db());
        const bool done = run(query, sql, values);
        if (!done && error)
            *error = query.lastError();
        return done;
    }

    // Returns nothing on success; a Failure leaves the store for the caller to hand to
    // giveUpOnFile().
    std::optional<Failure> openFile(const QString &filePath);
    std::optional<Failure> checkIntegrity();
    std::optional<Failure> migrate();
    void openMemory(bool copyFromFile);
    bool createLatestSchema();
    void moveAside();
    void giveUpOnFile(const Failure &failure, bool copyFromFile);
    // A query that reads; damage it meets moves the file aside like damage
    // found at the start (the query is left empty then).
    bool read(QSqlQuery &query, const QString &sql, const QVariantList &values = {});

    // Runs `work` in one write transaction; on failure the store turns to
    // memory (keeping what the file held) and runs it again there.
    void write(const std::function<bool(QSqlError *)> &work);
    bool transaction(const std::function<bool(QSqlError *)> &work, QSqlError *error);
};

std::optional<Failure> ProgressStore::Impl::openFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{
            QStringLiteral("a pasta %1 não pode ser criada.").arg(QDir::toNativeSeparators(folder))};
    if (info.exists() && !info.isFile())
        return Failure{QStringLiteral("%1 não é um arquivo comum.").arg(QDir::toNativeSeparators(filePath))};
    // Asked only for a file still to be created; an existing one shows by the statements below
    // whether it can be used.
    if (!info.exists() && !QFileInfo(folder).isWritable())
        return Failure{
            QStringLiteral("a pasta %1 não pode ser gravada.").arg(QDir::toNativeSeparators(folder))};

    // Set only after the checks above: a failure before this point leaves the path empty, so
    // giveUpOnFile() has no file to move or copy. Any later failure can do either.
    path = info.absoluteFilePath();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!database.isValid())
        return Failure{QStringLiteral("o módulo SQLite do Qt (libqt6sql6-sqlite) não está instalado.")};
    database.setDatabaseName(path);
    // Connect options are read by open(), so they have to be set before it.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!database.open())
        return Failure{causeOf(database.lastError()), isDamage(database.lastError())};

    // SQLite reads little or nothing of the file on opening, so a file that is no database may
    // first show itself in these statements; that is why their errors are tested for damage as
    // well.
    QSqlError error;
    // WAL lets two programs practise at once; FULL makes each commit durable.
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL"), {}, &error)
        || !exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, &error))
        return Failure{causeOf(error), isDamage(error)};
    // Comes before the integrity check, which names item_state: a new file has that table only
    // once the migrations have run.
    if (auto failure = migrate())
        return failure;
    return checkIntegrity();
}

// Looks at item_state alone, which keeps the start quick. Damage in the other tables comes up when
// read() or write() meets it.
std::optional<Failure> ProgressStore::Impl::checkIntegrity()
{
    QSqlQuery query(db());
    if (!run(query, QStringLiteral("PRAGMA quick_check(item_state)")))
        return Failure{causeOf(query.lastError()), isDamage(query.lastError())};
    QStringList findings;
    while (query.next())
        findings.append(query.value(0).toString());
    // A sound table gives the single row "ok", a damaged one a row for each finding. No row at all
    // also counts as damage, since the lists then differ.
    if (findings != QStringList{QStringLiteral("ok")})
        return Failure{QStringLiteral("o arquivo do progresso está danificado."), true};
    return std::nullopt;
}

std::optional<Failure> ProgressStore::Impl::migrate()
{
    QSqlQuery version(db());
    if (!run(version, QStringLiteral("PRAGMA user_version")) || !version.next())
        return Failure{causeOf(version.lastError()), isDamage(version.lastError())};
    const int found = version.value(0).toInt();
    // Ends the read before the write transaction starts; an unfinished statement can hold on to an
    // older view of the file and keep the write lock from being taken.
    version.finish();
    // Not marked as damaged, so the newer file stays untouched. openMemory() copies only from a
    // file of the current version, so the learner starts this session with an empty store.
    if (found > kProgressSchemaVersion)
        return Failure{QStringLiteral("o arquivo do progresso é de uma versão mais nova do Tarbo.")};
    if (found == kProgressSchemaVersion)
        return std::nullopt;
    QSqlError error;
    // The steps and the new version number are committed together: if one fails, the file keeps
    // its old tables and its old number, and the next start tries again.
    const bool done = transaction(
        [&](QSqlError *stepError) {
            // Another Tarbo starting at the same moment may have migrated
            // the file while this one waited for the lock: look again.
            QSqlQuery again(db());
            if (!run(again, QStringLiteral("PRAGMA user_version")) || !again.next()) {
                *stepError = again.lastError();
                return false;
            }
            const int current = again.value(0).toInt();
            again.finish();
            if (current >= kProgressSchemaVersion)
                return true;
            // A file at version 1 runs the loop once, with v = 1, and gets only the second list; a
            // new file runs v = 0 and v = 1.
            for (int v = current; v < kProgressSchemaVersion; ++v) {
                for (const QString &statement : kMigrations[v]) {
                    if (!exec(statement, {}, stepError))
                        return false;
                }
            }
            // PRAGMA takes no bound value; the number is our own constant.
            return exec(
                QStringLiteral("PRAGMA user_version = %1").arg(kProgressSchemaVersion), {}, stepError);
        },
        &error);
    if (!done)
        return Failure{causeOf(error), isDamage(error)};
    return std::nullopt;
}

// Goes through the same steps as migrate() instead of a schema of its own, so the columns come out
// in the same order as in a migrated file. The SELECT * copies in openMemory() depend on that.
bool ProgressStore::Impl::createLatestSchema()
{
    for (const QStringList &migration : kMigrations) {
        for (const QString &statement : migration) {
            if (!exec(statement))
                return false;
        }
    }
    return exec(QStringLiteral("PRAGMA user_version = %1").arg(kProgressSchemaVersion));
}

void ProgressStore::Impl::openMemory(bool copyFromFile)
{
    // Kept before path is cleared below, since the copy still needs to know where the file was.
    const QString filePath = path;
    closeConnection();
    // connectionName() gives a different name from here on, so a name fetched earlier must not be
    // kept.
    connection = uniqueConnectionName();
    path.clear();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    database.setDatabaseName(QStringLiteral(":memory:"));
    // Reading what the file held must not wait on whoever locks it.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!database.open() || !createLatestSchema())
        return;
    if (!copyFromFile || filePath.isEmpty() || !QFileInfo::exists(filePath))
        return;
    // What the file held goes on being practised from; a copy that fails
    // leaves an empty store.
    if (!exec(QStringLiteral("ATTACH DATABASE ? AS saved"), {filePath}))
        return;
    // The copy pairs columns by position, so only a file of exactly this version will do. A file
    // still at version 1, say one whose migration met a lock, is not copied.
    QSqlQuery version(db());
    const bool current = run(version, QStringLiteral("PRAGMA saved.user_version")) && version.next()
        && version.value(0).toInt() == kProgressSchemaVersion;
    // An unfinished statement on `saved` would keep it in use and make the DETACH below fail.
    version.finish();
    if (current) {
        // All three tables come over or none does: after a failure the rollback leaves the tables
        // made above, empty.
        exec(QStringLiteral("BEGIN"));
        const bool copied = exec(QStringLiteral("INSERT INTO main.item_state SELECT * FROM saved.item_state"))
            && exec(QStringLiteral("INSERT INTO main.review SELECT * FROM saved.review"))
            && exec(QStringLiteral("INSERT INTO main.override SELECT * FROM saved.override"));
        exec(copied ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    }
    // SQLite does not detach inside a transaction, so this follows the COMMIT or ROLLBACK. It also
    // lets go of the learner's file.
    exec(QStringLiteral("DETACH DATABASE saved"));
}

void ProgressStore::Impl::moveAside()
{
    // Hyphens in the time too, since a colon is not allowed in file names on every platform.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString aside = path + QStringLiteral(".danificado-") + stamp;
    // A second damaged file within the same second gets "-2", the next "-3", so no earlier one is
    // overwritten.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".danificado-") + stamp + QStringLiteral("-%1").arg(n);
    // When the rename fails the journal files stay as well, since they must keep the name of the
    // database they belong to.
    if (!QFile::rename(path, aside))
        return;
    // The journal belongs to the damaged file: it goes with it.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // SQLite finds a journal by the database's name. One left behind would lie beside the next
        // file made at `path`, and the damaged file would lack its latest commits. Closing the
        // connection often removes both, hence the test.
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
}

// Turns the store to memory for the rest of its life; nothing here goes back to a file. The cause
// goes into `problem`, where problem() finds it.
void ProgressStore::Impl::giveUpOnFile(const Failure &failure, bool copyFromFile)
{
    // The first cause is kept: a later failure does not replace it.
    if (problem.isEmpty())
        problem = kNoticeStart + failure.cause;
    if (failure.damaged && !path.isEmpty()) {
        // Closed before the rename, so that SQLite has no open handle on a file whose name
        // changes.
        closeConnection();
        moveAside();
        // Whatever the caller asked for, a damaged file is not copied, and by now it has normally
        // been moved.
        copyFromFile = false;
    }
    openMemory(copyFromFile);
}

// `work` runs between BEGIN and COMMIT, so it must not start a transaction of its own; it reports
// failure by returning false with `error` filled.
bool ProgressStore::Impl::transaction(const std::function<bool(QSqlError *)> &work, QSqlError *error)
{
    // IMMEDIATE: the write lock is taken (or waited for) at the start, so a
    // transaction never fails half-way because another program wrote.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error))
        return false;
    if (work(error) && exec(QStringLiteral("COMMIT"), {}, error))
        return true;
    // Run without `error`, so the cause of the failure is not overwritten. SQLite may have rolled
    // back by itself already, on a full disk for example; the result is ignored for that reason
    // too.
    exec(QStringLiteral("ROLLBACK"));
    return false;
}

// `work` can run twice, the second time on another connection. It must therefore change nothing
// but the database and fetch db() afresh on each run, as the callers below do.
void ProgressStore::Impl::write(const std::function<bool(QSqlError *)> &work)
{
    QSqlError error;
    if (transaction(work, &error) || path.isEmpty())
        return;
    // The copy brings over what was committed earlier, so the second run finds the rows it may
    // want to update. For damage giveUpOnFile() drops the copy.
    giveUpOnFile(Failure{causeOf(error), isDamage(error)}, true);
    transaction(work, &error);
}

// Called from const methods: constness does not reach through impl_, so a mere read can turn the
// store to memory. Failures other than damage, such as a lock, only return false and leave the
// file in use.
bool ProgressStore::Impl::read(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (run(query, sql, values))
        return true;
    const QSqlError error = query.lastError();
    if (isDamage(error) && !path.isEmpty()) {
        // Lets go of the statement before its connection is closed and removed; the error was
        // copied first because it goes with the query.
        query = QSqlQuery();
        giveUpOnFile(Failure{causeOf(error), true}, false);
    }
    return false;
}

ProgressStore::ProgressStore(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl))
{
}

// Defined here, where Impl is complete, because unique_ptr needs the whole type to delete it. A
// store moved from holds no Impl and must not be used except to assign to or destroy.
ProgressStore::ProgressStore(ProgressStore &&) noexcept = default;
ProgressStore &ProgressStore::operator=(ProgressStore &&) noexcept = default;
ProgressStore::~ProgressStore() = default;

// Qt builds this folder from the application's and organisation's names, so they have to be set
// before the call.
QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + kFileName;
}

// Gives a usable store whatever happens to the file: on failure it works in memory and problem()
// says why.
ProgressStore ProgressStore::open(const QString &path)
{
    auto impl = std::make_unique<Impl>();
    if (auto failure = impl->openFile(path))
        impl->giveUpOnFile(*failure, !failure->damaged);
    return ProgressStore(std::move(impl));
}

ProgressStore ProgressStore::inMemory()
{
    auto impl = std::make_unique<Impl>();
    impl->openMemory(false);
    return ProgressStore(std::move(impl));
}

// False for inMemory() as well, where problem() is empty; a store that gave up on its file has a
// problem to show.
bool ProgressStore::isSaving() const
{
    return !impl_->path.isEmpty();
}

QString ProgressStore::problem() const
{
    return impl_->problem;
}

QString ProgressStore::path() const
{
    return impl_->path;
}

QString ProgressStore::connectionName() const
{
    return impl_->connection;
}

// An item without a row is New, which is what the default state says; a failed query gives the
// same.
CardState ProgressStore::state(const QString &itemId) const
{
    QSqlQuery query(impl_->db());
    if (impl_->run(
            query, QStringLiteral("SELECT %1 FROM item_state WHERE item_id = ?").arg(kStateColumns), {itemId})
        && query.next())
        return stateFrom(query, 0);
    return {};
}

// Items never answered have no row and are left out of the map, not added as New.
QMap<QString, CardState> ProgressStore::states(const QStringList &itemIds) const
{
    // One pass over the states is cheaper than a query per item.
    const QSet<QString> wanted(itemIds.begin(), itemIds.end());
    QMap<QString, CardState> found;
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    if (!impl_->read(query, QStringLiteral("SELECT item_id, %1 FROM item_state").arg(kStateColumns)))
        return found;
    while (query.next()) {
        const QString id = query.value(0).toString();
        if (wanted.contains(id))
            found.insert(id, stateFrom(query, 1));
    }
    return found;
}

// The log entry and the item's current state are written in one transaction, so neither is ever
// stored without the other.
void ProgressStore::recordAnswer(const QString &itemId, Rating rating, const QString &typed,
    const CardState &newState, const QDateTime &now)
{
    const qint64 at = toMs(now);
    impl_->write([&](QSqlError *error) {
        QSqlQuery review(impl_->db());
        if (!impl_->run(review,
                QStringLiteral("INSERT INTO review (item_id, answered, rating, typed, state, stability, "
                               "difficulty, due) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {itemId, at, static_cast<int>(rating), typed, static_cast<int>(newState.state),
                    newState.stability, newState.difficulty, toMs(newState.due)})) {
            *error = review.lastError();
            return false;
        }
        // The first answer inserts the row, later ones update it. `introduced` is left out of the
        // update on purpose: it keeps the time of the first answer, by which
        // newItemsIntroducedOn() counts.
        QSqlQuery state(impl_->db());
        if (!impl_->run(state,
                QStringLiteral("INSERT INTO item_state (item_id, lesson, %1, introduced) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT (item_id) DO UPDATE SET state = excluded.state, "
                               "step = excluded.step, stability = excluded.stability, "
                               "difficulty = excluded.difficulty, due = excluded.due, "
                               "last_review = excluded.last_review, reps = excluded.reps, "
                               "lapses = excluded.lapses")
                    .arg(kStateColumns),
                {itemId, lessonOfItemId(itemId), static_cast<int>(newState.state), newState.step,
                    newState.stability, newState.difficulty, toMs(newState.due), toMs(newState.lastReview),
                    newState.reps, newState.lapses, at})) {
            *error = state.lastError();
            return false;
        }
        return true;
    });
}

// Only logs the override; the answer's rating and the item's state stay as they are.
void ProgressStore::recordOverride(const PracticeItem &item, const QString &typed, const QDateTime &now)
{
    impl_->write([&](QSqlError *error) {
        return impl_->exec(QStringLiteral("INSERT INTO override (item_id, made, cue, answer_line, typed) "
                                          "VALUES (?, ?, ?, ?, ?)"),
            {item.id, toMs(now), item.cue, item.answerLine, typed}, error);
    });
}

// Logs the override, then rewrites the item's latest answer and its state, all or nothing: the &&
// chain stops at the first failure and the transaction is rolled back. Ids grow with each answer,
// so max(id) is the latest one. The time of the answer itself is kept.
void ProgressStore::recordOverride(const PracticeItem &item, const QString &typed, Rating rating,
    const CardState &newState, const QDateTime &now)
{
    impl_->write([&](QSqlError *error) {
        return impl_->exec(QStringLiteral("INSERT INTO override (item_id, made, cue, answer_line, typed) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                   {item.id, toMs(now), item.cue, item.answerLine, typed}, error)
            && impl_->exec(QStringLiteral("UPDATE review SET rating = ?, overridden = 1, state = ?, "
                                          "stability = ?, difficulty = ?, due = ? WHERE id = "
                                          "(SELECT max(id) FROM review WHERE item_id = ?)"),
                {static_cast<int>(rating), static_cast<int>(newState.state), newState.stability,
                    newState.difficulty, toMs(newState.due), item.id},
                error)
            && impl_->exec(QStringLiteral("UPDATE item_state SET state = ?, step = ?, stability = ?, "
                                          "difficulty = ?, due = ?, last_review = ?, reps = ?, lapses = ? "
                                          "WHERE item_id = ?"),
                {static_cast<int>(newState.state), newState.step, newState.stability, newState.difficulty,
                    toMs(newState.due), toMs(newState.lastReview), newState.reps, newState.lapses, item.id},
                error);
    });
}

// An item due exactly at `until` is included. The earliest comes first, which is the order today's
// reviews ask them in.
QStringList ProgressStore::dueItemIds(const QDateTime &until) const
{
    QStringList ids;
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    if (impl_->read(query, QStringLiteral("SELECT item_id FROM item_state WHERE due <= ? ORDER BY due"),
            {toMs(until)})) {
        while (query.next())
            ids.append(query.value(0).toString());
    }
    return ids;
}

// Rows are made only by recordAnswer(), so having one means having been answered.
QSet<QString> ProgressStore::answeredItemIds() const
{
    QSet<QString> ids;
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    if (impl_->read(query, QStringLiteral("SELECT item_id FROM item_state"))) {
        while (query.next())
            ids.insert(query.value(0).toString());
    }
    return ids;
}

int ProgressStore::newItemsIntroducedOn(QDate day) const
{
    QSqlQuery query(impl_->db());
    if (impl_->read(query,
            QStringLiteral("SELECT count(*) FROM item_state WHERE introduced >= ? AND introduced < ?"),
            {startOfLocalDay(day), startOfLocalDay(day.addDays(1))})
        && query.next())
        return query.value(0).toInt();
    return 0;
}

QList<LessonProgress> ProgressStore::lessonProgress(const QDateTime &now) const
{
    // The first moment of tomorrow in local time: what is due before it is due today or overdue.
    const qint64 endOfToday = startOfLocalDay(now.toLocalTime().date().addDays(1));
    QList<LessonProgress> rows;
    QSqlQuery query(impl_->db());
    // A comparison is 1 or 0 in SQLite, so each sum counts rows. Three items, one in Review due
    // next week, one in Review due today and one in Learning due tomorrow, give 3, 1 and 1.
    // Dictionary words are stored under lesson 0 and form a group of their own.
    if (!impl_->read(query,
            QStringLiteral("SELECT lesson, count(*), sum(state = ? AND due >= ?), sum(due < ?) "
                           "FROM item_state GROUP BY lesson ORDER BY lesson"),
            {static_cast<int>(LearningState::Review), endOfToday, endOfToday}))
        return rows;
    while (query.next())
        rows.append(
            {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()});
    return rows;
}

QMap<QDate, int> ProgressStore::reviewsPerDay(QDate from, QDate to) const
{
    QMap<QDate, int> days;
    // Days without answers are put in as 0, so the caller gets a row for every day from `from` to
    // `to`.
    for (QDate day = from; day <= to; day = day.addDays(1))
        days.insert(day, 0);
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    if (!impl_->read(query,
            QStringLiteral("SELECT answered FROM review WHERE answered >= ? AND answered < ?"),
            {startOfLocalDay(from), startOfLocalDay(to.addDays(1))}))
        return days;
    while (query.next()) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()).date();
        // Without this test the increment would add a day outside the range asked for.
        if (days.contains(day))
            ++days[day];
    }
    return days;
}

QMap<QDate, int> ProgressStore::duePerDay(QDate from, QDate to) const
{
    QMap<QDate, int> days;
    for (QDate day = from; day <= to; day = day.addDays(1))
        days.insert(day, 0);
    // With `to` before `from` there is no day to count on, and the increment below would otherwise
    // add `from` to the empty map.
    if (days.isEmpty())
        return days;
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    // No lower bound, so overdue items are read too.
    if (!impl_->read(query, QStringLiteral("SELECT due FROM item_state WHERE due < ?"),
            {startOfLocalDay(to.addDays(1))}))
        return days;
    while (query.next()) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()).date();
        // Overdue items count on the first day: with `from` on the 10th, one due on the 7th goes
        // to the 10th and one due on the 12th stays there.
        ++days[std::max(day, from)];
    }
    return days;
}

bool ProgressStore::exportProgressCsv(const QString &path, QString *error) const
{
    CsvTable table;
    table.header = {QStringLiteral("item"), QStringLiteral("lição"), QStringLiteral("respondido em (UTC)"),
        QStringLiteral("resultado"), QStringLiteral("resposta digitada"),
        QStringLiteral("corrigido pelo aluno"), QStringLiteral("estabilidade (dias)"),
        QStringLiteral("dificuldade"), QStringLiteral("próxima revisão (UTC)")};
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    if (!impl_->read(query,
            QStringLiteral("SELECT item_id, answered, rating, typed, overridden, stability, difficulty, due "
                           "FROM review ORDER BY id"))) {
        if (error)
            *error = QStringLiteral("o progresso não pôde ser lido: %1").arg(query.lastError().text());
        return false;
    }
    // In the order of Rating, which starts at 1: Again is entry 0, Easy entry 3.
    static const QStringList ratingNames{
        QStringLiteral("errado"), QStringLiteral("quase"), QStringLiteral("certo"), QStringLiteral("fácil")};
    while (query.next()) {
        // Keeps the index inside the list whatever number the file holds: 0 becomes 1, and 7
        // becomes 4.
        const int rating = std::clamp(query.value(2).toInt(), 1, 4);
        // Nine cells in the order of the header above; change both together. Numbers have a
        // decimal point in any locale, and a null time gives an empty cell.
        table.rows.append({query.value(0).toString(),
            QString::number(lessonOfItemId(query.value(0).toString())),
            fromMs(query.value(1).toLongLong()).toString(Qt::ISODate), ratingNames[rating - 1],
            query.value(3).toString(), query.value(4).toInt() ? QStringLiteral("sim") : QStringLiteral("não"),
            QString::number(query.value(5).toDouble(), 'f', 4),
            QString::number(query.value(6).toDouble(), 'f', 4),
            fromMs(query.value(7).toLongLong()).toString(Qt::ISODate)});
    }
    return writeCsv(path, table, error);
}

bool ProgressStore::exportOverrides(const QString &path, QString *error) const
{
    CsvTable table;
    table.header = {QStringLiteral("pergunta"), QStringLiteral("resposta do curso"),
        QStringLiteral("resposta digitada"), QStringLiteral("item"), QStringLiteral("quando (UTC)")};
    QSqlQuery query(impl_->db());
    query.setForwardOnly(true);
    // Cue and answer line come from the override's own row, as they stood when it was made, so the
    // table still reads right after the course's text has changed.
    if (!impl_->read(query,
            QStringLiteral("SELECT cue, answer_line, typed, item_id, made FROM override ORDER BY id"))) {
        if (error)
            *error = QStringLiteral("o progresso não pôde ser lido: %1").arg(query.lastError().text());
        return false;
    }
    while (query.next()) {
        table.rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), fromMs(query.value(4).toLongLong()).toString(Qt::ISODate)});
    }
    return writeCsv(path, table, error);
}

} // namespace practice
