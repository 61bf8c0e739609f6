// The inspector's own texts in the user's language: Italian or English.
#pragma once

class QTranslator;

// Loads the inspector's translation for the user's locale into `translator` and installs it;
// false when there is none (the texts stay English).
bool installInspectorTranslation(QTranslator& translator);
