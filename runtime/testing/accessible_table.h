// A window's controls as assistive technology reads them, through Qt's accessibility
// interfaces: one table row per control.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace forms::testing {

// What a screen reader is told of one control or window.
struct AccessibleRow {
    QString role;      // the role's name, as QAccessible spells it: "EditableText", "Window"
    QString name;      // the accessible name
    QString states;    // those of "enabled focusable checked editable" it has, in that order
    QString relation;  // "by NAME" when labelled by control NAME, "for NAME" when it labels one
};

// `widget` (a control or a form's window) as its accessibility interface reports it.
AccessibleRow accessibleRow(QWidget* widget);

// The design names of the window's controls: the named widgets on its client area and in its
// frames.
QStringList controlNames(QWidget* window);

// The description kept with the embedded picture, which its image boxes give as their name.
QString pictureDescription();

// The columns of a table of controls, for a test's _data function: control, role, name,
// states, relation.
void addAccessibleColumns();
// Compares the row of the current test data with the control of that name in `window`.
void compareAccessibleRow(QWidget* window);

}  // namespace forms::testing
