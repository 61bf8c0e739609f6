// A reference model of greetbanner's window: its three states, the focus, and what each shows.
#pragma once

#include "banner_window.h"

namespace banner {

enum class State { NoColour, ColourEmpty, Greeting, Ended };

// What the window shows in `state` with option `option` on (0 for none); `defaultColour` is the
// banner's text colour before any colour was chosen.
Seen expectedSeen(State state, int option, const QColor& defaultColour);

// The window as the design says it behaves, including where the focus goes: Tab stops at the
// group of options (on the option that is on, or the first), then at the enabled buttons by tab
// index; a click or Space on a focused control acts as its click; Enter clicks a focused button.
class Model {
  public:
    void apply(Act act);
    State state() const;
    int option() const { return option_; }
    QString focused() const;

  private:
    enum class Focus { Options, Visualizza, Esci, Cancella };
    void choose(int option);
    void click(Focus button);
    bool enabled(Focus f) const { return f == Focus::Options || f == Focus::Esci || option_ != 0; }

    int option_ = 0;
    bool greeting_ = false;
    bool ended_ = false;
    Focus focus_ = Focus::Options;
};

}  // namespace banner
