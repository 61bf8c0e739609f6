#include "ready_later.h"

#include <QTimer>
#include <chrono>

namespace forms::detail {

namespace {

// Past a window's first few paints, which follow its first one within a few milliseconds, and
// well before a person can act on what it shows.
constexpr std::chrono::milliseconds readyDelay{100};

}  // namespace

void readyLater(QObject* context, std::function<void()> work) {
    QTimer::singleShot(readyDelay, context, std::move(work));
}

}  // namespace forms::detail
