// Builds a form's window from its design when the form loads: the window, the menu bar, every
// control with its geometry, font copy and states, and the keyboard order.
#pragma once

#include <forms/control.h>
#include <forms/form.h>
#include <forms/menu.h>

#include "convert.h"
#include "form/peer.h"

#include <QPalette>
#include <initializer_list>
#include <vector>

namespace forms::detail {

class Loader {
  public:
    Loader(Form& form, FormPeer& peer, const Form::Design& design);

    // Makes the control's widget.
    void create(Control& control);

    // The widget a control is placed in: the form's client area, or its frame.
    QWidget* parentFor(Frame* container) const;

    // Gives `control` its widget and applies what every design shares: name, geometry, font
    // (its own, or a copy of the form's), enabled and visible.
    template <class D>
    void place(Control& control, QWidget* widget, const D& d) {
        ControlPeer& p = attach(control, widget, d.left, d.top, d.width, d.height);
        if constexpr (requires { d.font; }) p.font = d.font.value_or(formFont_);
        if constexpr (requires { d.tabIndex; }) p.tabIndex = d.tabIndex;
        if constexpr (requires { d.enabled; }) widget->setEnabled(d.enabled);
        if constexpr (requires { d.font; }) widget->setFont(toFont(p.font));
        if constexpr (requires { d.tabIndex; }) peer_.tabOrder.push_back(&p);
        if (!d.visible) widget->hide();
    }

    // Builds the menu bar from the form's entries, in their order.
    void buildMenus(const std::vector<Menu*>& menus);
    // Chains the keyboard order by tab index.
    void orderTabs();
    // Names the window and the boxes for assistive technology (accessibility.cpp); after
    // orderTabs, whose label buddies it keeps.
    void describeToAssistiveTechnology();

    static QFont toFont(const FontDesc& font) { return toQFont(font); }

  private:
    ControlPeer& attach(Control& control, QWidget* widget, Twips left, Twips top, Twips width,
                        Twips height);
    MenuPeer& menuPeer(Menu& menu);

    Form& form_;
    FormPeer& peer_;
    FontDesc formFont_;
};

// The control that takes the focus when the window opens: the lowest tab index that can.
QWidget* firstInTabOrder(const FormPeer& peer);

// Paints `widget`'s background in `color` in every state: `role` and the role its fill uses.
void setBackground(QWidget* widget, QPalette::ColorRole role, Color color);
// Draws `widget`'s text in `color` while enabled; disabled text keeps the system's grey.
void setForeground(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, Color color);

}  // namespace forms::detail
