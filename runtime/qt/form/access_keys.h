// Access keys in the order of the user's input, and Alt+letter keys that are no access key.
#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace forms::detail {

// Puts these rules on every window of the application while the returned object lives:
//   a button's access key, or that of a label leading to it, clicks it at once (Qt animates the
//   click about 100 ms later, so that a click or key given after it ran first, and the same key
//   pressed meanwhile was lost); Alt with a letter that no enabled, visible control has as its
//   access key does nothing (Qt would type the letter into the focused box). Open menus keep their
//   own letters.
std::unique_ptr<QObject> followAccessKeys();

// What a label's access key does to the control it leads to, as Qt's label does, but with a
// button's click at once: the focus, and a click when the key is no other control's too.
void labelAccessKey(QWidget* target, bool ambiguous);

}  // namespace forms::detail
