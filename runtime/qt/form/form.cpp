// Form -> FormWindow (form_window.h), built from the design when the form loads (loader.h).
//   Caption   -> window title
//   BackColor -> the client area's Window colour (loader.cpp)
//   Load, Show, Unload -> lifecycle.cpp
#include <forms/form.h>
#include <forms/menu.h>

#include "convert.h"
#include "form/form_window.h"
#include "form/peer.h"

namespace forms {

Form::Form(Design design)
    : design_(std::move(design)), peer_(std::make_unique<detail::FormPeer>()) {}

Form::~Form() { delete peer_->window.data(); }

void Form::add(Control* control) { peer_->controls.push_back(control); }

void Form::add(Menu* menu) { peer_->menus.push_back(menu); }

String Form::caption() const { return detail::fromQString(peer_->window->windowTitle()); }

void Form::setCaption(String value) { peer_->window->setWindowTitle(detail::toQString(value)); }

}  // namespace forms
