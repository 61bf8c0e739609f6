// Conversions between the run time's values and Qt's.
#include <forms/qt/convert.h>

#include "core/color.h"
#include "core/units.h"

namespace forms::detail {

QColor toQColor(Color c) { return QColor(core::red(c), core::green(c), core::blue(c)); }

// Alpha is dropped, so a translucent colour sent back through toQColor comes out opaque.
Color fromQColor(const QColor& c) { return core::rgb(c.red(), c.green(), c.blue()); }

QFont toQFont(const FontDesc& font) {
    QFont f(toQString(font.face));
    // Takes a fractional size such as 8.25, which the integer setPointSize would cut.
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    return f;
}

QRect toQRect(Twips left, Twips top, Twips width, Twips height) {
    const core::PixelRect r = core::pixelRect(left, top, width, height);
    // The last two arguments are a size, not a corner: x 10 and width 20 give right() 29.
    return QRect(r.x, r.y, r.width, r.height);
}

}  // namespace forms::detail
