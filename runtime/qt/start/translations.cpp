// Loads Qt's base translations for the default locale (the system's unless a test set one);
// English needs none.
#include "start/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms::detail {

void loadTranslations() {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace forms::detail
