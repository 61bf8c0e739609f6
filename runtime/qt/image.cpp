// Image -> QLabel showing an embedded picture (":/assets/NAME").
//   Stretch true  -> the picture scaled to fill the box (smoothly), never rescaled again
//   Stretch false -> the picture at its own size from the top-left corner, clipped by the box
//   The box takes no focus and has no place in the keyboard order. Like a label, it lies
//   beneath the other controls of its container.
#include <forms/controls.h>
#include <forms/error.h>

#include "loader.h"

#include <QLabel>
#include <QPixmap>

namespace forms {

Image::Image(Form& form, Design design) : Control(form, design.name), design_(std::move(design)) {}

void Image::create(detail::Loader& loader) {
    auto* box = new QLabel(loader.parentFor(design_.container));
    const QString path = QStringLiteral(":/assets/") + QString::fromLatin1(design_.picture);
    QPixmap picture(path);
    if (picture.isNull()) throw Error(errors::InvalidPropertyValue, u"picture " + detail::fromQString(path));
    box->setPixmap(picture);
    box->setScaledContents(design_.stretch);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    loader.place(*this, box, design_);
    box->lower();
}

}  // namespace forms
