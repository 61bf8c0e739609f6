// A recording: which program ran, the user's input to it in order, the answers given to its
// colour and font dialogs, and the trace it made; saved as plain text and read back whole or not
// at all.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

struct InputStep {
    enum class Kind { Click, Type, Key, AccessKey, Menu, Choose };
    Kind kind = Kind::Click;
    qint64 time = 0;   // ms from the start of the recording
    QString form;      // the design name of the form's window it went to
    QString control;   // the design name of the control (Click, Type, Key, Choose) or menu entry
                       // (Menu)
    QString text;      // Type: the text typed; Key: the key, as "Return", "Shift+Tab"; AccessKey:
                       // the letter; Choose: the item picked from a combo box's list
    int x = 0, y = 0;  // Click: where, in the control
};

// How a colour or font dialog was answered: OK with its choice, or Cancel.
struct DialogAnswer {
    enum class Kind { Colour, Font };
    Kind kind = Kind::Colour;
    bool ok = false;
    QString colour;  // "#RRGGBB"
    QString family;  // the font's face, its size in points and its styles
    double points = 0;
    bool bold = false, italic = false, underline = false, strikeout = false;
};

struct Recording {
    static constexpr int format = 1;  // the version of the file this inspector writes and reads

    QString program;
    std::vector<InputStep> input;
    std::vector<DialogAnswer> answers;  // in the order the dialogs opened
    QStringList trace;                  // its lines, two blanks of indent per level
};

// The recording as the text of its file.
QString toText(const Recording& recording);

// The recording in `text`, or the one line that says why it is refused: a format newer than
// `Recording::format`, or a file that is not a whole recording (cut short, or a line that is
// not one of its lines).
std::variant<Recording, QString> fromText(const QString& text);
// The same, read from the file at `path`.
std::variant<Recording, QString> readRecording(const QString& path);
