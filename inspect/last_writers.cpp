// The last writer of each member, named as the trace names the handler. Members are found by
// the run time's own name pointers, the same for the observer and for the Controls page.
#include "last_writers.h"

#include <QCoreApplication>
#include <string_view>

QString LastWrite::by() const {
    if (!inEvent) return QCoreApplication::translate("LastWriters", "the run time");
    if (event.source == forms::EventSource::Inspector)
        return QCoreApplication::translate("LastWriters", "the inspector");
    // As a string_view, so that == compares the characters and not the two pointers.
    const std::string_view control(event.control);
    const QString handler = QStringLiteral("%1: %2_%3")
                                .arg(QString::fromLatin1(event.form),
                                     control == event.form ? QStringLiteral("Form")
                                                           : QString::fromLatin1(event.control),
                                     QString::fromLatin1(event.event));
    if (line == 0) return handler;
    return QCoreApplication::translate("LastWriters", "%1, line %2").arg(handler).arg(line);
}

// Replaces the member's earlier write, if there was one. The reference returned stays valid as
// other members are added, because a std::map does not move its entries.
LastWrite& LastWriters::wrote(const char* owner, const char* member, const forms::EventInfo* event,
                              int line, TracedText written) {
    LastWrite& w = writes_[{owner, member}];
    w.event = event ? *event : forms::EventInfo{};
    w.inEvent = event != nullptr;
    w.line = line;
    w.order = ++count_;
    w.after = std::move(written);
    return w;
}

const LastWrite* LastWriters::find(const char* owner, const char* member, const char* alias) const {
    const auto it = writes_.find({owner, member});
    const LastWrite* last = it == writes_.end() ? nullptr : &it->second;
    if (!alias) return last;
    const auto other = writes_.find({owner, alias});
    if (other == writes_.end()) return last;
    // The order numbers decide: with Font.Bold written as 5 and FontBold as 9, the FontBold write
    // is returned, whichever name was asked for first.
    return !last || other->second.order > last->order ? &other->second : last;
}
