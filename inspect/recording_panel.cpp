// The recording and replay buttons of the Trace page, the replay's progress and its worksheet.
#include "recording_panel.h"
#include "inspector_button.h"

#include "handler_source.h"
#include "input_recorder.h"
#include "replay.h"
#include "saved_file.h"
#include "tracer.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The values go into each title in one arg call, so a "%2" that the user typed is shown as it is
// instead of being filled in.
QString titleOf(const InputStep& s) {
    switch (s.kind) {
        case InputStep::Kind::Click:
            return RecordingPanel::tr("Click on %1 in %2").arg(s.control, s.form);
        case InputStep::Kind::Type:
            return RecordingPanel::tr("Type “%1” into %2 in %3").arg(s.text, s.control, s.form);
        case InputStep::Kind::Key:
            return RecordingPanel::tr("Press %1 on %2 in %3").arg(s.text, s.control, s.form);
        case InputStep::Kind::AccessKey:
            return RecordingPanel::tr("Press Alt+%1 in %2").arg(s.text, s.form);
        case InputStep::Kind::Choose:
            return RecordingPanel::tr("Choose “%1” in the list of %2 in %3")
                .arg(s.text, s.control, s.form);
        default:
            return RecordingPanel::tr("Choose the menu entry %1 in %2").arg(s.control, s.form);
    }
}

void appendLines(const TraceEntry& e, int depth, QStringList& lines) {
    // An entry comes before its children, each level two blanks further in, the same indent as in
    // a recording's trace.
    lines << QString(depth * 2, QLatin1Char(' ')) + lineOf(e);
    for (const auto& child : e.children) appendLines(*child, depth + 1, lines);
}

void appendHandlers(const TraceEntry& e, const HandlerSources& sources,
                    std::vector<const Handler*>& handlers) {
    // Only an event can have a handler, but children are searched under every kind of entry, as an
    // event may lie below a step. Each handler is listed once, in the order in which it first
    // appears, however often it ran.
    if (e.kind == TraceEntry::Kind::Event)
        if (const Handler* h = sources.find(e.event);
            h && std::find(handlers.begin(), handlers.end(), h) == handlers.end())
            handlers.push_back(h);
    for (const auto& child : e.children) appendHandlers(*child, sources, handlers);
}

}  // namespace

// The tracer and the sources are kept as references, so both have to outlive the panel.
RecordingPanel::RecordingPanel(const QString& program, Tracer& tracer,
                               const HandlerSources& sources)
    : program_(program),
      tracer_(tracer),
      sources_(sources),
      recorder_(std::make_unique<InputRecorder>()) {
    save_ = inspectorButton(tr("Save as recordin&g…"), "saveRecording");
    save_->setAccessibleDescription(
        tr("Saves what you did to the program's windows, with the trace, to replay it later"));
    auto* open = inspectorButton(tr("Repl&ay a recording…"), "openRecording");
    open->setAccessibleDescription(tr("Replays a saved recording in a new run of its program"));
    auto* files = new QHBoxLayout;
    files->setContentsMargins(0, 0, 0, 0);
    files->addWidget(save_);
    files->addWidget(open);
    files->addStretch();

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("replayStatus"));
    status_->setWordWrap(true);
    next_ = inspectorButton(tr("Ne&xt step"), "replayNext");
    play_ = inspectorButton(tr("Pla&y the rest at its pace"), "replayPlay");
    saveWorksheet_ = inspectorButton(tr("Save as &worksheet…"), "saveWorksheet");
    saveWorksheet_->setAccessibleDescription(
        tr("Saves the replay as a web page to print or hand out: each step with a picture of "
           "the windows, its trace and its handler's code"));
    // Enabled only when the replay reports that it has finished.
    saveWorksheet_->setEnabled(false);
    replayRow_ = new QWidget;
    auto* replayButtons = new QHBoxLayout;
    for (QPushButton* b : {next_, play_, saveWorksheet_}) replayButtons->addWidget(b);
    replayButtons->addStretch();
    auto* replayLayout = new QVBoxLayout(replayRow_);
    replayLayout->setContentsMargins(0, 0, 0, 0);
    replayLayout->addWidget(status_);
    replayLayout->addLayout(replayButtons);
    // Stays hidden until replay() shows it; a run without a replay has only the row of file
    // buttons.
    replayRow_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(replayRow_);
    layout->addLayout(files);

    connect(save_, &QPushButton::clicked, this, &RecordingPanel::saveRecording);
    connect(open, &QPushButton::clicked, this, &RecordingPanel::openRecording);
    connect(saveWorksheet_, &QPushButton::clicked, this, &RecordingPanel::saveWorksheet);
    connect(next_, &QPushButton::clicked, this, [this] {
        // The button is made and connected before there is any replay, hence the test.
        if (replay_) replay_->next();
    });
    connect(play_, &QPushButton::clicked, this, [this] {
        if (replay_) replay_->play();
    });
}

// Members are destroyed in reverse order, so the replay goes before the recorder, which must not
// be left with a pointer to it.
RecordingPanel::~RecordingPanel() { recorder_->answerWith(nullptr); }

Recording RecordingPanel::recording() const {
    Recording r;
    r.program = program_;
    r.input = recorder_->input();
    r.answers = recorder_->answers();
    // A text that ends in a line break leaves an empty last element, taken off below so that it is
    // not counted as a trace line. An empty text gives one empty element and so ends as no lines
    // at all.
    r.trace = tracer_.plainText().split(QLatin1Char('\n'));
    if (!r.trace.isEmpty() && r.trace.back().isEmpty()) r.trace.pop_back();
    return r;
}

void RecordingPanel::followMenus() { recorder_->followMenus(); }

void RecordingPanel::traceCleared() {
    // Nothing in this class enables the button again: once cleared, the trace cannot become whole
    // in this run.
    save_->setEnabled(false);
    save_->setToolTip(tr("A recording holds the whole run, and the trace was cleared."));
}

void RecordingPanel::replay(Recording recording) {
    // The recorder lets go of an earlier replay first, because the assignment below destroys it.
    recorder_->answerWith(nullptr);
    replay_ = std::make_unique<Replay>(std::move(recording), tracer_);
    // The replay answers the dialogs, and the recorder records its answers as the user's.
    recorder_->answerWith(replay_.get());
    // A new replay starts a new worksheet, and shownTop_ goes back to 0 with it, so that what the
    // program traced while starting lands on the first page.
    worksheet_ = std::make_unique<Worksheet>(program_);
    shownTop_ = 0;
    connect(replay_.get(), &Replay::stepDone, this, &RecordingPanel::stepDone);
    connect(replay_.get(), &Replay::finished, this, [this] {
        next_->setEnabled(false);
        play_->setEnabled(false);
        saveWorksheet_->setEnabled(true);
        status_->setText(replay_->outcome());
        status_->setAccessibleName(status_->text());
    });
    replayRow_->show();
    next_->setEnabled(true);
    play_->setEnabled(true);
    saveWorksheet_->setEnabled(false);
    tracer_.flush();
    // Step 0 is no input but the state after the start. It makes the first page from the trace as
    // it stands after the flush, and sets the status line.
    stepDone(0);
}

void RecordingPanel::stepDone(int step) {
    Worksheet::Step page;
    // Steps count from 1 and the input from 0: step 3 is input[2], and step 0 has no input to
    // name.
    page.title = step == 0 ? tr("The program starts")
                           : titleOf(replay_->recording().input[std::size_t(step - 1)]);
    page.windows = programWindows();
    const auto& top = tracer_.model().top();
    // Takes only the top entries added since the last page: with 4 shown and 6 there now, entries
    // 4 and 5. If the trace was cleared and is shorter than before, min makes the loop add
    // nothing, and the count then starts from the new size.
    for (std::size_t i = std::min(shownTop_, top.size()); i < top.size(); ++i) {
        appendLines(*top[i], 0, page.trace);
        appendHandlers(*top[i], sources_, page.handlers);
    }
    shownTop_ = top.size();
    // The page is moved into the worksheet and must not be used after this.
    worksheet_->add(std::move(page));
    showProgress();
}

void RecordingPanel::showProgress() {
    status_->setText(tr("Replaying a recording of %1: %2 of %3 steps done.")
                         .arg(replay_->recording().program)
                         .arg(replay_->done())
                         .arg(replay_->total()));
    // The accessible name is set along with the text each time, so that a screen reader is given
    // the same progress as the screen shows.
    status_->setAccessibleName(status_->text());
}

void RecordingPanel::saveRecording() {
    // The recording is put together at the click, from the input, answers and trace up to then;
    // recording itself goes on.
    saveText(this, tr("Save the recording"), tr("Recordings (*.rec)"), QStringLiteral("rec"),
             tr("%1 recording").arg(program_), toText(recording()));
}

void RecordingPanel::openRecording() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Replay a recording"), QString(),
                                                      tr("Recordings (*.rec)"));
    // The path is empty when the file dialog was cancelled.
    if (path.isEmpty()) return;
    // Refused here, in one line, before a new run starts for it.
    const auto read = readRecording(path);
    // The result holds either a recording or the reason for refusing it. The recording read here
    // serves only as a check, as the new run is given the path and not the data.
    if (const QString* refused = std::get_if<QString>(&read)) {
        QMessageBox::warning(this, window()->windowTitle(), *refused);
        return;
    }
    // Starts this same executable as a separate process that does not end with this one. The path
    // is an argument of its own, so blanks in it need no quotes.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--replay"), path});
}

void RecordingPanel::saveWorksheet() {
    // There is no worksheet until replay() has been called.
    if (!worksheet_) return;
    saveText(this, tr("Save the worksheet"), tr("Web pages (*.html)"), QStringLiteral("html"),
             tr("%1 worksheet").arg(program_), worksheet_->html());
}
