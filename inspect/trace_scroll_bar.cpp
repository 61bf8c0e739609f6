// The trace view's scroll bar, painted from kept pictures of its parts (trace_scroll_bar.h).
#include "trace_scroll_bar.h"

#include <QPainter>

TraceScrollBar::TraceScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {
    // Filling its own ground keeps its repaints from reaching the frame and the page behind it;
    // its paint fills the ground, with the groove's picture, not Qt beforehand.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TraceScrollBar::fillGround(QPainter& p) const {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), palette().brush(backgroundRole()));
    p.restore();
}

QSize TraceScrollBar::sizeHint() const {
    if (!sizeHint_.isValid()) sizeHint_ = QScrollBar::sizeHint();
    return sizeHint_;
}

void TraceScrollBar::changeEvent(QEvent* event) {
    sizeHint_ = QSize();
    QScrollBar::changeEvent(event);
}

void TraceScrollBar::paintEvent(QPaintEvent* event) {
    // Pointed at or pressed, or in a style not known to paint its parts apart as it paints them
    // together, it is painted as any scroll bar is.
    if (underMouse() || isSliderDown() ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
        {
            QPainter p(this);
            fillGround(p);
        }
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const Look look{size(),
                    orientation(),
                    devicePixelRatioF(),
                    option.state,
                    palette().cacheKey(),
                    option.direction,
                    option.sliderValue == option.minimum,
                    option.sliderValue == option.maximum,
                    style()};
    if (ground_.isNull() || !(look == look_)) {
        look_ = look;
        ground_ = paintedAlone(
            option,
            QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage | QStyle::SC_ScrollBarSubPage,
            true);
        arrows_ = paintedAlone(option, QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine);
        slider_ = QPixmap();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, ground_);
    paintSlider(p, option);
    for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect at = style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, this);
        p.drawPixmap(at, arrows_, QRectF(at.topLeft() * look_.ratio, at.size() * look_.ratio));
    }
}

void TraceScrollBar::paintSlider(QPainter& p, const QStyleOptionSlider& option) {
    const QRect at =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // A vertical slider looks the same all along but for its ends: it is put together from the
    // ends of the one painted first and its middle row repeated. On a screen of another pixel
    // ratio, or too short, the style paints it.
    const bool composed =
        orientation() == Qt::Vertical && look_.ratio == 1 && at.height() >= 2 * sliderEnd;
    if (composed && (slider_.isNull() || sliderAt_.height() < 2 * sliderEnd + 1)) {
        slider_ = paintedAlone(option, QStyle::SC_ScrollBarSlider);
        sliderAt_ = at;
        // Its middle row, repeated once as long as the scroll bar.
        sliderMiddle_ = QPixmap(slider_.width(), height());
        sliderMiddle_.fill(Qt::transparent);
        QPainter(&sliderMiddle_)
            .drawTiledPixmap(sliderMiddle_.rect(),
                             slider_.copy(0, sliderAt_.top() + sliderEnd, slider_.width(), 1));
    }
    if (!composed || sliderAt_.height() < 2 * sliderEnd + 1) {
        QStyleOptionSlider only(option);
        only.subControls = QStyle::SC_ScrollBarSlider;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &only, &p, this);
        return;
    }
    const int width = slider_.width();
    // Its ends, with the rows beyond them that its frame reaches into.
    const int head = sliderEnd + sliderReach;
    p.drawPixmap(QRect(0, at.top() - sliderReach, width, head), slider_,
                 QRect(0, sliderAt_.top() - sliderReach, width, head));
    p.drawPixmap(QRect(0, at.bottom() + 1 - sliderEnd, width, head), slider_,
                 QRect(0, sliderAt_.bottom() + 1 - sliderEnd, width, head));
    const int middle = at.height() - 2 * sliderEnd;
    if (middle > 0)
        p.drawPixmap(QRect(0, at.top() + sliderEnd, width, middle), sliderMiddle_,
                     QRect(0, 0, width, middle));
}

QPixmap TraceScrollBar::paintedAlone(const QStyleOptionSlider& option, QStyle::SubControls parts,
                                     bool onGround) const {
    QPixmap picture(size() * look_.ratio);
    picture.setDevicePixelRatio(look_.ratio);
    if (!onGround) picture.fill(Qt::transparent);
    QPainter p(&picture);
    if (onGround) fillGround(p);
    QStyleOptionSlider only(option);
    only.subControls = parts;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &only, &p, this);
    return picture;
}
