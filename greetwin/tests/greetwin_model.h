// A reference model of greetwin: which of its two windows is open, and what the greeting window
// and the dialog control's waiting choices must show after each user action (the random test's
// action lines), computed from the design alone, without the windows.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

struct GreetwinModel {
    // The greeting box's look: the form's font until the first press, then the dialog
    // control's choices as they were at the latest press.
    struct Look {
        QColor colour = Qt::black;
        bool bold = true, italic = false;
        int size = 12;
        friend bool operator==(const Look&, const Look&) = default;
    };
    // What the dialog control holds for the next press, and what its dialogs open on.
    struct Choices {
        QColor colour = Qt::black;
        bool bold = false, italic = false;
        int size = 8;
    };

    bool launcher = true;   // Form1 shown
    bool greeting = false;  // Form2 shown
    bool ended = false;
    QString name, text;  // Text2, Text1
    QString focus;       // in the greeting window
    Look look;
    Choices choices;
    // The handlers the latest action ran, as the inspector's trace names them ("Form2:
    // cmdVisualizza_Click"), and the greeting box's text before it.
    QStringList handlers;
    QString textBefore;

    void apply(const QString& action);

    static const QStringList& buttons();  // the greeting window's buttons, by name
    static bool isTextBox(const QString& control) {
        return control == u"Text1" || control == u"Text2";
    }

  private:
    void open();
    void press(const QString& button);  // a click by mouse, space bar or access key
    void closeGreeting();
};
