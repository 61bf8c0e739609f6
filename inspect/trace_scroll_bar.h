// The trace view's scroll bar. Its range and position change at every line added, and the
// style paints it whole again each time: this one keeps pictures of the groove, the arrows and
// the slider while they look the same, and puts the slider together where it is now.
// Pointed at or pressed, or in another style than the one it is known to look the same in, it is
// painted as any scroll bar is.
#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>

class TraceScrollBar : public QScrollBar {
  public:
    // It paints every pixel, its ground too.
    explicit TraceScrollBar(Qt::Orientation orientation);
    // The scroll bar's size, asked for many times at every line added: worked out again only
    // after a change of its style, font, state or the like.
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The slider, where `option` puts it, as the style paints it.
    void paintSlider(QPainter& p, const QStyleOptionSlider& option);
    // `option`'s `parts` painted by the style on a clear picture, or on the scroll bar's ground.
    QPixmap paintedAlone(const QStyleOptionSlider& option, QStyle::SubControls parts,
                         bool onGround = false) const;
    // Fills the scroll bar's ground, as a widget that fills its background is filled.
    void fillGround(QPainter& p) const;

    // What the pixels of the ground, the arrows and the slider depend on.
    struct Look {
        QSize size;
        Qt::Orientation orientation = Qt::Vertical;
        qreal ratio = 0;
        QStyle::State state;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool atMinimum = false, atMaximum = false;  // where an arrow may look spent
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };
    mutable QSize sizeHint_;  // invalid: to be worked out
    Look look_;
    // The groove on the scroll bar's ground, and the arrows, as `look_` describes them.
    QPixmap ground_, arrows_;
    // The rows at each end of the slider that differ from its middle, and the rows beyond them
    // that its frame may reach into.
    static constexpr int sliderEnd = 3, sliderReach = 2;
    QPixmap slider_;        // the slider alone, where it was first painted in this look...
    QRect sliderAt_;        // ...and where that was
    QPixmap sliderMiddle_;  // the middle row of `slider_`, as long as the scroll bar
};
