// What a tool such as the inspector may see of a running program and do to it: its open forms,
// their controls with their design values and properties, writes of those properties as a
// handler would make them, and an outline around one control.
#pragma once

#include <forms/control.h>
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/observer.h>

#include <optional>
#include <vector>

namespace forms::introspection {

// A value by name, written out as the observer writes values.
struct HeldValue {
    String name;
    String value;
    ValueType type;
};

// A control's design values, as its window was built from them. Colours and font left to the
// defaults are empty; `font` is the control's own copy, taken from its form where the design
// has none.
struct DesignValues {
    String kind;            // "CommandButton", "TextBox", ...; an object control's class name
    bool placed = false;    // has a place on the window (not so an object control)
    bool coloured = false;  // has colours of its own (not so an image)
    Twips left = 0, top = 0, width = 0, height = 0;
    int pixelLeft = 0, pixelTop = 0, pixelWidth = 0, pixelHeight = 0;
    OptionalColor backColor{};
    OptionalColor foreColor{};
    OptionalFont font{};
    std::optional<int> tabIndex{};
    std::vector<HeldValue> own{};  // those the kind lists as its own, in its file: a list's Sorted
    std::optional<bool> enabled = true;  // none where the kind has no Enabled (an image)
    bool visible = true;
};

// A menu entry's design values.
struct MenuDesignValues {
    const Menu* parent = nullptr;  // the entry whose list holds it; nullptr: on the menu bar
    String caption{};
    bool enabled = true;  // no design disables an entry
    bool visible = true;
};

// The loaded forms, oldest first; none once the program is gone.
std::vector<Form*> openForms();
// A form's controls, in the order they were declared.
const std::vector<Control*>& controlsOf(const Form& form);
const DesignValues& designOf(const Control& control);
// A form's menu entries, in the order they were declared: an entry after the one it is in.
const std::vector<Menu*>& menusOf(const Form& form);
const MenuDesignValues& designOf(const Menu& menu);

// `owner`'s caption as its window shows it and a screen reader reads it, its access key's mark
// left out ("V&isualizza": "Visualizza"); empty where it has no caption.
String shownCaption(const PropertyOwner& owner);

// What a control holds beyond its properties, as a tool shows it, written out as the observer
// writes values: an object control's members with their values (the dialog control's Color,
// FontBold and the rest, waiting for the handlers that read them), and a list's or combo box's
// ListCount, Sorted and each item as List(0), List(1), ... in double quotes. Empty for the
// other kinds. Reading them tells the observer nothing.
std::vector<HeldValue> heldValues(const Control& control);

// Writes `text` to `property` of `control` on `form` (of the form itself for nullptr) as the
// inspector:
// reported as an event of the inspector, with the events the write raises inside it, and with
// a failure reported and ending the program as in a handler. False when `text` is no value of
// the property's type.
bool write(const Form& form, const Control* control, PropertyBase& property, const String& text);
bool write(const Form& form, const Menu& menu, PropertyBase& property, const String& text);
// Writes back every property of `control` (or of the form) whose value differs from its value
// when the form was loaded, its design value, as above.
void backToDesign(const Form& form, const Control* control);
void backToDesign(const Form& form, const Menu& menu);

// The values of the properties of `control` (of the form for nullptr), or of `menu`, when the
// form was loaded, in the order of their properties; empty where the form was loaded while
// nothing observed.
const std::vector<String>& designTexts(const Form& form, const Control* control);
const std::vector<String>& designTexts(const Menu& menu);

// Whether a handler is under way (an inspector's write runs as one); whether the program ended.
bool handlerRunning();
bool programEnded();
// Ends the program as End does, from a tool: closing every window, but leaving no handler; where
// one is under way, End leaves it.
void endProgram();

// Outlines `control` in its window, following it as it moves; nullptr removes the outline.
void outline(const Control* control);
// Outlines the menu bar's entry that `menu` is reached through: the entry itself on the bar, or
// the bar's entry whose list holds it, following it as the bar changes.
void outline(const Menu& menu);

}  // namespace forms::introspection
