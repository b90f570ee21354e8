// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// Qt's own texts (the standard context menus' "Copiar", "Selecionar tudo",
// an inner window's system menu) in Brazilian Portuguese, the language of
// the whole program, whatever the system's language. Where Debian's Qt
// translations are not installed, Qt's English texts stay; returns whether
// the Portuguese ones were found.
bool usePortugueseQtTexts();

} // namespace toolkit
