// What a control shows as its caption, the rows a list shows, and where a check box's or option's
// caption is drawn.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class QAbstractItemView;
class QPlainTextEdit;

namespace forms::testing {

// The caption or text a control shows: a button's, a frame's title, a label's, a text box's,
// the edit field of a combo box; an empty text for a control that shows none.
QString captionOf(QWidget* control);

// A multi-line box's text exactly as it holds it: Qt's plain text turns no-break spaces into
// blanks, while this keeps them, with "\n" at each line's end.
QString heldText(const QPlainTextEdit* box);

// The rows of a list or of a combo box's drop-down list, as the user reads them.
QStringList rowsOf(const QAbstractItemView* view);

// Where the caption of a check box or option button starts: just right of its indicator.
int captionStart(const QAbstractButton* button);

}  // namespace forms::testing
