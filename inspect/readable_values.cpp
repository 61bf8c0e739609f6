// Truth values and colours as a learner reads and types them.
#include "readable_values.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace {

// A colour's number from its text, 0x00BBGGRR or decimal.
std::optional<quint32> colourOf(const QString& text) {
    // Stays false unless the whole text converts, so an empty text or one with stray letters
    // yields no colour rather than 0, which would be black.
    bool ok = false;
    // Only a small "0x" marks base 16. "0X10" is read as decimal, fails on the letter and gives no
    // colour.
    const quint32 c =
        text.startsWith(QLatin1String("0x")) ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    // The top byte has to be zero: 0x01000000 is refused, and then swatchOf returns an empty icon
    // and colourAsHex its text unchanged.
    if (!ok || c > 0x00FFFFFF) return std::nullopt;
    return c;
}

}  // namespace

QString readable(forms::ValueType type, const QString& text) {
    if (type != forms::ValueType::TruthValue) return text;
    if (text == QLatin1String("-1")) return QStringLiteral("-1 (True)");
    if (text == QLatin1String("0")) return QStringLiteral("0 (False)");
    return text;
}

QString typedValue(forms::ValueType type, const QString& typed) {
    if (type != forms::ValueType::TruthValue) return typed;
    // The trimmed, lower-case copy serves the comparisons only; a text that matches none of them
    // goes back exactly as typed.
    const QString t = typed.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("vero") || t == QLatin1String("-1 (true)"))
        return QStringLiteral("-1");
    if (t == QLatin1String("false") || t == QLatin1String("falso") ||
        t == QLatin1String("0 (false)"))
        return QStringLiteral("0");
    return typed;
}

QString valuesOf(forms::ValueType type) {
    switch (type) {
        case forms::ValueType::TruthValue:
            return QCoreApplication::translate("ReadableValues", "True or -1, False or 0");
        case forms::ValueType::ColorValue:
            return QCoreApplication::translate("ReadableValues",
                                               "a colour as 0x00BBGGRR (0x000000FF is red)");
        case forms::ValueType::Integer:
        case forms::ValueType::Points:
            return QCoreApplication::translate("ReadableValues", "a number");
        case forms::ValueType::Text:
            break;
    }
    return {};
}

QIcon swatchOf(const QString& text) {
    const std::optional<quint32> c = colourOf(text);
    if (!c) return {};
    QPixmap square(14, 14);
    // Red is the lowest byte and blue the highest: 3150000 is 0x3010B0, so red 0xB0, green 0x10,
    // blue 0x30.
    square.fill(QColor(static_cast<int>(*c & 0xFF), static_cast<int>((*c >> 8) & 0xFF),
                       static_cast<int>((*c >> 16) & 0xFF)));
    // A grey edge, so that a white or a black square shows on any ground.
    QPainter edge(&square);
    edge.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline is drawn one pixel wider and higher than its rectangle, so 13 reaches
    // the last row and column of the 14.
    edge.drawRect(0, 0, 13, 13);
    // Painting has to end before the icon takes the pixmap.
    edge.end();
    return QIcon(square);
}

QString colourAsHex(const QString& number) {
    const std::optional<quint32> c = colourOf(number);
    if (!c) return number;
    // Only the digits are put in capitals, since colourOf knows the prefix with a small x alone:
    // "3150000" becomes "0x003010B0", which it reads back to the same number.
    return QStringLiteral("0x") +
           QString::number(*c, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}
