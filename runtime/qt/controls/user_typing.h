// What the user types into a box, told to the observer as the run time's own step: the box's
// Text before and after each edit of the user's.
#pragma once

class QComboBox;
class QLineEdit;

namespace forms {
class PropertyBase;
}

namespace forms::detail {

class MultiLineEdit;

// Tells the observer of each edit the user makes in `edit`, the box `control` of form `form`
// (names that outlive the box), as a change of its property `text`. Connected only where a tool
// observes as the box is made: a program that nobody observes runs nothing of it as the user types.
void observeTyping(QLineEdit& edit, const char* form, const char* control,
                   const PropertyBase& text);
void observeTyping(MultiLineEdit& edit, const char* form, const char* control,
                   const PropertyBase& text);
// The same for a combo box's edit field, and an item the user picks from its list, which puts the
// item's text there.
void observeTyping(QComboBox& combo, const char* form, const char* control,
                   const PropertyBase& text);

}  // namespace forms::detail
