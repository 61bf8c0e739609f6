// The trace view's scroll bar, painted from kept pictures of its parts (trace_scroll_bar.h).
#include "trace_scroll_bar.h"

#include <QPainter>

void TraceScrollBar::paintEvent(QPaintEvent* event) {
    // Pointed at or pressed, or in a style not known to paint its parts apart as it paints them
    // together, it is painted as any scroll bar is.
    if (underMouse() || isSliderDown() ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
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
        ground_ = paintedAlone(option, QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage |
                                           QStyle::SC_ScrollBarSubPage);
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
        p.drawTiledPixmap(QRect(0, at.top() + sliderEnd, width, middle),
                          slider_.copy(0, sliderAt_.top() + sliderEnd, width, 1));
}

QPixmap TraceScrollBar::paintedAlone(const QStyleOptionSlider& option,
                                     QStyle::SubControls parts) const {
    QPixmap picture(size() * look_.ratio);
    picture.setDevicePixelRatio(look_.ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QStyleOptionSlider only(option);
    only.subControls = parts;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &only, &p, this);
    return picture;
}
