// The palettes of a dark and of a high-contrast desktop.
#include "desktop_palettes.h"

#include <QColor>

namespace forms::testing {

namespace {

// Builds complete application palettes from a short list of colours. desktopPalette picks the list
// by name and paletteOf turns it into a QPalette: Qt first derives every role from two colours,
// then the listed roles are overwritten, and last the disabled group gets its own text colour. The
// lists are filled by designated initialisers, which must follow the order of the fields here; a
// colour left out would be an invalid QColor.
struct Colours {
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight,
        highlightedText, disabledText, link;
};

QPalette paletteOf(const Colours& c) {
    // Light, mid and dark shades come from the button and window colours, as a desktop's do.
    QPalette p(c.button, c.window);
    // Without a colour group, setColor writes the active, inactive and disabled groups alike.
    p.setColor(QPalette::WindowText, c.windowText);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::BrightText, c.text);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, c.text);
    // Placeholder text shares the disabled text's colour, so it stands apart from entered text.
    p.setColor(QPalette::PlaceholderText, c.disabledText);
    p.setColor(QPalette::Link, c.link);
    // Has to come after the calls above, which would overwrite the disabled group. In the dark
    // palette Text thus stays fc fc fc in the active and inactive groups and becomes 6e 71 75 in
    // the disabled one.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    return p;
}

}  // namespace

// The name must match exactly, case included: "Dark" gives no palette.
std::optional<QPalette> desktopPalette(const QString& name) {
    if (name == QLatin1String("dark"))
        return paletteOf({.window = QColor(0x2a, 0x2e, 0x32),
                          .windowText = QColor(0xfc, 0xfc, 0xfc),
                          .base = QColor(0x1b, 0x1e, 0x20),
                          .alternateBase = QColor(0x23, 0x26, 0x29),
                          .text = QColor(0xfc, 0xfc, 0xfc),
                          .button = QColor(0x31, 0x36, 0x3b),
                          .buttonText = QColor(0xfc, 0xfc, 0xfc),
                          .highlight = QColor(0x2a, 0x6f, 0xb0),
                          .highlightedText = QColor(0xfc, 0xfc, 0xfc),
                          .disabledText = QColor(0x6e, 0x71, 0x75),
                          .link = QColor(0x1d, 0x99, 0xf3)});
    if (name == QLatin1String("high-contrast"))
        return paletteOf({.window = Qt::black,
                          .windowText = Qt::white,
                          .base = Qt::black,
                          .alternateBase = QColor(0x1a, 0x1a, 0x1a),
                          .text = Qt::white,
                          .button = Qt::black,
                          .buttonText = Qt::white,
                          .highlight = QColor(0xff, 0xff, 0x00),
                          .highlightedText = Qt::black,
                          .disabledText = QColor(0x3f, 0xf2, 0x3f),
                          .link = QColor(0x80, 0x80, 0xff)});
    return std::nullopt;
}

// Kept by hand beside desktopPalette: a palette added there needs its name here too.
QStringList desktopPaletteNames() {
    return {QStringLiteral("dark"), QStringLiteral("high-contrast")};
}

}  // namespace forms::testing
