// A push button of the inspector's: named for tests and tools, and never the default button, so
// that Enter in the inspector's fields does not press it.
#pragma once

#include <QPushButton>
#include <QString>

inline QPushButton* inspectorButton(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
