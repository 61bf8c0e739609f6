// The values that cross the boundary between the programs and the run time.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Texts are strings of 16-bit code units; joining and comparing are exact, unit by unit.
using String = std::u16string;

// Colours are 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;

// Positions and sizes in twips: 1440 to the inch, 15 to a device-independent pixel.
using Twips = int;

// A 16-bit truth value as written to and read from controls: true is -1, false is 0, and any
// value other than 0 counts as true when read.
enum class Truth : std::int16_t { False = 0, True = -1 };
inline constexpr Truth True = Truth::True;
inline constexpr Truth False = Truth::False;

constexpr bool isTrue(Truth t) { return static_cast<std::int16_t>(t) != 0; }
constexpr Truth truthOf(bool b) { return b ? True : False; }

// The size of a font that no design or choice has sized, in points.
inline constexpr float defaultFontSize = 8.0f;

// A font: face, size in points and its style flags. Every control holds a copy of its own.
struct FontDesc {
    String face = u"Sans Serif";
    float size = defaultFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

// A check box's Value.
enum CheckValue : std::int16_t { Unchecked = 0, Checked = 1, Grayed = 2 };

}  // namespace forms
