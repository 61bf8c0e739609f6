// Image -> QLabel showing an embedded picture (":/assets/NAME").
//   Stretch true  -> the picture drawn scaled (smoothly) to fill a copy at the box's size, once,
//                    when the box is made (and again for a screen of another scale); painted
//                    pixel for pixel
//   Stretch false -> the picture at its own size from the top-left corner, clipped by the box
//   accessible name <- the picture's description, kept beside it as NAME.txt (":/assets/caps.txt"
//                    for "caps.bmp"); a picture without one leaves the box unnamed
//   Visible       -> its only member: an image has no colours, and nothing of it answers
//                    input that Enabled could turn off
//   The box takes no focus and has no place in the keyboard order. Like a label, it lies
//   beneath the other controls of its container.
#include <forms/controls.h>
#include <forms/error.h>

#include "controls/control_widget.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace forms {

namespace {

constexpr detail::ControlKind imageKind{.name = u"Image", .hasEnabled = false};  // no colours

// A label, for what assistive technology reports of it, that draws a stretched picture from a
// copy at its box's size in device pixels. The picture itself stays in the format it was read
// in (256 colours: a quarter of the memory of its 32-bit copy), and only the box-sized copy is
// in the screen's format, made once and drawn pixel for pixel.
class PictureBox : public QLabel {
  public:
    using QLabel::QLabel;

    void setPicture(const QImage& picture, bool stretch) {
        setScaledContents(stretch);
        setPixmap(QPixmap::fromImage(picture, stretch ? Qt::NoFormatConversion : Qt::AutoColor));
        if (stretch) fit();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!hasScaledContents()) return QLabel::paintEvent(event);
        fit();  // a screen of another scale, or a box of another size
        QPainter painter(this);
        painter.drawPixmap(contentsRect(), fitted_);
    }

  private:
    void fit() {
        const qreal scale = devicePixelRatioF();
        const QSize size = (QSizeF(contentsRect().size()) * scale).toSize();
        if (fitted_.size() == size && fitted_.devicePixelRatio() == scale) return;
        // Drawn as the box itself would draw the picture stretched, once instead of at every
        // paint, from the screen's format: Qt's smooth scaling reads that fast, and would look
        // each pixel of 256 colours up in the colour table.
        const QImage::Format format =
            pixmap().hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        const QImage picture = pixmap().toImage().convertToFormat(format);
        QImage fitted(size, format);
        fitted.fill(Qt::transparent);
        QPainter painter(&fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted.rect(), picture);
        painter.end();
        fitted_ = QPixmap::fromImage(std::move(fitted));
        fitted_.setDevicePixelRatio(scale);
    }

    QPixmap fitted_;
};

// The description kept beside the picture at `path`, or an empty text.
QString descriptionOf(const QString& path) {
    const QFileInfo picture(path);
    QFile file(picture.path() + QLatin1Char('/') + picture.completeBaseName() +
               QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

Image::Image(Form& form, Design design) : Control(form, design.name), design_(std::move(design)) {}

void Image::create(detail::Loader& loader) {
    auto* box = detail::makeWidget<PictureBox>(loader, *this, design_, imageKind);
    const QString path = QStringLiteral(":/assets/") + QString::fromLatin1(design_.picture);
    const QImage picture(path);
    if (picture.isNull())
        throw Error(errors::InvalidPropertyValue, u"picture " + detail::fromQString(path));
    box->setAccessibleName(descriptionOf(path));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPicture(picture, design_.stretch);  // placed already: fitted to its box's size
    box->lower();
}

}  // namespace forms
