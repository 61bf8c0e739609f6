// The trace, fed by the run time's observer hooks: entries are recorded as they come and reach
// the view in batches.
#include "tracer.h"

#include "handler_source.h"
#include "readable_values.h"
#include "stepper.h"
#include "trace_view.h"

#include <forms/introspection.h>
#include <forms/property.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace {

// The view is updated once nothing new has come for this long (ms)...
constexpr int quietInterval = 50;
// ...and while events keep coming, when the oldest line not shown has waited this long (ms).
constexpr qint64 longestWait = 500;

void writeLines(const TraceEntry& entry, int depth,
                const std::function<void(const QString&)>& line) {
    line(QString(depth * 2, QLatin1Char(' ')) + lineOf(entry) + QLatin1Char('\n'));
    for (const auto& child : entry.children) writeLines(*child, depth + 1, line);
}

std::size_t textBytes(const forms::String& s) { return s.capacity() * sizeof(char16_t); }

// What an entry holds beside its traced texts: itself, its place among its parent's steps and
// its arguments, all known once it is recorded.
std::size_t bytesOf(const TraceEntry& e) {
    std::size_t bytes = sizeof(TraceEntry) + sizeof(std::unique_ptr<TraceEntry>) +
                        textBytes(e.dispatchMember) +
                        e.arguments.capacity() * sizeof(forms::String);
    for (const forms::String& a : e.arguments) bytes += textBytes(a);
    return bytes;
}

// The same with all its steps.
std::size_t treeBytes(const TraceEntry& e) {
    std::size_t bytes = bytesOf(e);
    for (const auto& child : e.children) bytes += treeBytes(*child);
    return bytes;
}

// Lays the time out at the right of the line, as wide as the longest time of an hour's run.
void fitColumns(QTreeView& view) {
    QHeaderView& header = *view.header();
    // Given, the narrowest a line's column can be is not worked out from the widest character of
    // every script, which loads a font for each; the page's buttons keep the view far wider.
    header.setMinimumSectionSize(view.fontMetrics().averageCharWidth() * 4);
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    header.setSectionResizeMode(1, QHeaderView::Fixed);
    header.resizeSection(1, view.fontMetrics().horizontalAdvance(QStringLiteral("0000.000 s")) +
                                view.fontMetrics().averageCharWidth() * 2);
}

std::unique_ptr<TraceEntry> entry(TraceEntry::Kind kind, const char* control = "",
                                  const char* member = "") {
    auto e = std::make_unique<TraceEntry>(kind);
    e->control = control;
    e->member = member;
    return e;
}

}  // namespace

Tracer::Tracer(TraceView* view) : view_(view) {
    clock_.start();
    view_->setModel(&model_);
    fitColumns(*view_);
    followCurrent();
    // New lines reach the view in batches: after a quiet spell as soon as the program has had
    // its turn of the event loop (the start's lines with its windows, a learner's press at
    // once), then once the program has been quiet for a moment, and during a burst of events
    // twice a second, so that the burst costs the program a few updates of the view, not one
    // per event.
    connect(&flushTimer_, &QTimer::timeout, this, [this] {
        if (flushTimer_.interval() > 0 && arrivedSinceTick_ &&
            waitingFor_.elapsed() < longestWait) {
            arrivedSinceTick_ = false;
            return;
        }
        flush();
    });
    forms::observe(this);
}

Tracer::~Tracer() {
    forms::observe(nullptr);
    view_->setModel(nullptr);
}

void Tracer::clear() {
    model_.clear();
    waiting_.clear();
    openTop_.reset();
    beforeEvent_.clear();
    expanded_ = nullptr;
    typing_ = nullptr;
    reading_.clear();
    lastValues_.clear();
    entryBytes_ = 0;
    // The steps still open lose their lines; what they report from now on is not recorded.
    for (Open& o : open_) o.entry = nullptr;
}

QString Tracer::plainText(bool withTimes) {
    QString out;
    writePlainText([&](const QString& line) { out += line; }, withTimes);
    return out;
}

void Tracer::writePlainText(const std::function<void(const QString&)>& line, bool withTimes) {
    flush();
    for (const auto& top : model_.top()) {
        if (withTimes) line(timeOf(*top) + QLatin1Char(' '));
        writeLines(*top, 0, line);
    }
}

void Tracer::setCriteria(const TraceCriteria& criteria) {
    flush();
    filter_.setCriteria(criteria);
    QAbstractItemModel* shown = criteria.empty() ? static_cast<QAbstractItemModel*>(&model_)
                                                 : static_cast<QAbstractItemModel*>(&filter_);
    if (view_->model() != shown) {
        view_->setModel(shown);
        fitColumns(*view_);
        followCurrent();
        emit currentChanged(nullptr);
    }
    // What matches is shown open; the whole trace again with its newest event open.
    if (!criteria.empty())
        view_->expandAll();
    else if (expanded_)
        view_->openWithItsEvents(model_.indexOf(*expanded_));
}

QModelIndex Tracer::indexOf(const TraceEntry& entry) const {
    // In the model the view shows: the filter's while a search is set.
    const QModelIndex index = model_.indexOf(entry);
    return view_->model() == &filter_ ? filter_.mapFromSource(index) : index;
}

const TraceEntry* Tracer::current() const {
    const QModelIndex index = view_->currentIndex();
    return TraceModel::entryOf(view_->model() == &filter_ ? filter_.mapToSource(index) : index);
}

void Tracer::followCurrent() {
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit currentChanged(current()); });
}

bool Tracer::hidden() const { return paused_ || (!open_.empty() && !open_.back().entry); }

TracedText Tracer::kept(const char* control, const char* member, const forms::String& value) {
    TracedText& last = lastValues_[{control, member}];
    last = last.keep(value);
    return last;
}

void Tracer::place(TraceEntry& e, const std::source_location& where) const {
    if (where.line() != 0) {
        e.place = {static_cast<int>(where.line()), static_cast<int>(where.column())};
        return;
    }
    if (e.kind != TraceEntry::Kind::Read || open_.empty() || !open_.back().entry) return;
    const Open& event = open_.back();
    if (event.kind == TraceEntry::Kind::Event && event.handler)
        e.place = event.handler->placeOf(e.control, e.member, lastPlace(*event.entry));
}

TraceEntry* Tracer::add(std::unique_ptr<TraceEntry> e) {
    if (hidden()) return nullptr;
    typing_ = nullptr;
    entryBytes_ += bytesOf(*e);
    if (!open_.empty()) return model_.add(*open_.back().entry, std::move(e));
    e->time = clock_.elapsed();
    TraceEntry* top = e.get();
    waiting_.push_back(std::move(e));
    keepWithinBudget();
    showLater();
    return top;
}

std::size_t Tracer::held() const { return TracedText::heldBytes() + entryBytes_; }

void Tracer::keepWithinBudget() {
    // A quarter of the events at a time, so that a trace at its budget drops them in batches,
    // not one at every step.
    while (held() > budget_) {
        const std::size_t shown = model_.events(), events = shown + waiting_.size();
        if (events <= 1) return;
        const std::size_t count = std::max<std::size_t>(1, events / 4);
        const std::size_t fromShown = std::min(count, shown);
        const auto& top = model_.top();
        for (std::size_t i = top.size() - shown; i < top.size() - shown + fromShown; ++i) {
            entryBytes_ -= treeBytes(*top[i]);
            if (top[i].get() == expanded_) expanded_ = nullptr;
        }
        // Those not shown yet go once none shown is left.
        const std::size_t fromWaiting = count - fromShown;
        for (std::size_t i = 0; i < fromWaiting; ++i) entryBytes_ -= treeBytes(*waiting_[i]);
        waiting_.erase(waiting_.begin(),
                       waiting_.begin() + static_cast<std::ptrdiff_t>(fromWaiting));
        model_.dropOldest(fromShown, fromWaiting, static_cast<double>(budget_) / (1 << 20));
    }
}

void Tracer::showLater() {
    if (flushTimer_.isActive()) {
        arrivedSinceTick_ = true;
        return;
    }
    arrivedSinceTick_ = false;
    waitingFor_.start();
    const bool quiet = !shownAt_.isValid() || shownAt_.elapsed() >= quietInterval;
    flushTimer_.setInterval(quiet ? 0 : quietInterval);
    flushTimer_.start();
}

void Tracer::showOpen() {
    if (openTop_) waiting_.push_back(std::move(openTop_));
    flush();
}

void Tracer::flush() {
    flushTimer_.stop();
    if (waiting_.empty()) return;
    shownAt_.start();
    const TraceEntry* newest = waiting_.back().get();
    // The view paints again only the lines that changed, not all it shows.
    view_->changeQuietly([&] {
        model_.show(std::move(waiting_));
        waiting_.clear();
        // The newest event is shown open and the one before is closed again: the learner reads
        // the last handler's steps, and opens an older one when it matters. (A view with every
        // event open would also lay out all their lines at every batch.)
        if (view_->model() == &filter_) {
            // Under a search, everything that matches is shown open.
            expanded_ = newest;
            view_->expandAll();
        } else {
            if (expanded_) view_->collapse(model_.indexOf(*expanded_));
            expanded_ = newest;
            view_->openWithItsEvents(model_.indexOf(*newest));
        }
        if (view_->isVisible()) view_->scrollToEnd();
    });
}

void Tracer::eventStarted(const forms::EventInfo& event) {
    typing_ = nullptr;
    TraceEntry* recorded = nullptr;
    if (!hidden()) {
        auto e = entry(TraceEntry::Kind::Event);
        e->event = event;
        entryBytes_ += bytesOf(*e);
        for (auto& change : beforeEvent_) {
            change->parent = e.get();
            change->row = static_cast<int>(e->children.size());
            e->children.push_back(std::move(change));
        }
        beforeEvent_.clear();
        e->time = clock_.elapsed();
        if (open_.empty()) {
            // An event of its own waits until its handler has returned, with all it did.
            openTop_ = std::move(e);
            recorded = openTop_.get();
        } else {
            recorded = model_.add(*open_.back().entry, std::move(e));
        }
    }
    // The handler's code is looked for once, not at every read it makes.
    open_.push_back({TraceEntry::Kind::Event, recorded, event, nullptr,
                     sources_ ? sources_->find(event) : nullptr});
    if (stepper_) stepper_->reachedEvent(recorded, event);
}

void Tracer::eventEnded() {
    // A write that failed never ended: it closes with its event.
    while (!open_.empty() && open_.back().kind == TraceEntry::Kind::Write) open_.pop_back();
    if (open_.empty()) return;
    open_.pop_back();
    if (!open_.empty()) return;
    // A read that failed never had its value.
    reading_.clear();
    if (openTop_) {
        waiting_.push_back(std::move(openTop_));
        keepWithinBudget();
        showLater();
    }
    emit changed();
}

void Tracer::reach(TraceEntry* recorded, const char* control, const forms::PropertyBase* written) {
    if (!stepper_) return;
    try {
        stepper_->reachedStep(recorded, control, written);
    } catch (...) {
        // Ended while stopped here: the program leaves its handler before this step.
        if (recorded && forms::introspection::programEnded()) {
            recorded->notMade = true;
            model_.changed(*recorded);
        }
        throw;
    }
}

void Tracer::readStarted(const char* control, const forms::PropertyBase& property,
                         const std::source_location& where) {
    TraceEntry* recorded = nullptr;
    if (!hidden()) {
        auto e = entry(TraceEntry::Kind::Read, control, property.name());
        e->pending = true;
        e->valueType = property.type();
        place(*e, where);
        recorded = add(std::move(e));
    }
    reading_.push_back(recorded);
    // Stopped here, the line names the read without its value: it is not read yet.
    reach(recorded, control, nullptr);
}

void Tracer::propertyRead(const char* control, const forms::PropertyBase& property,
                          const forms::String& value, const std::source_location&) {
    if (reading_.empty()) return;
    TraceEntry* read = reading_.back();
    reading_.pop_back();
    if (!read) return;
    read->value = kept(control, property.name(), value);
    read->pending = false;
    model_.changed(*read);
}

void Tracer::writeStarted(const char* control, const forms::PropertyBase& property,
                          const forms::String& before, const forms::String& written,
                          const std::source_location& where) {
    const char* member = property.name();
    TraceEntry* recorded = nullptr;
    if (!hidden()) {
        auto e = entry(TraceEntry::Kind::Write, control, member);
        e->before = kept(control, member, before);
        e->value = kept(control, member, written);
        e->valueType = property.type();
        place(*e, where);
        recorded = add(std::move(e));
    }
    const forms::EventInfo* in = nullptr;
    for (auto o = open_.rbegin(); o != open_.rend() && !in; ++o)
        if (o->kind == TraceEntry::Kind::Event) in = &o->event;
    LastWrite& last = writers_.wrote(control, member, in, static_cast<int>(where.line()),
                                     recorded ? recorded->value : kept(control, member, written));
    open_.push_back({TraceEntry::Kind::Write, recorded, {}, &last});
    reach(recorded, control, &property);
}

void Tracer::writeEnded(const forms::String& after) {
    if (open_.empty() || open_.back().kind != TraceEntry::Kind::Write) return;
    TraceEntry* write = open_.back().entry;
    LastWrite& last = *open_.back().written;
    open_.pop_back();
    if (write && !write->value.is(after)) {
        write->value = kept(write->control, write->member, after);
        // A write shown while its handler is under way (stopped at, or behind a dialog) shows
        // the value it left once it has left it.
        model_.changed(*write);
    }
    // What the member's last writer left, sharing with the trace's value or with its own.
    last.after = write ? write->value : last.after.keep(after);
    if (open_.empty()) emit changed();
}

void Tracer::dispatched(const char* control, forms::String member, std::int32_t id,
                        forms::DispatchOperation operation,
                        std::span<const forms::String> arguments, forms::String result,
                        forms::ValueType type, const std::source_location& where) {
    if (hidden()) return;
    auto e = entry(TraceEntry::Kind::Dispatch, control);
    place(*e, where);
    e->dispatchMember = std::move(member);
    e->id = id;
    e->operation = operation;
    e->arguments.assign(arguments.begin(), arguments.end());
    e->value = TracedText(result);
    e->valueType = type;
    const TraceEntry* recorded = add(std::move(e));
    if (stepper_) stepper_->reachedStep(recorded, control, nullptr);
}

void Tracer::methodCalled(const char* control, const char* method,
                          std::span<const forms::String> arguments,
                          const std::source_location& where) {
    if (hidden()) return;
    auto e = entry(TraceEntry::Kind::Call, control, method);
    place(*e, where);
    e->arguments.assign(arguments.begin(), arguments.end());
    reach(add(std::move(e)), control, nullptr);
}

void Tracer::lifecycle(forms::LifecycleStep step, const char* form,
                       const std::source_location& where) {
    if (!hidden()) {
        auto e = entry(TraceEntry::Kind::Lifecycle);
        e->step = step;
        e->form = form;
        place(*e, where);
        add(std::move(e));
    }
    emit formsChanged();
}

void Tracer::userChanged(const char* control, const forms::PropertyBase& property,
                         const forms::String& before, const forms::String& after) {
    if (hidden()) return;
    const char* member = property.name();
    auto e = entry(TraceEntry::Kind::UserChange, control, member);
    e->before = kept(control, member, before);
    e->value = kept(control, member, after);
    e->valueType = property.type();
    entryBytes_ += bytesOf(*e);
    // Outside a handler the change belongs to the event the input is about to raise.
    if (open_.empty())
        beforeEvent_.push_back(std::move(e));
    else
        model_.add(*open_.back().entry, std::move(e));
}

void Tracer::userTyped(const char* form, const char* control, const forms::PropertyBase& property,
                       const forms::String& before, const forms::String& after) {
    if (hidden()) return;
    const char* member = property.name();
    // A run of typing into one box is one line, its value updated at each edit: a long text
    // typed key by key is one line, not one a key, each with the whole text twice.
    if (typing_ && typing_->control == control && typing_->member == member) {
        typing_->value = kept(control, member, after);
        model_.changed(*typing_);
        return;
    }
    auto e = entry(TraceEntry::Kind::Typed, control, member);
    e->form = form;
    e->before = kept(control, member, before);
    e->value = kept(control, member, after);
    e->valueType = property.type();
    typing_ = add(std::move(e));
}

void Tracer::clickNotRaised(const char* control) { add(entry(TraceEntry::Kind::NoClick, control)); }

void Tracer::dialogOpened(forms::DialogKind dialog) {
    if (hidden()) return;
    auto e = entry(TraceEntry::Kind::DialogOpen);
    e->dialog = dialog;
    add(std::move(e));
    // The handler is under way while the dialog is open: its steps so far are shown now.
    showOpen();
}

void Tracer::dialogClosed(forms::DialogKind dialog, bool ok,
                          std::span<const forms::MemberValue> chosen) {
    if (hidden()) return;
    auto e = entry(TraceEntry::Kind::DialogClose);
    e->dialog = dialog;
    e->ok = ok;
    for (const forms::MemberValue& m : chosen) {
        const QString shown = QString::fromLatin1(m.member) + QStringLiteral(" = ") +
                              readable(m.type, QString::fromStdU16String(m.value));
        e->arguments.push_back(shown.toStdU16String());
        if (m.type == forms::ValueType::ColorValue) e->value = TracedText(m.value);
    }
    add(std::move(e));
}

void Tracer::errorRaised(forms::String message) {
    if (hidden()) return;
    auto e = entry(TraceEntry::Kind::Error);
    e->value = TracedText(message);
    add(std::move(e));
    // The error message is modal: what led to it is shown behind it at once.
    if (openTop_) waiting_.push_back(std::move(openTop_));
    flush();
}
