// The handler's code: each line with its number, a pointer at the chosen step's line and a mark
// of whether it ran ("●" ran, "◐" only its condition ran, "○" did not run), the parts that ran
// on a green ground and those that did not in grey.
#include "source_view.h"

#include <forms/qt/readable_colour.h>

#include "handler_source.h"
#include "ran_lines.h"
#include "trace_model.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const TraceEntry* eventOf(const TraceEntry* entry) {
    while (entry && entry->kind != TraceEntry::Kind::Event) entry = entry->parent;
    return entry;
}

QChar markOf(LineRun::Kind kind) {
    switch (kind) {
        case LineRun::Ran:
            return QChar(0x25CF);
        case LineRun::ConditionOnly:
            return QChar(0x25D0);
        case LineRun::NotRun:
            return QChar(0x25CB);
        default:
            return QLatin1Char(' ');
    }
}

// The number, pointer and mark before each line of code.
constexpr int prefixLength = 8;

QTextEdit::ExtraSelection ground(QPlainTextEdit* code, int line, int from, int to,
                                 const QColor& back, const QColor& fore) {
    QTextEdit::ExtraSelection s;
    QTextCursor cursor(code->document()->findBlockByNumber(line));
    cursor.setPosition(cursor.block().position() + prefixLength + from - 1);
    cursor.setPosition(cursor.block().position() + prefixLength + to, QTextCursor::KeepAnchor);
    s.cursor = cursor;
    s.format.setBackground(back);
    s.format.setForeground(fore);
    return s;
}

}  // namespace

SourceView::SourceView(const HandlerSources& sources) : sources_(sources) {
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("handlerName"));
    // A long title goes on two lines rather than widen the inspector.
    title_->setWordWrap(true);
    code_ = new QPlainTextEdit;
    code_->setObjectName(QStringLiteral("handlerCode"));
    code_->setReadOnly(true);
    code_->setLineWrapMode(QPlainTextEdit::NoWrap);
    code_->setAccessibleName(tr("Handler's code"));
    code_->setAccessibleDescription(
        tr("● ran, ◐ only its condition ran, ○ did not run; ▶ the chosen step's line"));
    title_->setBuddy(code_);
    auto* legend = new QLabel(tr("● ran   ◐ only the condition ran   ○ did not run"));
    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(legend);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(code_);
    showStep(nullptr);
}

void SourceView::showStep(const TraceEntry* entry) {
    const TraceEntry* event = eventOf(entry);
    const Handler* handler = event ? sources_.find(event->event) : nullptr;
    code_->setExtraSelections({});
    if (!handler) {
        title_->setText(event ? tr("No code of the program runs for this event.")
                              : tr("Choose an event in the trace to see its handler's code."));
        code_->clear();
        return;
    }
    title_->setText(tr("%1, in %2").arg(handler->name, handler->file));
    const std::vector<LineRun> runs = ranLines(*handler, *event);
    const int pointed = entry == event ? 0 : entry->place.line;
    QStringList shown;
    for (int i = 0; i < handler->lines.size(); ++i) {
        const int line = handler->first + i;
        shown << QStringLiteral("%1 %2%3 %4")
                     .arg(line, 4)
                     .arg(line == pointed ? QChar(0x25B6) : QLatin1Char(' '))
                     .arg(markOf(runs[static_cast<std::size_t>(i)].kind))
                     .arg(handler->lines[i]);
    }
    // The code's font is loaded with the first code shown: the view is empty at the start.
    if (!codeFont_) {
        codeFont_ = true;
        code_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    code_->setPlainText(shown.join(QLatin1Char('\n')));

    // The grounds are the same on every desktop; the text on them gets a colour that reads there
    // whatever the desktop's text colour (a dark desktop's is light).
    const QColor ranGround(0xDC, 0xF2, 0xDC), notRunGround(0xEE, 0xEE, 0xEE),
        pointedGround(0xFF, 0xEE, 0x99);
    const QColor text = code_->palette().color(QPalette::Text);
    const QColor ranText = forms::detail::readableOn(ranGround, {text}),
                 pointedText = forms::detail::readableOn(pointedGround, {text}),
                 notRunText = forms::detail::readableOn(notRunGround, {QColor(0x5F, 0x5F, 0x5F)});
    QList<QTextEdit::ExtraSelection> grounds;
    for (int i = 0; i < handler->lines.size(); ++i) {
        const LineRun& run = runs[static_cast<std::size_t>(i)];
        const int length = static_cast<int>(handler->lines[i].size());
        if (handler->first + i == pointed) {
            QTextEdit::ExtraSelection s = ground(code_, i, 1, length, pointedGround, pointedText);
            s.format.setProperty(QTextFormat::FullWidthSelection, true);
            grounds << s;
        }
        // The pointed line keeps its own ground over the whole line.
        if (run.kind == LineRun::Ran && handler->first + i != pointed)
            grounds << ground(code_, i, 1, length, ranGround, ranText);
        if (run.kind == LineRun::NotRun)
            grounds << ground(code_, i, 1, length, notRunGround, notRunText);
        if (run.kind == LineRun::ConditionOnly) {
            grounds << ground(code_, i, run.ranFrom, run.ranTo, ranGround, ranText);
            grounds << ground(code_, i, run.notRunFrom, run.notRunTo, notRunGround, notRunText);
        }
    }
    code_->setExtraSelections(grounds);
    if (pointed) {
        QTextCursor at(code_->document()->findBlockByNumber(pointed - handler->first));
        code_->setTextCursor(at);
        code_->ensureCursorVisible();
    }
}
