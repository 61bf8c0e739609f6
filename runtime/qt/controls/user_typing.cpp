// The user's edits of a box told to the observer. A one-line box tells its edits apart from the
// program's writes itself (textEdited, which comes before textChanged); the multi-line box from
// its own writes (multi_line_edit.h).
#include "controls/user_typing.h"

#include <forms/observer.h>
#include <forms/qt/convert.h>

#include "controls/multi_line_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <utility>

namespace forms::detail {

namespace {

void tell(const char* form, const char* control, const PropertyBase& text, const String& before,
          const String& after) {
    if (observer) observer->userTyped(form, control, text, before, after);
}

}  // namespace

namespace {

// What a one-line field showed: its text now, the one before the last change, and whether that
// change has been told (the user's typing) or may still be a pick from a combo box's list.
struct Shown {
    String now, before;
    bool typed = false;  // the change in hand is the user's typing, told as it comes
    bool told = true;
};

std::shared_ptr<Shown> followText(QLineEdit& edit, const char* form, const char* control,
                                  const PropertyBase& text) {
    auto shown = std::make_shared<Shown>();
    shown->now = fromQString(edit.text());
    // textEdited comes before textChanged: the text before the edit is still the one kept.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                     [form, control, &text, shown](const QString& now) {
                         tell(form, control, text, shown->now, fromQString(now));
                         shown->typed = true;
                     });
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [shown](const QString& now) {
        shown->before = std::exchange(shown->now, fromQString(now));
        shown->told = std::exchange(shown->typed, false);
    });
    return shown;
}

}  // namespace

void observeTyping(QLineEdit& edit, const char* form, const char* control,
                   const PropertyBase& text) {
    if (observer) followText(edit, form, control, text);
}

void observeTyping(QComboBox& combo, const char* form, const char* control,
                   const PropertyBase& text) {
    if (!observer) return;
    std::shared_ptr<Shown> shown = followText(*combo.lineEdit(), form, control, text);
    // A pick puts the item's text into the field, then says which item was picked; a pick that
    // leaves the text as it was tells nothing.
    QObject::connect(&combo, &QComboBox::textActivated, &combo,
                     [form, control, &text, shown](const QString& item) {
                         if (shown->told || shown->now != fromQString(item)) return;
                         shown->told = true;
                         tell(form, control, text, shown->before, shown->now);
                     });
}

void observeTyping(MultiLineEdit& edit, const char* form, const char* control,
                   const PropertyBase& text) {
    if (!observer) return;
    edit.onTyped([form, control, &text](const String& before, const String& after) {
        tell(form, control, text, before, after);
    });
}

}  // namespace forms::detail
