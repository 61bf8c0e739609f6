// The trace view, fed by the run time's observer hooks.
#include "tracer.h"

#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

constexpr int fullTextRole = Qt::UserRole;
// Lines longer than this are shown cut short; the copied and saved text is whole.
constexpr qsizetype shownLength = 300;

QString q(const forms::String& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
QString q(const char* s) { return QString::fromLatin1(s); }

QString operationName(forms::DispatchOperation op) {
    switch (op) {
        case forms::DispatchOperation::Get:
            return Tracer::tr("get");
        case forms::DispatchOperation::Put:
            return Tracer::tr("put");
        default:
            return Tracer::tr("call");
    }
}

QTreeWidgetItem* lineItem(const QString& line) {
    auto* item = new QTreeWidgetItem;
    QString shown = line.left(shownLength);
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.size() > shownLength) shown += QStringLiteral("…");
    item->setText(0, shown);
    item->setData(0, fullTextRole, line);
    return item;
}

void appendLines(const QTreeWidgetItem* item, int depth, QString& out) {
    out += QString(depth * 2, QLatin1Char(' ')) + item->data(0, fullTextRole).toString() +
           QLatin1Char('\n');
    for (int i = 0; i < item->childCount(); ++i) appendLines(item->child(i), depth + 1, out);
}

}  // namespace

Tracer::Tracer(QTreeWidget* view) : view_(view) {
    // New lines reach the view in batches, a few times a second at most, so that a burst of
    // events costs the program one update of the view, not one per event.
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(100);
    connect(&flushTimer_, &QTimer::timeout, this, &Tracer::flush);
    forms::observe(this);
}

void Tracer::clear() {
    qDeleteAll(waiting_);
    waiting_.clear();
    expanded_ = nullptr;
    view_->clear();
    // The steps still open lose their lines; what they report from now on is not shown.
    if (!open_.empty() && open_.front().item && !open_.front().item->treeWidget())
        delete open_.front().item;
    for (Open& o : open_) o.item = nullptr;
}

Tracer::~Tracer() {
    forms::observe(nullptr);
    qDeleteAll(waiting_);
    // An event still open was never shown: its lines belong to no view.
    if (!open_.empty() && open_.front().item && !open_.front().item->treeWidget())
        delete open_.front().item;
}

QString Tracer::plainText() {
    flush();
    QString out;
    for (int i = 0; i < view_->topLevelItemCount(); ++i)
        appendLines(view_->topLevelItem(i), 0, out);
    return out;
}

bool Tracer::hidden() const { return paused_ || (!open_.empty() && !open_.back().item); }

QTreeWidgetItem* Tracer::add(const QString& line) {
    if (hidden()) return nullptr;
    QTreeWidgetItem* item = lineItem(line);
    if (open_.empty())
        show(item);
    else
        open_.back().item->addChild(item);
    return item;
}

void Tracer::show(QTreeWidgetItem* top) {
    if (top->treeWidget() || waiting_.contains(top)) return;
    waiting_.append(top);
    if (!flushTimer_.isActive()) flushTimer_.start();
}

void Tracer::flush() {
    flushTimer_.stop();
    if (waiting_.isEmpty()) return;
    // The newest event is shown open and the one before is closed again: the learner reads the
    // last handler's steps, and opens an older one when it matters. (A view with every event
    // open would also lay out all their lines at every batch.)
    if (expanded_) expanded_->setExpanded(false);
    view_->addTopLevelItems(waiting_);
    expanded_ = waiting_.last();
    for (QTreeWidgetItemIterator it(expanded_); *it && (*it == expanded_ || (*it)->parent()); ++it)
        if ((*it)->childCount() > 0) (*it)->setExpanded(true);
    waiting_.clear();
    if (view_->isVisible()) view_->scrollToBottom();
}

void Tracer::eventStarted(const forms::EventInfo& e) {
    QString line;
    if (e.source == forms::EventSource::Inspector)
        line = tr("The inspector writes %1.%2").arg(q(e.control), q(e.event));
    else if (std::string_view(e.control) == e.form)
        line = tr("%1: Form_%2").arg(q(e.form), q(e.event));
    else
        line = tr("%1: %2_%3").arg(q(e.form), q(e.control), q(e.event));
    if (!e.handled) line += QLatin1Char(' ') + tr("(no handler)");
    // An event of its own is shown once its handler has returned, with all it did, so that the
    // view changes once per event, not once per step.
    QTreeWidgetItem* item = nullptr;
    if (!hidden()) {
        item = lineItem(line);
        if (!open_.empty()) open_.back().item->addChild(item);
    }
    open_.push_back({Kind::Event, item, {}, {}});
}

void Tracer::eventEnded() {
    // A write that failed never ended: it closes with its event.
    while (!open_.empty() && open_.back().kind == Kind::Write) open_.pop_back();
    if (open_.empty()) return;
    QTreeWidgetItem* item = open_.back().item;
    open_.pop_back();
    if (!open_.empty()) return;
    if (item) show(item);
    emit changed();
}

void Tracer::propertyRead(const char* control, const char* member, const forms::String& value) {
    if (hidden()) return;
    add(tr("read %1.%2 → %3").arg(q(control), q(member), q(value)));
}

void Tracer::writeStarted(const char* control, const char* member, const forms::String& before,
                          const forms::String& written) {
    const QString head = tr("write %1.%2").arg(q(control), q(member));
    QTreeWidgetItem* item =
        hidden() ? nullptr : add(tr("%1: %2 → %3").arg(head, q(before), q(written)));
    open_.push_back({Kind::Write, item, head, q(before)});
}

void Tracer::writeEnded(const forms::String& after) {
    if (open_.empty() || open_.back().kind != Kind::Write) return;
    const Open write = open_.back();
    open_.pop_back();
    if (write.item) {
        const QString line = tr("%1: %2 → %3").arg(write.head, write.before, q(after));
        write.item->setText(
            0, line.size() > shownLength ? line.left(shownLength) + QStringLiteral("…") : line);
        write.item->setData(0, fullTextRole, line);
    }
    if (open_.empty()) emit changed();
}

void Tracer::dispatched(const char* control, const forms::String& member, std::int32_t id,
                        forms::DispatchOperation operation,
                        std::span<const forms::String> arguments, const forms::String& result) {
    if (hidden()) return;
    QStringList args;
    for (const forms::String& a : arguments) args << q(a);
    QString line = tr("%1 %2.%3 [%4]").arg(operationName(operation), q(control), q(member)).arg(id);
    if (operation == forms::DispatchOperation::Put)
        line += QStringLiteral(" = ") + args.join(QStringLiteral(", "));
    else if (operation == forms::DispatchOperation::Call)
        line +=
            QLatin1Char('(') + args.join(QStringLiteral(", ")) + QStringLiteral(") → ") + q(result);
    else
        line += QStringLiteral(" → ") + q(result);
    add(line);
}

void Tracer::methodCalled(const char* control, const char* method,
                          std::span<const forms::String> arguments) {
    if (hidden()) return;
    QStringList args;
    for (const forms::String& a : arguments) args << q(a);
    add(tr("call %1.%2(%3)").arg(q(control), q(method), args.join(QStringLiteral(", "))));
}

void Tracer::lifecycle(forms::LifecycleStep step, const char* form) {
    switch (step) {
        case forms::LifecycleStep::Show:
            add(tr("Show %1").arg(q(form)));
            break;
        case forms::LifecycleStep::Unload:
            add(tr("Unload %1").arg(q(form)));
            break;
        case forms::LifecycleStep::End:
            add(tr("End"));
            break;
    }
    emit formsChanged();
}

void Tracer::errorRaised(const forms::String& message) {
    // The error message is modal: what led to it is shown behind it at once.
    if (!open_.empty() && open_.front().item) show(open_.front().item);
    flush();
    const QString oneLine =
        q(message).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    QTreeWidgetItem* item = add(tr("error: %1").arg(oneLine));
    if (item) item->setForeground(0, QColor(0xB0, 0x00, 0x20));
}
