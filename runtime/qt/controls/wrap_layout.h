// The multi-line box's document layout: Qt's plain-text layout with each paragraph wrapped in
// time linear in its length, and only as far down as the box needs.
#pragma once

#include <QPlainTextDocumentLayout>

namespace forms::detail {

// Qt wraps a line at word boundaries by measuring the whole word first; a word with no break
// in it is measured to its end once per line, which makes a long one quadratic. This layout
// makes each line first as Qt's break-anywhere line, and only where a break opportunity falls
// inside that line does it make it again at word boundaries. Lines come out as Qt's own, and
// a long word is measured once.
//
// A paragraph is laid out from its start to some pages below what the view shows and below
// the caret, not to its end: a long greeting then costs its lines on the screen, not all of
// them, in time and in memory. The view asks for more as the caret or the scrolling goes down;
// each time the laid-out part at least doubles, so reaching the end costs the whole once.
class WrapLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
  public:
    // Lines are as wide as `view`, the widget that shows the document.
    WrapLayout(QTextDocument* document, const QWidget* view);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Lays out the paragraph holding the document position `position` to some pages below it.
    // Returns whether that added lines.
    bool reach(int position);
    // Lays out more of the paragraph that holds the document's line `line`, when that line is
    // near the end of its laid-out part. Returns whether that added lines.
    bool reachLine(int line);

    // Whether every paragraph laid out since the last call got the lines it asked for; false
    // after Qt's text engine could not get the memory for them.
    bool takeLaidOut();

  signals:
    // Qt's text engine could not get the memory for a layout. It is not asked again: after a
    // failed allocation it would fail on its next layout.
    void outOfMemory();

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

  private:
    void layOut(const QTextBlock& block) const;
    bool isPartial(const QTextBlock& block) const;
    bool growTo(const QTextBlock& block);

    const QWidget* view_;
    int reach_ = 0;        // the document position that must be laid out: the caret's
    qreal minHeight_ = 0;  // how far down each paragraph is laid out at least, beyond 3 views
    mutable bool laidOut_ = true;
    mutable bool failed_ = false;  // the engine ran out of memory once: no more layouts
    int blockCount_ = 1;           // as Qt's layout counts them, to tell when paragraphs come or go
};

}  // namespace forms::detail
