// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

namespace dictionary {

// The row of the headword that the learner's typed text names, or -1: a
// row that equals it exactly; failing that, one that equals it when
// capitals count as small letters and spaces at the ends of both are left
// out (so "inter" finds "inter " and "eŭropo" finds "Eŭropo"). Of several
// such rows the current one stays; otherwise the first is taken.
int findTypedHeadword(const QStringList &headwords, const QString &typed, int currentRow = -1);

} // namespace dictionary
