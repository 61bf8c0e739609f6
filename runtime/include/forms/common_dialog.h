// The dispatch identifiers of the class "CommonDialog": the standard colour and font dialogs
// and the values they leave behind.
#pragma once

#include <forms/dispatch.h>

namespace forms::common_dialog {

inline constexpr DispId Color = 6;     // the colour, 0x00BBGGRR
inline constexpr DispId Flags = 7;     // a 4-byte integer of the flags below
inline constexpr DispId FontBold = 9;  // truth values
inline constexpr DispId FontItalic = 10;
inline constexpr DispId FontUnderline = 12;
inline constexpr DispId FontSize = 25;   // points, a 4-byte float
inline constexpr DispId ShowColor = 32;  // methods without arguments
inline constexpr DispId ShowFont = 33;

// Flags. The one value 1 asks two things at once: the colour dialog opens on Color, and the
// font dialog lists the screen fonts.
inline constexpr std::int32_t ColorFromColor = 0x1;
inline constexpr std::int32_t ScreenFonts = 0x1;
// The font dialog also offers underline and strikeout.
inline constexpr std::int32_t FontEffects = 0x100;

}  // namespace forms::common_dialog
