// Drives greetbanner's window with real mouse and key events and reads what it shows.
#include "banner_window.h"

#include "forms_test.h"
#include "program.h"

#include <forms/program.h>

namespace banner {

namespace {

// Translates user acts into script steps for a running greetbanner window and reads the window
// back as a Seen value. An act's number indexes two parallel arrays, names and steps, so both have
// to keep the order of the Act enumerators. The constructor starts the program and looks up the
// controls that seen() later reads; perform() goes through the script instead. describe() puts a
// Seen into words for failure messages.
constexpr std::array<const char*, 12> actNames = {"Rosso",      "Verde",    "Blu",   "Nero",
                                                  "Visualizza", "Cancella", "Esci",  "close",
                                                  "Tab",        "Space",    "Enter", "Esc"};
// Each act as the script's step that does it.
constexpr std::array<const char*, 12> actSteps = {
    "click Option1",  "click Option2",  "click Option3", "click Option4", "click Command1",
    "click Command3", "click Command2", "close",         "tab",           "space",
    "enter",          "escape"};

}  // namespace

const char* nameOf(Act act) { return actNames[static_cast<std::size_t>(act)]; }

// The inverse of nameOf, by exact match: "close" gives CloseBox, while "CloseBox" gives nullopt.
std::optional<Act> actNamed(const QString& name) {
    for (std::size_t i = 0; i < actNames.size(); ++i)
        if (name == QLatin1String(actNames[i])) return static_cast<Act>(i);
    return std::nullopt;
}

// `option` has to be 1 to 4, because option - 1 is used as an index without a check.
QColor bannerColourOf(int option) {
    static const std::array<forms::Color, 4> colours = {0x000000FF, 0x0000FF00, 0x00FF0000,
                                                        0x00000000};
    const forms::Color c = colours[static_cast<std::size_t>(option - 1)];
    // Red is the low byte: option 3, 0x00FF0000, gives red 0, green 0 and blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString describe(const Seen& s) {
    if (s.ended) return QStringLiteral("program ended");
    // The number fills %1 first; the six texts then fill %2 to %7 in one pass, so a percent sign
    // in the banner's text is not taken for a place marker.
    return QStringLiteral(
               "option %1 on, banner \"%2\", text colour %3, ink %4, Visualizza %5, Cancella %6, "
               "Esci "
               "%7")
        .arg(s.option)
        .arg(s.banner, s.textColour.name(), s.ink.isValid() ? s.ink.name() : QStringLiteral("none"),
             s.visualizza ? QStringLiteral("enabled") : QStringLiteral("greyed"),
             s.cancella ? QStringLiteral("enabled") : QStringLiteral("greyed"),
             s.esci ? QStringLiteral("enabled") : QStringLiteral("greyed"));
}

// Qt Test finds this overload by argument type and releases the result with delete[], which fits
// qstrdup's allocation.
char* toString(const Seen& s) { return qstrdup(describe(s).toUtf8().constData()); }

// Members are initialised in the order of their declaration, so startProgram has run before
// *program is read; `window` has to stay declared ahead of program_.
BannerWindow::BannerWindow(std::unique_ptr<forms::Program>& program)
    : window(forms::testing::startProgram<greetbanner::Form1>(program, greetbanner::programInfo,
                                                              "Form1")),
      program_(*program),
      script_(window) {
    if (!window) return;
    using forms::testing::control;
    label = control<QLabel>(window, "Label1");
    for (int i = 0; i < 4; ++i)
        options[static_cast<std::size_t>(i)] = control<QRadioButton>(
            window, QStringLiteral("Option%1").arg(i + 1).toLatin1().constData());
    visualizza = control<QPushButton>(window, "Command1");
    esci = control<QPushButton>(window, "Command2");
    cancella = control<QPushButton>(window, "Command3");
}

QString BannerWindow::perform(Act act) {
    return script_.step(QString::fromLatin1(actSteps[static_cast<std::size_t>(act)]));
}

Seen BannerWindow::seen() const {
    Seen s;
    // No control is read once the program has ended or the window is hidden. Ended values carry
    // only the flag, so they compare equal.
    if (program_.ended() || !window || !window->isVisible()) {
        s.ended = program_.ended();
        return s;
    }
    // With Option2 and Option4 on, the value goes from 2 to -1; a third one leaves it at -1.
    for (int i = 0; i < 4; ++i)
        if (options[static_cast<std::size_t>(i)]->isChecked())
            s.option = s.option ? -1 : i + 1;  // -1: more than one on
    s.banner = label->text();
    s.textColour = label->palette().color(QPalette::Active, QPalette::WindowText);
    s.ink = ink().colour;
    s.visualizza = visualizza->isEnabled();
    s.cancella = cancella->isEnabled();
    s.esci = esci->isEnabled();
    return s;
}

forms::testing::Ink BannerWindow::ink() const {
    return forms::testing::inkOf(label, label->contentsRect());
}

QString BannerWindow::focused() const {
    // The QPointer turns null when the window is destroyed, which gives an empty name here.
    return window ? forms::testing::focusedControl(window) : QString();
}

}  // namespace banner
