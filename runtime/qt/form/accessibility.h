// What assistive technology is told of a loaded form: its window's role and its boxes' names.
#pragma once

#include <forms/control.h>

#include <QWidget>
#include <vector>

namespace forms::detail {

// A control that has a place on the window, with its widget, and whether it is a box that shows
// no caption of its own and so is named by the label describing it.
struct PlacedControl {
    const Control* control;
    QWidget* widget;
    bool namedByLabel;
};

// Names the window and the boxes among `placed` for assistive technology; after the keyboard
// order is chained, whose label buddies it keeps.
void describeToAssistiveTechnology(const std::vector<PlacedControl>& placed);

}  // namespace forms::detail
