// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's progress: one SQLite file (Qt SQL, QSQLITE) in the data
// folder, WAL, synchronous=FULL, a schema version with migrations. Each
// answer is committed in one transaction before recordAnswer returns.
// Where the file can't be used (folder not writable, disk full, locked for
// more than five seconds, damaged), problem() says so once, in Portuguese,
// and practice goes on in memory; a damaged file is moved aside under a
// dated name, never deleted.
#include "practice/fsrs.h"
#include "practice/practice_item.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace practice {

struct LessonProgress {
    int lesson = 0; // 0: dictionary words
    int seen = 0; // items answered at least once
    int known = 0; // items past their learning steps and not due today
    int dueToday = 0; // items due by the end of today

    friend bool operator==(const LessonProgress &, const LessonProgress &) = default;
};

// The schema this program writes (PRAGMA user_version).
inline constexpr int kProgressSchemaVersion = 2;

class ProgressStore {
public:
    // "…/progresso.sqlite" in QStandardPaths::AppDataLocation.
    static QString defaultPath();

    // Opens or creates the file and brings its schema up to date. Never
    // fails: a file that can't be used leaves a store in memory.
    static ProgressStore open(const QString &path);
    // A store that keeps nothing beyond the process (for trying things out).
    static ProgressStore inMemory();

    ProgressStore(ProgressStore &&) noexcept;
    ProgressStore &operator=(ProgressStore &&) noexcept;
    ~ProgressStore();

    // Whether answers reach the file.
    bool isSaving() const;
    // "O progresso não será salvo desta vez: " + the cause, once something
    // went wrong; empty while all is well.
    QString problem() const;
    // The file in use ("" in memory).
    QString path() const;

    // The item's state (a New state for an item never answered).
    CardState state(const QString &itemId) const;
    // The states of the items given that have one.
    QMap<QString, CardState> states(const QStringList &itemIds) const;

    // One answer: the review row and the item's new state, in one transaction.
    void recordAnswer(const QString &itemId, Rating rating, const QString &typed, const CardState &newState,
        const QDateTime &now);

    // The learner's override of a verdict: the cue, answer line and what was
    // typed are kept for export.
    void recordOverride(const PracticeItem &item, const QString &typed, const QDateTime &now);
    // The override together with its effect, in one transaction: the item's
    // latest answer re-rated `rating` and its state replaced by `newState`.
    void recordOverride(const PracticeItem &item, const QString &typed, Rating rating,
        const CardState &newState, const QDateTime &now);

    // Items due at or before `until` (UTC), earliest first.
    QStringList dueItemIds(const QDateTime &until) const;
    // Every item answered at least once.
    QSet<QString> answeredItemIds() const;
    // Items first answered on `day` (local time).
    int newItemsIntroducedOn(QDate day) const;

    // Per lesson (words as lesson 0), for the lessons with answered items;
    // "today" is the local date of `now`.
    QList<LessonProgress> lessonProgress(const QDateTime &now) const;
    // Answers per local day, every day of [from, to] present.
    QMap<QDate, int> reviewsPerDay(QDate from, QDate to) const;
    // Items falling due per local day, every day of [from, to] present;
    // items overdue before `from` count on `from`.
    QMap<QDate, int> duePerDay(QDate from, QDate to) const;

    // Every answer as CSV with a header line; "-" writes to standard output.
    // Written as a regular file only, atomically, never over a device, FIFO
    // or socket. Cells starting with = + - or @ get a leading apostrophe so
    // spreadsheets show them as text.
    bool exportProgressCsv(const QString &path, QString *error) const;
    // The overrides (cue, answer line, what was typed) as CSV, the same way.
    bool exportOverrides(const QString &path, QString *error) const;

    // The name of the SQL connection (unique per store), for tests.
    QString connectionName() const;

private:
    struct Impl;
    explicit ProgressStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace practice
