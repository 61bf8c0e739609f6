// Which label describes a control that shows no caption of its own, and the name it gives it.
#include "core/label_rule.h"

#include "core/access_key.h"
#include "core/trim.h"

#include <algorithm>
#include <tuple>

namespace forms::core {

namespace {

// Two spans overlap when the middle of one lies within the other: an edge or two that merely
// touch through rounding do not put a label on a box's row.
bool overlap(int aStart, int aLength, int bStart, int bLength) {
    auto within = [](int twiceMiddle, int start, int length) {
        return 2 * start <= twiceMiddle && twiceMiddle < 2 * (start + length);
    };
    return within(2 * aStart + aLength, bStart, bLength) ||
           within(2 * bStart + bLength, aStart, aLength);
}

// How well a label fits a box: its place (0 on the box's row, 1 above it), the gap between the
// two and how far their edges are apart along the other axis. Lower is better.
struct Fit {
    int place, gap, offset;
    std::size_t label, box;
    bool operator<(const Fit& o) const {
        return std::tie(place, gap, offset, label, box) <
               std::tie(o.place, o.gap, o.offset, o.label, o.box);
    }
};

bool fits(const PixelRect& label, const PixelRect& box, std::size_t l, std::size_t b, Fit& fit) {
    if (overlap(label.y, label.height, box.y, box.height) &&
        2 * label.x + label.width < 2 * box.x) {
        fit = {0, std::max(0, box.x - label.x - label.width), std::abs(box.y - label.y), l, b};
        return true;
    }
    if (overlap(label.x, label.width, box.x, box.width) && 2 * label.y + label.height < 2 * box.y) {
        fit = {1, std::max(0, box.y - label.y - label.height), std::abs(box.x - label.x), l, b};
        return true;
    }
    return false;
}

}  // namespace

std::vector<int> describingLabels(const std::vector<PixelRect>& labels,
                                  const std::vector<PixelRect>& boxes) {
    std::vector<Fit> fitting;
    for (std::size_t l = 0; l < labels.size(); ++l)
        for (std::size_t b = 0; b < boxes.size(); ++b)
            if (Fit fit; fits(labels[l], boxes[b], l, b, fit)) fitting.push_back(fit);
    std::sort(fitting.begin(), fitting.end());
    std::vector<int> described(boxes.size(), -1);
    std::vector<bool> used(labels.size(), false);
    for (const Fit& fit : fitting) {
        if (used[fit.label] || described[fit.box] != -1) continue;
        used[fit.label] = true;
        described[fit.box] = static_cast<int>(fit.label);
    }
    return described;
}

String nameFromCaption(std::u16string_view caption) {
    const String shown = shownCaption(caption);
    std::u16string_view name = trimmed(shown);
    if (!name.empty() && name.back() == u':') name = trimmed(name.substr(0, name.size() - 1));
    return String(name);
}

}  // namespace forms::core
