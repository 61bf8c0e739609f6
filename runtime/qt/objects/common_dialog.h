// The class "CommonDialog": the standard colour and font dialogs behind a dispatch interface.
#pragma once

#include <forms/dispatch.h>

#include <memory>

class QWidget;

namespace forms::detail {

// A new CommonDialog whose dialogs open over `host`, with the values of `savedState`
// ("FontSize=8;Flags=1": any of Flags, Color, FontBold, FontItalic, FontUnderline, FontSize).
std::unique_ptr<Dispatch> makeCommonDialog(QWidget* host, const String& savedState);

}  // namespace forms::detail
