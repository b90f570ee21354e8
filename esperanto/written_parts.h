// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stems whose parts the word analysis must not guess: roots that merely
// look built of known pieces ("okul" is no "ok" + "-ul-", "koleg" no "kol"
// + "-eg-") and derivations whose real parts lose to a likelier-looking
// split ("al·ter·iĝ", not "alt·er·iĝ"). Each is written with its parts
// separated by "·"; a stem without "·" is one root. UTF-8 with real
// letters, kept as data beside the affixes. Free of window code.
#include <span>
#include <string_view>

namespace esperanto {

std::span<const std::string_view> writtenParts();

} // namespace esperanto
