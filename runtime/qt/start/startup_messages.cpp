// Holds back Qt's messages while the platform starts; a fatal one ends the program with the line
// that says what failed.
#include "start/startup_messages.h"

#include "core/messages.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace forms::detail {

namespace {

struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

struct Starting {
    std::string platform;
    Language language;
    std::vector<Held> held;
};

Starting* starting = nullptr;

// The platform names that -platform or QT_QPA_PLATFORM gives: "wayland;xcb" tries each in turn,
// and a name may carry options after a colon ("offscreen:fontengine=freetype").
std::vector<QString> namesOf(const std::string& platform) {
    std::vector<QString> names;
    for (const QString& part :
         QString::fromLocal8Bit(platform).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names.push_back(part.section(QLatin1Char(':'), 0, 0).trimmed());
    return names;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// What went wrong, from the platform asked for and Qt's fatal report, which lists the platforms
// there are ("Available platform plugins are: a, b, c.").
std::pair<core::StartFailure, std::string> failureOf(const std::string& platform,
                                                     const QString& report) {
    static const QLatin1String listed("Available platform plugins are: ");
    const qsizetype at = report.indexOf(listed);
    if (at >= 0 && !platform.empty()) {
        QString list = report.mid(at + listed.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (list.endsWith(QLatin1Char('.'))) list.chop(1);
        const QStringList available = list.split(QStringLiteral(", "));
        bool known = false;
        for (const QString& name : namesOf(platform)) known = known || available.contains(name);
        if (!known) return {core::StartFailure::UnknownPlatform, platform};
    }
    // A platform there is could not connect: to the Wayland display where one was asked for,
    // otherwise to the X display, and with neither named there is none.
    bool wayland = false;
    for (const QString& name : namesOf(platform))
        wayland = wayland || name.startsWith(QLatin1String("wayland"));
    const char* x = environment("DISPLAY");
    const char* w = environment("WAYLAND_DISPLAY");
    const char* display = wayland ? w : (platform.empty() && !x ? w : x);
    if (!display) return {core::StartFailure::NoDisplay, {}};
    return {core::StartFailure::RefusedDisplay, display};
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const auto [failure, name] = failureOf(starting->platform, text);
        std::fprintf(stderr, "%s\n",
                     core::startFailureLine(failure, name, starting->language).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    starting->held.push_back(
        {type, QString::fromLatin1(context.category ? context.category : ""), text});
}

}  // namespace

std::string askedPlatform(int argc, char** argv) {
    std::string platform;
    if (const char* env = std::getenv("QT_QPA_PLATFORM")) platform = env;
    // Qt reads "--platform" as "-platform".
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[++i];
    return platform;
}

StartupMessages::StartupMessages(std::string platform, Language language) {
    starting = new Starting{std::move(platform), language, {}};
    previous_ = qInstallMessageHandler(holdBack);
}

StartupMessages::~StartupMessages() {
    qInstallMessageHandler(previous_);
    for (const Held& m : std::exchange(starting->held, {})) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete starting;
    starting = nullptr;
}

}  // namespace forms::detail
