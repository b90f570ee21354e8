// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables written as CSV for a learner's spreadsheet or the course's authors.
#include <QList>
#include <QString>
#include <QStringList>

namespace practice {

struct CsvTable {
    QStringList header;
    QList<QStringList> rows;
};

// One cell as RFC 4180 has it: quoted when it holds a comma, quote or line
// break, quotes doubled. A cell starting with = + - or @ gets a leading
// apostrophe first, so that no spreadsheet runs it as a formula.
QString csvCell(const QString &value);

// The header line and rows, each line ended by CR LF.
QByteArray csvBytes(const CsvTable &table);

// Writes the table to `path` ("-": standard output). A file is written only
// as a regular file and atomically (a reader sees the old file or the whole
// new one); a device, FIFO, socket or folder at `path` is refused and left
// as it is. `error` gets the cause in Portuguese ("a pasta não existe").
bool writeCsv(const QString &path, const CsvTable &table, QString *error);

} // namespace practice
