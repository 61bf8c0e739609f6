// The system's font configuration, read on a thread of its own while Qt connects to the display.
#pragma once

#include <thread>

namespace forms::detail {

// Reads the font configuration and the font cache (fontconfig's FcInit: most of it parsing the
// configuration's XML) beside Qt's start, which does not need them; the first text measured
// then finds them read instead of reading them itself. Waits for the reading to end, at the
// latest when destroyed.
class FontConfigPreload {
  public:
    FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;
    ~FontConfigPreload();

    // Returns once the configuration is read; call it before Qt measures its first text, or Qt
    // would read the configuration a second time beside this one.
    void wait();
    // Whether the configuration finds any font to draw texts in, once it is read.
    bool findsFonts();

  private:
    std::thread reader_;
};

}  // namespace forms::detail
