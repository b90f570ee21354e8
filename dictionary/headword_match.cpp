// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/headword_match.h"

#include <functional>

namespace dictionary {

namespace {

QString trimmedSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

int findRow(const QStringList &headwords, int currentRow, const std::function<bool(const QString &)> &matches)
{
    if (currentRow >= 0 && currentRow < headwords.size() && matches(headwords[currentRow]))
        return currentRow;
    for (qsizetype row = 0; row < headwords.size(); ++row) {
        if (matches(headwords[row]))
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace

int findTypedHeadword(const QStringList &headwords, const QString &typed, int currentRow)
{
    const int exact
        = findRow(headwords, currentRow, [&](const QString &headword) { return headword == typed; });
    if (exact >= 0)
        return exact;
    const QString wanted = trimmedSpaces(typed);
    if (wanted.isEmpty())
        return -1;
    return findRow(headwords, currentRow, [&](const QString &headword) {
        return trimmedSpaces(headword).compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

} // namespace dictionary
