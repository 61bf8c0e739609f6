// What the run time keeps beside each control, menu entry and form: its Qt widgets and the values
// Qt does not hold exactly as the programs wrote them.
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
    bool backGiven = false;           // its BackColor given by the design or a handler
    OptionalColor foreColor;          // its ForeColor, where the design or a handler gave one
    // A list's or combo box's items, as tools show them (item_order.h).
    QPointer<QAbstractItemModel> items;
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
