// Builds a form's window from its design when the form loads: the window, the menu bar, every
// control with its geometry, font copy and states, and the keyboard order.
#pragma once

#include <forms/control.h>
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/qt/convert.h>

#include "core/units.h"
#include "form/peer.h"

#include <vector>

namespace forms::detail {

// The design values a tool shows for a control built from `d`, those every design has; the kind
// adds its name and its own (control_widget.h).
template <class D>
void describe(introspection::DesignValues& v, const D& d) {
    v.placed = true;
    v.left = d.left, v.top = d.top, v.width = d.width, v.height = d.height;
    const core::PixelRect px = core::pixelRect(d.left, d.top, d.width, d.height);
    v.pixelLeft = px.x, v.pixelTop = px.y, v.pixelWidth = px.width, v.pixelHeight = px.height;
    v.coloured = requires { d.backColor; };
    if constexpr (requires { d.backColor; }) v.backColor = d.backColor;
    if constexpr (requires { d.foreColor; }) v.foreColor = d.foreColor;
    if constexpr (requires { d.tabIndex; }) v.tabIndex = d.tabIndex;
    if constexpr (requires { d.enabled; }) v.enabled = d.enabled;
    v.visible = d.visible;
}

class Loader {
  public:
    Loader(Form& form, FormPeer& peer, const Form::Design& design);

    // Makes the control's widget.
    void create(Control& control);

    // The widget a control is placed in: the form's client area, or its frame.
    QWidget* parentFor(Frame* container) const;

    // Gives `control` its widget and applies what every design shares: name, geometry, font
    // (its own, or a copy of the form's), enabled and visible. Control kinds reach it through
    // makeWidget (controls/control_widget.h), which adds the colours.
    template <class D>
    ControlPeer& place(Control& control, QWidget* widget, const D& d) {
        ControlPeer& p = attach(control, widget, d.left, d.top, d.width, d.height);
        describe(p.design, d);
        if constexpr (requires { d.font; }) p.font = d.font.value_or(formFont_);
        if constexpr (requires { d.font; }) p.design.font = p.font;
        if constexpr (requires { d.tabIndex; }) p.tabIndex = d.tabIndex;
        if constexpr (requires { d.enabled; }) widget->setEnabled(d.enabled);
        if constexpr (requires { d.font; }) widget->setFont(toFont(p.font));
        if constexpr (requires { d.tabIndex; }) peer_.tabOrder.push_back(&p);
        if (!d.visible) widget->hide();
        return p;
    }

    // Gives a control without a widget (an object control) its peer, describing it as `kind`.
    void attachObject(Control& control, const String& kind);

    // Builds the menu bar from the form's entries, in their order.
    void buildMenus(const std::vector<Menu*>& menus);
    // Chains the keyboard order by tab index.
    void orderTabs();
    // Names the window and the boxes for assistive technology (accessibility.h); after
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

}  // namespace forms::detail
