// Qt's own translations for the user's locale, so the standard dialogs speak the user's language.
#pragma once

namespace forms::detail {

void loadTranslations();

}  // namespace forms::detail
