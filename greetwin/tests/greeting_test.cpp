// The greeting window: its design, the growing greeting, and the dialogs' colour, style and
// size reaching the greeting box only with "&Visualizza".
#include "greetwin_test.h"
#include "scripted_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

using namespace greetwin::testing;

namespace {

// Builds the font a scripted dialog hands back as its answer. The size is in points and must be
// above zero, as setPointSize requires.
QFont chosenFont(const QString& face, bool bold, bool italic, int size, bool underline = false) {
    QFont f(face);
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// What the user sees of the greeting box's style.
struct Look {
    // Read from the box's palette and not from the text itself, so tests that care about the
    // characters' colour compare textColour as well.
    QColor color;
    bool bold, italic, underline;
    qreal size;
    // QCOMPARE needs this operator. The sizes compare exactly, which holds because the tests use
    // whole point sizes.
    friend bool operator==(const Look&, const Look&) = default;
};

// Reads the Active colour group by name, so the result does not depend on whether the window is
// active at that moment.
Look lookOf(QWidget* box) {
    const QFont f = box->font();
    return {box->palette().color(QPalette::Active, QPalette::Text), f.bold(), f.italic(),
            f.underline(), f.pointSizeF()};
}

// QCOMPARE finds this overload by its argument type and prints the text when two looks differ;
// QTest::toString allocates the result, which the caller frees. The strings fill %1 to %4 in one
// arg call and the number fills the remaining %5 in a second. Red, bold, 14 pt gives "#ff0000 bold
// 14pt".
char* toString(const Look& l) {
    return QTest::toString(QStringLiteral("%1 %2%3%4 %5pt")
                               .arg(l.color.name(), l.bold ? "bold " : "",
                                    l.italic ? "italic " : "", l.underline ? "underlined " : "")
                               .arg(l.size));
}

// The box's look until the first press of cmdVisualizza, in the order colour, bold, italic,
// underline, size.
const Look formFont{Qt::black, true, false, false, 12};

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and does so
// again for every row of a matching _data slot. So each row starts with a new program, a new
// dialog script and a newly opened greeting window, and no style or text carries over between
// rows.
class GreetingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    // Holds the answers the colour and font dialogs will give and records what they opened on. It
    // is null once realDialogsOkAndCancel has dropped it.
    std::unique_ptr<ScriptedDialogs> script;
    // The window pointers are not owned here. A test that closes the greeting window and opens it
    // again must store the new pointer in window before using the helpers.
    QWidget* launcher = nullptr;
    QWidget* window = nullptr;

    // A failed QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling slot carries on with its next line.
    void choose(const QString& menu) { QVERIFY(chooseMenu(window, {"Scegli", menu})); }

  private slots:
    // The script is in place before the program starts, so no dialog can open without it. When a
    // check fails here, Qt Test skips the test function, which would otherwise use a null window.
    void init() {
        script = std::make_unique<ScriptedDialogs>();
        launcher = startLauncher(program);
        QVERIFY(launcher);
        window = openGreeting(launcher);
        QVERIFY(window);
    }
    // Undoes init in reverse order. Resetting the script is harmless when the test has already
    // done so.
    void cleanup() {
        script.reset();
        stopProgram(program);
    }

    // Checks the window as it opens, before any input. The Tab presses come last because they move
    // the focus.
    void matchesItsDesign() {
        QCOMPARE(window->windowTitle(), QStringLiteral("SALUTI"));
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
        QCOMPARE(client->size(), QSize(411, 297));  // 6165 x 4455 twips
        QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::white));
        struct Expected {
            const char* name;
            QRect geometry;
            QString text;
        };
        // Each edge is the design's twips / 15, rounded to the nearest pixel.
        // clang-format off
        const Expected controls[] = {
            {"cmdVisualizza", {8, 240, 97, 44},    "&Visualizza"},  // twips 120, 3600, 1455, 660
            {"Text2",         {104, 8, 297, 33},   ""},             // 1560, 120, 4455, 495
            {"Text1",         {224, 88, 177, 137}, ""},             // 3360, 1320, 2655, 2055
            {"cmdCancella",   {160, 240, 97, 44},  "&Cancella"},    // 2400, 3600, 1455, 660
            {"cmdEsci",       {304, 240, 97, 44},  "&Esci"},        // 4560, 3600, 1455, 660
            {"Image1",        {24, 88, 192, 135},  ""},             // 360, 1320, 2880, 2025
            {"Label1",        {16, 8, 81, 33},     "Nome:"},        // 240, 120, 1215, 495
        };
        // clang-format on
        for (const Expected& e : controls) {
            // The name goes into the failure message, since the loop would otherwise not tell
            // which control is absent.
            QWidget* w = control<QWidget>(window, e.name);
            QVERIFY2(w, e.name);
            QCOMPARE(w->geometry(), e.geometry);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), e.text);
            // Image1 is a label with a picture: its 320 x 239 pixels are stretched into the 192 x
            // 135 box. Label1 has no pixmap and takes the else branch, where l is still in scope.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->pixmap().isNull()) {
                QVERIFY(l->hasScaledContents());
                QCOMPARE(l->pixmap().size(), QSize(320, 239));
            } else if (l) {
                QCOMPARE(l->text(), e.text);
                QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::white));
            }
            // Image1 shows no text, so its font does not matter. The view makes this a comparison
            // of characters; two plain const char pointers would compare addresses.
            if (QByteArrayView(e.name) != "Image1") {
                QCOMPARE(w->font().family(), QStringLiteral("Sans Serif"));
                QCOMPARE(w->font().pointSizeF(), 12.0);
                QVERIFY(w->font().bold());
            }
        }
        // Graphical buttons painted in their own back colours.
        const std::pair<const char*, QColor> faces[] = {{"cmdVisualizza", QColor(0xFF, 0xFF, 0xC0)},
                                                        {"cmdCancella", QColor(0xFF, 0xC0, 0xFF)},
                                                        {"cmdEsci", QColor(0xC0, 0xC0, 0xFF)}};
        for (const auto& [name, face] : faces) {
            QWidget* button = control<QWidget>(window, name);
            // Samples the face at half the width (97 / 2 = 48) and 5 pixels down, away from the
            // middle, where a button's caption is normally drawn.
            QCOMPARE(picture(button).pixelColor(button->width() / 2, 5), face);
        }
        QVERIFY(greetingBox(window)->lineWrapMode() == QPlainTextEdit::WidgetWidth);
        QCOMPARE(greetingBox(window)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(greetingBox(window)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The random walk's model relies on this: a click on Image1 leaves its focus unchanged.
        QCOMPARE(control<QWidget>(window, "Image1")->focusPolicy(), Qt::NoFocus);
        // The menu bar: "Scegli" with "Colore" and "Carattere".
        auto* bar = window->findChild<QMenuBar*>();
        // Must pass before front() is used below, which needs a list that is not empty; QCOMPARE
        // leaves the test when it fails.
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions().front()->text(), QStringLiteral("Scegli"));
        QStringList entries;
        for (QAction* a : bar->actions().front()->menu()->actions()) entries << a->text();
        QCOMPARE(entries, (QStringList{"Colore", "Carattere"}));
        // Tab order from the focus at open: Esci, Cancella, greeting, name, Visualizza, Esci.
        QStringList order;
        // Six readings for five stops, so the last one shows that Tab wraps round to cmdEsci. The
        // name is noted before the key is pressed, which makes the first entry the focus at open.
        // Text1 being followed by Text2 also shows that Tab leaves the multi-line box.
        for (int i = 0; i < 6; ++i) {
            order << QApplication::focusWidget()->objectName();
            pressKey(Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"cmdEsci", "cmdCancella", "Text1", "Text2", "cmdVisualizza",
                                     "cmdEsci"}));
    }

    // The column names and types must match the QFETCH lines of the test below.
    void greetingGrowsNewestFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("byAccessKey");
        QTest::addColumn<QString>("expected");
        // Each press puts "Ciao " and the name in front of the text already there, with no
        // separator, so three presses run together.
        QTest::newRow("three presses, one name") << "" << QStringList{"Mario", "Mario", "Mario"}
                                                 << false << "Ciao MarioCiao MarioCiao Mario";
        QTest::newRow("A then B, newest first")
            << "" << QStringList{"Anna", "Bruno"} << true << "Ciao BrunoCiao Anna";
        QTest::newRow("empty name adds just Ciao and a blank")
            << "" << QStringList{"", ""} << false << "Ciao Ciao ";
        QTest::newRow("typed greeting text stays after")
            << "testo mio" << QStringList{"Mario"} << true << "Ciao Mariotesto mio";
        // The blanks are not trimmed: "Ciao " followed by " De Rossi  " gives two blanks before De
        // and two at the end.
        QTest::newRow("name with blanks as typed")
            << "" << QStringList{" De Rossi  "} << false << "Ciao  De Rossi  ";
    }
    void greetingGrowsNewestFirst() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QFETCH(bool, byAccessKey);
        QFETCH(QString, expected);
        // Typed before the first press, so that it counts as older text and must end up behind the
        // greetings.
        typeText(greetingBox(window), typed);
        for (const QString& name : names) {
            typeName(window, name);
            // Taken just before the press, so each round checks that the press added one greeting
            // in front and left the rest as it was.
            const QString before = greeting(window);
            if (byAccessKey)
                pressAccessKey(window, 'v');
            else
                click(window, "cmdVisualizza");
            // Retries until the text matches or the time runs out, as the press may take effect
            // after the event loop has run.
            QTRY_COMPARE(greeting(window), QStringLiteral("Ciao ") + name + before);
        }
        QCOMPARE(greeting(window), expected);
        // A press reads the name without clearing it.
        QCOMPARE(nameBox(window)->text(), names.back());
    }

    // Every input runs in the order the user gave it: an access key clicks at once, so a click
    // or key given 0 to 100 ms after it comes after its handler, and n presses give n greetings.
    void inputsRunInTheUsersOrder_data() {
        QTest::addColumn<QStringList>("steps");  // alt LETTER, click BUTTON, type TEXT (greeting)
        QTest::addColumn<int>("apart");          // milliseconds between two steps
        QTest::addColumn<QString>("expected");
        // Both the text in the box when the steps begin and what one press adds. In the first
        // sequence Alt+C empties the box and the click brings "Ciao Ada" back; were the click to
        // run first, the box would end up empty. Five Alt+V on top of the starting greeting give
        // six copies.
        const QString once = QStringLiteral("Ciao Ada");
        const struct {
            const char* name;
            QStringList steps;
            QString expected;
        } sequences[] = {
            {"Alt+C, click Visualizza", {"alt c", "click cmdVisualizza"}, once},
            {"Alt+V, click Cancella", {"alt v", "click cmdCancella"}, ""},
            {"Alt+C, typing", {"alt c", "type x"}, "x"},
            {"click Cancella, Alt+V", {"click cmdCancella", "alt v"}, once},
            {"Alt+V, Alt+C", {"alt v", "alt c"}, ""},
            {"five Alt+V", {"alt v", "alt v", "alt v", "alt v", "alt v"}, once.repeated(6)},
        };
        // Six sequences at three gaps make 18 rows. The gap is part of the row name, which keeps
        // the names distinct.
        for (const int apart : {0, 40, 100})
            for (const auto& s : sequences)
                QTest::addRow("%s, %d ms apart", s.name, apart) << s.steps << apart << s.expected;
    }
    void inputsRunInTheUsersOrder() {
        QFETCH(QStringList, steps);
        QFETCH(int, apart);
        QFETCH(QString, expected);
        // Gives a starting text that is not empty, so that a clearing step has something to
        // remove.
        typeName(window, "Ada");
        click(window, "cmdVisualizza");
        QCOMPARE(greeting(window), QStringLiteral("Ciao Ada"));
        // Carries out the step lines: the first word picks the verb and the rest is its argument.
        // The "type" verb is added here for this test.
        Script user(window);
        // Typing goes to the greeting box wherever the focus is.
        user.verbs["type"] = [&](const QString& text) {
            typeText(greetingBox(window), text);
            return QString();
        };
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // The gap lies between two steps, so there is no wait before the first.
            if (i > 0) QTest::qWait(apart);
            // A step returns an empty string on success and otherwise a text saying what failed.
            QCOMPARE(user.step(steps[i]), QString());
        }
        // The wait comes before a plain QCOMPARE. QTRY_COMPARE would stop at the first match and
        // could miss a late click that changes the text afterwards.
        QTest::qWait(150);  // a click that Qt animated would have come by now
        QCOMPARE(greeting(window), expected);
    }

    // An Alt+letter that is no access key of the window types nothing and does nothing,
    // wherever the focus is.
    void deadAccessKeysDoNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<char>("letter");
        // Three focus places and four letters make 12 rows. N and S begin the captions "Nome:" and
        // "Scegli", which have no ampersand and so give no access key.
        for (const char* focus : {"Text2", "Text1", "cmdEsci"})
            for (const char letter : {'n', 's', 'i', 'x'})
                QTest::newRow(QByteArray("Alt+") + letter + " in " + focus) << focus << letter;
    }
    void deadAccessKeysDoNothing() {
        QFETCH(QString, focus);
        QFETCH(char, letter);
        // Both boxes get some text, so that a stray letter, a new greeting or a clearing would
        // show.
        typeText(greetingBox(window), "mondo");
        typeName(window, "Ada");
        QWidget* focused = control<QWidget>(window, focus.toLatin1().constData());
        // Sets the focus directly, because a click on cmdEsci would press it and close the window.
        focused->setFocus();
        pressAccessKey(window, letter);
        // Leaves time for a delayed effect before checking that nothing has changed.
        QTest::qWait(150);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(nameBox(window)->text(), QStringLiteral("Ada"));
        QCOMPARE(greeting(window), QStringLiteral("mondo"));
        // The launcher and the greeting window are both still there: the key neither closed a
        // window nor opened another.
        QCOMPARE(visibleForms().size(), 2);
        // Alt can also open a menu from the menu bar, which would appear as a popup.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A step is "colour NAME", "font STYLES SIZE" or either word with "cancel". The size must be
    // the last word of a font step, since the test reads it from there.
    void aPressAppliesTheDialogsLatestChoices_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Look>("look");
        QTest::addColumn<QString>("face");
        const QString sans = QStringLiteral("Sans Serif");
        // The dialog control starts with no bold and 8 pt, and a press copies those values over
        // the form's bold 12 pt even when no dialog was opened.
        QTest::newRow("no dialog: starting colour and flags, 8 pt")
            << QStringList{} << Look{Qt::black, false, false, false, 8} << sans;
        QTest::newRow("colour") << QStringList{"colour red"}
                                << Look{Qt::red, false, false, false, 8} << sans;
        QTest::newRow("font") << QStringList{"font bold italic 20"}
                              << Look{Qt::black, true, true, false, 20} << sans;
        QTest::newRow("colour survives a later font")
            << QStringList{"colour red", "font bold 14"} << Look{Qt::red, true, false, false, 14}
            << sans;
        QTest::newRow("font survives a later colour")
            << QStringList{"font italic 10", "colour blue"}
            << Look{Qt::blue, false, true, false, 10} << sans;
        QTest::newRow("latest colour wins") << QStringList{"colour red", "colour blue"}
                                            << Look{Qt::blue, false, false, false, 8} << sans;
        // The word serif makes the dialog answer with another family, while the expected face
        // stays Sans Serif; the weight and the size still come through.
        QTest::newRow("the chosen face is never applied")
            << QStringList{"font serif bold 16"} << Look{Qt::black, true, false, false, 16} << sans;
        QTest::newRow("no underline can be chosen")
            << QStringList{"font underlined 12"} << Look{Qt::black, false, false, false, 12}
            << sans;
        // The two cancelled dialogs follow two accepted ones, so what must survive is the earlier
        // choice and not the starting values.
        QTest::newRow("Cancel changes nothing")
            << QStringList{"colour red", "font bold 14", "colour cancel", "font cancel"}
            << Look{Qt::red, true, false, false, 14} << sans;
        QTest::newRow("Cancel of the first dialogs")
            << QStringList{"colour cancel", "font cancel"}
            << Look{Qt::black, false, false, false, 8} << sans;
    }
    void aPressAppliesTheDialogsLatestChoices() {
        QFETCH(QStringList, steps);
        QFETCH(Look, look);
        QFETCH(QString, face);
        // One press happens before any choice, so there is an older greeting that the later press
        // must restyle too.
        typeName(window, QStringLiteral("Anna"));
        click(window, "cmdVisualizza");
        typeName(window, QStringLiteral("Bruno"));
        // The first press has already replaced the form's font, so this is black, regular, 8 pt.
        const Look before = lookOf(greetingBox(window));
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("colour")) {
                // Queued just before its dialog opens. An empty optional stands for Cancel.
                script->colours.push_back(words[1] == QLatin1String("cancel")
                                              ? std::nullopt
                                              : std::optional(QColor(words[1])));
                choose(QStringLiteral("Colore"));
            } else {
                // The step's words are matched whole: "font bold italic 20" gives bold and italic
                // set, underline clear and 20 points.
                script->fonts.push_back(
                    words[1] == QLatin1String("cancel")
                        ? std::nullopt
                        : std::optional(
                              chosenFont(words.contains("serif") ? "DejaVu Serif" : "DejaVu Sans",
                                         words.contains("bold"), words.contains("italic"),
                                         words.last().toInt(), words.contains("underlined"))));
                choose(QStringLiteral("Carattere"));
            }
            QCOMPARE(lookOf(greetingBox(window)), before);  // a choice waits in the control
        }
        // The font dialogs must have opened without their effects, underline among them. With no
        // font step the list is empty and this holds as well.
        QVERIFY(!script->effectsShown.contains(true));
        pressAccessKey(window, 'v');
        QTRY_COMPARE(greeting(window), QStringLiteral("Ciao BrunoCiao Anna"));
        QCOMPARE(lookOf(greetingBox(window)), look);
        QCOMPARE(greetingBox(window)->font().family(), face);
        QCOMPARE(textColour(greetingBox(window)),
                 look.color);  // all the text, the older greeting too
    }

    // Reads the look on both sides of the first press; the test above makes its first press before
    // it starts reading.
    void theFirstPressChangesTheFormsFontTo8Points() {
        QCOMPARE(lookOf(greetingBox(window)), formFont);
        click(window, "cmdVisualizza");
        QCOMPARE(lookOf(greetingBox(window)), (Look{Qt::black, false, false, false, 8}));
    }

    // Four openings for three answers. The first shows the starting black and returns red, the
    // second shows red and is cancelled, the third therefore shows red again and returns green.
    // The fourth finds no answer left, which counts as Cancel, and is there to show that green was
    // kept.
    void theColourDialogOpensOnTheLastColour() {
        script->colours = {QColor(Qt::red), std::nullopt, QColor(Qt::green)};
        choose(QStringLiteral("Colore"));
        choose(QStringLiteral("Colore"));
        choose(QStringLiteral("Colore"));
        choose(QStringLiteral("Colore"));
        QCOMPARE(script->coloursShown, (QList<QColor>{Qt::black, Qt::red, Qt::red, Qt::green}));
    }

    void cancellaKeepsStyleAndName() {
        script->colours = {QColor(Qt::blue)};
        script->fonts = {chosenFont("DejaVu Sans", true, true, 18)};
        choose(QStringLiteral("Colore"));
        choose(QStringLiteral("Carattere"));
        typeName(window, QStringLiteral("Mario"));
        click(window, "cmdVisualizza");
        // Font and colour were chosen in separate dialogs, and one press applies both.
        const Look styled{Qt::blue, true, true, false, 18};
        QCOMPARE(lookOf(greetingBox(window)), styled);
        pressAccessKey(window, 'c');
        QTRY_COMPARE(greeting(window), QString());
        QCOMPARE(lookOf(greetingBox(window)), styled);
        QCOMPARE(nameBox(window)->text(), QStringLiteral("Mario"));
        // Text put into the emptied box must take the chosen colour again, so the clearing must
        // not lose the style.
        click(window, "cmdVisualizza");
        QCOMPARE(greeting(window), QStringLiteral("Ciao Mario"));
        QCOMPARE(textColour(greetingBox(window)), QColor(Qt::blue));
    }

    // No click or Tab comes first: the space relies on cmdEsci having the focus at open.
    void focusOnEsciAtOpenSpaceCloses() {
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, "cmdEsci"));
        pressKey(Qt::Key_Space);
        QTRY_COMPARE(visibleForms(), QStringList{"Form1"});
        // The launcher is still open, so closing the greeting window does not end the program.
        QVERIFY(!program->ended());
    }

    void esciThenForm1GivesAFreshWindow() {
        // Red, italic and 20 pt all differ from the starting values, so anything kept from the
        // closed window would show in the new one.
        script->colours = {QColor(Qt::red)};
        script->fonts = {chosenFont("DejaVu Sans", false, true, 20)};
        choose(QStringLiteral("Colore"));
        choose(QStringLiteral("Carattere"));
        typeName(window, QStringLiteral("Mario"));
        click(window, "cmdVisualizza");
        pressAccessKey(window, 'e');
        QTRY_COMPARE(visibleForms(), QStringList{"Form1"});
        // The old pointer belongs to the window just closed and must be replaced before any helper
        // uses it.
        window = openGreeting(launcher);
        QVERIFY(window);
        QCOMPARE(greeting(window), QString());
        QCOMPARE(nameBox(window)->text(), QString());
        QCOMPARE(lookOf(greetingBox(window)), formFont);
        choose(QStringLiteral("Colore"));  // cancelled: the script has no more answers
        // Even a cancelled dialog records the colour it opened on. Black shows that the dialog
        // control was renewed along with the boxes.
        QCOMPARE(script->coloursShown.last(), QColor(Qt::black));
        click(window, "cmdVisualizza");
        QCOMPARE(lookOf(greetingBox(window)), (Look{Qt::black, false, false, false, 8}));
    }

    // The real dialogs, filled in and answered as a user does.
    void realDialogsOkAndCancel() {
        script.reset();  // the standard dialogs
        // A failed QVERIFY inside this lambda leaves the lambda and not the test, as it does in
        // choose.
        auto fillColour = [](QWidget* modal, const QString& html,
                             QDialogButtonBox::StandardButton answer) {
            QVERIFY(qobject_cast<QColorDialog*>(modal));
            // The colour code field is recognised by its content, which starts with "#". Its text
            // is selected first so that typing replaces it, and Tab then ends the edit before the
            // button is pressed.
            for (QLineEdit* e : modal->findChildren<QLineEdit*>())
                if (e->text().startsWith(QLatin1Char('#'))) {
                    e->selectAll();
                    typeText(e, html);
                    QTest::keyClick(e, Qt::Key_Tab);
                }
            QVERIFY(answerDialog(modal, answer));
        };
        // The first lambda opens the dialog and the second works on it while it is open.
        QVERIFY(whileModal(
            [&] { choose(QStringLiteral("Colore")); },
            [&](QWidget* m) { fillColour(m, QStringLiteral("#0000c0"), QDialogButtonBox::Ok); }));
        // Green is typed but cancelled, so the final look must still have the #0000c0 accepted
        // before.
        QVERIFY(whileModal([&] { choose(QStringLiteral("Colore")); },
                           [&](QWidget* m) {
                               fillColour(m, QStringLiteral("#00ff00"), QDialogButtonBox::Cancel);
                           }));
        QVERIFY(whileModal([&] { choose(QStringLiteral("Carattere")); },
                           [&](QWidget* modal) {
                               QVERIFY(qobject_cast<QFontDialog*>(modal));
                               // With the effects hidden, underline and strikeout cannot be
                               // chosen.
                               for (QCheckBox* box : modal->findChildren<QCheckBox*>())
                                   QVERIFY(!box->isVisible());
                               // The size field is recognised by the 8 it opens on. If the dialog
                               // opened on another size, nothing would be typed and the 16 pt
                               // expected below would not be reached.
                               for (QLineEdit* e : modal->findChildren<QLineEdit*>())
                                   if (e->text() == QLatin1String("8")) {
                                       e->selectAll();
                                       typeText(e, QStringLiteral("16"));
                                   }
                               QVERIFY(answerDialog(modal, QDialogButtonBox::Ok));
                           }));
        typeName(window, QStringLiteral("Mario"));
        click(window, "cmdVisualizza");
        QCOMPARE(lookOf(greetingBox(window)), (Look{QColor(0, 0, 0xC0), false, false, false, 16}));
        QCOMPARE(greetingBox(window)->font().family(), QStringLiteral("Sans Serif"));
    }
};

// Makes a main that creates the application and runs the slots. The moc file included after it is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(GreetingTest)
#include "greeting_test.moc"
