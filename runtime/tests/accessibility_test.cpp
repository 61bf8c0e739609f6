// What a screen reader is told of the test window's boxes: the label that describes a box names
// it, whatever control its access key leads to.
#include "accessible_table.h"
#include "sampler_fixture.h"

class AccessibilityTest : public SamplerFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    // "&Testo:" lies on the row of the multi-line box; its access key still leads to the combo
    // box, the next control in the keyboard order (events_test), which stays unnamed like the
    // boxes with no label.
    void aLabelNamesTheBoxOnItsRow_data() {
        forms::testing::addAccessibleColumns();
        // clang-format off
        QTest::newRow("Text2")  << "Text2" << "EditableText" << "Testo" << "enabled focusable editable" << "by Label2";
        QTest::newRow("Label2") << "Label2" << "StaticText" << "Testo:" << "enabled" << "for Text2";
        QTest::newRow("Combo1") << "Combo1" << "ComboBox" << "" << "enabled focusable" << "";
        QTest::newRow("Text1")  << "Text1" << "EditableText" << "" << "enabled focusable editable" << "";
        QTest::newRow("List1")  << "List1" << "List" << "" << "enabled focusable" << "";
        // clang-format on
    }
    void aLabelNamesTheBoxOnItsRow() { forms::testing::compareAccessibleRow(window); }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
