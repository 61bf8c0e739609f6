// greetwin's random walk: the random user, the actions as real input, the windows read back.
#include "greetwin_walk.h"

#include "greetwin_test.h"
#include "random_walk.h"

#include <QAbstractButton>

namespace greetwin::testing {

namespace {

// Characters a user may type: ASCII without the blank (a blank goes as "space"), accented
// letters, a no-break space, other scripts, a combining accent and a character beyond 16 bits.
const QStringList alphabet = [] {
    QStringList all;
    // Runs from "!" to "~", 94 characters; 0x7F is a control character and stays out.
    for (char c = '!'; c < 0x7F; ++c) all << QString(QLatin1Char(c));
    // Each string is one entry of the list, so a character that needs two UTF-16 units is picked
    // whole and not split.
    for (const char* s : {"à", "è", "é", "ù", "€", "\u00A0", "α", "東", "\u0301", "😀"})
        all << QString::fromUtf8(s);
    return all;
}();

// Turns random numbers into action lines, using the model's state to choose lines that fit. It
// does not touch the windows.
class Generator {
  public:
    explicit Generator(QRandomGenerator& random) : rng_(random) {}

    // The next action of a random user, given what the model says is open and focused.
    QString next(const GreetwinModel& m) {
        // The model ends when both windows are closed, so while it has not ended and Form2 is
        // closed, the launcher is open and these three lines can be carried out. Reopening Form2
        // has 18 chances in 20.
        if (!m.greeting) {
            // The launcher alone: mostly back to the greeting window.
            const int roll = pick(20);
            return roll == 0   ? QStringLiteral("launcher Esci")
                   : roll == 1 ? QStringLiteral("close Form1")
                               : QStringLiteral("launcher Form1");
        }
        // The limits split 200 into shares: clicks get about 57 rolls, Tab 20, colour and font 20
        // each. A roll whose extra condition fails falls to the next limit, so roll 2 becomes a
        // click once the launcher is closed.
        const int roll = pick(200);
        if (roll < 2) return QStringLiteral("close Form2");
        if (roll < 3 && m.launcher) return QStringLiteral("close Form1");
        if (roll < 60) return QStringLiteral("click ") + target();
        // Of ten letters v and c have three each and e one; x, s and n are no access keys and must
        // do nothing.
        if (roll < 72) return QStringLiteral("alt ") + QChar(u"vcvcvcexsn"[pick(10)]);
        if (roll < 92) return QStringLiteral("tab");
        if (roll < 100) return QStringLiteral("backtab");
        // Spaces go only to buttons: Tab into the name box selects its text, which a space
        // would replace, and typing goes to the end of a box's text.
        if (roll < 112 && !GreetwinModel::isTextBox(m.focus) &&
            (m.focus != u"cmdEsci" || pick(10) == 0))
            return QStringLiteral("space");
        // Also receives rolls 100 to 111 when the space was turned down: in a text box, or nine
        // times in ten on cmdEsci, where it would close the window.
        if (roll < 150) return QStringLiteral("append ") + text();
        if (roll < 160) return QStringLiteral("erase");
        if (roll < 180) return colour();
        return font();
    }

  private:
    // Gives 0 to n - 1; n must be above zero.
    int pick(int n) { return static_cast<int>(rng_.bounded(n)); }

    // Any control, "Esci" rarely, so that runs last.
    QString target() {
        static const QStringList others{"cmdVisualizza", "cmdCancella", "Text1",
                                        "Text2",         "Image1",      "Label1"};
        return pick(30) == 0 ? QStringLiteral("cmdEsci") : others[pick(int(others.size()))];
    }

    QString text() {
        // Eight times in ten 1 to 8 characters, otherwise 9 to 68, long enough to wrap in the
        // greeting box.
        const int length = pick(10) < 8 ? 1 + pick(8) : 9 + pick(60);
        QString t;
        for (int i = 0; i < length; ++i) t += alphabet[pick(static_cast<int>(alphabet.size()))];
        return t;
    }

    QString colour() {
        if (pick(5) == 0) return QStringLiteral("colour cancel");
        // Padded to six hex digits because the model puts "#" in front and parses the result: 255
        // must become "0000ff", as "#ff" is not a valid colour.
        return QStringLiteral("colour %1").arg(rng_.bounded(0x1000000u), 6, 16, QLatin1Char('0'));
    }

    QString font() {
        if (pick(5) == 0) return QStringLiteral("font cancel");
        static const int sizes[] = {8, 10, 12, 14, 18, 24};
        // The size comes first, where the model reads it, as in "font 14 bold".
        QString f = QStringLiteral("font %1").arg(sizes[pick(6)]);
        if (pick(2)) f += QStringLiteral(" bold");
        if (pick(2)) f += QStringLiteral(" italic");
        return f;
    }

    // A reference, because drawRun makes a new Generator for each action; a copy would repeat the
    // same draws.
    QRandomGenerator& rng_;
};

QString describe(const GreetwinModel::Look& l) {
    return QStringLiteral("%1%2%3 %4pt")
        .arg(l.colour.name(), l.bold ? " bold" : "", l.italic ? " italic" : "")
        .arg(l.size);
}

// A choice through the dialog: the answer scripted, the menu entry chosen, and the dialog
// checked to have opened on the control's waiting choice.
QString choose(Script& script, const QString& kind, const QString& arg,
               const GreetwinModel::Choices& was, const ScriptedDialogs& dialogs) {
    const bool colour = kind == u"colour";
    // The answer must be waiting before the menu entry opens the dialog.
    if (const QString failed = script.answer(kind, arg); !failed.isEmpty()) return failed;
    const qsizetype shown = dialogs.coloursShown.size() + dialogs.fontsShown.size();
    if (!chooseMenu(script.window(), {"Scegli", colour ? "Colore" : "Carattere"}))
        return QStringLiteral("no menu entry");
    // Counts both kinds together, so no dialog and a second dialog are both reported.
    if (dialogs.coloursShown.size() + dialogs.fontsShown.size() != shown + 1)
        return QStringLiteral("no dialog shown");
    if (colour && dialogs.coloursShown.last() != was.colour)
        return QStringLiteral("the colour dialog opened on %1, model %2")
            .arg(dialogs.coloursShown.last().name(), was.colour.name());
    if (!colour) {
        const QFont& f = dialogs.fontsShown.last();
        if (f.pointSize() != was.size || f.bold() != was.bold || f.italic() != was.italic ||
            dialogs.effectsShown.last())
            return QStringLiteral("the font dialog opened on %1").arg(f.toString());
    }
    return {};
}

}  // namespace

// The model must be in its state before the action, since a dialog opens on the earlier choices;
// mismatch needs the state after it. Returns an empty string on success.
QString perform(const QString& action, const GreetwinModel& model, ScriptedDialogs& dialogs) {
    Script script(formWindow("Form2"), &dialogs);
    script.verbs["launcher"] = [](const QString& arg) {
        if (!chooseMenu(formWindow("Form1"), arg == u"Esci"
                                                 ? QStringList{"Esci"}
                                                 : QStringList{"Visualizza Form", "Form1"}))
            return QStringLiteral("no launcher menu entry %1").arg(arg);
        if (arg == u"Form1" && !QTest::qWaitFor([] { return activeFormWindow("Form2"); }))
            return QStringLiteral("the greeting window did not open");
        return QString();
    };
    // kind is captured by value because the lambda runs in step, after the loop variable is gone.
    for (const char* kind : {"colour", "font"})
        script.verbs[QString::fromLatin1(kind)] = [&, kind](const QString& arg) {
            return choose(script, QString::fromLatin1(kind), arg, model.choices, dialogs);
        };
    return script.step(action);
}

// A wrong end state or set of windows is returned at once, as the controls could not be compared
// then. Differences in the greeting window are gathered into one text, which is empty when all
// agree.
QString mismatch(const forms::Program& program, const GreetwinModel& model) {
    if (program.ended() != model.ended)
        return QStringLiteral("ended: %1, model %2").arg(program.ended()).arg(model.ended);
    QStringList open;
    if (model.launcher && !model.ended) open << QStringLiteral("Form1");
    if (model.greeting && !model.ended) open << QStringLiteral("Form2");
    QStringList shown = visibleForms();
    // The expected list is built with Form1 before Form2, so the visible names need the same
    // order.
    shown.sort();
    if (shown != open)
        return QStringLiteral("windows open: %1, model %2").arg(shown.join(u','), open.join(u','));
    // A closed greeting window leaves old values in the model, which must not be compared.
    if (!model.greeting || model.ended) return {};
    QWidget* window = formWindow("Form2");
    QStringList wrong;
    for (const QString& d : {differs("Text1 text", heldText(greetingBox(window)), model.text),
                             differs("Text2 text", nameBox(window)->text(), model.name)})
        if (!d.isEmpty()) wrong << d;
    const QFont f = greetingBox(window)->font();
    const GreetwinModel::Look seen{
        greetingBox(window)->palette().color(QPalette::Active, QPalette::Text), f.bold(),
        f.italic(), f.pointSize()};
    // Underline and family are not part of the model's Look, so they are checked against fixed
    // values.
    if (seen != model.look || f.underline() || f.family() != u"Sans Serif")
        wrong << "Text1 look " + describe(seen) + ", model " + describe(model.look);
    for (const QString& b : GreetwinModel::buttons()) {
        auto* button = control<QAbstractButton>(window, b.toLatin1().constData());
        if (!button->isEnabled()) wrong << b + " disabled";
    }
    // Focus is compared while this window is active, since focusWidget speaks for the whole
    // application.
    if (QApplication::activeWindow() == window) {
        QWidget* focus = QApplication::focusWidget();
        const QString focused = focus ? focus->objectName() : QString();
        if (focused != model.focus) wrong << "focus on " + focused + ", model " + model.focus;
    }
    return wrong.join(QStringLiteral("; "));
}

// Draws each action from the model state passed to the callback, and takes its random numbers from
// the caller's generator.
QStringList drawRun(QRandomGenerator& random) {
    return drawAgainst<GreetwinModel>(
        120, [&](const GreetwinModel& m) { return Generator(random).next(m); });
}

}  // namespace greetwin::testing
