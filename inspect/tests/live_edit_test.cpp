// Live edits from the Controls page: a write through the run time's own property write, with
// the events a handler's write raises, traced as the inspector's; and "back to design".
#include "forms_test.h"
#include "inspected.h"
#include "pixels.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {

// How many of the widget's drawn pixels are `colour`.
int pixelsOf(QWidget* widget, const QColor& colour) {
    // Counts exact matches, each comparison adding 0 or 1, so pixels blended at the edges of
    // letters are not counted.
    const QImage picture = forms::testing::picture(widget);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour;
    return count;
}

}  // namespace

// Drives the Controls page as a user does (select, edit, press a button) and checks three things
// against each other: the program's real widgets, the trace, and the table of current values. Most
// tests clear the trace just before the step under test, so that the expected lines are those of
// that step alone.
class LiveEditTest : public QObject {
    Q_OBJECT

  private slots:
    // One row for each kind of control, with flags for the members it lacks, so that a single test
    // body serves them all.
    void visibleBackColourEnabledAndFontOfEachKind_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("coloured");  // has a back colour and can be disabled
        QTest::addColumn<bool>("lettered");  // shows a text in its own font
        QTest::newRow("CommandButton") << "greetstyle"
                                       << "Command2" << true << true;
        QTest::newRow("TextBox") << "greetstyle"
                                 << "Text2" << true << true;
        QTest::newRow("Label") << "greetstyle"
                               << "Label1" << true << true;
        QTest::newRow("Frame") << "greetstyle"
                               << "Frame1" << true << true;
        QTest::newRow("CheckBox") << "greetstyle"
                                  << "Check3" << true << true;
        QTest::newRow("OptionButton") << "greetstyle"
                                      << "Option2" << true << true;
        // With both flags off, Visible is the one member written, and the one that "back to
        // design" is expected to restore.
        QTest::newRow("Image") << "greetstyle"
                               << "Image1" << false << false;
        QTest::newRow("ComboBox") << "capitals"
                                  << "cboRegione" << true << true;
        QTest::newRow("ListBox") << "capitals"
                                 << "lstProvincie" << true << true;
    }
    void visibleBackColourEnabledAndFontOfEachKind() {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(bool, coloured);
        QFETCH(bool, lettered);
        Inspected inspected(program.toLatin1().constData(), "Form1");
        auto* widget = inspected.window()->findChild<QWidget*>(control);
        QVERIFY(widget);
        QVERIFY(inspected.select("Form1", control));
        // Each edit is one event of the inspector with the one write in it.
        // `value` as typed; the trace shows a truth value with its name beside it.
        const auto traced = [&](const QString& property, const QString& value) {
            // The trace adds the name to a truth value: "-1" typed is looked for as "-1 (True)"
            // and "0" as "0 (False)". A colour such as 0x00FF00FF is looked for as typed.
            const QString shown = value == "-1" ? "-1 (True)" : value == "0" ? "0 (False)" : value;
            inspected.clearTrace();
            if (!inspected.edit(property, value)) return false;
            const QStringList trace = inspected.trace();
            // Exactly two lines: a handler run by the write would add more and fail here. The old
            // value, between the colon and the arrow, is left unchecked because it differs from
            // control to control.
            return trace.size() == 2 &&
                   trace[0] == "The inspector writes " + control + "." + property &&
                   trace[1].startsWith("  write " + control + "." + property + ": ") &&
                   trace[1].endsWith("→ " + shown);
        };
        // Red and blue are equal, so 0x00BBGGRR and the usual RRGGBB order give the same number,
        // FF00FF, for this colour.
        const QColor magenta(0xFF, 0x00, 0xFF);
        // The members edited, in the order "back to design" is expected to write them. The last
        // comparison is order-sensitive, so an edit moved or added below must keep to that order.
        QStringList restored;
        if (coloured) {
            // None of it before the edit, so the pixels counted afterwards come from the write.
            QCOMPARE(pixelsOf(widget, magenta), 0);
            QVERIFY(traced("BackColor", "0x00FF00FF"));
            // The back colour fills most of the control.
            QVERIFY2(pixelsOf(widget, magenta) * 3 > widget->width() * widget->height(),
                     qPrintable(QString::number(pixelsOf(widget, magenta))));
            // Comes after the fill is counted, so the colour is measured on the control while it
            // is enabled and shown.
            QVERIFY(traced("Enabled", "0"));
            QVERIFY(!widget->isEnabled());
            restored << "BackColor"
                     << "Enabled";
        }
        // Checked first, or a control that was hidden all along would pass the check after the
        // write.
        QVERIFY(widget->isVisible());
        QVERIFY(traced("Visible", "0"));
        QVERIFY(!widget->isVisible());
        restored << "Visible";
        // The font the text is drawn in, as the font system resolved it for the widget.
        const auto bold = [&] { return QFontInfo(widget->font()).bold(); };
        // Taken before the write, as both the value to write and the state to expect after the
        // restore depend on it.
        const bool designedBold = bold();
        if (lettered) {
            // Writes the opposite of the design: "0" for a bold control, "-1" for a regular one.
            // Writing the designed value would leave nothing for "back to design" to restore, and
            // FontBold would be missing from its events.
            QVERIFY(traced("FontBold", designedBold ? "0" : "-1"));
            QCOMPARE(bold(), !designedBold);
            restored << "FontBold";
        }

        // From here the trace holds the writes of "back to design" alone.
        inspected.clearTrace();
        forms::testing::pressAccessKey(&inspected.inspector(), 'b');
        // Waits, because the button's click comes some time after its access key. The checks below
        // do not wait: they expect the one click to have restored all the members.
        QTRY_VERIFY(widget->isVisible());
        QVERIFY(widget->isEnabled());
        QCOMPARE(pixelsOf(widget, magenta), 0);
        QCOMPARE(bold(), designedBold);
        // Keeps the event lines and drops the indented writes under them.
        QStringList events = inspected.trace().filter(QRegularExpression("^The inspector"));
        // The greedy pattern cuts up to the last dot, so "The inspector writes Command2.BackColor"
        // becomes "BackColor", to compare with the names gathered above.
        QCOMPARE(events.replaceInStrings(QRegularExpression(".*\\."), ""), restored);
    }

    void checkBoxValueRunsItsClick() {
        Inspected inspected("greetstyle", "Form1");
        QVERIFY(inspected.select("Form1", "Check2"));
        inspected.clearTrace();
        QVERIFY(inspected.edit("Value", "1"));
        QWidget* window = inspected.window();
        QVERIFY(window->findChild<QCheckBox*>("Check2")->isChecked());
        // The handler ran: the greeting box's text is italic.
        QVERIFY(window->findChild<QWidget*>("Text1")->font().italic());
        // The indentation carries the nesting: the handler stands under the write that raised it,
        // and its own reads and writes one level deeper. Check2.Value is read twice because the
        // handler's two reads are both told.
        QCOMPARE(inspected.trace(), (QStringList{
                                        "The inspector writes Check2.Value",
                                        "  write Check2.Value: 0 → 1",
                                        "    Form1: Check2_Click",
                                        "      read Check2.Value → 1",
                                        "      write Text1.FontItalic: 0 (False) → -1 (True)",
                                        "      read Check2.Value → 1",
                                    }));
        // A check box's Value is a number, 1 when checked, and is shown without the name of a
        // truth value.
        QVERIFY(inspected.rows("currentValues").contains("Value: 1"));
    }

    // A write turning an option on raises no Click, and the trace says why; one that leaves it
    // as it was, or turns it off, raises none where none is looked for.
    void optionTurnedOnByAWriteSaysWhyItsClickDoesNotRun_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("trace");
        const QString written = QStringLiteral("The inspector writes Option1.Value");
        // Load leaves the option off, so this write turns it on: the one case of the three that
        // expects the note about the Click.
        QTest::newRow("off, True")
            << ""
            << "True"
            << QStringList{written, "  write Option1.Value: 0 (False) → -1 (True)",
                           "    (no Option1_Click: a write to Value turns an "
                           "option on without it, only the user's input raises it)"};
        // The setup's click has already turned the option on. The write is traced although old and
        // new value are equal, but no note is due as nothing was turned on.
        QTest::newRow("on, -1") << "click Option1"
                                << "-1"
                                << QStringList{written,
                                               "  write Option1.Value: -1 (True) → -1 (True)"};
        QTest::newRow("on, False")
            << "click Option1"
            << "False" << QStringList{written, "  write Option1.Value: -1 (True) → 0 (False)"};
    }
    void optionTurnedOnByAWriteSaysWhyItsClickDoesNotRun() {
        QFETCH(QString, setup);
        QFETCH(QString, typed);
        QFETCH(QStringList, trace);
        Inspected inspected("greetstyle", "Form1");
        QVERIFY(inspected.run(setup));
        // The setup's click runs Option1_Click, which enables the greeting box; without it the box
        // stays disabled by Form_Load. A non-empty setup therefore stands for an enabled box.
        const bool enabled = !setup.isEmpty();
        QVERIFY(inspected.select("Form1", "Option1"));
        // Drops the lines of the setup's click, which include the very Click that must not appear
        // below.
        inspected.clearTrace();
        QVERIFY(inspected.edit("Value", typed));
        // "True" and "-1" both mean on, so "False" is the one typed value that expects the option
        // off.
        QCOMPARE(inspected.window()->findChild<QRadioButton*>("Option1")->isChecked(),
                 typed != "False");
        // No handler ran: the greeting box is as enabled as before.
        QCOMPARE(inspected.window()->findChild<QWidget*>("Text1")->isEnabled(), enabled);
        QCOMPARE(inspected.trace(), trace);
    }

    void writeWithoutEventsChangesOnlyTheControl() {
        // What if "&Visualizza" starts disabled?
        Inspected inspected("greetwin", "Form1");
        // Form2 is opened from Form1's menu and then made the script's current window, which is
        // where the button is looked for below.
        QVERIFY(inspected.run("menu Visualizza Form/Form1; window Form2"));
        QVERIFY(inspected.select("Form2", "cmdVisualizza"));
        inspected.clearTrace();
        QVERIFY(inspected.edit("Enabled", "0"));
        QVERIFY(!inspected.window()->findChild<QAbstractButton*>("cmdVisualizza")->isEnabled());
        QCOMPARE(inspected.trace(),
                 (QStringList{"The inspector writes cmdVisualizza.Enabled",
                              "  write cmdVisualizza.Enabled: -1 (True) → 0 (False)"}));
    }

    // "Back to design" must undo what the program's own Load did, not just edits made in the
    // inspector: no edit is made here before the button is used.
    void backToDesignRestoresTheDesignValues() {
        Inspected inspected("greetstyle", "Form1");
        // Load disabled the greeting box and made it regular; the design has it enabled and in
        // the form's bold font.
        QVERIFY(inspected.select("Form1", "Text1"));
        inspected.clearTrace();
        forms::testing::pressAccessKey(&inspected.inspector(), 'b');
        auto* box = inspected.window()->findChild<QWidget*>("Text1");
        // The access key clicks the button once Qt's click animation is over.
        QTRY_VERIFY(box->isEnabled());
        QVERIFY(box->font().bold());
        // Two members differ from the design, and two are written: values already as designed give
        // no event.
        QCOMPARE(inspected.trace(), (QStringList{"The inspector writes Text1.Enabled",
                                                 "  write Text1.Enabled: 0 (False) → -1 (True)",
                                                 "The inspector writes Text1.FontBold",
                                                 "  write Text1.FontBold: 0 (False) → -1 (True)"}));
        QVERIFY(inspected.rows("currentValues").contains("Enabled: -1 (True)"));
    }

    void colourChosenInTheColourDialog() {
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.select("Form1", "Label1"));
        auto* values = inspected.inspector().findChild<QTableWidget*>("currentValues");
        // value(0) gives null when no cell matches, which the next check turns into a failed test.
        // The item found supplies the row.
        const QTableWidgetItem* name = values->findItems("BackColor", Qt::MatchExactly).value(0);
        QVERIFY(name);
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {},
                          values->visualItemRect(values->item(name->row(), 1)).center());
        // The button follows the row selected in the table: enabled on a colour's row, disabled
        // again on the first row, as checked at the end.
        auto* choose = inspected.inspector().findChild<QPushButton*>("pickColour");
        QVERIFY(choose->isEnabled());
        inspected.clearTrace();
        // The click does not return while the dialog is open, so the second function, run on the
        // dialog meanwhile, has to close it or the test would hang.
        QVERIFY(forms::testing::whileModal(
            [&] { QTest::mouseClick(choose, Qt::LeftButton); },
            [&](QWidget* dialog) {
                // The dialog's HTML field: the one line edit that is not a spin box's.
                for (auto* edit : dialog->findChildren<QLineEdit*>()) {
                    // A spin box keeps a line edit of its own as a child. Typing the colour into
                    // one of those would alter a single component.
                    if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
                    // Selects the old text first, so that the typed colour replaces it.
                    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(edit, "#ff00ff");
                }
                QTest::keyClick(dialog, Qt::Key_Return);
            }));
        // Choosing in the dialog gives the same event and write as typing the value would. The
        // label starts white, 0x00FFFFFF.
        QCOMPARE(inspected.trace(),
                 (QStringList{"The inspector writes Label1.BackColor",
                              "  write Label1.BackColor: 0x00FFFFFF → 0x00FF00FF"}));
        auto* label = inspected.window()->findChild<QWidget*>("Label1");
        // More than a third of the label's area must be in the chosen colour, which leaves room
        // for its text and edges.
        QVERIFY(pixelsOf(label, QColor(0xFF, 0x00, 0xFF)) * 3 > label->width() * label->height());
        // A row that is no colour offers no colour dialog.
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {},
                          values->visualItemRect(values->item(0, 1)).center());
        QVERIFY(!choose->isEnabled());
    }

    // A menu entry's caption, enabled and visible, changed from the inspector, as the menu bar
    // shows them to the mouse; "back to design" gives the entry back.
    void menuEntryCaptionEnabledAndVisible() {
        // The entry is checked through scripts that look a menu up by the captions shown, so a
        // hidden or renamed entry makes the script fail.
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.select("Form1", "mnuForm1"));
        // An entry has no font to choose.
        QVERIFY(!inspected.inspector().findChild<QPushButton*>("pickFont")->isEnabled());
        QVERIFY(inspected.edit("Visible", "0"));
        // The script must fail, as the hidden entry cannot be found. The count of one visible form
        // then confirms that Form2 was not opened.
        QVERIFY(!inspected.run("window Form1; menu Visualizza Form/Form1"));
        QVERIFY(forms::testing::visibleForms().size() == 1);
        // "Back to design" works on the selected control, so the entry is selected before the key
        // is pressed.
        QVERIFY(inspected.select("Form1", "mnuForm1"));
        forms::testing::pressAccessKey(&inspected.inspector(), 'b');
        QTRY_VERIFY(inspected.rows("currentValues").contains("Visible: -1 (True)"));
        // The same script that failed while the entry was hidden now succeeds, and its Click opens
        // the second form.
        QVERIFY(inspected.run("window Form1; menu Visualizza Form/Form1"));
        QTRY_COMPARE(forms::testing::visibleForms().size(), 2);

        QVERIFY(inspected.select("Form1", "mnuEsci"));
        inspected.clearTrace();
        QVERIFY(inspected.edit("Enabled", "0"));
        QVERIFY(inspected.edit("Caption", "Fine"));
        QCOMPARE(inspected.trace(), (QStringList{"The inspector writes mnuEsci.Enabled",
                                                 "  write mnuEsci.Enabled: -1 (True) → 0 (False)",
                                                 "The inspector writes mnuEsci.Caption",
                                                 "  write mnuEsci.Caption: \"Esci\" → \"Fine\""}));
        // The old caption is gone from the menu bar. The entry is still selected in the inspector
        // as mnuEsci, its design name, which a new caption does not change.
        QVERIFY(!inspected.run("window Form1; menu Esci"));
        // The disabled entry runs no Click: the program goes on.
        QVERIFY(inspected.run("window Form1; menu Fine"));
        // Something that must not happen cannot be waited for, so events run for a tenth of a
        // second, giving a wrongly raised Click time to end the program.
        QTest::qWait(100);
        QVERIFY(!inspected.program().ended());

        inspected.clearTrace();
        QVERIFY(inspected.select("Form1", "mnuEsci"));
        forms::testing::pressAccessKey(&inspected.inspector(), 'b');
        // Caption is restored before Enabled although it was edited after it: the restore keeps an
        // order of its own, not that of the edits.
        QTRY_COMPARE(inspected.trace(),
                     (QStringList{"The inspector writes mnuEsci.Caption",
                                  "  write mnuEsci.Caption: \"Fine\" → \"Esci\"",
                                  "The inspector writes mnuEsci.Enabled",
                                  "  write mnuEsci.Enabled: 0 (False) → -1 (True)"}));
        // The entry answers to its designed caption again and its Click runs, ending the program,
        // which shows that both members are back.
        QVERIFY(inspected.run("window Form1; menu Esci"));
        QTRY_VERIFY(inspected.program().ended());
    }

    // The font button opens Qt's font dialog on the control's font; OK writes each font member
    // the chosen font changes, each as an event of the inspector, and Cancel writes nothing.
    void fontChosenInTheFontDialog_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("trace");
        // Bold and size are changed in the dialog, the family is not, so there is no write for the
        // family.
        QTest::newRow("OK") << true
                            << QStringList{"The inspector writes cboRegione.FontBold",
                                           "  write cboRegione.FontBold: 0 (False) → -1 (True)",
                                           "The inspector writes cboRegione.FontSize",
                                           "  write cboRegione.FontSize: 12 → 20"};
        QTest::newRow("Cancel") << false << QStringList{};
    }
    void fontChosenInTheFontDialog() {
        QFETCH(bool, ok);
        QFETCH(QStringList, trace);
        Inspected inspected("capitals", "Form1");
        QVERIFY(inspected.select("Form1", "cboRegione"));
        inspected.clearTrace();
        QFont opened;
        // Set by the dialog's function and waited for by the action, which must not return before
        // the dialog has come and gone.
        bool answered = false;
        QVERIFY(forms::testing::whileModal(
            [&] {
                // The access key clicks the button once Qt's click animation is over.
                forms::testing::pressAccessKey(&inspected.inspector(), 'f');
                // The key returns before the button is clicked. Waiting here runs the event loop
                // in which the click happens and the dialog opens; without it the action would end
                // with no dialog yet on screen.
                QVERIFY(QTest::qWaitFor([&] { return answered; }));
            },
            [&](QWidget* modal) {
                // Set before any check, since a failed QVERIFY leaves this function at once and
                // the wait above would then last until its timeout.
                answered = true;
                auto* dialog = qobject_cast<QFontDialog*>(modal);
                QVERIFY(dialog);
                opened = dialog->currentFont();
                // The dialog's lists are told apart by content: the one with an entry reading
                // exactly "Bold" holds the styles, and a list without it is passed over.
                for (QListView* list : dialog->findChildren<QListView*>()) {
                    const QModelIndexList bold = list->model()->match(
                        list->model()->index(0, 0), Qt::DisplayRole, "Bold", 1, Qt::MatchExactly);
                    if (bold.isEmpty()) continue;
                    // Brings the entry into view first, as the click goes to its place in the
                    // viewport and would miss an entry scrolled out of sight.
                    list->scrollTo(bold.front());
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualRect(bold.front()).center());
                }
                // The size field is recognised by its text, 12 being the size the dialog opened
                // with. A different designed size for cboRegione needs a change here too.
                for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
                    if (e->text() == QLatin1String("12")) {
                        e->selectAll();
                        forms::testing::typeText(e, QStringLiteral("20"));
                    }
                // Style and size are changed in both rows before the answer, so the Cancel row
                // shows that choices made in the dialog are dropped.
                QVERIFY(forms::testing::answerDialog(
                    dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
            }));
        // It opened on the box's font, in the face its text is drawn in.
        auto* box = inspected.window()->findChild<QWidget*>("cboRegione");
        // QFontInfo gives the family really used, which may differ from the one the font asks for.
        // The dialog is compared with that.
        QCOMPARE(opened.family(), QFontInfo(box->font()).family());
        QCOMPARE(opened.pointSizeF(), 12.0);
        QVERIFY(!opened.bold());
        QCOMPARE(inspected.trace(), trace);
        // `ok` doubles as the expected boldness: the box was regular, and OK alone makes it bold.
        QCOMPARE(box->font().bold(), ok);
        QCOMPARE(box->font().pointSizeF(), ok ? 20.0 : 12.0);
    }

    // Values a learner may try that no control can take: each is refused with the reason, the
    // control unchanged, or raises the run time's own error, which ends the program as a
    // handler's would; the inspector stays up either way. A long caption is pasted.
    void absurdValuesAreRefusedOrRaiseTheRunTimesError_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("answer");  // the box shown: the reason or the error message
        // The whole text of the box raised by the run time. An answer beginning with "Run-time
        // error" also tells the test body to expect the program's end.
        const QString invalid = QStringLiteral("Run-time error '380':\n\nInvalid property value");
        // Zero is a number, so it passes the inspector's own check and reaches the run time, which
        // refuses it. The same goes for the negative, huge, nan and inf sizes below.
        QTest::newRow("FontSize 0") << "FontSize"
                                    << "0" << invalid;
        QTest::newRow("FontSize -5") << "FontSize"
                                     << "-5" << invalid;
        QTest::newRow("FontSize 1e9") << "FontSize"
                                      << "1e9" << invalid;
        QTest::newRow("FontSize nan") << "FontSize"
                                      << "nan" << invalid;
        QTest::newRow("FontSize inf") << "FontSize"
                                      << "inf" << invalid;
        // The largest float is about 3.4e38, so 1e39 does not fit and is refused before any write,
        // while 1e9 above fits and goes on to the run time.
        QTest::newRow("FontSize beyond a float")
            << "FontSize"
            << "1e39"
            << "“1e39” is not a value of FontSize. It takes a number.";
        QTest::newRow("FontSize not a number")
            << "FontSize"
            << "grande"
            << "“grande” is not a value of FontSize. It takes a number.";
        // One more than 0x00FFFFFF, the highest colour of 24 bits, and so the smallest value that
        // is too large.
        QTest::newRow("BackColor beyond 24 bits")
            << "BackColor"
            << "0x01000000"
            << "“0x01000000” is not a value of BackColor. It takes a colour as 0x00BBGGRR "
               "(0x000000FF is red).";
        QTest::newRow("BackColor all bits") << "BackColor"
                                            << "0xFFFFFFFF"
                                            << "“0xFFFFFFFF” is not a value of BackColor. It takes "
                                               "a colour as 0x00BBGGRR (0x000000FF is red).";
        // -1 is accepted as a truth value, for Visible for instance, but not as a colour: what a
        // text may be depends on the member.
        QTest::newRow("BackColor negative") << "BackColor"
                                            << "-1"
                                            << "“-1” is not a value of BackColor. It takes a "
                                               "colour as 0x00BBGGRR (0x000000FF is red).";
        QTest::newRow("Visible, neither true nor false")
            << "Visible"
            << "si"
            << "“si” is not a value of Visible. It takes True or -1, False or 0.";
        // Ten characters repeated 100,000 times make the million. The empty answer means that no
        // box may open.
        QTest::newRow("Caption of a million characters")
            << "Caption" << QStringLiteral("Ciao Mario").repeated(100'000) << QString();
    }
    void absurdValuesAreRefusedOrRaiseTheRunTimesError() {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, answer);
        Inspected inspected("greetbanner", "Form1");
        auto* label = inspected.window()->findChild<QWidget*>("Label1");
        QVERIFY(inspected.select("Form1", "Label1"));
        // Kept so that a refused value can be shown to have left the whole table unchanged, not
        // just the member tried.
        const QStringList before = inspected.rows("currentValues");
        inspected.clearTrace();
        QString shown;
        // True if a box opened. The caption's row expects false, so the result is compared below
        // instead of being required here.
        const bool boxShown = forms::testing::whileModal(
            [&] { QVERIFY(inspected.edit(property, value, value.size() > 1000)); },
            [&](QWidget* box) {
                // Read as a property, so one function serves both the inspector's warning and the
                // run time's error box. It is read before Return closes the box.
                shown = box->property("text").toString();
                QTest::keyClick(box, Qt::Key_Return);
            });
        QCOMPARE(shown, answer);
        QCOMPARE(boxShown, !answer.isEmpty());
        QVERIFY(inspected.inspector().isVisible());
        // Three outcomes, told apart by the expected answer: none when the value is taken, the run
        // time's error, which ends the program, or the inspector's refusal, which leaves it
        // running.
        if (answer.isEmpty()) {
            // Taken: the label shows it, and the program goes on.
            QVERIFY(!inspected.program().ended());
            // Length first: a caption cut short fails on two plain numbers.
            QCOMPARE(label->property("text").toString().size(), value.size());
            QCOMPARE(label->property("text").toString(), value);
            QCOMPARE(inspected.trace().first(), "The inspector writes Label1.Caption");
        } else if (answer.startsWith("Run-time error")) {
            // The error ends the program with exit code 1, while the inspector's window, checked
            // above, stays open.
            QVERIFY(inspected.program().ended());
            QCOMPARE(inspected.program().exitCode(), 1);
        } else {
            QVERIFY(!inspected.program().ended());
            // A refusal comes before any write, so there is not even an event in the trace.
            QVERIFY(inspected.trace().isEmpty());
            QCOMPARE(inspected.rows("currentValues"), before);
        }
    }

    // A colour's name is no value for a colour member, which takes a number. The box is answered,
    // nothing is traced, and ForeColor keeps its black.
    void textThatIsNoValueWritesNothing() {
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.select("Form1", "Label1"));
        inspected.clearTrace();
        bool warned = false;
        QVERIFY(forms::testing::whileModal([&] { QVERIFY(inspected.edit("ForeColor", "red")); },
                                           [&](QWidget* box) {
                                               warned = true;
                                               QTest::keyClick(box, Qt::Key_Return);
                                           }));
        QVERIFY(warned);
        QVERIFY(inspected.trace().isEmpty());
        QVERIFY(inspected.rows("currentValues").contains("ForeColor: 0x00000000"));
    }
};

QTEST_MAIN(LiveEditTest)
#include "live_edit_test.moc"
