// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/esperanto_spelling.h"

namespace toolkit {

EsperantoSpelling::EsperantoSpelling(esperanto::LetterForm form, QObject *parent)
    : QValidator(parent)
    , form_(std::move(form))
{
}

QValidator::State EsperantoSpelling::validate(QString &input, int &pos) const
{
    esperanto::TypedText spelt = esperanto::spellEsperanto(input, pos, form_);
    input = std::move(spelt.text);
    pos = spelt.cursor;
    return Acceptable;
}

} // namespace toolkit
