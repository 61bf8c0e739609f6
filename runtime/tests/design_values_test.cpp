// What the design values with a choice of their own do: where a label's text stands, its border,
// which buttons show their back colour, whether a picture is stretched, a hidden control, and
// where a window opens.
#include "forms_test.h"
#include "program_fixture.h"

#include <forms/forms.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace forms::testing;

namespace {

// clang-format off
class DesignForm : public forms::Form {
  public:
    // Sizes are in twips, so the client area is 320 by 240 pixels at scale 1. The white background
    // matches that of the labels, which leaves dark pixels to mean text or a border.
    DesignForm()
        : Form({.name = "DesignForm", .caption = u"Prova", .clientWidth = 4800, .clientHeight = 3600,
                .backColor = 0x00FFFFFF, .font = {.face = u"Sans Serif", .size = 12, .bold = true},
                .startUpPosition = forms::SystemPlaces}) {}

    // The three caption labels share text, width (200 pixels at scale 1) and colours and differ in
    // alignment, so a different place of the ink can come from nothing else.
    forms::Label LeftLabel{*this, {.name = "LeftLabel", .caption = u"Ciao", .left = 120, .top = 120, .width = 3000, .height = 400, .backColor = 0x00FFFFFF, .alignment = forms::AlignLeft}};
    forms::Label RightLabel{*this, {.name = "RightLabel", .caption = u"Ciao", .left = 120, .top = 600, .width = 3000, .height = 400, .backColor = 0x00FFFFFF, .alignment = forms::AlignRight}};
    forms::Label CenterLabel{*this, {.name = "CenterLabel", .caption = u"Ciao", .left = 120, .top = 1080, .width = 3000, .height = 400, .backColor = 0x00FFFFFF, .alignment = forms::AlignCenter}};
    // The two border labels have no caption: a dark pixel on their edge is the border, and their
    // middle must stay white.
    forms::Label BorderLabel{*this, {.name = "BorderLabel", .left = 120, .top = 1560, .width = 3000, .height = 400, .backColor = 0x00FFFFFF, .borderStyle = forms::SingleBorder}};
    forms::Label PlainLabel{*this, {.name = "PlainLabel", .left = 120, .top = 2040, .width = 3000, .height = 400, .backColor = 0x00FFFFFF, .borderStyle = forms::NoBorder}};
    // Both buttons ask for the same back colour, 0x00C0FFFF, which is red 0xFF, green 0xFF, blue
    // 0xC0. The style alone decides whether it shows.
    forms::CommandButton StandardButton{*this, {.name = "StandardButton", .caption = u"Uno", .left = 120, .top = 2640, .width = 1455, .height = 660, .backColor = 0x00C0FFFF, .tabIndex = 2, .style = forms::StandardButton}};
    forms::CommandButton GraphicalButton{*this, {.name = "GraphicalButton", .caption = u"Due", .left = 1800, .top = 2640, .width = 1455, .height = 660, .backColor = 0x00C0FFFF, .tabIndex = 3, .style = forms::GraphicalButton}};
    // Hidden, yet first in the tab order, so that the focus has to pass over it to ShownBox at
    // index 1.
    forms::TextBox HiddenBox{*this, {.name = "HiddenBox", .left = 3240, .top = 120, .width = 1455, .height = 400, .tabIndex = 0, .visible = false}};
    forms::TextBox ShownBox{*this, {.name = "ShownBox", .left = 3240, .top = 600, .width = 1455, .height = 400, .tabIndex = 1}};
    // The two images use the same file and the same box, 100 by 75 pixels at scale 1, and differ
    // in stretch alone.
    forms::Image Stretched{*this, {.name = "Stretched", .picture = "caps.bmp", .left = 3240, .top = 1080, .width = 1500, .height = 1125, .stretch = true}};
    forms::Image AtOwnSize{*this, {.name = "AtOwnSize", .picture = "caps.bmp", .left = 3240, .top = 2280, .width = 1500, .height = 1125, .stretch = false}};
};
// clang-format on

bool isInk(const QColor& c) { return c.lightness() < 128; }

}  // namespace

// Tests for design values that change what is drawn or where the focus and the window go. They
// look at pictures of the real widgets rather than at property values, so a value that is stored
// but not applied fails.
class DesignValuesTest : public ProgramFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test and each data row, so the focus and the window start
    // afresh and no row depends on an earlier one.
    void init() { start<DesignForm>({.title = u"prova"}, "DesignForm"); }
    void cleanup() { stop(); }

    void alignmentPlacesTheCaptionInTheLabelsWidth_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("side");
        QTest::newRow("left") << "LeftLabel"
                              << "left";
        QTest::newRow("right") << "RightLabel"
                               << "right";
        QTest::newRow("centred") << "CenterLabel"
                                 << "centre";
    }
    void alignmentPlacesTheCaptionInTheLabelsWidth() {
        QFETCH(QString, label);
        QFETCH(QString, side);
        auto* widget = get<QLabel>(label.toLatin1());
        const QRect ink = inkOf(widget).box;
        // Without ink there are no edges to measure, and the comparisons below would say nothing
        // about alignment.
        QVERIFY(!ink.isEmpty());
        // The width comes from the picture and not from the widget, because the ink box is in
        // picture pixels too, which differ from widget pixels at scale 2.
        const int first = ink.left(), last = ink.right(), width = picture(widget).width();
        if (side == "left") {
            // The text must start in the first eighth: within 25 pixels of a 200-pixel picture.
            // The right-hand case mirrors this with the last ink column.
            QVERIFY2(first < width / 8, qPrintable(QString::number(first)));
        } else if (side == "right") {
            QVERIFY2(last > width - width / 8, qPrintable(QString::number(last)));
        } else {
            // With equal margins, first + last equals width - 1: ink at 80..119 in 200 pixels
            // gives 199. The sum is twice the midpoint, so a tolerance of 4 lets the text stand 2
            // pixels off centre.
            QVERIFY2(std::abs((first + last) - (width - 1)) <= 4,
                     qPrintable(QStringLiteral("%1..%2 of %3").arg(first).arg(last).arg(width)));
        }
    }

    void aSingleBorderDrawsALineAroundTheLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("border");
        QTest::newRow("single") << "BorderLabel" << true;
        QTest::newRow("none") << "PlainLabel" << false;
    }
    void aSingleBorderDrawsALineAroundTheLabel() {
        QFETCH(QString, label);
        QFETCH(bool, border);
        const QImage image = picture(get<QLabel>(label.toLatin1()));
        const int w = image.width(), h = image.height();
        // The middle of each of the four sides is tested, so a border missing on one side fails,
        // and so does a stray line on the label without one.
        for (const QPoint edge :
             {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            QCOMPARE(isInk(image.pixelColor(edge)), border);
        // Holds in both rows: the border is a line around the label and not a fill.
        QCOMPARE(image.pixelColor(w / 2, h / 2), QColor(Qt::white));
    }

    void onlyAGraphicalButtonShowsItsBackColour_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("painted");
        QTest::newRow("standard") << "StandardButton" << false;
        QTest::newRow("graphical") << "GraphicalButton" << true;
    }
    void onlyAGraphicalButtonShowsItsBackColour() {
        QFETCH(QString, button);
        QFETCH(bool, painted);
        const QImage face = picture(get<QPushButton>(button.toLatin1()));
        // The sample lies four pixels below the top, under the border and above the caption.
        // Comparing the outcome with `painted` also makes the standard button fail if it does take
        // the colour.
        QCOMPARE(face.pixelColor(face.width() / 2, 4) == QColor(0xFF, 0xFF, 0xC0), painted);
    }

    void aHiddenControlIsNotShownAndTakesNoFocus() {
        QVERIFY(!get("HiddenBox")->isVisible());
        // HiddenBox has tab index 0, so the first focus falls on index 1. One Tab then leads to
        // index 2, which shows that the hidden box is not a stop.
        QCOMPARE(window->focusWidget(), get("ShownBox"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), get("StandardButton"));
    }

    // A stretched picture fills its box: its bottom-right corner is the picture's. One at its
    // own size shows the picture's top-left part, pixel for pixel.
    void stretchScalesThePictureToTheBox_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("stretched") << "Stretched" << true;
        QTest::newRow("own size") << "AtOwnSize" << false;
    }
    void stretchScalesThePictureToTheBox() {
        QFETCH(QString, image);
        QFETCH(bool, stretch);
        // Taken before the local `picture` below is declared, since that name hides the helper
        // function for the rest of the test. Both images get one format so that their pixels
        // compare directly.
        const QImage shown = picture(get(image.toLatin1())).convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(QStringLiteral(":/assets/caps.bmp")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        // The box must be narrower than the picture; otherwise scaled and unscaled drawing could
        // show the same corner and the test would prove nothing.
        QVERIFY(shown.width() < picture.width());
        const QPoint corner(shown.width() - 1, shown.height() - 1);
        if (stretch) {
            const QImage scaled =
                picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Makes sure that the corner can tell the cases apart: what is shown there must not be
            // the pixel an unstretched picture would have.
            QVERIFY(shown.pixelColor(corner) != picture.pixelColor(corner));
            const QColor a = shown.pixelColor(corner), b = scaled.pixelColor(corner);
            // The widget may smooth a little differently from QImage::scaled, so the differences
            // of the three channels are added up and may reach 59.
            QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) <
                         60,
                     qPrintable(a.name() + " " + b.name()));
        } else {
            // Unscaled, the same coordinates in the box and in the picture hold the same pixel,
            // from the first corner through the middle to the last.
            for (const QPoint p :
                 {QPoint(0, 0), QPoint(shown.width() / 2, shown.height() / 2), corner})
                QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
        }
    }

    // The run time leaves the window's place to the system: it opens where a plain window of
    // the same size opens.
    void theWindowOpensWhereTheSystemPlacesNewWindows() {
        // A reference window that is given a size but no position, so the system alone decides
        // where it goes.
        QWidget plain;
        plain.resize(window->size());
        plain.show();
        // The frame's place is settled once the window is on screen, so it is read after this
        // wait.
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(window->frameGeometry().topLeft(), plain.frameGeometry().topLeft());
    }
};

QTEST_MAIN(DesignValuesTest)
#include "design_values_test.moc"
