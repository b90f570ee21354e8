// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Explicar palavra" in the program: offered wherever a text offers
// "Procurar no dicionário", and in the dictionary's word field. The card
// belongs to the main window and is made when first needed; a look-up that
// finds no headword shows the card too, saying why.
namespace tarbo {

class Pronunciation;

// After the windows are made; `voice` says what the card's button asks.
void offerWordExplanations(Pronunciation *voice);

} // namespace tarbo
