// The last writer of each member, named as the trace names the handler.
#include "last_writers.h"

#include <QCoreApplication>

namespace {

QString byOf(const forms::EventInfo* event, int line) {
    if (!event) return QCoreApplication::translate("LastWriters", "the run time");
    if (event->source == forms::EventSource::Inspector)
        return QCoreApplication::translate("LastWriters", "the inspector");
    const std::string_view control(event->control);
    const QString handler = QStringLiteral("%1: %2_%3")
                                .arg(QString::fromLatin1(event->form),
                                     control == event->form ? QStringLiteral("Form")
                                                            : QString::fromLatin1(event->control),
                                     QString::fromLatin1(event->event));
    if (line == 0) return handler;
    return QCoreApplication::translate("LastWriters", "%1, line %2").arg(handler).arg(line);
}

}  // namespace

std::string LastWriters::keyOf(std::string_view owner, std::string_view member) {
    std::string key(owner);
    key += '.';
    for (char c : member)
        if (c != '.') key += c;
    return key;
}

LastWrite& LastWriters::wrote(std::string_view owner, std::string_view member,
                              const forms::EventInfo* event, int line,
                              const forms::String& written) {
    LastWrite& w = writes_[keyOf(owner, member)];
    w = {byOf(event, line), written};
    return w;
}

const LastWrite* LastWriters::find(std::string_view owner, std::string_view member) const {
    const auto it = writes_.find(keyOf(owner, member));
    return it == writes_.end() ? nullptr : &it->second;
}
