// Conversions between the run time's values and Qt's: texts, colours, fonts, rectangles.
#pragma once

#include <forms/values.h>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace forms::detail {

inline QString toQString(const String& s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

inline String fromQString(const QString& s) {
    return String(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

// 0x00BBGGRR to Qt's colour: red is the low byte.
QColor toQColor(Color c);
Color fromQColor(const QColor& c);

QFont toQFont(const FontDesc& font);

QRect toQRect(Twips left, Twips top, Twips width, Twips height);

}  // namespace forms::detail
