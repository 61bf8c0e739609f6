// The trace's tree view. A tree view lays out and repaints all its lines whenever lines are added
// to it, and the trace adds lines at every press: this one keeps a picture of what it painted and
// paints anew only the lines whose look changed, copying the others from where the picture had
// them (moving them within it where it can, and leaving those that stayed where they are), and
// a line whose entry reads as the one shown at its place before takes that one's text.
#pragma once

#include "visible_text.h"

#include <QFont>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTreeView>
#include <functional>
#include <vector>

struct TraceEntry;

class TraceView : public QTreeView {
  public:
    TraceView();

    // Opens `index` and the events nested in it, not the steps, which have nothing to open: the
    // view keeps a persistent index for every line it holds open, and the model updates them all
    // at every line added.
    void openWithItsEvents(const QModelIndex& index);
    // Scrolls to the last line, laying out the lines added first.
    void scrollToEnd();
    // Makes `change` (lines added, opened, closed, the view scrolled) with the tree view's own
    // updates held back, which paint the whole view again, and then updates only the lines
    // whose look or place changed.
    void changeQuietly(const std::function<void()>& change);
    // The entries' lines are read from the model anew only where they may have changed.
    void setModel(QAbstractItemModel* model) override;
    void reset() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The view paints all it shows from its picture of what it painted: the screen's pixels are
    // not moved first.
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // Lines written in another language are read anew.
    void changeEvent(QEvent* event) override;

  private:
    // What the pixels of a line depend on.
    struct Line {
        const TraceEntry* entry = nullptr;  // the trace's entry it shows
        QString text, time;                 // the front of the text that shows, and the time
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
    // A line on the screen, its text not read yet, and the index it shows.
    struct Placed {
        Line line;
        QModelIndex index;
    };
    // The lines on the screen from the top: where each is shown, its entry (in the trace's own
    // model), its depth and its state.
    std::vector<Placed> linesPlaced() const;
    // Whether the picture is of `frame` and of the trace's own entries, none changed since.
    bool picturesEntries(const Frame& frame) const;
    // The line the picture has at `top`, looked for from line `from` on, which it moves to there.
    const Line* inPictureAt(int top, std::size_t& from) const;
    // The lines shown now. A line whose entry reads as the one the picture showed at its place
    // takes its text from there, where the picture is of `frame` and no entry shown changed
    // since.
    std::vector<Line> linesShown(const Frame& frame) const;

    // What the view last painted; the picture the next is drawn in where lines are not moved
    // within the first.
    QPixmap picture_, spare_;
    std::vector<Line> lines_;  // the lines in the picture
    Frame frame_;
    bool entriesChanged_ = true;   // an entry in the picture may have changed or gone since
    QPersistentModelIndex hover_;  // the line under the mouse, as the view marks it
    mutable VisibleText visible_;
};
