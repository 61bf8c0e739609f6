// Building a form's window from its design.
//   client size      <- ClientWidth, ClientHeight (twips -> pixels)
//   BackColor        -> client area's Window colour
//   control fonts    -> setFont with the control's own copy, so Qt's font inheritance never
//                       carries one control's change to another
//   TabIndex         -> QWidget::setTabOrder over the controls that take the focus
//   menu entries     -> QMenu for an entry with entries, a bare QAction on the bar otherwise;
//                       Visible false hides the entry
#include "form/loader.h"

#include <forms/controls.h>

#include "core/access_key.h"
#include "form/accessibility.h"
#include "form/event_delivery.h"
#include "form/form_window.h"
#include "palette.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace forms::detail {

Loader::Loader(Form& form, FormPeer& peer, const Form::Design& design)
    : form_(form), peer_(peer), formFont_(design.font) {
    const QRect client = toQRect(0, 0, design.clientWidth, design.clientHeight);
    auto* window = new FormWindow(design.name, client.size());
    window->setWindowTitle(toQString(design.caption));
    if (design.backColor) setBackground(window->client(), QPalette::Window, *design.backColor);
    // Widgets measure text while they are being made, before their own font is set; with the
    // form's font around them they measure in a font the window needs anyway, instead of
    // loading the default font for nothing.
    window->client()->setFont(toQFont(design.font));
    peer_.window = window;
}

void Loader::create(Control& control) { control.create(*this); }

QWidget* Loader::parentFor(Frame* container) const {
    if (!container) return peer_.window->client();
    return static_cast<Control*>(container)->peer_->widget;
}

ControlPeer& Loader::attach(Control& control, QWidget* widget, Twips left, Twips top, Twips width,
                            Twips height) {
    control.peer_ = std::make_unique<ControlPeer>();
    ControlPeer& p = *control.peer_;
    p.widget = widget;
    p.formName = form_.name();
    widget->setObjectName(QString::fromLatin1(control.name()));
    widget->setGeometry(toQRect(left, top, width, height));
    return p;
}

void Loader::attachObject(Control& control, const String& kind) {
    control.peer_ = std::make_unique<ControlPeer>();
    control.peer_->formName = form_.name();
    control.peer_->design.kind = kind;
}

MenuPeer& Loader::menuPeer(Menu& menu) {
    menu.peer_ = std::make_unique<MenuPeer>();
    return *menu.peer_;
}

void Loader::buildMenus(const std::vector<Menu*>& menus) {
    if (menus.empty()) return;
    QMenuBar* bar = peer_.window->menuBar();
    auto hasEntries = [&](const Menu* m) {
        return std::any_of(menus.begin(), menus.end(),
                           [&](const Menu* e) { return e->design_.parent == m; });
    };
    for (Menu* m : menus) {
        MenuPeer& p = menuPeer(*m);
        const Menu::Design& d = m->design_;
        const QString caption = toQString(d.caption);
        QWidget* owner = d.parent ? static_cast<QWidget*>(d.parent->peer_->menu.data()) : bar;
        if (hasEntries(m)) {
            p.menu = new QMenu(caption, owner);
            p.menu->setObjectName(QString::fromLatin1(d.name));
            p.action = p.menu->menuAction();
        } else {
            p.action = new QAction(caption, owner);
            QObject::connect(p.action, &QAction::triggered, p.action,
                             [form = form_.name(), m] { deliver(form, m->name(), m->Click); });
        }
        p.action->setObjectName(QString::fromLatin1(d.name));
        p.action->setVisible(d.visible);
        p.design = {.parent = d.parent, .caption = d.caption, .visible = d.visible};
        owner->addAction(p.action);
    }
}

void Loader::orderTabs() {
    std::vector<ControlPeer*>& order = peer_.tabOrder;
    std::stable_sort(order.begin(), order.end(), [](const ControlPeer* a, const ControlPeer* b) {
        return a->tabIndex < b->tabIndex;
    });
    QWidget* previous = nullptr;
    for (ControlPeer* p : order) {
        if (p->widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, p->widget);
        previous = p->widget;
    }
    // A label's access key gives the focus to the control after it in the keyboard order.
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(order[i]->widget.data());
        if (!label || !core::hasAccessKey(fromQString(label->text()))) continue;
        for (std::size_t step = 1; step < order.size(); ++step) {
            QWidget* next = order[(i + step) % order.size()]->widget;
            if (next->focusPolicy() & Qt::TabFocus) {
                label->setBuddy(next);
                break;
            }
        }
    }
}

void Loader::describeToAssistiveTechnology() {
    std::vector<PlacedControl> placed;
    for (const Control* c : peer_.controls)
        // Objects such as the dialog control have no place on the window.
        if (QWidget* w = c->peer_ ? c->peer_->widget.data() : nullptr)
            placed.push_back({c, w, c->peer_->namedByLabel});
    detail::describeToAssistiveTechnology(placed);
}

}  // namespace forms::detail
