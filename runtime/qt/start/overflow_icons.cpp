// The application's style, with the overflow buttons' icons read only when first needed.
//   SP_ToolBarHorizontalExtensionButton, SP_ToolBarVerticalExtensionButton asked for without a
//       style option -> an icon that asks the style beneath for the real one at its first paint,
//       pixmap or size, or a moment after the widget it is for has first painted, and from then
//       on draws exactly that
//   everything else -> the style beneath, unchanged (QProxyStyle)
// A menu bar makes its overflow button when it is made, and the button's icon is read from the
// style at once; reading its pictures makes Qt load every image plugin it has, to ask each
// whether it reads them. The button shows only in a window narrower than its menus.
#include "start/overflow_icons.h"

#include "ready_later.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <memory>

namespace forms::detail {

namespace {

// One overflow icon, read from the style beneath at its first use.
class DeferredIcon {
  public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            if (style_) icon_ = style_->standardIcon(which_, nullptr, widget_);
        }
        return icon_;
    }

  private:
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;  // the widget the icon is for, while it lives
    bool read_ = false;
    QIcon icon_;
};

class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::shared_ptr<DeferredIcon> icon) : icon_(std::move(icon)) {}

    QIconEngine* clone() const override { return new DeferredIconEngine(icon_); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // The style's overflow icons are pictures of its own, never null: answered without reading.
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The icon's own answers at a device pixel ratio of 1, as an engine gives them.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

  private:
    const QIcon& icon() { return icon_->icon(); }

    std::shared_ptr<DeferredIcon> icon_;
};

// Reads the icon a moment after the widget it is for has first painted (ready_later.h): its
// pictures, and the image plugins they bring in, are then ready before anything else (a dialog's
// icons) asks for a picture, without delaying the window's first paints.
class ReadAfterFirstPaint : public QObject {
  public:
    ReadAfterFirstPaint(QWidget* widget, std::shared_ptr<DeferredIcon> icon)
        : QObject(widget), icon_(std::move(icon)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            readyLater(this, [this] {
                icon_->icon();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::shared_ptr<DeferredIcon> icon_;
};

class OverflowIconStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                        which == SP_ToolBarVerticalExtensionButton)) {
            auto icon = std::make_shared<DeferredIcon>(baseStyle(), which, widget);
            if (widget) new ReadAfterFirstPaint(const_cast<QWidget*>(widget), icon);
            return QIcon(new DeferredIconEngine(std::move(icon)));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void deferOverflowIcons() {
    if (dynamic_cast<OverflowIconStyle*>(QApplication::style())) return;
    // The style Qt chose (the desktop's, or the one the command line named) goes beneath.
    QApplication::setStyle(new OverflowIconStyle(QApplication::style()));
}

}  // namespace forms::detail
