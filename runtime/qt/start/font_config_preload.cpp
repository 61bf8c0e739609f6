// The font configuration read beside Qt's start (font_config_preload.h).
#include "start/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace forms::detail {

FontConfigPreload::FontConfigPreload() : reader_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace forms::detail
