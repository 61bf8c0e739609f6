// Drives greetbanner's window as a user does and reads back what the user sees.
#pragma once

#include "pixels.h"
#include "script.h"

#include <forms/program.h>

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace banner {

// One thing the user does: a mouse click on a control or the close box, or a key.
enum class Act {
    Rosso,
    Verde,
    Blu,
    Nero,
    Visualizza,
    Cancella,
    Esci,
    CloseBox,
    Tab,
    Space,
    Enter,
    Esc
};

const char* nameOf(Act act);
std::optional<Act> actNamed(const QString& name);

// The colour that choosing option 1 to 4 gives the banner; the design states them as 0x00BBGGRR.
QColor bannerColourOf(int option);

// What the user sees of the window. `ink` is the colour of the banner's drawn text, invalid when
// the banner shows none; `textColour` is the colour the banner's text takes when it has some.
struct Seen {
    bool ended = false;
    int option = 0;  // 0: no option is on; 1 to 4: Option1 to Option4
    QString banner;
    QColor textColour;
    QColor ink;
    bool visualizza = false, cancella = false, esci = false;

    friend bool operator==(const Seen&, const Seen&) = default;
};
QString describe(const Seen& seen);
char* toString(const Seen& seen);

class BannerWindow {
  public:
    // Starts a fresh program at its window and waits until the window is active.
    explicit BannerWindow(std::unique_ptr<forms::Program>& program);

    bool isOpen() const { return window != nullptr; }
    // The banner's drawn text, inside its border.
    forms::testing::Ink ink() const;
    // Performs `act` as real input, through the script's step for it; returns what could not be
    // done, or an empty text.
    QString perform(Act act);
    Seen seen() const;
    // The name of the control that has the focus, or "" when none of the window has it.
    QString focused() const;

    QPointer<QWidget> window;
    QPointer<QLabel> label;
    std::array<QPointer<QRadioButton>, 4> options;
    QPointer<QPushButton> visualizza, esci, cancella;

  private:
    forms::Program& program_;
    forms::testing::Script script_;
};

}  // namespace banner
