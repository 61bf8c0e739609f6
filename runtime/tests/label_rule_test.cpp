// Which label names a text, combo or list box, and the name it gives.
#include "core/label_rule.h"

#include <gtest/gtest.h>

using forms::core::describingLabels;
using forms::core::nameFromCaption;
using forms::core::PixelRect;

namespace {

// One arrangement of labels and boxes. The entry at position i of expected belongs to box i and is
// the index of its label, or -1 when no label describes it.
struct LabelCase {
    const char* what;
    std::vector<PixelRect> labels, boxes;
    std::vector<int> expected;
};

}  // namespace

// A label on the row wins even over a closer one above. In "the nearer of two labels on the row"
// the right edges are 40 and 90 and the box begins at 104, so the gap of 14 beats that of 64. A
// label serves one box in these cases: the others get -1.
TEST(LabelRule, ALabelDescribesTheBoxOnItsRowOrElseBelowIt) {
    const PixelRect nome{16, 8, 81, 33};  // greetwin's "Nome:" and its name box
    const PixelRect nameBox{104, 8, 297, 33};
    // It ends at 16 + 33 = 49, while the boxes begin at 48. Its width reaches over the list too,
    // but its left edge, 8, is that of the combo box.
    const PixelRect regione{8, 16, 193, 33};  // capitals: the label ends one pixel into both
    const PixelRect combo{8, 48, 121, 28};
    const PixelRect list{144, 48, 129, 163};
    const LabelCase cases[] = {
        {"on the row, to the left", {nome}, {nameBox}, {0}},
        {"to the right names nothing", {{410, 8, 81, 33}}, {nameBox}, {-1}},
        {"above, overlapping by a pixel", {regione}, {combo}, {0}},
        {"below names nothing", {{8, 90, 193, 33}}, {combo}, {-1}},
        {"neither beside nor above", {{300, 100, 50, 20}}, {combo}, {-1}},
        {"above the combo box, not the list beside it", {regione}, {list, combo}, {-1, 0}},
        {"one label over two boxes: the nearer edge",
         {{0, 0, 200, 20}},
         {{100, 30, 100, 20}, {0, 30, 100, 20}},
         {-1, 0}},
        {"one label, a box on its row and one far below",
         {nome},
         {{8, 240, 393, 73}, nameBox},
         {-1, 0}},
        {"a label on the row goes before one above", {{104, 0, 80, 8}, nome}, {nameBox}, {1}},
        {"the nearer of two labels on the row", {{0, 8, 40, 33}, {50, 8, 40, 33}}, {nameBox}, {1}},
        {"two boxes, two labels: each its own",
         {{0, 0, 50, 20}, {0, 40, 50, 20}},
         {{60, 40, 100, 20}, {60, 0, 100, 20}},
         {1, 0}},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(describingLabels(c.labels, c.boxes), c.expected) << c.what;
}

// Only a colon at the very end goes, along with a space before it, so "Ora: 12:30" stays whole.
TEST(LabelRule, TheNameIsTheCaptionWithoutAccessKeyAndColon) {
    const struct {
        std::u16string caption, name;
    } cases[] = {
        {u"Nome:", u"Nome"},
        {u"Scegli la Regione:", u"Scegli la Regione"},
        {u"&Nome:", u"Nome"},
        {u"C&ognome :", u"Cognome"},
        {u"Rossi && Bianchi", u"Rossi & Bianchi"},
        {u"Ora: 12:30", u"Ora: 12:30"},
        {u":", u""},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(nameFromCaption(c.caption), c.name);
}
