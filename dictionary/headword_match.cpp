#include "headword_match.h"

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

} // namespace

int findTypedHeadword(const QStringList &headwords, const QString &typed)
{
    if (const qsizetype exact = headwords.indexOf(typed); exact >= 0)
        return static_cast<int>(exact);
    const QString wanted = trimmedSpaces(typed);
    if (wanted.isEmpty())
        return -1;
    for (qsizetype row = 0; row < headwords.size(); ++row) {
        if (trimmedSpaces(headwords[row]).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace dictionary
