// Whether the font configuration finds a font (font_availability.h).
#include "start/font_availability.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

namespace forms::detail {

bool fontsAvailable() {
    // fontconfig's FcConfigGetFonts, from the fontconfig that Qt's own libraries brought in: the
    // run time does not link it. Without it Qt finds its fonts some other way.
    using GetFonts = FcFontSet* (*)(FcConfig*, FcSetName);
    const auto getFonts = reinterpret_cast<GetFonts>(dlsym(RTLD_DEFAULT, "FcConfigGetFonts"));
    if (!getFonts) return true;
    const FcFontSet* fonts = getFonts(nullptr, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

}  // namespace forms::detail
