// The frame of a scroll area on whole device pixels.
//   frame line  -> the style's own frame (CE_ShapedFrame), drawn in device pixels on the
//                  outermost rows and columns of the box at a fractional scale; the style's
//                  drawing in logical pixels at whole scales
#include "controls/device_pixel_frame.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>

namespace forms::detail {

namespace {

class DevicePixelFrame : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* box = static_cast<QAbstractScrollArea*>(object);
        const qreal ratio = box->devicePixelRatio();
        if (ratio == std::floor(ratio)) return false;
        QPainter painter(box);
        const QTransform toDevice = painter.deviceTransform();
        QStyleOptionFrame option;
        option.initFrom(box);
        // The device pixels the box paints in: Qt rounds each of its edges to the nearest.
        const QRectF edges = toDevice.mapRect(QRectF(box->rect()));
        option.rect = QRect(QPoint(qRound(edges.left()), qRound(edges.top())),
                            QPoint(qRound(edges.right()) - 1, qRound(edges.bottom()) - 1));
        option.frameShape = box->frameShape();
        option.lineWidth = box->lineWidth();
        option.midLineWidth = box->midLineWidth();
        if (box->frameShadow() == QFrame::Sunken) option.state |= QStyle::State_Sunken;
        if (box->frameShadow() == QFrame::Raised) option.state |= QStyle::State_Raised;
        painter.setWorldTransform(toDevice.inverted());
        box->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, box);
        return true;
    }
};

}  // namespace

void keepFrameOnDevicePixels(QAbstractScrollArea* box) {
    box->installEventFilter(new DevicePixelFrame(box));
}

}  // namespace forms::detail
