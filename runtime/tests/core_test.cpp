// The conversions and rules of the run time that need no display.
#include "core/access_key.h"
#include "core/color.h"
#include "core/contrast.h"
#include "core/icon_file.h"
#include "core/messages.h"
#include "core/text_order.h"
#include "core/trim.h"
#include "core/units.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace forms;

// The scale is 15 twips to a pixel and the nearest whole pixel wins: 2448 / 15 = 163.2 gives 163,
// 4332 / 15 = 288.8 gives 289. Since 15 is odd, no twip count falls on an exact half. Negative
// values round by the same distance, so -8 gives -1 and -7 gives 0.
TEST(Units, TwipsRoundToTheNearestPixel) {
    const struct {
        Twips twips;
        int pixels;
    } cases[] = {{0, 0},      {7, 0},      {8, 1},   {15, 1}, {120, 8},
                 {2448, 163}, {4332, 289}, {-8, -1}, {-7, 0}};
    for (const auto& c : cases) EXPECT_EQ(core::pixels(c.twips), c.pixels) << c.twips;
}

TEST(Units, RectanglesRoundTheirEdgesSoTouchingControlsStillTouch) {
    // 2400 + 1455 and 3855 would leave a gap of one pixel if sizes were rounded alone.
    const core::PixelRect a = core::pixelRect(2400, 3600, 1455, 660);
    const core::PixelRect b = core::pixelRect(3855, 3600, 705, 660);
    EXPECT_EQ(a, (core::PixelRect{160, 240, 97, 44}));
    // The right edge of the first control, 160 + 97, and the left edge of the second, 3855 / 15,
    // must both be 257. This equality is the rule that matters to a layout, more than either
    // width.
    EXPECT_EQ(a.x + a.width, b.x);
    EXPECT_EQ(core::pixelRect(0, 0, 5640, 3945), (core::PixelRect{0, 0, 376, 263}));
}

// A colour is laid out as 0x00BBGGRR, the reverse of the usual web notation. Red 0xC0, green 0xE0
// and blue 0xFF therefore pack into 0x00FFE0C0, and 0x00FF0000 is pure blue.
TEST(Colors, RedIsTheLowByte) {
    EXPECT_EQ(core::red(0x000000FF), 255);
    EXPECT_EQ(core::green(0x000000FF), 0);
    EXPECT_EQ(core::blue(0x00FF0000), 255);
    EXPECT_EQ(core::green(0x0000C000), 0xC0);
    EXPECT_EQ(core::rgb(0xC0, 0xE0, 0xFF), 0x00FFE0C0u);
}

// The ratio is (lighter + 0.05) / (darker + 0.05) over the relative luminances, so the order of
// the two colours does not matter: black and white give 1.05 / 0.05 = 21 either way. Equal colours
// give 1, the lowest possible value.
TEST(Contrast, RatiosAsTheGuidelinesGiveThem) {
    const struct {
        Color a, b;
        double ratio;
    } cases[] = {{0x00000000, 0x00FFFFFF, 21.0}, {0x00FFFFFF, 0x00000000, 21.0},
                 {0x00777777, 0x00777777, 1.0},  {0x000000FF, 0x00FFFFFF, 4.0},
                 {0x0000C000, 0x00FFFFFF, 2.46}, {0x00C00000, 0x00FFFFFF, 11.92}};
    // The expected ratios are rounded, hence the tolerance: red has luminance 0.2126, and 1.05 /
    // 0.2626 is 3.998, not exactly 4.
    for (const auto& c : cases) EXPECT_NEAR(core::contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a;
}

// The cases lie far from the limit on both sides: the colours that are kept have ratios of 21 and
// about 12, the replaced ones at most about 1.6. A change of the exact limit between these would
// not show here.
TEST(Contrast, ATextKeepsItsColourWhereItReadsAndTurnsBlackOrWhiteWhereNot) {
    const struct {
        Color back, preferred, shown;
    } cases[] = {
        {0x00FFFFFF, 0x00000000, 0x00000000},  // the desktop's black on white reads
        {0x00FFFFFF, 0x00FFFFFF, 0x00000000},  // a dark desktop's white on white does not
        {0x00FFFFFF, 0x00E0E0E0, 0x00000000},  // nor a light grey
        {0x00FFC0FF, 0x00FFFFFF, 0x00000000},  // on a pastel face
        {0x00303030, 0x00000000, 0x00FFFFFF},  // black on a dark grey
        {0x00303030, 0x0000FFFF, 0x0000FFFF},  // yellow on a dark grey reads
    };
    for (const auto& c : cases) EXPECT_EQ(core::readableTextOn(c.back, c.preferred), c.shown);
}

TEST(Contrast, AColouredTextOnADarkDesktopFieldGetsTheLightFieldWhereItReadsBetter) {
    const struct {
        Color text, desktop, ground;
    } cases[] = {
        {0x00000000, 0x002A2A2A, 0x00FFFFFF},  // black on a dark field
        {0x00FF0000, 0x002A2A2A, 0x00FFFFFF},  // blue
        {0x0000FF00, 0x002A2A2A, 0x002A2A2A},  // bright green reads on the dark field
        {0x0000FF00, 0x00FFFFFF, 0x00FFFFFF},  // and a light desktop's field is never changed
        {0x00000000, 0x00FFFFFF, 0x00FFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(core::groundFor(c.text, c.desktop), c.ground) << c.text;
}

TEST(Truth, TrueIsMinusOneAndAnyNonZeroReadsTrue) {
    EXPECT_EQ(static_cast<std::int16_t>(True), -1);
    EXPECT_EQ(static_cast<std::int16_t>(False), 0);
    // A value of 1 is neither True nor False by comparison, so code must ask isTrue instead of
    // comparing with True.
    EXPECT_TRUE(isTrue(static_cast<Truth>(1)));
    EXPECT_FALSE(isTrue(False));
}

// Letter case counts only as a tie-break, capitals first: "banana" precedes "Mela" although 'M'
// has the lower code, and "Mela" precedes "mela". A prefix comes before the longer text, and an
// accented letter comes after z.
TEST(TextOrder, OneAlphabeticalOrderWhateverTheLocale) {
    const std::vector<std::pair<String, String>> before{
        {u"BARI", u"BRINDISI"},  {u"banana", u"Mela"}, {u"Mela", u"mela"},
        {u"MATERA", u"MATERAS"}, {u"", u"A"},          {u"a\u00e0", u"Z"},
        {u"zz", u"\u00e0"}};
    for (const auto& [a, b] : before) {
        EXPECT_TRUE(core::alphabeticallyBefore(a, b));
        // Both directions are checked, because an order that answered true both ways would be no
        // strict order and could not be used for sorting. Equal texts must answer false for the
        // same reason.
        EXPECT_FALSE(core::alphabeticallyBefore(b, a));
    }
    EXPECT_FALSE(core::alphabeticallyBefore(u"PUGLIA", u"PUGLIA"));
}

TEST(TextOrder, SortedPositionPutsEqualItemsAfterTheOnesThere) {
    std::vector<String> items;
    // A position is meaningful only for a list already in order, which each insertion preserves.
    // FOGGIA goes in at 0, BARI at 0, TARANTO at 2, which is the end, and LECCE at 3, after the
    // two BARI and FOGGIA.
    for (const char16_t* s : {u"FOGGIA", u"BARI", u"TARANTO", u"BARI", u"LECCE"})
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(core::sortedPosition(items, s)),
                     s);
    EXPECT_EQ(items, (std::vector<String>{u"BARI", u"BARI", u"FOGGIA", u"LECCE", u"TARANTO"}));
}

TEST(Trim, SpacesTabsAndLineEndsGoFromBothEndsOnly) {
    const struct {
        std::u16string_view text, trimmed;
    } cases[] = {
        {u"", u""},
        {u" \t\r\n", u""},
        {u"Nome", u"Nome"},
        {u"  Nome\t", u"Nome"},
        {u"\r\nFontSize=8\r\n", u"FontSize=8"},
        {u" Rossi  Bianchi ", u"Rossi  Bianchi"},
        {u"\u00A0Nome\u00A0", u"\u00A0Nome\u00A0"},  // a no-break space is part of the text
    };
    for (const auto& c : cases) EXPECT_EQ(core::trimmed(c.text), c.trimmed);
}

// The caption is read from left to right in pairs: "&&" is one drawn ampersand and sets no key. In
// "&&&Blu" the first two give "&" and the third marks the B, so the text is "&Blu" and there is a
// key.
TEST(AccessKey, AnAmpersandMarksTheNextCharacterAndIsNotShown) {
    const struct {
        std::u16string_view caption, shown;
        bool hasKey;
    } cases[] = {
        {u"&Esci", u"Esci", true},
        {u"V&isualizza", u"Visualizza", true},
        {u"Nome:", u"Nome:", false},
        {u"Rossi && Bianchi", u"Rossi & Bianchi", false},
        {u"&&&Blu", u"&Blu", true},
        {u"Fine&", u"Fine", false},  // marks nothing, and is not drawn either
        {u"&", u"", false},
        {u"", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.caption));
        EXPECT_EQ(core::shownCaption(c.caption), c.shown);
        EXPECT_EQ(core::hasAccessKey(c.caption), c.hasKey);
    }
}

TEST(Messages, TheStandardErrorMessageInEachLanguage) {
    EXPECT_EQ(core::errorMessage(Error(errors::TypeMismatch), Language::Default),
              u"Run-time error '13':\n\nType mismatch");
    EXPECT_EQ(core::errorMessage(Error(errors::CannotCreateObject), Language::Italian),
              u"Errore di run-time '429':\n\nImpossibile creare l'oggetto");
    EXPECT_EQ(Error(errors::CannotCreateObject, u"CommonDialog").description(Language::Default),
              u"Cannot create object: CommonDialog");
    // A number without a text of its own falls back to the general sentence instead of an empty
    // message.
    EXPECT_EQ(core::errorDescription(9999, Language::Default),
              u"Application-defined or object-defined error");
}

// Replacement goes byte by byte: the escape byte becomes one question mark, and the two bytes
// \xc2\x9b become two. The printable "[2J" stays, harmless without the escape before it.
TEST(Messages, AStartFailureShowsOnlyPrintableAsciiOfTheNameItGives) {
    EXPECT_EQ(core::startFailureLine(core::StartFailure::UnknownPlatform, "a\x1b[2Jb\xc2\x9b",
                                     Language::Default),
              "No display platform named \"a?[2Jb??\" is available: the program cannot open its "
              "window.");
    // A name of 70 characters is cut to its first 60, and the three dots show that something was
    // left out.
    EXPECT_EQ(core::startFailureLine(core::StartFailure::RefusedDisplay, std::string(70, 'x'),
                                     Language::Italian),
              "Lo schermo \"" + std::string(60, 'x') +
                  "...\" ha rifiutato il collegamento: impossibile aprire la finestra del "
                  "programma.");
}

TEST(IconFile, TheProgramIconsThreeImagesWithTheirMasks) {
    std::ifstream file(GREET_ASSETS_DIR "/greet.ico", std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(file), {}};
    const std::vector<core::IconImage> images = core::readIconFile(data);
    // This has to stop the test on failure, since the loop below indexes three images. A file that
    // cannot be opened gives empty data and also ends here.
    ASSERT_EQ(images.size(), 3u);
    const int expected[3][2] = {{32, 1}, {32, 4}, {16, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i].width, expected[i][0]);
        EXPECT_EQ(images[i].height, expected[i][0]);
        EXPECT_EQ(images[i].bitsPerPixel, expected[i][1]);
        EXPECT_EQ(images[i].pixels.front(), 0u) << "the corner is masked out";
    }
    // The first image has one bit per pixel, so apart from masked pixels, which are 0, only opaque
    // black and opaque white can occur. The high byte is the alpha.
    for (std::uint32_t p : images[0].pixels)
        EXPECT_TRUE(p == 0u || p == 0xFF000000u || p == 0xFFFFFFFFu) << std::hex << p;
}

TEST(IconFile, DataThatIsNoIconGivesNoImages) {
    // The lengths are given explicitly because the data contains zero bytes, at which a plain
    // literal would end. The last case is an icon header that announces one image but has no
    // directory entry after it.
    for (const std::string& bad :
         {std::string(), std::string("BM\x36\0\0\0", 6), std::string("\0\0\1\0\1\0", 6)})
        EXPECT_TRUE(core::readIconFile(bad).empty());
}
