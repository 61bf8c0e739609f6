// The font configuration read beside Qt's start (font_configuration.h).
#include "readying/font_configuration.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

namespace forms::detail {

namespace {

// fontconfig's FcInit, from the fontconfig that Qt's own libraries brought in; none without it.
// Found at run time rather than linked: a library the program links is one more that the dynamic
// loader searches, at every start, for each symbol of every library before Qt's own.
using FontConfigInit = int (*)();
FontConfigInit fontConfigInit() {
    return reinterpret_cast<FontConfigInit>(dlsym(RTLD_DEFAULT, "FcInit"));
}

// fontconfig's FcConfigGetFonts, found the same way.
using FontConfigGetFonts = FcFontSet* (*)(FcConfig*, FcSetName);
FontConfigGetFonts fontConfigGetFonts() {
    return reinterpret_cast<FontConfigGetFonts>(dlsym(RTLD_DEFAULT, "FcConfigGetFonts"));
}

// Where the reading and Qt's start share a processor, Qt's start goes first: the reading only has
// to end by the first text measured, and measured beside it, Qt's start took 1 to 2 ms longer
// at the same priority.
void yieldToQtsStart() {
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + 10);
}

}  // namespace

FontConfigPreload::FontConfigPreload() {
    if (const FontConfigInit init = fontConfigInit())
        reader_ = std::thread([init] {
            yieldToQtsStart();
            init();
        });
}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
    if (reader_.joinable()) reader_.join();
}

bool FontConfigPreload::findsFonts() {
    wait();
    const FontConfigGetFonts getFonts = fontConfigGetFonts();
    if (!getFonts) return true;  // no fontconfig to ask: Qt finds its fonts some other way
    const FcFontSet* fonts = getFonts(nullptr, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

}  // namespace forms::detail
