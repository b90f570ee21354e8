// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word list as the course describes it, kept apart from the data the
// program embeds so that each checks the other.
#include <string>
#include <vector>

// The 833 headwords in row order, each in the code page 1252 form that an
// "Eo" font shows (UTF-8 in this source).
const std::vector<std::string> &expectedHeadwords();

struct ExpectedMeaning {
    int row; // 1-based
    std::string headword;
    std::string meaning;
};

// The rows whose meanings the course fixes, with their exact texts.
const std::vector<ExpectedMeaning> &expectedMeanings();

// Course text bytes of text written in these sources as code page 1252
// shows it ("æambro" is the headword ĉambro).
std::string courseBytes(const std::string &utf8);
