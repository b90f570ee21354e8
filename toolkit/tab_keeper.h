// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

namespace toolkit {

// Makes `widget` keep the Tab key instead of passing the focus on, as a
// text area that wants its tabs does even when it is read-only.
void keepTabKey(QWidget *widget);

} // namespace toolkit
