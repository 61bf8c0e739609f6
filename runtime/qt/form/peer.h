// What the run time keeps beside each control, menu entry and form: its Qt widgets and the values
// only the program changes. One rule for a member's state: what only the program changes (the
// colours, the font, a caption) is kept as the design gave it or a handler wrote it, here or in
// the control's widget where Qt holds it exactly (a label's caption), and read back from there;
// what the user edits (a text, a value) lives in the widget alone and is read from it each time.
#pragma once

#include <forms/introspection.h>
#include <forms/values.h>

#include "palette.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;

#include <vector>

namespace forms {
class Control;
class Menu;
}  // namespace forms

namespace forms::detail {

class FormWindow;

struct ControlPeer {
    QPointer<QWidget> widget;
    const char* formName = "";
    FontDesc font;  // the control's own copy, taken from its design or its form at load
    int tabIndex = 0;
    introspection::DesignValues design;
    std::vector<String> designTexts;  // its properties' values at load, kept while observed
    ColorRoles colors;                // where the kind draws its BackColor and ForeColor
    bool namedByLabel = false;        // named for screen readers by the label describing it
    OptionalColor backColor;          // its BackColor, where the design or a handler gave one
    OptionalColor foreColor;          // its ForeColor, likewise
    // A list's or combo box's items, as tools show them (item_order.h).
    QPointer<QAbstractItemModel> items;

    // Whether its BackColor is one the kind fills its widget with.
    bool backGiven() const { return backColor && colors.back != QPalette::NoRole; }
};

struct MenuPeer {
    QPointer<QMenu> menu;      // the drop-down list, for an entry that has entries
    QPointer<QAction> action;  // the entry itself
    introspection::MenuDesignValues design;
    std::vector<String> designTexts;  // its properties' values at load, kept while observed
};

struct FormPeer {
    QPointer<FormWindow> window;
    std::vector<Control*> controls;      // in the order they were declared
    std::vector<Menu*> menus;            // likewise
    std::vector<ControlPeer*> tabOrder;  // the controls that have a tab index, by tab index
    bool shownOnce = false;
    std::vector<String> designTexts;  // the form's properties at load, kept while observed
};

// The widget of a loaded control, as its own kind.
template <class W>
W* widgetOf(const ControlPeer& peer) {
    return static_cast<W*>(peer.widget.data());
}

}  // namespace forms::detail
