// The user's edits of a box told to the observer. A one-line box tells its edits apart from the
// program's writes itself (textEdited, which comes before textChanged); the multi-line box from
// its own writes (multi_line_edit.h).
#include "controls/user_typing.h"

#include <forms/observer.h>
#include <forms/qt/convert.h>

#include "controls/multi_line_edit.h"

#include <QLineEdit>
#include <memory>

namespace forms::detail {

namespace {

void tell(const char* form, const char* control, const String& before, const String& after) {
    if (observer) observer->userTyped(form, control, "Text", before, after);
}

}  // namespace

void observeTyping(QLineEdit& edit, const char* form, const char* control) {
    if (!observer) return;
    // The text as it was before the change in hand: every change, the program's too, keeps it.
    auto shown = std::make_shared<String>(fromQString(edit.text()));
    QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                     [form, control, shown](const QString& now) {
                         tell(form, control, *shown, fromQString(now));
                     });
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     [shown](const QString& now) { *shown = fromQString(now); });
}

void observeTyping(MultiLineEdit& edit, const char* form, const char* control) {
    if (!observer) return;
    edit.onTyped([form, control](const String& before, const String& after) {
        tell(form, control, before, after);
    });
}

}  // namespace forms::detail
