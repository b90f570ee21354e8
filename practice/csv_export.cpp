// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/csv_export.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace practice {

namespace {

// Spreadsheets read UTF-8 reliably only when the file says so.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Whether `path` may be written: absent, or a regular file (a link is
// judged by what it points to).
bool mayWriteOver(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        setError(error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) {
        setError(error, QStringLiteral("%1 não é um arquivo comum; nada foi escrito.").arg(path));
        return false;
    }
    return true;
}

} // namespace

QString csvCell(const QString &value)
{
    QString cell = value;
    if (!cell.isEmpty() && QStringLiteral("=+-@").contains(cell[0]))
        cell.prepend(QLatin1Char('\''));
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
        || cell.contains(QLatin1Char('\r'))) {
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QByteArray csvBytes(const CsvTable &table)
{
    QString text;
    const auto appendLine = [&text](const QStringList &cells) {
        QStringList quoted;
        quoted.reserve(cells.size());
        for (const QString &cell : cells)
            quoted.append(csvCell(cell));
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    appendLine(table.header);
    for (const QStringList &row : table.rows)
        appendLine(row);
    return text.toUtf8();
}

bool writeCsv(const QString &path, const CsvTable &table, QString *error)
{
    const QByteArray bytes = csvBytes(table);
    if (path == QStringLiteral("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            setError(error, QStringLiteral("a saída padrão não pôde ser escrita."));
            return false;
        }
        return true;
    }
    if (path.isEmpty()) {
        setError(error, QStringLiteral("falta o nome do arquivo."));
        return false;
    }
    if (!mayWriteOver(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kUtf8Mark, 3) != 3 || file.write(bytes) != bytes.size()
        || !file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace practice
