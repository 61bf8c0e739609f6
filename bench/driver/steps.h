// What a latency run does to a program: steps of input, each with the end it waits for. A step
// with a name is timed; the others prepare the next (open a menu, type a name, close a dialog).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xbench {

// Where the pointer goes. Controls are given by the design's rectangle in twips within the
// form's client area, which is the bottom `clientHeight` twips of the window: above it is only
// the menu bar, so the same step finds the same control in any window of the same design.
struct Target {
    enum Kind { Control, MenuBar, PopupEntry, WindowMiddle } kind = WindowMiddle;
    enum Spot { Middle, LeftEnd, RightEnd } spot = Middle;  // LeftEnd: an option's indicator
    int clientHeight = 0;                                   // Control, MenuBar
    int left = 0, top = 0, width = 0, height = 0;           // Control
    int x = 0;                                              // MenuBar: pixels from the left
    int entry = 0, entries = 1;                             // PopupEntry, counted from 0
};

struct Step {
    enum Action { Click, Type, Key } action = Click;
    // Repainted: the first drawing after the input, then quiet. NewWindow: a window mapped and
    // drawn, then quiet. Closed: the window that was newest at the start is unmapped.
    enum Until { Settled, Repainted, NewWindow, Closed } until = Settled;
    enum From { Press, Release } from = Release;  // the input the time runs from
    std::string name;
    Target at;
    std::string text;     // Type: typed after a click on `at`
    uint32_t keysym = 0;  // Key
};

struct Scenario {
    std::string program;  // the name in the tables
    std::string path;     // the program's executable
    std::string twin;     // its plain Qt twin's executable
    std::vector<Step> steps;
};

// The four programs, each with its twin and what a user does in it; with `only`, those it names,
// in the same order (throws std::runtime_error for a name that is not a program's).
std::vector<Scenario> scenarios(const std::vector<std::string>& only = {});
// A bare Qt window with one label, the floor of a Qt Widgets start.
std::string bareWindowPath();
// The executable at `path` in this build, at the same place in the build tree `build`; throws
// std::runtime_error if it is not there.
std::string inBuild(const std::string& path, const std::string& build);

}  // namespace xbench
