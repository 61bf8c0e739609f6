// The multi-line box's document layout: each paragraph wrapped as Qt wraps it, in time linear in
// its length.
#include "controls/wrap_layout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <utility>

namespace forms::detail {

namespace {

// Where Qt's word wrapping may end a paragraph's word: at a space that breaks, or at a line-break
// opportunity. Qt's text engine keeps Hangul syllables together (Korean breaks at spaces), so a
// break between two of them does not count. Spaces are looked for first, and the break finder,
// which costs more, only where there are none; a stretch without either is not looked at again.
class WordEnds {
  public:
    explicit WordEnds(const QString& text) : text_(text) {}

    // Whether a word that starts at `from` ends at or before `to`.
    bool endWithin(qsizetype from, qsizetype to) {
        if (checked_ < from) checked_ = from;  // no word end in (from, checked_]
        if (to >= text_.size()) return true;
        for (qsizetype at = checked_ + 1; at <= to; ++at)
            if (isBreakingSpace(text_.at(at))) return true;
        for (qsizetype at = checked_ + 1; at <= to; ++at)
            if (isBreak(at)) return true;
        checked_ = qMax(checked_, to);
        return false;
    }

  private:
    static bool isBreakingSpace(QChar c) {
        return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
    }

    // The break finder reads the paragraph's start only, lengthened as the questions go down:
    // whether a line may break at a place depends on few characters after it.
    bool isBreak(qsizetype at) {
        constexpr qsizetype lookAhead = 64;
        if (at + lookAhead > known_ && known_ < text_.size()) {
            known_ = qMin(text_.size(), qMax(2 * known_, at + 4096));
            breaks_ = QTextBoundaryFinder(QTextBoundaryFinder::Line, text_.constData(), known_);
        }
        breaks_.setPosition(at);
        return breaks_.isAtBoundary() && !(isHangul(text_.at(at - 1)) && isHangul(text_.at(at)));
    }

    static bool isHangul(QChar c) { return c.script() == QChar::Script_Hangul; }

    const QString& text_;
    QTextBoundaryFinder breaks_;
    qsizetype known_ = 0;
    qsizetype checked_ = 0;
};

}  // namespace

WrapLayout::WrapLayout(QTextDocument* document, const QWidget* view)
    : QPlainTextDocumentLayout(document), view_(view) {}

bool WrapLayout::takeLaidOut() { return std::exchange(laidOut_, true); }

QRectF WrapLayout::blockBoundingRect(const QTextBlock& block) const {
    // A paragraph without lines is laid out here, before Qt's own layout would do it.
    if (block.isValid() && block.layout()->lineCount() == 0) layOut(block);
    if (failed_ && block.layout()->lineCount() == 0) return {};
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void WrapLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QTextDocument* doc = document();
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
    if (first == last && first.isValid() && first.length() && doc->blockCount() == blockCount_) {
        // A change inside one paragraph: Qt would lay it out again at once, its own way.
        layOut(first);
        emit update();
        return;
    }
    // Qt forgets the changed paragraphs' lines and counts them again; they are laid out when
    // the view asks for them.
    blockCount_ = doc->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

bool WrapLayout::reach(int position) {
    reach_ = position;
    const QTextBlock block = document()->findBlock(position);
    if (!isPartial(block)) return false;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    const QTextLine lastLine = layout->lineAt(layout->lineCount() - 1);
    if (line.isValid() && lastLine.y() - line.y() > 2 * view_->height()) return false;
    return growTo(block);
}

bool WrapLayout::reachLine(int line) {
    const QTextBlock block = document()->findBlockByLineNumber(line);
    if (!isPartial(block)) return false;
    const QTextLayout* layout = block.layout();
    const int inBlock = line - block.firstLineNumber();
    const QTextLine lastLine = layout->lineAt(layout->lineCount() - 1);
    if (inBlock < layout->lineCount() &&
        lastLine.y() - layout->lineAt(inBlock).y() > 3 * view_->height())
        return false;
    return growTo(block);
}

bool WrapLayout::isPartial(const QTextBlock& block) const {
    if (!block.isValid() || block.layout()->lineCount() == 0) return false;
    const QTextLine lastLine = block.layout()->lineAt(block.layout()->lineCount() - 1);
    return lastLine.textStart() + lastLine.textLength() < block.length() - 1;
}

bool WrapLayout::growTo(const QTextBlock& block) {
    minHeight_ = qMax(minHeight_, 2 * block.layout()->boundingRect().height());
    layOut(block);
    emit update();
    return true;
}

void WrapLayout::layOut(const QTextBlock& block) const {
    if (failed_) return;
    QTextDocument* doc = document();
    QTextLayout* layout = block.layout();
    const QString text = block.text();
    const QTextOption words = doc->defaultTextOption();
    QTextOption anywhere = words;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    const bool wrapsWords = words.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    const qreal margin = doc->documentMargin();
    // Qt's text edit gives its layout the width of its view.
    const qreal width = view_->width() - 2 * margin;
    const qreal page = view_->height();
    // Down to three views, the caret's line and two views below it, and what was asked before.
    const qsizetype caret = qBound(0, reach_ - block.position(), block.length());
    const qreal wantedHeight = qMax(minHeight_, 3 * page);
    qreal belowCaret = -1;
    WordEnds wordEnds(text);

    // The shaping stays until the box has painted the paragraph, which then lets it go.
    layout->setCacheEnabled(true);
    layout->setTextOption(words);
    layout->beginLayout();
    qreal height = 0;
    qsizetype end = 0;
    qsizetype lineLength = 128;
    bool failed = false;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        if (wrapsWords) {
            // A first word no longer than twice the line before is made at word boundaries at
            // once: should it not fit, Qt then breaks it anywhere itself, at the cost of a line.
            const qsizetype from = line.textStart();
            if (wordEnds.endWithin(from, from + 2 * lineLength)) {
                line.setLineWidth(width);
            } else {
                // Otherwise the line is made anywhere first, and again at word boundaries only
                // where a word ends inside it.
                layout->setTextOption(anywhere);
                line.setLineWidth(width);
                layout->setTextOption(words);
                if (wordEnds.endWithin(from, from + line.textLength())) line.setLineWidth(width);
            }
            lineLength = qMax<qsizetype>(line.textLength(), 16);
        } else {
            line.setLineWidth(width);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
        // A line that takes nothing means the engine is out of memory: it would never end.
        if (line.textLength() == 0 && line.textStart() < text.size()) {
            failed = true;
            break;
        }
        end = line.textStart() + line.textLength();
        if (belowCaret < 0 && end > caret) belowCaret = height + 2 * page;
        if (belowCaret >= 0 && height >= qMax(wantedHeight, belowCaret)) break;
    }
    layout->endLayout();
    if (failed || (end < text.size() && layout->lineCount() == 0)) {
        laidOut_ = false;
        failed_ = true;
        emit const_cast<WrapLayout*>(this)->outOfMemory();
    }
    const int lines = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != lines)
        emit const_cast<WrapLayout*>(this)->documentSizeChanged(documentSize());
}

}  // namespace forms::detail
