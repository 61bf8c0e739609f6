// The window's state table, its keyboard rules and the drawn banner, through real input events.
#include "banner_model.h"
#include "banner_window.h"
#include "forms_test.h"

#include <forms/program.h>

#include <QTest>

using banner::Act;
using banner::State;
using Acts = QList<Act>;

// Sends real input to a fresh program for each test row and compares what the window shows with
// what the reference model expects for a named state. Each _data method fills the table for the
// test of the same name, and init and cleanup run around every row, so no row depends on another.
// The two meta type declarations let the tables hold Act and State values. Most tests first walk a
// path of acts to a starting state and then do the act under test.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(State)

class StateTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;
    // Holds a reference to the program, so cleanup releases it before stopping the program.
    std::unique_ptr<banner::BannerWindow> w;
    // The text colour expected while no option has been chosen; init reads it afresh for each row.
    QColor defaultColour;

    // Stops at the first act that could not be done; the comparison then prints the reason perform
    // returned.
    void performAll(const Acts& acts) {
        for (Act a : acts) QCOMPARE(w->perform(a), QString());
    }

  private slots:
    void init() {
        w = std::make_unique<banner::BannerWindow>(program);
        QVERIFY(w->isOpen());
        // The application's palette for the label's class gives the default even if the label has
        // a colour of its own.
        defaultColour =
            QApplication::palette(w->label).color(QPalette::Active, QPalette::WindowText);
    }
    void cleanup() {
        w.reset();
        forms::testing::stopProgram(program);
    }

    // Each row reaches `from` by the clicks of `path`, then does `event`.
    void stateTable_data() {
        QTest::addColumn<State>("from");
        QTest::addColumn<int>("fromOption");
        QTest::addColumn<Acts>("path");
        QTest::addColumn<Act>("event");
        QTest::addColumn<State>("to");
        QTest::addColumn<int>("toOption");
        QTest::addColumn<QString>("userSees");

        // The values have to be streamed in the order of the addColumn calls above, since Qt Test
        // matches them by position and type.
        const auto row = [](const char* name, State from, int fromOption, Acts path, Act event,
                            State to, int toOption, const char* sees) {
            QTest::newRow(name) << from << fromOption << path << event << to << toOption
                                << QString::fromLatin1(sees);
        };
        const State none = State::NoColour, empty = State::ColourEmpty, shown = State::Greeting,
                    ended = State::Ended;
        row("start: Rosso", none, 0, {}, Act::Rosso, empty, 1,
            "the option is on; both buttons become usable");
        row("start: Verde", none, 0, {}, Act::Verde, empty, 2,
            "the option is on; both buttons become usable");
        row("start: Blu", none, 0, {}, Act::Blu, empty, 3,
            "the option is on; both buttons become usable");
        row("start: Nero", none, 0, {}, Act::Nero, empty, 4,
            "the option is on; both buttons become usable");
        // A greyed button is clicked like any other; the row passes only if state and option stay
        // as they were.
        row("start: greyed Visualizza", none, 0, {}, Act::Visualizza, none, 0,
            "nothing: the button is greyed");
        row("start: greyed Cancella", none, 0, {}, Act::Cancella, none, 0,
            "nothing: the button is greyed");
        // Ended rows expect option 0 whatever was on before, because seen() reads no controls
        // after the end.
        row("start: Esci", none, 0, {}, Act::Esci, ended, 0, "the window closes");
        row("start: close box", none, 0, {}, Act::CloseBox, ended, 0, "the window closes");

        // The options exclude each other: option 1 goes off as option 2 comes on, and seen() would
        // give -1 if both stayed on.
        row("empty: another option", empty, 1, {Act::Rosso}, Act::Verde, empty, 2,
            "nothing in the banner; green for the next greeting");
        row("empty: Nero then Blu", empty, 4, {Act::Nero}, Act::Blu, empty, 3,
            "nothing in the banner; blue for the next greeting");
        row("empty: the option already on", empty, 1, {Act::Rosso}, Act::Rosso, empty, 1,
            "nothing changes");
        row("empty: Visualizza", empty, 1, {Act::Rosso}, Act::Visualizza, shown, 1,
            "BUON GIORNO in red, centred");
        row("empty: Visualizza in black", empty, 4, {Act::Nero}, Act::Visualizza, shown, 4,
            "BUON GIORNO in black, centred");
        row("empty: Cancella", empty, 2, {Act::Verde}, Act::Cancella, empty, 2, "nothing changes");
        row("empty: Esci", empty, 2, {Act::Verde}, Act::Esci, ended, 0, "the window closes");
        row("empty: close box", empty, 2, {Act::Verde}, Act::CloseBox, ended, 0,
            "the window closes");
        // Reaches the empty state by filling and clearing the banner, so it shows that Cancella
        // leaves option 3 on and the next greeting uses it.
        row("emptied: Visualizza again", empty, 3, {Act::Blu, Act::Visualizza, Act::Cancella},
            Act::Visualizza, shown, 3, "BUON GIORNO again, in the colour last chosen");

        // The common path of the rows below: Verde turns option 2 on and Visualizza shows the
        // greeting, which gives the state Greeting with option 2.
        const Acts green = {Act::Verde, Act::Visualizza};
        row("shown: Rosso", shown, 2, green, Act::Rosso, shown, 1,
            "the greeting turns red at once");
        row("shown: Blu", shown, 2, green, Act::Blu, shown, 3, "the greeting turns blue at once");
        row("shown: Nero", shown, 2, green, Act::Nero, shown, 4,
            "the greeting turns black at once");
        row("shown: the option already on", shown, 2, green, Act::Verde, shown, 2,
            "nothing changes");
        row("shown: Visualizza", shown, 2, green, Act::Visualizza, shown, 2, "nothing changes");
        // Only the text goes: the option is 2 before and after, so both buttons stay enabled.
        row("shown: Cancella", shown, 2, green, Act::Cancella, empty, 2,
            "the banner empties; the colour stays");
        row("shown: Esci", shown, 2, green, Act::Esci, ended, 0, "the window closes");
        row("shown: close box", shown, 2, green, Act::CloseBox, ended, 0, "the window closes");
    }
    void stateTable() {
        QFETCH(State, from);
        QFETCH(int, fromOption);
        QFETCH(Acts, path);
        QFETCH(Act, event);
        QFETCH(State, to);
        QFETCH(int, toOption);
        QFETCH(QString, userSees);

        performAll(path);
        // Checks the starting state before the event, so a path that leads elsewhere fails here
        // and is not blamed on the event.
        QCOMPARE(w->seen(), banner::expectedSeen(from, fromOption, defaultColour));
        w->perform(event);
        // Retries while running the event loop, which gives a closing window time to finish.
        QTRY_COMPARE(w->seen(), banner::expectedSeen(to, toOption, defaultColour));
        if (to == State::Ended) {
            QCOMPARE(program->exitCode(), 0);
            // The window may be destroyed, which makes the QPointer null, or just hidden; either
            // counts as closed.
            QVERIFY(!w->window || !w->window->isVisible());
        }
        if (to == State::Greeting) {
            // Centred: as much white left of the drawn text as right of it.
            const QRect ink = w->ink().box, inside = w->label->contentsRect();
            // Both rectangles use Qt's inclusive right edge, so the gaps compare directly. With
            // the inside from 1 to 343 and ink from 100 to 245, left is 99 and right is 98; the
            // difference of 1 passes. An odd number of spare pixels cannot be split evenly, hence
            // a tolerance.
            const int left = ink.left() - inside.left(), right = inside.right() - ink.right();
            QVERIFY2(std::abs(left - right) <= 2,
                     qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
        }
    }

    // The design writes colours as 0x00BBGGRR; the banner must draw them with red in the low byte.
    void bannerPixelsHaveTheChosenColour_data() {
        // The expected colours are written out here and not taken from bannerColourOf, so an error
        // there cannot hide one in the window. Rosso and Blu are the rows that would swap if the
        // bytes were read in the other order; Verde and Nero look the same both ways.
        QTest::addColumn<Act>("option");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("Rosso, 0x000000FF") << Act::Rosso << QColor(255, 0, 0);
        QTest::newRow("Verde, 0x0000FF00") << Act::Verde << QColor(0, 255, 0);
        QTest::newRow("Blu, 0x00FF0000") << Act::Blu << QColor(0, 0, 255);
        QTest::newRow("Nero, 0x00000000") << Act::Nero << QColor(0, 0, 0);
    }
    void bannerPixelsHaveTheChosenColour() {
        QFETCH(Act, option);
        QFETCH(QColor, drawn);
        // A pixel of the label's left edge, taken before any colour is chosen; the last comparison
        // shows that the text colour does not spread to the border.
        const QColor border =
            forms::testing::picture(w->label).pixelColor(0, w->label->height() / 2);
        w->perform(option);
        w->perform(Act::Visualizza);
        QCOMPARE(w->ink().colour, drawn);
        QCOMPARE(forms::testing::picture(w->label).pixelColor(0, w->label->height() / 2), border);
    }

    // Option1 has the focus but is not on: having the focus must not choose a colour by itself.
    void opensInTheStateLoadLeavesWithTheFocusOnRosso() {
        QCOMPARE(w->focused(), QStringLiteral("Option1"));
        QCOMPARE(w->seen(), banner::expectedSeen(State::NoColour, 0, defaultColour));
        QVERIFY(w->ink().box.isEmpty());
    }

    // The options are one stop of the keyboard order; greyed buttons are passed over.
    void tabPassesOverDisabledButtons_data() {
        QTest::addColumn<Acts>("path");
        QTest::addColumn<QStringList>("stops");
        // The first stop is the focus before any Tab and the last shows the wrap, so three stops
        // take two Tabs. Command1 and Command3 are greyed here, which leaves Command2 as the only
        // button.
        QTest::newRow("no colour chosen")
            << Acts{} << QStringList{"Option1", "Command2", "Option1"};
        // With Verde on, the group is entered at Option2 and not at Option1, and all three buttons
        // take part.
        QTest::newRow("Verde chosen")
            << Acts{Act::Verde}
            << QStringList{"Option2", "Command1", "Command2", "Command3", "Option2"};
    }
    void tabPassesOverDisabledButtons() {
        QFETCH(Acts, path);
        QFETCH(QStringList, stops);
        performAll(path);
        QStringList visited{w->focused()};
        for (qsizetype i = 1; i < stops.size(); ++i) {
            w->perform(Act::Tab);
            visited << w->focused();
        }
        QCOMPARE(visited, stops);
    }

    // Enter clicks only a focused button and Esc clicks none: there is no default or cancel button.
    void enterAndEscPressNothingThatLacksTheFocus_data() {
        QTest::addColumn<Acts>("path");
        QTest::addColumn<Act>("key");
        QTest::addColumn<State>("to");
        QTest::addColumn<int>("toOption");
        QTest::newRow("start, Rosso focused: Enter")
            << Acts{} << Act::Enter << State::NoColour << 0;
        QTest::newRow("start, Rosso focused: Esc") << Acts{} << Act::Esc << State::NoColour << 0;
        QTest::newRow("Blu focused: Enter")
            << Acts{Act::Blu} << Act::Enter << State::ColourEmpty << 3;
        // The click on Visualizza moves the focus to that button; the second Verde brings it back
        // to the option without changing the state.
        QTest::newRow("greeting, Verde focused: Enter")
            << Acts{Act::Verde, Act::Visualizza, Act::Verde} << Act::Enter << State::Greeting << 2;
        QTest::newRow("greeting, Verde focused: Esc")
            << Acts{Act::Verde, Act::Visualizza, Act::Verde} << Act::Esc << State::Greeting << 2;
        QTest::newRow("Visualizza focused: Esc")
            << Acts{Act::Rosso, Act::Visualizza} << Act::Esc << State::Greeting << 1;
        // Cancella is clicked on an already empty banner just to give it the focus.
        QTest::newRow("Cancella focused: Esc")
            << Acts{Act::Rosso, Act::Cancella} << Act::Esc << State::ColourEmpty << 1;
        QTest::newRow("Visualizza focused: Enter clicks it")
            << Acts{Act::Nero, Act::Tab} << Act::Enter << State::Greeting << 4;
        // The second Visualizza shows the greeting again and takes the focus; two Tabs then pass
        // Command2 and reach Command3, where Enter empties the banner and leaves option 4 on.
        QTest::newRow("Cancella focused: Enter clicks it")
            << Acts{Act::Nero, Act::Visualizza, Act::Cancella, Act::Visualizza, Act::Tab, Act::Tab}
            << Act::Enter << State::ColourEmpty << 4;
    }
    void enterAndEscPressNothingThatLacksTheFocus() {
        QFETCH(Acts, path);
        QFETCH(Act, key);
        QFETCH(State, to);
        QFETCH(int, toOption);
        performAll(path);
        w->perform(key);
        // In the rows where the key should do nothing, the expected state already holds before it,
        // so a retrying comparison would pass at once. Waiting first lets a late effect show.
        QTest::qWait(20);
        QCOMPARE(w->seen(), banner::expectedSeen(to, toOption, defaultColour));
    }

    // Goes through the whole program by keyboard: Space turns Option1 on, Tab and Space press
    // Command1 to show the greeting, and Tab and Space press Command2 to end it.
    void spaceClicksTheFocusedControl() {
        w->perform(Act::Space);
        QCOMPARE(w->seen(), banner::expectedSeen(State::ColourEmpty, 1, defaultColour));
        w->perform(Act::Tab);
        QCOMPARE(w->focused(), QStringLiteral("Command1"));
        w->perform(Act::Space);
        QCOMPARE(w->seen(), banner::expectedSeen(State::Greeting, 1, defaultColour));
        w->perform(Act::Tab);
        w->perform(Act::Space);
        // Waits for the end before reading the exit code, as closing may need further turns of the
        // event loop.
        QTRY_VERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
    }
};

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(StateTableTest)
#include "state_table_test.moc"
