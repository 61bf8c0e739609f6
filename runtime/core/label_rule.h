// Which label describes a control that shows no caption of its own, and the name it gives it.
#pragma once

#include <forms/values.h>

#include "core/units.h"

#include <string_view>
#include <vector>

namespace forms::core {

// For each of `boxes`, the index into `labels` of the label that describes it, or -1. All lie
// in one container. A label describes the box whose row it starts (they overlap vertically and
// the label's middle lies left of the box), or else the box below it (they overlap horizontally
// and the label's middle lies above the box); spans overlap when the middle of one lies within
// the other. A label on the box's row goes before one above it, the nearer before the farther,
// and a label describes one box at most.
std::vector<int> describingLabels(const std::vector<PixelRect>& labels,
                                  const std::vector<PixelRect>& boxes);

// A label's caption as the name of the control it describes: the access key's "&" and a
// trailing ":" dropped, blanks around it trimmed ("&Nome:" gives "Nome").
String nameFromCaption(std::u16string_view caption);

}  // namespace forms::core
