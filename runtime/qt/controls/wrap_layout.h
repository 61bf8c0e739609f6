// The multi-line box's document layout: Qt's plain-text layout with each paragraph wrapped in
// time linear in its length.
#pragma once

#include <QPlainTextDocumentLayout>

namespace forms::detail {

// Qt wraps a line at word boundaries by measuring the whole word first; a word with no break
// in it is measured to its end once per line, which makes a long one quadratic. This layout
// makes each line first as Qt's break-anywhere line, and only where a break opportunity falls
// inside that line does it make it again at word boundaries. Lines come out as Qt's own, and
// a long word is measured once.
class WrapLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
  public:
    // Lines are as wide as `view`, the widget that shows the document.
    WrapLayout(QTextDocument* document, const QWidget* view);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Whether every paragraph laid out since the last call got all of its lines; false after
    // Qt's text engine could not get the memory for one.
    bool takeLaidOut();

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

  private:
    void layOut(const QTextBlock& block) const;

    const QWidget* view_;
    mutable bool laidOut_ = true;
    int blockCount_ = 1;  // as Qt's layout counts them, to tell when paragraphs come or go
};

}  // namespace forms::detail
