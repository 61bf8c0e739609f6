// A reference model of greetstyle's window: what it must show after each user action (written
// as the fixture's action lines), computed from the design alone, without the window.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

struct WindowModel {
    int option = -1;                          // the colour option that is on (0 for Option1), or -1
    bool checked[3] = {false, false, false};  // Check2, Check3, Check4
    QString greeting;                         // Text1
    QString name;                             // Text2
    QString focus = QStringLiteral("Option1");
    bool ended = false;

    void apply(const QString& action);

    bool colourChosen() const { return option >= 0; }
    bool enabled(const QString& control) const;
    // The colour the greeting box's text must have: the handler's, not the caption's.
    QColor textColour(const QColor& noColour) const;

    static const QStringList& controls();  // every control of the window, by name
    static bool isTextBox(const QString& control) {
        return control == u"Text1" || control == u"Text2";
    }
    static bool takesFocus(const QString& control);

  private:
    void press(const QString& control);  // a click by mouse, space bar or access key
    void tab(int direction);
};
