#pragma once
#include <QString>
#include <QStringList>

namespace dictionary {

// The row of the headword that the learner's typed text names, or -1: the
// first row that equals it exactly; failing that, the first that equals it
// when capitals count as small letters and spaces at the ends of both are
// left out (so "inter" finds "inter " and "eŭropo" finds "Eŭropo").
int findTypedHeadword(const QStringList &headwords, const QString &typed);

} // namespace dictionary
