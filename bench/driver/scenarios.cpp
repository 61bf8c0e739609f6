// Each program's steps, in the order a user takes them. Rectangles are the designs' twips.
#include "steps.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace xbench {

namespace {

constexpr uint32_t escapeKeysym = 0xff1b;
constexpr int laterGreetings = 5;
// Presses of a cheap button in one run; a run counts the median of its presses. A step of a
// millisecond varies by a tenth from press to press, most of it the wake-ups of the X server,
// the program and the driver; odd, so that a style box ends ticked.
constexpr int repeats = 5;

// A window's design, enough to aim at its parts. The runner takes `clientHeight`, converted to
// pixels, from the window's real height and treats what is left at the top as the menu bar: 3915
// twips are 261 pixels, so in a window 283 pixels high the client area starts at 22.
struct Form {
    int clientHeight;

    // The rectangle counts from the client area's corner, since the runner adds nothing for a
    // frame around the control; a control inside a frame needs the frame's offset already added.
    Target control(int left, int top, int width, int height,
                   Target::Spot spot = Target::Middle) const {
        return {.kind = Target::Control,
                .spot = spot,
                .clientHeight = clientHeight,
                .left = left,
                .top = top,
                .width = width,
                .height = height};
    }
    // An option button or check box, pointed at by its indicator.
    Target option(int left, int top, int width, int height) const {
        // `LeftEnd` is 8 pixels in from the left edge: an option at 480 twips starts at pixel 32
        // and is clicked at 40.
        return control(left, top, width, height, Target::LeftEnd);
    }
    // Unlike the rectangles, `x` is in pixels from the window's left edge. The height is the
    // middle of the bar, and the run fails if the bar is under 8 pixels high.
    Target menuBar(int x) const {
        return {.kind = Target::MenuBar, .clientHeight = clientHeight, .x = x};
    }
};

// `entry` counts from 0. The runner divides the popup's height evenly, so entry 1 of 2 is clicked
// at three quarters of it; `entries` must match what the popup shows, or the click lands on a
// neighbour.
Target popupEntry(int entry, int entries) {
    return {.kind = Target::PopupEntry, .entry = entry, .entries = entries};
}

// Times recorded under the same name in a run are gathered and count as their median. `from` must
// be `Press` for what opens on the press, as the wait then ends before the button is released.
Step click(std::string name, Target at, Step::Until until, Step::From from = Step::Release) {
    return {.action = Step::Click, .until = until, .from = from, .name = std::move(name), .at = at};
}

// The empty name keeps the step out of the measurements and the tables, but its end is still
// awaited, so the next step finds the window ready.
Step prepare(Target at, Step::Until until = Step::Settled, Step::From from = Step::Release) {
    return click("", at, until, from);
}

// The runner first clicks the target, which gives it the focus, then sends the characters one by
// one, letting the drawing settle after each.
Step type(Target at, std::string text) {
    return {.action = Step::Type, .at = at, .text = std::move(text)};
}

// Waits until the window that was newest before the key is unmapped, so the dialog must be open by
// then. Untimed, having no name.
Step escape() {
    return {.action = Step::Key, .until = Step::Closed, .at = {}, .keysym = escapeKeysym};
}

// Presses of a greeting button: the first, then the later ones under one name.
void greetings(std::vector<Step>& steps, Target button) {
    // Under its own name, so that the first press does not enter the median of the later ones.
    steps.push_back(click("greeting, first", button, Step::Repainted));
    for (int i = 0; i < laterGreetings; ++i)
        steps.push_back(click("greeting, later", button, Step::Repainted));
}

// Presses of a clearing button, each after a greeting, so that there is always a text to clear.
void clearings(std::vector<Step>& steps, const std::string& name, Target clear, Target greet) {
    for (int i = 0; i < repeats; ++i) {
        // The first clearing has no greeting pressed before it: the caller must leave one on show,
        // as both callers do by running `greetings` earlier.
        if (i) steps.push_back(prepare(greet));
        steps.push_back(click(name, clear, Step::Repainted));
    }
}

Scenario greetwin() {
    const Form launcher{3915}, greeting{4455};
    const Target visualizza = greeting.control(120, 3600, 1455, 660);
    std::vector<Step> s;
    // A menu opens on the press, so the wait for its popup starts there. The same holds for the
    // "Scegli" menu below.
    s.push_back(prepare(launcher.menuBar(30), Step::NewWindow, Step::Press));
    s.push_back(click("Form1 to the greeting window", popupEntry(0, 1), Step::NewWindow));
    // From here the targets use the greeting window's height: clicks are aimed at the newest
    // window that is no popup, no longer at the launcher.
    s.push_back(type(greeting.control(1560, 120, 4455, 495), "Mario"));
    greetings(s, visualizza);
    s.push_back(prepare(greeting.menuBar(20), Step::NewWindow, Step::Press));
    s.push_back(click("Colore to the colour dialog", popupEntry(0, 2), Step::NewWindow));
    // The dialog has to go before the next step, which would otherwise be aimed at it instead of
    // the greeting window.
    s.push_back(escape());
    s.push_back(prepare(greeting.menuBar(20), Step::NewWindow, Step::Press));
    s.push_back(click("Carattere to the font dialog", popupEntry(1, 2), Step::NewWindow));
    s.push_back(escape());
    clearings(s, "&Cancella", greeting.control(2400, 3600, 1455, 660), visualizza);
    s.push_back(
        click("&Esci to the window gone", greeting.control(4560, 3600, 1455, 660), Step::Closed));
    return {"greetwin", XBENCH_GREETWIN, XBENCH_TWIN_GREETWIN, s};
}

Scenario greetstyle() {
    const Form form{5655};
    const Target visualizza = form.control(120, 4800, 1455, 660);
    // The colour options sit in "Colore" at (240, 840), the style boxes in "Carattere" at
    // (3720, 840).
    const Target rosso = form.option(480, 1200, 1335, 435);
    // Rosso comes last because it is already chosen when the loop starts and at the end of each
    // round; so every press, Verde's included, changes the choice.
    const std::pair<const char*, Target> colours[] = {{"&Verde", form.option(480, 1680, 1335, 495)},
                                                      {"&Blu", form.option(480, 2160, 975, 495)},
                                                      {"&Nero", form.option(480, 2760, 975, 375)},
                                                      {"&Rosso", rosso}};
    const std::pair<const char*, Target> styles[] = {
        {"C&orsivo", form.option(3960, 1440, 1695, 375)},
        {"&Grassetto", form.option(3960, 2160, 1695, 300)},
        {"&Sottolineato", form.option(3960, 2760, 1935, 300)}};
    std::vector<Step> s;
    // Named apart from the "&Rosso" of the loop, and done before the typing, which needs the text
    // box enabled.
    s.push_back(click("&Rosso, the box enabled", rosso, Step::Repainted));
    for (int i = 0; i < repeats; ++i)
        for (const auto& [name, at] : colours) s.push_back(click(name, at, Step::Repainted));
    // Each box ticked and unticked in turn, ending ticked.
    for (int i = 0; i < repeats; ++i)
        for (const auto& [name, at] : styles) s.push_back(click(name, at, Step::Repainted));
    s.push_back(type(form.control(1560, 120, 4455, 495), "Mario"));
    greetings(s, visualizza);
    clearings(s, "&Cancella", form.control(2400, 4800, 1455, 660), visualizza);
    s.push_back(
        click("&Esci to the window gone", form.control(4560, 4800, 1455, 660), Step::Closed));
    return {"greetstyle", XBENCH_GREETSTYLE, XBENCH_TWIN_GREETSTYLE, s};
}

Scenario capitals() {
    const Form form{4332};
    const Target region = form.control(120, 720, 1815, 420);
    // The same box as `region`, pointed at 8 pixels in from its right edge: that edge is pixel
    // 129, so the click goes to 121, while `region` is clicked at 68.
    const Target arrow = form.control(120, 720, 1815, 420, Target::RightEnd);
    const Target visualizza = form.control(240, 3600, 1815, 660);
    std::vector<Step> s;
    s.push_back(type(region, "PUGLIA"));
    s.push_back(click("Visualizza Capoluoghi, a typed region", visualizza, Step::Repainted));
    // The list holds BASILICATA, MOLISE, PUGLIA: each chosen once.
    for (int entry : {1, 0, 2}) {
        // PUGLIA was typed above, so the order MOLISE, BASILICATA, PUGLIA makes each choice differ
        // from the region before it.
        s.push_back(click("the regions' list opened", arrow, Step::NewWindow, Step::Press));
        s.push_back(click("a region chosen in the list", popupEntry(entry, 3), Step::Repainted));
        s.push_back(click("Visualizza Capoluoghi, a chosen region", visualizza, Step::Repainted));
    }
    s.push_back(
        click("Esci to the window gone", form.control(2400, 3600, 1815, 660), Step::Closed));
    return {"capitals", XBENCH_CAPITALS, XBENCH_TWIN_CAPITALS, s};
}

Scenario greetbanner() {
    const Form form{3915};
    // The options sit in "Scegli il colore" at (240, 960).
    const Target rosso = form.option(480, 1320, 1335, 435);
    const Target visualizza = form.control(3360, 1080, 1815, 660);
    const std::pair<const char*, Target> colours[] = {
        {"Verde, the greeting recoloured", form.option(480, 1800, 1335, 495)},
        {"Blu", form.option(480, 2280, 1455, 495)},
        {"Nero", form.option(480, 2880, 1575, 375)},
        {"Rosso", rosso}};
    std::vector<Step> s;
    s.push_back(click("Rosso, the buttons enabled", rosso, Step::Repainted));
    // Each round shows the greeting, recolours it four times and clears it, so the next
    // "Visualizza" has a text to draw again. Rosso, last of the colours, is also the one chosen
    // before the loop, so "Verde" is a change in every round.
    for (int i = 0; i < repeats; ++i) {
        s.push_back(click("Visualizza", visualizza, Step::Repainted));
        for (const auto& [name, at] : colours) s.push_back(click(name, at, Step::Repainted));
        s.push_back(click("Cancella", form.control(3360, 1920, 1815, 660), Step::Repainted));
    }
    s.push_back(
        click("Esci to the window gone", form.control(3360, 2760, 1815, 660), Step::Closed));
    return {"greetbanner", XBENCH_GREETBANNER, XBENCH_TWIN_GREETBANNER, s};
}

}  // namespace

// The result keeps the order of the list below, not that of `only`; a name given twice changes
// nothing.
std::vector<Scenario> scenarios(const std::vector<std::string>& only) {
    std::vector<Scenario> all{greetwin(), greetstyle(), capitals(), greetbanner()};
    // Checked before any filtering, so one misspelt name stops the benchmark rather than quietly
    // shortening it. An empty name, as from "capitals,,greetwin", is refused too.
    for (const std::string& name : only)
        if (std::none_of(all.begin(), all.end(),
                         [&](const Scenario& s) { return s.program == name; }))
            throw std::runtime_error("--only " + name + ": no such program");
    if (only.empty()) return all;
    std::erase_if(all, [&](const Scenario& s) {
        return std::find(only.begin(), only.end(), s.program) == only.end();
    });
    return all;
}

std::string bareWindowPath() { return XBENCH_BARE_WINDOW; }

// Moves a program's path from this build tree to the same place in another: "bin/x" under this
// tree becomes "bin/x" under `build`. The comparison is of the text alone, with no symbolic links
// resolved, so `path` must be written as lying under XBENCH_BUILD_DIR.
std::string inBuild(const std::string& path, const std::string& build) {
    const std::filesystem::path relative =
        std::filesystem::path(path).lexically_relative(XBENCH_BUILD_DIR);
    const std::filesystem::path there = std::filesystem::path(build) / relative;
    // Checked while the jobs are being listed, so that a wrong or unbuilt tree ends the benchmark
    // before its first round.
    if (access(there.c_str(), X_OK) != 0)
        throw std::runtime_error(there.string() + " is not an executable: is that build built?");
    return there;
}

}  // namespace xbench
