// Image -> QLabel showing an embedded picture (":/assets/NAME").
//   Stretch true  -> the picture scaled to fill the box (smoothly) as it is drawn: no scaled
//                    copy is made, so the first paint stays cheap
//   Stretch false -> the picture at its own size from the top-left corner, clipped by the box
//   accessible name <- the picture's description, kept beside it as NAME.txt (":/assets/caps.txt"
//                    for "caps.bmp"); a picture without one leaves the box unnamed
//   Visible       -> shared (control_widget.h); an image has no colours, and nothing of it
//                    answers input that Enabled could turn off
//   The box takes no focus and has no place in the keyboard order. Like a label, it lies
//   beneath the other controls of its container.
#include <forms/controls.h>
#include <forms/error.h>

#include "controls/control_widget.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace forms {

namespace {

// A label, for what assistive technology reports of it, that draws a stretched picture
// straight into its box; QLabel would first make a scaled copy of the picture.
class PictureBox : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!hasScaledContents()) return QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect(), pixmap());
    }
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
    auto* box = detail::makeWidget<PictureBox>(loader, *this, design_, {});
    const QString path = QStringLiteral(":/assets/") + QString::fromLatin1(design_.picture);
    QPixmap picture(path);
    if (picture.isNull())
        throw Error(errors::InvalidPropertyValue, u"picture " + detail::fromQString(path));
    box->setPixmap(picture);
    box->setAccessibleName(descriptionOf(path));
    box->setScaledContents(design_.stretch);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->lower();
}

}  // namespace forms
