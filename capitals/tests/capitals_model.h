// A reference model of capitals' window: what it must show after each user action (the random
// test's action lines), computed from the design alone, without the window.
#pragma once

#include <QString>
#include <QStringList>

struct CapitalsModel {
    QString region;    // the combo box's edit field
    QStringList rows;  // the list of capitals, in the order shown
    QString focus = QStringLiteral("Command2");
    bool ended = false;

    // An action of the random test: script steps, one or several separated by ";".
    void apply(const QString& action);

    static const QStringList& regions();  // the combo box's items, sorted

  private:
    void applyStep(const QString& step);
};
