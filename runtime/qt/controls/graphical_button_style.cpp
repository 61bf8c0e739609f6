// Graphical command buttons -> a QCommonStyle of their own, shared by all of them.
//   face      -> palette Button, flat: darker while pressed, paler while disabled
//   border    -> a rounded line, darker under the mouse or pressed, blue and wider with the focus,
//                light grey while disabled
//   caption   -> QCommonStyle's label, centred inside the border and the padding; grey while
//                disabled
//   repaints  -> face and border drawn once per size, colours and scale and kept (QPixmapCache)
//                where they land on whole device pixels; drawn in place elsewhere
//   Not a style sheet: Qt's style-sheet painter costs twice as much at every repaint and parses
//   its rules each time a window opens.
#include "controls/graphical_button_style.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>
#include <cmath>
#include <iterator>

namespace forms::detail {

namespace {

// A mid grey: a border that shows on light and dark faces alike.
constexpr QRgb BorderColor = 0x6e6e6e;
// Darker under the mouse, so the button shows it can be pressed.
constexpr QRgb HoverBorderColor = 0x3c3c3c;
// Darker still while pressed, beside the darker face.
constexpr QRgb PressedBorderColor = 0x2b2b2b;
// A blue that stands out against every face colour the programs use.
constexpr QRgb FocusBorderColor = 0x2b5797;
// A light grey: a disabled button recedes into the window.
constexpr QRgb DisabledBorderColor = 0xb4b4b4;
// The caption of a disabled button, readable on its pale face.
constexpr QRgb DisabledTextColor = 0x8a8a8a;
// QColor::darker factor of the pressed face: 15 % darker, pressed at a glance.
constexpr int PressedDarkerFactor = 115;
// The disabled face keeps 35 % of its colour over a 55 % grey: pale, yet still its own hue.
constexpr double DisabledColourShare = 0.35;
constexpr double DisabledGreyLift = 0.55;
// The border, one pixel wide, two with the focus, which must show more than a hover does.
constexpr int BorderWidth = 1;
constexpr int FocusBorderWidth = 2;
// Space between the border and the caption.
constexpr int Padding = 2;
// Slightly rounded corners: the face reads as a button, not as a label with a frame.
constexpr qreal CornerRadius = 2.0;

QColor disabledFace(const QColor& face) {
    auto lift = [](float part) {
        return static_cast<float>(part * DisabledColourShare + DisabledGreyLift);
    };
    return QColor::fromRgbF(lift(face.redF()), lift(face.greenF()), lift(face.blueF()));
}

int borderWidth(const QStyleOption& option) {
    return option.state & QStyle::State_HasFocus ? FocusBorderWidth : BorderWidth;
}

class GraphicalButtonStyle : public QCommonStyle {
  public:
    void polish(QWidget* widget) override {
        QCommonStyle::polish(widget);
        widget->setAttribute(Qt::WA_Hover);  // repainted as the mouse enters and leaves
    }
    using QCommonStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand) return drawPanel(*option, *painter);
        // After keyboard navigation the focus shows as in every other control of the window.
        if (element == PE_FrameFocusRect)
            return QApplication::style()->drawPrimitive(element, option, painter, widget);
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonLabel) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton label(*button);
                label.palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                                       QColor(DisabledTextColor));
                return QCommonStyle::drawControl(element, &label, painter, widget);
            }
        }
        QCommonStyle::drawControl(element, option, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_PushButtonContents || element == SE_PushButtonFocusRect) {
            const int inset = borderWidth(*option) + Padding;
            return option->rect.adjusted(inset, inset, -inset, -inset);
        }
        return QCommonStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ButtonMargin:  // the caption's room is set by the border and the padding
            case PM_ButtonDefaultIndicator:
            case PM_ButtonShiftHorizontal:  // pressed shows in the face, not in a moved caption
            case PM_ButtonShiftVertical:
                return 0;
            default:
                return QCommonStyle::pixelMetric(metric, option, widget);
        }
    }

  private:
    static void drawPanel(const QStyleOption& option, QPainter& painter) {
        const QColor base = option.palette.color(QPalette::Active, QPalette::Button);
        QColor face = base, border = BorderColor;
        if (!(option.state & State_Enabled)) {
            face = disabledFace(base);
            border = DisabledBorderColor;
        } else if (option.state & State_Sunken) {
            face = base.darker(PressedDarkerFactor);
            border = PressedBorderColor;
        } else if (option.state & State_HasFocus) {
            border = FocusBorderColor;
        } else if (option.state & State_MouseOver) {
            border = HoverBorderColor;
        }
        const int width = borderWidth(option);
        // Stroking the rounded border costs more than the rest of a repaint: a face is drawn
        // once for its size, colours and scale and kept, where it lands on whole device pixels
        // and so comes out of the cache exactly as drawn in place. Drawn in place, a focused
        // face costs 81 K instructions, a fifth of greetbanner's "Visualizza" press (387 K
        // against 306 K kept) and nearly a third of its "Cancella" (261 K against 180 K).
        const QTransform& placed = painter.deviceTransform();
        const qreal scale = placed.m11();
        const bool onWholePixels = placed.type() <= QTransform::TxScale && placed.m22() == scale &&
                                   scale == std::round(scale) &&
                                   placed.dx() == std::round(placed.dx()) &&
                                   placed.dy() == std::round(placed.dy());
        if (!onWholePixels) return paintFace(painter, option.rect, face, border, width);
        // The key holds its numbers as raw UTF-16 units: formatting them would cost more than
        // drawing the kept face.
        const auto unit = [](auto value) { return QChar(static_cast<char16_t>(value)); };
        const QRgb faceRgb = face.rgb(), borderRgb = border.rgb();
        const QChar key[] = {u'G',
                             u'B',
                             unit(option.rect.width()),
                             unit(option.rect.height()),
                             unit(faceRgb >> 16),
                             unit(faceRgb),
                             unit(borderRgb >> 16),
                             unit(borderRgb),
                             unit(width),
                             unit(scale)};
        QPixmap kept;
        if (!QPixmapCache::find(QString(key, std::size(key)), &kept)) {
            kept = QPixmap(option.rect.size() * scale);
            kept.setDevicePixelRatio(scale);
            QPainter on(&kept);
            paintFace(on, QRect(QPoint(), option.rect.size()), face, border, width);
            on.end();
            QPixmapCache::insert(QString(key, std::size(key)), kept);
        }
        painter.drawPixmap(option.rect.topLeft(), kept);
    }

    static void paintFace(QPainter& painter, const QRect& rect, const QColor& face,
                          const QColor& border, int width) {
        painter.save();
        painter.fillRect(rect, face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border, width));
        painter.setBrush(Qt::NoBrush);
        // The line runs along the middle of the border, so its outer edge has the corner radius.
        const qreal half = width / 2.0;
        painter.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half),
                                CornerRadius - half, CornerRadius - half);
        painter.restore();
    }
};

QStyle* graphicalButtonStyle() {
    // One style for every graphical button of the program, gone with the application.
    static QPointer<QStyle> style;
    if (!style) {
        style = new GraphicalButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void makeGraphical(QPushButton* button, const QColor& face) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setStyle(graphicalButtonStyle());
}

}  // namespace forms::detail
