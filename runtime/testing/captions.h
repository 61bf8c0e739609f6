// What a control shows as its caption, and where a check box's or option's caption is drawn.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace forms::testing {

// The caption or text a control shows: a button's, a frame's title, a label's, a text box's,
// the edit field of a combo box; an empty text for a control that shows none.
QString captionOf(QWidget* control);

// Where the caption of a check box or option button starts: just right of its indicator.
int captionStart(const QAbstractButton* button);

}  // namespace forms::testing
