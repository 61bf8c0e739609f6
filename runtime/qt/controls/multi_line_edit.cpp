// The multi-line box behind a MultiLine TextBox: a QPlainTextEdit that wraps at its width, reads
// back exactly what was typed, writes only the new part of a growing text and lays out only
// what it shows (wrap_layout.h).
#include "controls/multi_line_edit.h"

#include "controls/wrap_layout.h"
#include "form/program_state.h"

#include <forms/error.h>
#include <forms/qt/convert.h>

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

namespace forms::detail {

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    auto* doc = new QTextDocument(this);
    layout_ = new WrapLayout(doc, viewport());
    doc->setDocumentLayout(layout_);
    setDocument(doc);
    doc->setDefaultFont(unshaped(font()));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (writing_ || !typed_) [[likely]]
            return;
        String after = text();
        typed_(typedBefore_, after);
        typedBefore_ = std::move(after);
    });
    // The paragraph is laid out only some pages below the caret and the view: more as they
    // go down.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (layout_->reach(textCursor().position())) ensureCursorVisible();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int line) { layout_->reachLine(line); });
    // Out of memory in a layout: the box shows nothing more, and the program ends with the
    // standard error message, at once inside a write and from the event loop otherwise.
    connect(layout_, &WrapLayout::outOfMemory, this, [this] {
        setUpdatesEnabled(false);
        if (!writing_) reportOutOfMemoryLater();
    });
}

void MultiLineEdit::reportOutOfMemoryLater() {
    QTimer::singleShot(
        0, this, [] { ProgramState::current().guard([] { throw Error(errors::OutOfMemory); }); });
}

// The raw text keeps what the user typed, no-break spaces included; only the line breaks Qt
// stores as separators are read back as line feeds.
QString MultiLineEdit::rawText() const {
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

String MultiLineEdit::text() const { return fromQString(rawText()); }

void MultiLineEdit::setText(String value) {
    if (!write(std::move(value))) throw Error(errors::OutOfMemory);
}

std::size_t MultiLineEdit::shownAfterPrefix(const String& value) const {
    const QString shown = rawText();
    const std::u16string_view current(reinterpret_cast<const char16_t*>(shown.utf16()),
                                      static_cast<std::size_t>(shown.size()));
    const bool addsPrefix =
        !current.empty() && value.size() > current.size() &&
        std::u16string_view(value).substr(value.size() - current.size()) == current;
    return addsPrefix ? current.size() : 0;
}

bool MultiLineEdit::write(String value) {
    const std::size_t kept = shownAfterPrefix(value);
    writing_ = true;
    if (kept) {
        // Only the new part is laid out; undo stays off so, as after a full write, nothing
        // can be undone.
        setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(toQString(value.substr(0, value.size() - kept)));
        setUndoRedoEnabled(true);
        QTextCursor caret = textCursor();
        caret.movePosition(QTextCursor::Start);
        setTextCursor(caret);
    } else {
        setPlainText(toQString(value));
    }
    writing_ = false;
    if (typed_) [[unlikely]]
        typedBefore_ = std::move(value);
    return layout_->takeLaidOut();
}

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && !source->text().isEmpty();
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source)) QPlainTextEdit::insertFromMimeData(source);
}

void MultiLineEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // A paragraph keeps the shaping of its whole text from its layout to its painting
    // (wrap_layout.h), and Qt keeps it again to place the caret. Once painted it is let go: drawing
    // the paragraph where nothing of it shows frees it, and a long greeting at rest costs its text
    // only.
    static QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);  // keeps its paint engine
    QPainter painter(&pixel);
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(offset).top() > viewport()->height()) break;
        QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0) continue;
        layout->setCacheEnabled(false);
        layout->draw(&painter, QPointF(0, 2), {}, QRectF(0, 0, 1, 1));
    }
}

// Qt's own box gives its document the widget's font; this one gives it the font unshaped, as the
// one change of the document's font.
void MultiLineEdit::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FontChange && type != QEvent::ApplicationFontChange)
        return QPlainTextEdit::changeEvent(event);
    QAbstractScrollArea::changeEvent(event);
    document()->setDefaultFont(unshaped(font()));
}

QFont MultiLineEdit::unshaped(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace forms::detail
