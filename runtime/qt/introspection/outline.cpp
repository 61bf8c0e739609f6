// The outline a tool draws around one control, or one entry of the menu bar, in its window.
//   outline(control) -> a frame two pixels outside the control's widget, within the window,
//                       above its other widgets, passing every click through; it follows the
//                       widget as it moves, resizes, hides and shows
//   outline(menu)    -> the same around the menu bar's entry the menu entry is reached through,
//                       following the entry as its caption or visibility changes
//   outline(nullptr) -> removes it
#include <forms/introspection.h>

#include "introspection/introspection.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

class Outline : public QWidget {
  public:
    // Around `target`, or around the entry `entry` of the menu bar `target`.
    explicit Outline(QWidget* target, QAction* entry = nullptr)
        : QWidget(target->window()), target_(target), entry_(entry) {
        setObjectName(QStringLiteral("inspectorOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        target->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ActionChanged:
                    // A bar lays out its entries anew once it has handled the event itself.
                    if (entry_)
                        QMetaObject::invokeMethod(this, &Outline::follow, Qt::QueuedConnection);
                    else
                        follow();
                    break;
                default:
                    break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xE0, 0x20, 0x60), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

  private:
    void follow() {
        if (!target_) return;
        QRect area = target_->rect();
        bool shown = target_->isVisibleTo(parentWidget());
        if (auto* bar = qobject_cast<QMenuBar*>(target_.data()); bar && entry_) {
            area = bar->actionGeometry(entry_);
            shown = shown && entry_->isVisible();
        }
        // Kept inside the window, so that an entry or a control at its edge shows the whole frame.
        setGeometry(area.translated(target_->mapTo(parentWidget(), QPoint(0, 0)))
                        .adjusted(-2, -2, 2, 2)
                        .intersected(parentWidget()->rect()));
        setVisible(shown);
        raise();
    }

    QPointer<QWidget> target_;
    QPointer<QAction> entry_;
};

QPointer<Outline> current;

}  // namespace

void introspection::outline(const Control* control) {
    delete current.data();
    if (!control) return;
    QWidget* widget = detail::Introspection::peerOf(*control).widget;
    if (widget) current = new Outline(widget);
}

void introspection::outline(const Menu& menu) {
    delete current.data();
    const Menu* onBar = &menu;
    while (const Menu* parent = designOf(*onBar).parent) onBar = parent;
    QAction* entry = detail::Introspection::peerOf(*onBar).action;
    if (!entry) return;
    for (QObject* o : entry->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(o)) current = new Outline(bar, entry);
}

}  // namespace forms
