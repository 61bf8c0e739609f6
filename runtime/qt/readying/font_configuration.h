// The system's font configuration, read on a thread of its own while Qt connects to the display:
// the one thing readied beside the start rather than later, since the start form's first text
// needs it.
#pragma once

#include <thread>

namespace forms::detail {

// Reads the font configuration and the font cache (fontconfig's FcInit: most of it parsing the
// configuration's XML) beside Qt's start, which does not need them; the first text measured
// then finds them read instead of reading them itself. Waits for the reading to end, at the
// latest when destroyed.
// Without it, in the same rounds of the start-up benchmark (two runs of 20 rounds, 2027-01-03),
// the programs took 1.05 and 1.02 (greetwin), 1.04 and 1.03 (greetstyle), 1.09 and 1.00
// (capitals), 1.04 and 1.02 (greetbanner) times as long to their painted window, for 1 % less
// peak memory.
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
