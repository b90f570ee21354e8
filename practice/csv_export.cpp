// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/csv_export.h"

#include "course/output_file.h"

#include <QFile>

namespace practice {

namespace {

// Spreadsheets read UTF-8 reliably only when the file says so.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

// The apostrophe goes in before the quoting test, so it lands inside the quotes: =A1,B1 becomes
// "'=A1,B1". The empty check must come first, since an empty cell has no first character to read.
QString csvCell(const QString &value)
{
    QString cell = value;
    if (!cell.isEmpty() && QStringLiteral("=+-@").contains(cell[0]))
        cell.prepend(QLatin1Char('\''));
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
        || cell.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added; the other order would double
        // the outer pair too.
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
    if (path.isEmpty()) {
        setError(error, QStringLiteral("falta o nome do arquivo."));
        return false;
    }
    const QByteArray bytes = csvBytes(table);
    try {
        const std::string target = QFile::encodeName(path).toStdString();
        course::OutputFile output(target);
        // Only named files get the mark. Bytes piped through standard output start straight with
        // the first header cell.
        if (target != course::OutputFile::kStandardOutputName)
            output.write(kUtf8Mark);
        output.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // Must follow both writes: a throw from either skips the commit and lands in the handler
        // below.
        output.commit();
        return true;
    } catch (const course::OutputError &failure) {
        // Only course::OutputError becomes a false result; other exceptions pass on to the caller.
        setError(error, QString::fromStdString(failure.cause()));
        return false;
    }
}

} // namespace practice
