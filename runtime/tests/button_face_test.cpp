// A graphical button's face as the user sees it in each state: in its back colour at rest, under
// the mouse and with the focus, darker while pressed, paler while disabled, with a border that
// tells the states apart. Run at scale 1 and 2.
#include "sampler_fixture.h"

#include <forms/introspection.h>

#include <QPushButton>
#include <cstring>

class ButtonFaceTest : public SamplerFixture {
    Q_OBJECT

    // The colour at a point of the button given in device-independent pixels.
    static QColor pixel(QWidget* button, QPoint at) {
        const QImage face = forms::testing::picture(button);
        return face.pixelColor((QPointF(at) * face.devicePixelRatio()).toPoint());
    }

    // The caption's colour: what is drawn inside the border and the padding.
    static QColor captionColour(QWidget* button) {
        const int inset = static_cast<int>(4 * button->devicePixelRatioF());
        const QRect inside =
            forms::testing::picture(button).rect().adjusted(inset, inset, -inset, -inset);
        return forms::testing::inkOf(button, inside).colour;
    }

    // Writes `value` to the property `property` of the test window's control `control`, as the
    // inspector does.
    static bool write(const char* control, const char* property, const forms::String& value) {
        const forms::Form& form = *forms::introspection::openForms().front();
        for (forms::Control* c : forms::introspection::controlsOf(form)) {
            if (std::strcmp(c->name(), control) != 0) continue;
            if (forms::PropertyBase* p = c->property(property))
                return forms::introspection::write(form, c, *p, value);
        }
        return false;
    }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void faceFollowsItsState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("caption");
        const QColor back(0xFF, 0xFF, 0xC0);  // cmdAzione's BackColor 0x00C0FFFF
        QTest::newRow("at rest") << "rest" << back << QColor(0x6e6e6e) << QColor(Qt::black);
        QTest::newRow("under the mouse")
            << "hover" << back << QColor(0x3c3c3c) << QColor(Qt::black);
        QTest::newRow("pressed") << "pressed" << QColor(0xde, 0xde, 0xa7) << QColor(0x2b2b2b)
                                 << QColor(Qt::black);
        QTest::newRow("focused by a click")
            << "click" << back << QColor(0x2b5797) << QColor(Qt::black);
        // After Tab the style's focus frame tints the caption: only the face and border count.
        QTest::newRow("focused by Tab") << "tab" << back << QColor(0x2b5797) << QColor();
        QTest::newRow("disabled") << "disabled" << QColor(0xe6, 0xe6, 0xcf) << QColor(0xb4b4b4)
                                  << QColor(0x8a8a8a);
    }
    void faceFollowsItsState() {
        QFETCH(QString, state);
        QFETCH(QColor, face);
        QFETCH(QColor, border);
        QFETCH(QColor, caption);
        auto* button = get<QPushButton>("cmdAzione");
        QTest::mouseMove(window, QPoint(1, 1));
        if (state == "hover") QTest::mouseMove(button);
        if (state == "pressed") QTest::mousePress(button, Qt::LeftButton);
        if (state == "click") QTest::mouseClick(button, Qt::LeftButton);
        if (state == "tab") {
            QTest::mouseClick(get<QWidget>("Text2"), Qt::LeftButton);
            QTest::keyClick(get<QWidget>("Text2"), Qt::Key_Tab);
            QVERIFY(button->hasFocus());
        }
        if (state == "disabled") {
            QTest::mouseClick(get<QPushButton>("cmdColora"), Qt::LeftButton);
            QVERIFY(!button->isEnabled());
        }
        // Just inside the border, where no caption is drawn, and on the border itself.
        QCOMPARE(pixel(button, {button->width() / 2, 3}), face);
        QCOMPARE(pixel(button, {button->width() / 2, 0}), border);
        QCOMPARE(pixel(button, {0, button->height() / 2}), border);
        if (caption.isValid()) QCOMPARE(captionColour(button), caption);
        if (state == "pressed") QTest::mouseRelease(button, Qt::LeftButton);
    }

    // A face once drawn is kept for the next repaint: a back colour written shows at once, and
    // the colour written back shows the very pixels it showed before.
    void aWrittenBackColourShowsAtOnce() {
        auto* button = get<QPushButton>("cmdAzione");
        QTest::mouseMove(window, QPoint(1, 1));
        const QImage before = forms::testing::picture(button);
        QVERIFY(write("cmdAzione", "BackColor", u"0x0000FF00"));
        QCOMPARE(pixel(button, {button->width() / 2, 3}), QColor(0, 0xFF, 0));
        QVERIFY(write("cmdAzione", "BackColor", u"0x00C0FFFF"));
        QCOMPARE(forms::testing::picture(button), before);
    }
};

QTEST_MAIN(ButtonFaceTest)
#include "button_face_test.moc"
