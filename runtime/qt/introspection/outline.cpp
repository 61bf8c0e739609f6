// The outline a tool draws around one control in its window.
//   outline(control) -> a frame two pixels outside the control's widget, above the window's
//                       other widgets, passing every click through; it follows the widget as it
//                       moves, resizes, hides and shows
//   outline(nullptr) -> removes it
#include <forms/introspection.h>

#include "introspection/introspection.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

class Outline : public QWidget {
  public:
    explicit Outline(QWidget* target) : QWidget(target->window()), target_(target) {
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
        const QPoint origin = target_->mapTo(parentWidget(), QPoint(0, 0));
        setGeometry(QRect(origin, target_->size()).adjusted(-2, -2, 2, 2));
        setVisible(target_->isVisibleTo(parentWidget()));
        raise();
    }

    QPointer<QWidget> target_;
};

QPointer<Outline> current;

}  // namespace

void introspection::outline(const Control* control) {
    delete current.data();
    if (!control) return;
    QWidget* widget = detail::Introspection::peerOf(*control).widget;
    if (widget) current = new Outline(widget);
}

}  // namespace forms
