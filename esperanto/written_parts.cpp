// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/written_parts.h"

#include <array>

namespace esperanto {

namespace {

// Each stem is here because the search for the fewest known parts splits
// it wrongly; the course glossary or the dictionary lists the whole word.
constexpr std::array<std::string_view, 14> kWrittenParts{
    "al·ter·iĝ", // alteriĝi: to the ground, not "alt-" + "-er-"
    "etaĝ", // etaĝo
    "esting", // estingi
    "kajer", // kajero
    "koleg", // kolego
    "koler", // kolero
    "koncert", // koncerto
    "konsol", // konsoli
    "okul", // okulo
    "pasport", // pasporto
    "real", // realo
    "subit", // subita, subite
    "suker", // sukero
    "team", // teamo
};

} // namespace

std::span<const std::string_view> writtenParts()
{
    return kWrittenParts;
}

} // namespace esperanto
