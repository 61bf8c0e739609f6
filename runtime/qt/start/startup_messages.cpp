// Holds back Qt's messages while the platform starts; a fatal one means no display.
#include "start/startup_messages.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace forms::detail {

namespace {

struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

// Qt's message handler is a plain function that carries no state, so what it needs sits here, and
// only one StartupMessages may live at a time.
const char* noDisplay = nullptr;
std::vector<Held>* held = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplay);
        // _Exit flushes no streams, hence the flush; it also never returns to Qt, whose own abort
        // would follow.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The context's pointers last only for this call, so the category is copied.
    held->push_back({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

}  // namespace

StartupMessages::StartupMessages(const char* noDisplayLine) {
    noDisplay = noDisplayLine;
    held = new std::vector<Held>;
    previous_ = qInstallMessageHandler(holdBack);
}

StartupMessages::~StartupMessages() {
    // The earlier handler goes back first, so that the messages replayed below reach it instead of
    // being held again.
    qInstallMessageHandler(previous_);
    for (const Held& m : std::exchange(*held, {})) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete held;
    held = nullptr;
}

}  // namespace forms::detail
