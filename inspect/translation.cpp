// The inspector's translations, compiled from translations/*.ts at build time and embedded.
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool installInspectorTranslation(QTranslator& translator) {
    if (!translator.load(QLocale(), QStringLiteral("inspect"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
