// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field that spells x-system pairs as Esperanto letters while the learner
// types (esperanto/esperanto_typing.h).
#include "esperanto/esperanto_typing.h"

#include <QValidator>

namespace toolkit {

// Spells the text of a line edit (or of a drop-down's edit box) as it is
// typed; it accepts every text.
class EsperantoSpelling : public QValidator {
    Q_OBJECT

public:
    EsperantoSpelling(esperanto::LetterForm form, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    esperanto::LetterForm form_;
};

} // namespace toolkit
