// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How fast the voice speaks. The windows' "Ouvir" and "Ouvir devagar" ask
// for it too, so it stands apart from the synthesis it steers.

namespace speech {

enum class Pace {
    Normal,
    Slow, // about 70 % of the normal rate, for listening closely
};

} // namespace speech
