// The font configuration read beside Qt's start (font_config_preload.h).
#include "start/font_config_preload.h"

#include <dlfcn.h>

namespace forms::detail {

namespace {

// fontconfig's FcInit, from the fontconfig that Qt's own libraries brought in; none without it.
// Found at run time rather than linked: a library the program links is one more that the dynamic
// loader searches, at every start, for each symbol of every library before Qt's own.
using FontConfigInit = int (*)();
FontConfigInit fontConfigInit() {
    return reinterpret_cast<FontConfigInit>(dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

FontConfigPreload::FontConfigPreload() {
    if (const FontConfigInit init = fontConfigInit()) reader_ = std::thread(init);
}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace forms::detail
