// Readying work run a moment after it is asked for (forms/qt/ready_later.h).
#include <forms/qt/ready_later.h>

#include <QTimer>
#include <chrono>

namespace forms::detail {

void readyLater(QObject* context, std::function<void()> work) {
    QTimer::singleShot(std::chrono::milliseconds(100), context, std::move(work));
}

}  // namespace forms::detail
