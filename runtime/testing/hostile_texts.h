// Texts that naive text handling gets wrong, and how the tests read them back from a box: through
// the accessibility interface assistive technology reads.
#pragma once

#include <QString>
#include <QWidget>

namespace forms::testing {

// Adds the column "text" and one row per kind of hostile text: no spaces, spaces, mixed scripts
// with combining marks, right-to-left, emoji sequences, characters outside the basic plane.
// Each text is about `length` UTF-16 units long and never ends inside a character.
void addHostileTextRows(qsizetype length);

// The whole text of `box` as its accessibility interface tells it.
QString accessibleText(QWidget* box);

}  // namespace forms::testing
