// The inspector's window and its Trace page.
#include "inspector_window.h"
#include "inspector_button.h"

#include <forms/qt/ready_later.h>

#include "controls_panel.h"
#include "recording_panel.h"
#include "saved_file.h"
#include "source_view.h"
#include "stepper.h"
#include "trace_line_delegate.h"
#include "trace_search.h"
#include "trace_view.h"
#include "tracer.h"
#include "window_placement.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Builds the Trace page in full but leaves the Controls page an empty widget, which controls()
// fills later. The order of construction counts: the tracer needs the trace view, the search box
// takes the tracer's filter, the recordings panel takes the tracer and the sources by reference,
// and the connections at the end use all of these.
InspectorWindow::InspectorWindow(const QString& program) : sources_(program), program_(program) {
    setObjectName(QStringLiteral("inspector"));
    setWindowTitle(tr("Inspector: %1").arg(program));
    setAccessibleName(windowTitle());
    // The program's window keeps the focus when the inspector opens beside it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    placement_ = new WindowPlacement(this);

    trace_ = new TraceView;
    trace_->setObjectName(QStringLiteral("trace"));
    trace_->setHeaderHidden(true);
    // The view then takes the height of one row for them all instead of measuring each, so the
    // delegate must not draw some lines taller than others.
    trace_->setUniformRowHeights(true);
    trace_->setItemDelegate(new TraceLineDelegate(trace_));
    trace_->setAccessibleName(tr("Trace"));
    trace_->setAccessibleDescription(
        tr("Each event, with the reads, writes and calls of its handler nested under it"));
    tracer_ = new Tracer(trace_);
    tracer_->setParent(this);
    tracer_->setSources(&sources_);
    source_ = new SourceView(sources_);
    // The handler of the event or step chosen in the trace, with the lines that ran.
    connect(tracer_, &Tracer::currentChanged, source_, &SourceView::showStep);

    auto* traceLabel = new QLabel(tr("E&vents and what their handlers did:"));
    traceLabel->setBuddy(trace_);
    auto* clear = inspectorButton(tr("C&lear"), "clearTrace");
    pause_ = inspectorButton(tr("&Pause"), "pauseTrace");
    pause_->setCheckable(true);
    auto* copy = inspectorButton(tr("C&opy"), "copyTrace");
    auto* saveButton = inspectorButton(tr("&Save as text…"), "saveTrace");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {clear, pause_, copy, saveButton}) buttons->addWidget(b);
    buttons->addStretch();

    stepper_ = new Stepper(this);
    tracer_->setStepper(stepper_);
    auto* step = inspectorButton(tr("St&ep"), "step");
    step->setAccessibleDescription(tr("Stops the program before its next step, or runs one step"));
    auto* resume = inspectorButton(tr("Co&ntinue"), "continue");
    resume->setAccessibleDescription(tr("Runs the program on, to the next breakpoint"));
    breakAtEvent_ = inspectorButton(tr("Brea&k at this event"), "breakAtEvent");
    breakAtEvent_->setAccessibleDescription(
        tr("Stops the program as the event chosen in the trace starts"));
    breakAtEvent_->setCheckable(true);
    // Off until showEventBreak finds that the line chosen in the trace is an event of the user's.
    breakAtEvent_->setEnabled(false);
    auto* end = inspectorButton(tr("En&d program"), "endProgram");
    stopped_ = new QLabel;
    stopped_->setObjectName(QStringLiteral("stoppedAt"));
    // The step's line, which may be long, takes the room the row has and never widens the window
    // (over the program's, beside it); the whole line is the one chosen in the trace.
    stopped_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* stepping = new QHBoxLayout;
    for (QPushButton* b : {step, resume, breakAtEvent_, end}) stepping->addWidget(b);
    stepping->addWidget(stopped_, 1);

    auto* search = new TraceSearch(tracer_->filter());
    auto* tracePage = new QWidget;
    auto* traceLayout = new QVBoxLayout(tracePage);
    traceLayout->addWidget(search);
    traceLayout->addWidget(traceLabel);
    auto* traceAndCode = new QSplitter(Qt::Vertical);
    traceAndCode->addWidget(trace_);
    traceAndCode->addWidget(source_);
    // Neither the trace nor the code can be dragged down to nothing.
    traceAndCode->setChildrenCollapsible(false);
    traceLayout->addWidget(traceAndCode, 1);
    traceLayout->addLayout(stepping);
    traceLayout->addLayout(buttons);
    recordings_ = new RecordingPanel(program, *tracer_, sources_);
    traceLayout->addWidget(recordings_);

    // The Controls page's widgets are many and hidden at the start: they are made after the
    // window's first paint, or as the page is first shown.
    controlsPage_ = new QWidget;
    controlsPage_->setObjectName(QStringLiteral("controlsPage"));
    (new QVBoxLayout(controlsPage_))->setContentsMargins(0, 0, 0, 0);
    // Two triggers lead to controls(): the page being shown, and the trace painting its lines. The
    // second is watched on the viewport because a scroll area's contents are painted there and not
    // on the view itself.
    controlsPage_->installEventFilter(this);
    trace_->viewport()->installEventFilter(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("pages"));
    tabs_->addTab(tracePage, tr("&Trace"));
    tabs_->addTab(controlsPage_, tr("&Controls"));
    tabs_->setAccessibleName(tr("Inspector pages"));
    tabs_->tabBar()->setAccessibleName(tr("Inspector pages"));
    ended_ = new QLabel;
    ended_->setObjectName(QStringLiteral("programEnded"));
    ended_->setWordWrap(true);
    // Hidden explicitly, so that showing the window does not show it too; showEnded brings it out.
    ended_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ended_);
    layout->addWidget(tabs_);
    resize(760, 640);

    connect(clear, &QPushButton::clicked, this, [this] {
        tracer_->clear();
        recordings_->traceCleared();
    });
    // The label names what the next press does, so it changes with the state: while paused, the
    // button reads Resume.
    connect(pause_, &QPushButton::toggled, this, [this](bool on) {
        tracer_->setPaused(on);
        pause_->setText(on ? tr("&Resume") : tr("&Pause"));
    });
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(tracer_->plainText()); });
    connect(saveButton, &QPushButton::clicked, this, &InspectorWindow::save);
    connect(step, &QPushButton::clicked, stepper_, &Stepper::step);
    connect(resume, &QPushButton::clicked, stepper_, &Stepper::resume);
    connect(end, &QPushButton::clicked, stepper_, &Stepper::endProgram);
    connect(stepper_, &Stepper::stopped, this, &InspectorWindow::showStop);
    connect(stepper_, &Stepper::running, stopped_, &QLabel::clear);
    // currentChanged may carry nullptr when no line is chosen, which is why showEventBreak and the
    // lambda below both test the entry before they use it.
    connect(tracer_, &Tracer::currentChanged, this, &InspectorWindow::showEventBreak);
    // A line of the trace selects its control in Controls, which outlines it in its window.
    connect(tracer_, &Tracer::currentChanged, this, [this](const TraceEntry* e) {
        if (e) selectControlOf(*e);
    });
    // Connected to clicked and not to toggled: showEventBreak calls setChecked as another line is
    // chosen, which sends toggled, and that would then set or remove a breakpoint nobody asked
    // for.
    connect(breakAtEvent_, &QPushButton::clicked, this, [this] {
        const TraceEntry* e = tracer_->current();
        if (e && e->kind == TraceEntry::Kind::Event)
            stepper_->toggleEventBreak(e->event.form, e->event.control, e->event.event);
        // The click has already flipped the checkable button; this sets it again from what the
        // stepper holds, so the two cannot disagree.
        showEventBreak();
    });
    connect(search, &TraceSearch::criteriaChanged, tracer_, &Tracer::setCriteria);
    // Queued, so that the panel looks at the windows from the event loop, once the code that sent
    // the signal has returned.
    connect(tracer_, &Tracer::formsChanged, recordings_, &RecordingPanel::followMenus,
            Qt::QueuedConnection);
}

InspectorWindow::~InspectorWindow() = default;

// Makes the panel on the first call and returns the same one afterwards, so the page's Show event,
// the timer in eventFilter, showBeside and selectControlOf may call it in whatever order they
// come. The connections below are made just that once, and a signal is not handled twice.
ControlsPanel& InspectorWindow::controls() {
    if (controls_) return *controls_;
    controls_ = new ControlsPanel(controlsPage_);
    controlsPage_->layout()->addWidget(controls_);
    // Where the page is being shown now, shown at once at the page's size.
    if (controlsPage_->isVisible()) {
        // Left to the layout, a child added to a visible page would be shown and placed only once
        // posted events are handled.
        controls_->setGeometry(controlsPage_->rect());
        controls_->show();
    }
    // The panel gets the address of the tracer's own record, not a copy, so writes traced later
    // are found there too.
    controls_->setWriters(&tracer_->writers());
    controls_->setStepper(stepper_);
    connect(tracer_, &Tracer::changed, controls_, &ControlsPanel::programChanged);
    connect(tracer_, &Tracer::formsChanged, controls_, &ControlsPanel::reloadForms,
            Qt::QueuedConnection);
    // Forms that came before the panel existed sent their signal with nobody connected, so they
    // are read now.
    controls_->reloadForms();
    return *controls_;
}

// Only watches: the events go on to their widgets through the base class. A paint of a trace with
// no rows is passed over, so the Controls page does not delay the first lines.
bool InspectorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controlsPage_ && event->type() == QEvent::Show) controls();
    // Once the trace's first lines are painted, the Controls page is made at the next turn.
    if (watched == trace_->viewport() && event->type() == QEvent::Paint &&
        trace_->model()->rowCount() > 0) {
        // Stops later repaints from starting the timer again. The panel is made in the timer's
        // call, outside the paint event under way.
        trace_->viewport()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { controls(); });
    }
    return QWidget::eventFilter(watched, event);
}

// Shows a stop, where a null entry means that there is no step to name and leaves the chosen line
// as it was. The values are refreshed only if the Controls panel exists; a stop does not make it.
void InspectorWindow::showStop(const TraceEntry* entry) {
    tracer_->showOpen();
    if (controls_) controls_->refreshValues();
    if (!entry) {
        stopped_->setText(tr("Stopped."));
        return;
    }
    stopped_->setText(tr("Stopped at: %1").arg(lineOf(*entry, false)));
    const QModelIndex index = tracer_->indexOf(*entry);
    // A row under a collapsed parent cannot be seen, so each ancestor is opened, from the nearest
    // up to the top.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) trace_->expand(p);
    trace_->setCurrentIndex(index);
    trace_->scrollTo(index);
}

void InspectorWindow::selectControlOf(const TraceEntry& entry) {
    const TraceEntry* event = &entry;
    while (event && event->kind != TraceEntry::Kind::Event) event = event->parent;
    if (entry.kind == TraceEntry::Kind::Typed) {
        controls_->select(QString::fromLatin1(entry.form), QString::fromLatin1(entry.control));
        return;
    }
    // Without an event above it, a step has no form to look in, and the selection stays.
    if (!event) return;
    const QString form = QString::fromLatin1(event->event.form);
    if (entry.kind == TraceEntry::Kind::Event) {
        const QString control = QString::fromLatin1(entry.event.control);
        // A form's own event carries the form's name as its control: Form1 with control Form1
        // selects the form, passed as an empty control name.
        controls().select(form, control == form ? QString() : control);
    } else if (*entry.control) {
        // A step names only its control, and the form comes from its event: a write to Text1 under
        // an event of Form1 selects Text1 in Form1. An empty name leaves the selection alone.
        controls().select(form, QString::fromLatin1(entry.control));
    }
}

// Only events that came from the user can be stopped at; for other lines the button is disabled
// and unchecked. The stepper is asked by form, control and event name, so a second Click of the
// same button in the trace shows the same breakpoint.
void InspectorWindow::showEventBreak() {
    const TraceEntry* e = tracer_->current();
    const bool event =
        e && e->kind == TraceEntry::Kind::Event && e->event.source == forms::EventSource::User;
    breakAtEvent_->setEnabled(event);
    breakAtEvent_->setChecked(
        event && stepper_->breaksAtEvent(e->event.form, e->event.control, e->event.event));
}

// Placed before it is shown, so it does not appear elsewhere and then jump. `window` is null when
// the program ended as it started.
void InspectorWindow::showBeside(QWidget* window) {
    placement_->place(window);
    show();
    if (controls_)
        controls_->reloadForms();
    else
        forms::detail::readyLater(this, [this] { controls(); });
}

void InspectorWindow::showEnded(int status) {
    tracer_->flush();
    ended_->setText(status == 0 ? tr("The program has ended (exit status 0). Its trace stays "
                                     "here until you close the inspector.")
                                : tr("The program ended after an error (exit status %1). Its "
                                     "trace stays here until you close the inspector.")
                                      .arg(status));
    ended_->setAccessibleName(ended_->text());
    ended_->show();
    // The window was opened without being activated, so here it has to ask for the front and the
    // focus.
    raise();
    activateWindow();
}

void InspectorWindow::save() {
    const QString header =
        tr("Program: %1").arg(program_) + QLatin1Char('\n') +
        tr("Saved: %1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The header and the trace go out through the same `piece` callback, so the text need not be
    // joined in memory first. The lambda holds the local header by reference and must be called
    // before savePieces returns.
    savePieces(this, tr("Save the trace"), tr("Text files (*.txt)"), QStringLiteral("txt"),
               tr("%1 trace").arg(program_), [&](const std::function<void(const QString&)>& piece) {
                   piece(header + QStringLiteral("\n\n"));
                   tracer_->writePlainText(piece, true);
               });
}
