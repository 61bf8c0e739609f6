// The trace's tree view. A tree view lays out and repaints all its lines whenever lines are added
// to it, and the trace adds lines at every press: this one keeps a picture of what it painted and
// paints anew only the lines whose look changed, copying the others from where the picture had
// them.
#pragma once

#include "visible_text.h"

#include <QFont>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTreeView>
#include <vector>

class TraceView : public QTreeView {
  public:
    TraceView();

    // Opens `index` and the events nested in it, not the steps, which have nothing to open: the
    // view keeps a persistent index for every line it holds open, and the model updates them all
    // at every line added.
    void openWithItsEvents(const QModelIndex& index);
    // Scrolls to the last line, laying out the lines added first.
    void scrollToEnd();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The view paints all it shows from its picture of what it painted: the screen's pixels are
    // not moved first.
    void scrollContentsBy(int dx, int dy) override;

  private:
    // What the pixels of a line depend on.
    struct Line {
        QString text, time;  // the front of the text that shows, and the time
        QRgb fore = 0;
        int depth = 0;
        unsigned state = 0;  // open, has steps, has a next sibling, selected, current, hovered
        std::size_t hash = 0;
        int top = 0, height = 0;  // where it is in the picture
        bool looksLike(const Line& other) const;
    };
    // What the pixels of every line depend on.
    struct Frame {
        QSize size;
        qreal ratio = 0;
        int offset = 0, firstWidth = 0, secondStart = 0, secondWidth = 0, indentation = 0;
        bool focus = false, active = false, enabled = false;
        qint64 palette = 0;
        QFont font;
        const QStyle* style = nullptr;
        const QAbstractItemModel* model = nullptr;
        bool operator==(const Frame&) const = default;
    };
    // Lines of the picture copied to where they are shown now: `height` pixels from `from` to
    // `top`.
    struct Run {
        int top = 0, height = 0, from = 0;
    };
    std::vector<Run> runsFrom(const std::vector<Line>& lines) const;
    // Whether `runs` can be copied within the picture, one after the other.
    static bool movesInPlace(const std::vector<Run>& runs, qreal ratio);
    Frame frameNow() const;
    std::vector<Line> linesShown() const;

    // What the view last painted; the picture the next is drawn in where lines are not moved
    // within the first.
    QPixmap picture_, spare_;
    std::vector<Line> lines_;  // the lines in the picture
    Frame frame_;
    QPersistentModelIndex hover_;  // the line under the mouse, as the view marks it
    mutable VisibleText visible_;
};
