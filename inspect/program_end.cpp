// The inspector kept open after the program's end, until its own window is closed.
#include "program_end.h"

#include "inspector_window.h"

#include <QCloseEvent>
#include <QEventLoop>

namespace {

// Leaves `loop` once the watched window has been closed.
class ClosedWatch : public QObject {
  public:
    explicit ClosedWatch(QEventLoop& loop) : loop_(loop) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

int keepOpenAfterEnd(InspectorWindow& inspector, int status) {
    if (!inspector.isVisible()) return status;
    inspector.showEnded(status);
    QEventLoop loop;
    ClosedWatch watch(loop);
    inspector.installEventFilter(&watch);
    loop.exec();
    inspector.removeEventFilter(&watch);
    return status;
}
