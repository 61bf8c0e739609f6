// Menu -> QAction, on the menu bar or in its parent entry's QMenu (built by the loader).
//   Caption  -> text; an "&" marks the access key
//   Enabled  -> setEnabled: greyed, neither a click nor the keyboard chooses it, and an entry
//               with entries opens no list
//   Visible  -> setVisible: the entry leaves the bar or the list, and its place with it
//   Click    <- triggered (connected by the loader)
//   No check mark, shortcut key or separator: no form has one.
#include <forms/form.h>
#include <forms/menu.h>
#include <forms/qt/convert.h>

#include "form/peer.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>

namespace forms {

Menu::Menu(Form& form, Design design) : design_(std::move(design)) { form.add(this); }

Menu::~Menu() {
    if (!peer_) return;
    if (peer_->menu)
        delete peer_->menu.data();
    else
        delete peer_->action.data();
}

detail::MenuPeer& Menu::peer() const {
    if (!peer_) throw std::logic_error("menu entry used before its form was loaded");
    return *peer_;
}

String Menu::caption() const { return detail::fromQString(peer().action->text()); }

void Menu::setCaption(String value) { peer().action->setText(detail::toQString(value)); }

Truth Menu::enabled() const { return truthOf(peer().action->isEnabled()); }

void Menu::setEnabled(Truth value) { peer().action->setEnabled(isTrue(value)); }

Truth Menu::visible() const { return truthOf(peer().action->isVisible()); }

void Menu::setVisible(Truth value) { peer().action->setVisible(isTrue(value)); }

}  // namespace forms
