// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "esperanto/glossary.h"

namespace esperanto {

// The glossary built into the program: the words (texts/glosaro/vortoj.tsv)
// and the names (texts/glosaro/nomoj.tsv), encoded to course text when
// building (a faulty line stops the build).
struct CourseGlossary {
    std::vector<GlossaryRow> words;
    std::vector<GlossaryRow> names;
};

CourseGlossary loadEmbeddedGlossary();

} // namespace esperanto
