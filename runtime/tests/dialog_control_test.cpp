// The dialog control: created by class name at load, its saved state and members by dispatch
// identifier, Qt's own colour and font dialogs driven as a user would, in English and Italian.
#include <forms/forms.h>

#include "forms_test.h"
#include "scripted_dialogs.h"
#include "start/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace forms::testing;
namespace dlg = forms::common_dialog;

namespace {

// A window with one dialog control, of the class and saved state the test gives it.
struct DialogDesign {
    // The forms are constructed without arguments from a test, so the test passes its class name
    // and saved state through these statics. They must be set before DialogForm is constructed,
    // since its member initialiser reads them then; cleanup puts the defaults back.
    static inline forms::String className = u"CommonDialog";
    static inline forms::String savedState = u"FontSize=8";
};

class DialogForm : public forms::Form {
  public:
    // The bold 12 point font differs on purpose from the dialog control's own values, so a control
    // that took over its form's font would fail the check of the defaults.
    DialogForm()
        : Form({.name = "DialogForm",
                .caption = u"dialog",
                .clientWidth = 3000,
                .clientHeight = 2000,
                .font = {.face = u"Sans Serif", .size = 12, .bold = true}}) {}

    forms::ObjectControl CommonDialog1{*this,
                                       {.name = "CommonDialog1",
                                        .className = DialogDesign::className,
                                        .savedState = DialogDesign::savedState}};
};

// A start window whose button shows DialogForm, as greetwin's launcher shows its greeting window.
class OpenerForm : public forms::Form {
  public:
    OpenerForm()
        : Form({.name = "OpenerForm",
                .caption = u"opener",
                .clientWidth = 3000,
                .clientHeight = 2000}) {
        // The instance is asked for inside the handler, so DialogForm is not needed until the
        // click. A failure to create its control thus happens in a program that is already running
        // with a window open.
        Command1.Click = [] { forms::instance<DialogForm>().Show(); };
    }
    forms::CommandButton Command1{
        *this, {.name = "Command1", .caption = u"Open", .width = 1500, .height = 500}};
};

// Gives the number of the run-time error the action raises, or 0 when it raises none, so a missing
// error fails the comparison with the expected number. Exceptions of other types pass through to
// the caller.
int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const forms::Error& e) {
        return e.number();
    }
    return 0;
}

QFont styledFont(bool bold, bool italic, qreal size) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

class DialogControlTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;

    // Starts a program with DialogForm as its start window and returns that form, for tests that
    // use the control directly. The program is held in the member so that cleanup can stop it even
    // when a test returns early.
    DialogForm& open() {
        startProgram<DialogForm>(program, {.title = u"dialogs"}, "DialogForm");
        return forms::instance<DialogForm>();
    }

  private slots:
    // Qt Test runs this after each data row, failed ones included. It undoes the state that
    // outlives a program: the design statics, the translators that the Italian rows install and
    // the default locale. Without it an Italian row would change the button texts of the rows
    // after it.
    void cleanup() {
        DialogDesign::className = u"CommonDialog";
        DialogDesign::savedState = u"FontSize=8";
        stopProgram(program);
        // The search returns a list of its own, so deleting translators while walking it is fine.
        // Each one is taken out of the application before it is deleted.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }

    // The expected messages are the window title and the text, joined by a bar. The rows fail at
    // different stages: the first two find no class, the third finds the class but not the
    // property in its saved state, and the fourth cannot convert the value to a number.
    void aClassThatCannotBeCreatedStopsTheWindowAndTheProgram_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("savedState");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown class")
            << "NoSuchDialog"
            << ""
            << "dialogs|Run-time error '429':\n\nCannot create object: NoSuchDialog";
        // Only the case of the letters differs from the valid name, so a lookup that ignored case
        // would succeed here.
        QTest::newRow("class names are exact")
            << "commondialog"
            << ""
            << "dialogs|Run-time error '429':\n\nCannot create object: commondialog";
        QTest::newRow("unknown saved value")
            << "CommonDialog"
            << "FontSiz=8"
            << "dialogs|Run-time error '380':\n\nInvalid property value: saved state \"FontSiz\"";
        QTest::newRow("saved value of the wrong type")
            << "CommonDialog"
            << "FontSize=big"
            << "dialogs|Run-time error '13':\n\nType mismatch";
    }
    void aClassThatCannotBeCreatedStopsTheWindowAndTheProgram() {
        QFETCH(QString, className);
        QFETCH(QString, savedState);
        QFETCH(QString, message);
        // The design is set before the start, although only the click builds the form that reads
        // it.
        DialogDesign::className = className.toStdU16String();
        DialogDesign::savedState = savedState.toStdU16String();
        QWidget* opener = startProgram<OpenerForm>(program, {.title = u"dialogs"}, "OpenerForm");
        QVERIFY(opener);
        auto* button = control<QAbstractButton>(opener, "Command1");
        // The click does not return until the error message has been answered, so the message is
        // caught by the helper that wraps the click.
        const QString shown = errorMessageOf([&] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(shown, message);
        // The error is fatal to the whole program, not just to the window that failed: it ends
        // with code 1, and the opener, which had worked, is closed too.
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 1);
        QVERIFY(visibleForms().isEmpty());
    }

    void startsWithTheSavedStateAndItsOwnDefaults() {
        DialogForm& form = open();
        // The size comes from the saved state "FontSize=8". The members below are absent from it,
        // so they show the control's own defaults.
        QCOMPARE(form.CommonDialog1.get(dlg::FontSize), forms::Variant(8.0f));
        QCOMPARE(form.CommonDialog1.get(dlg::Flags), forms::Variant(0));
        QCOMPARE(form.CommonDialog1.get(dlg::Color), forms::Variant(0));
        QCOMPARE(form.CommonDialog1.get(dlg::FontBold), forms::Variant(forms::False));
        QCOMPARE(form.CommonDialog1.get(dlg::FontItalic), forms::Variant(forms::False));
        QCOMPARE(form.CommonDialog1.get(dlg::FontUnderline), forms::Variant(forms::False));
    }

    void membersByIdentifierAndTheirErrors() {
        DialogForm& form = open();
        // Values are converted to the member's type on writing: the text "255" becomes the number
        // 255, which is pure red.
        form.CommonDialog1.put(dlg::Color, forms::Variant(u"255"));
        QCOMPARE(form.CommonDialog1.get(dlg::Color).toInt32(), 0x000000FF);
        // A truth value is normalised as well: 1 is written, but True, which is -1, is read back.
        form.CommonDialog1.put(dlg::FontBold, forms::Variant(1));
        QCOMPARE(form.CommonDialog1.get(dlg::FontBold), forms::Variant(forms::True));
        // An unknown identifier and a known one used in the wrong way give the same error:
        // ShowColor is a method and cannot be read, Flags is a property and cannot be called.
        QCOMPARE(errorOf([&] { form.CommonDialog1.get(99); }), forms::errors::MemberNotFound);
        QCOMPARE(errorOf([&] { form.CommonDialog1.get(dlg::ShowColor); }),
                 forms::errors::MemberNotFound);
        QCOMPARE(errorOf([&] { form.CommonDialog1.call(dlg::Flags); }),
                 forms::errors::MemberNotFound);
        QCOMPARE(errorOf([&] { form.CommonDialog1.call(dlg::ShowColor, {forms::Variant(1)}); }),
                 forms::errors::WrongArgumentCount);
        // Text that is no number is a type mismatch, while 1e10 is a number but exceeds the 32-bit
        // limit of 2147483647, so it is an overflow.
        QCOMPARE(errorOf([&] { form.CommonDialog1.put(dlg::Flags, forms::Variant(u"one")); }),
                 forms::errors::TypeMismatch);
        QCOMPARE(errorOf([&] { form.CommonDialog1.put(dlg::Flags, forms::Variant(1e10)); }),
                 forms::errors::Overflow);
    }

    void colourDialogOpensOnItsColourWithFlagOne_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QColor>("opensOn");
        // The test stores 0x00C08040, whose low byte is red: red 0x40, green 0x80, blue 0xC0, the
        // same colour in Qt's order of arguments.
        QTest::newRow("flag 1: the current colour") << 1 << QColor(0x40, 0x80, 0xC0);
        QTest::newRow("no flag: black") << 0 << QColor(Qt::black);
    }
    void colourDialogOpensOnItsColourWithFlagOne() {
        QFETCH(int, flags);
        QFETCH(QColor, opensOn);
        DialogForm& form = open();
        // From here on the script answers in place of the real dialogs and records what each was
        // opened with. While its list of answers is empty, a dialog counts as cancelled.
        ScriptedDialogs script;
        form.CommonDialog1.put(dlg::Flags, flags);
        form.CommonDialog1.put(dlg::Color, 0x00C08040);
        form.CommonDialog1.call(dlg::ShowColor);
        QCOMPARE(script.coloursShown, QList<QColor>{opensOn});
        QCOMPARE(form.CommonDialog1.get(dlg::Color).toInt32(), 0x00C08040);  // Cancel kept it
        // With an answer queued the second call counts as OK, and the stored colour must follow:
        // Qt's red becomes 0x000000FF.
        script.colours = {QColor(Qt::red)};
        form.CommonDialog1.call(dlg::ShowColor);
        QCOMPARE(form.CommonDialog1.get(dlg::Color).toInt32(), 0x000000FF);
    }

    void fontDialogUnderlineOnlyWithEffects_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("effects");
        QTest::newRow("flag 1: no effects") << 1 << false;
        // 0x101 is flag 1 together with 0x100, the bit that allows the effects.
        QTest::newRow("effects flag") << 0x101 << true;
    }
    void fontDialogUnderlineOnlyWithEffects() {
        QFETCH(int, flags);
        QFETCH(bool, effects);
        DialogForm& form = open();
        ScriptedDialogs script;
        form.CommonDialog1.put(dlg::Flags, flags);
        // The control goes in italic and the chosen font comes back bold and upright, so the
        // checks below show that styles are both switched on and switched off by the answer.
        form.CommonDialog1.put(dlg::FontItalic, forms::True);
        QFont chosen = styledFont(true, false, 20);
        // The answer is underlined in both rows. Only with the effects bit may that reach
        // FontUnderline; without it the underline is dropped.
        chosen.setUnderline(true);
        script.fonts = {chosen};
        form.CommonDialog1.call(dlg::ShowFont);
        QCOMPARE(script.effectsShown, QList<bool>{effects});
        // The dialog must open on the control's state before the answer: the saved 8 points and
        // the italic just written.
        QCOMPARE(script.fontsShown.last().pointSizeF(), 8.0);
        QVERIFY(script.fontsShown.last().italic());
        QCOMPARE(form.CommonDialog1.get(dlg::FontBold), forms::Variant(forms::True));
        QCOMPARE(form.CommonDialog1.get(dlg::FontItalic), forms::Variant(forms::False));
        QCOMPARE(form.CommonDialog1.get(dlg::FontSize), forms::Variant(20.0f));
        QCOMPARE(form.CommonDialog1.get(dlg::FontUnderline),
                 forms::Variant(forms::truthOf(effects)));
        form.CommonDialog1.call(dlg::ShowFont);  // Cancel: the script has no more answers
        QCOMPARE(form.CommonDialog1.get(dlg::FontSize), forms::Variant(20.0f));
    }

    void realColourDialogOkAndCancel_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("color");
        // The typed #0080ff is red 0x00, green 0x80, blue 0xFF, and stored with red in the low
        // byte that is 0x00FF8000. Cancel must leave the red set before the call.
        QTest::newRow("OK") << true << 0x00FF8000;
        QTest::newRow("Cancel") << false << 0x000000FF;
    }
    void realColourDialogOkAndCancel() {
        QFETCH(bool, ok);
        QFETCH(int, color);
        DialogForm& form = open();
        form.CommonDialog1.put(dlg::Flags, 1);
        form.CommonDialog1.put(dlg::Color, 0x000000FF);
        QColor opensOn;
        // The call blocks in the dialog's own event loop, so the user's part has to run from the
        // second function while the dialog is open. A failed check in there leaves only that
        // function, which is why results are also compared after the dialog has closed.
        const bool opened = whileModal(
            [&] { form.CommonDialog1.call(dlg::ShowColor); },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QColorDialog*>(modal);
                QVERIFY(dialog);
                QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
                QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
                opensOn = dialog->currentColor();
                QLineEdit* html = nullptr;
                // The field has no name to look it up by, so it is recognised by its content, the
                // only one beginning with a hash sign.
                for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
                    if (e->text().startsWith(QLatin1Char('#'))) html = e;
                QVERIFY(html);
                html->selectAll();
                typeText(html, QStringLiteral("#0080ff"));
                // Leaving the field with Tab finishes the edit before a button is pressed, as it
                // would for a user.
                QTest::keyClick(html, Qt::Key_Tab);
                QVERIFY(answerDialog(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
            });
        QVERIFY(opened);
        QCOMPARE(opensOn, QColor(Qt::red));
        QCOMPARE(form.CommonDialog1.get(dlg::Color).toInt32(), color);
    }

    void realFontDialogKeepsEachStyleInEachLanguage_data() {
        QTest::addColumn<bool>("italian");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (bool italian : {false, true})
            for (int style = 0; style < 4; ++style) {
                // The two low bits of the counter give the four styles: 0 regular, 1 bold, 2
                // italic, 3 both. With two languages that makes eight rows.
                const bool bold = style & 1, italic = style & 2;
                QTest::addRow("%s %s%s", italian ? "Italian" : "English", bold ? "bold" : "regular",
                              italic ? " italic" : "")
                    << italian << bold << italic;
            }
    }
    void realFontDialogKeepsEachStyleInEachLanguage() {
        QFETCH(bool, italian);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        if (italian) {
            // The locale is set before the translations are loaded and before the program starts,
            // so the dialog is built with Italian texts.
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            forms::detail::loadTranslations();
        }
        DialogForm& form = open();
        form.CommonDialog1.put(dlg::Flags, 1);
        form.CommonDialog1.put(dlg::FontBold, forms::truthOf(bold));
        form.CommonDialog1.put(dlg::FontItalic, forms::truthOf(italic));
        form.CommonDialog1.put(dlg::FontSize, 14);
        QString cancelText;
        // This starts as true so that the check below also fails if the function for the dialog
        // never gets as far as looking at the boxes.
        bool effectsShown = true;
        const bool opened =
            whileModal([&] { form.CommonDialog1.call(dlg::ShowFont); },
                       [&](QWidget* modal) {
                           auto* dialog = qobject_cast<QFontDialog*>(modal);
                           QVERIFY(dialog);
                           QVERIFY(dialog->testOption(QFontDialog::DontUseNativeDialog));
                           QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
                           effectsShown = false;
                           for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                               effectsShown |= box->isVisible();
                           // The text is read before the answer, while the dialog and its buttons
                           // still exist.
                           cancelText = dialogButton(dialog, QDialogButtonBox::Cancel)->text();
                           QVERIFY(answerDialog(dialog, QDialogButtonBox::Ok));
                       });
        QVERIFY(opened);
        QVERIFY(!effectsShown);
        QCOMPARE(cancelText, italian ? QStringLiteral("Annulla") : QStringLiteral("Cancel"));
        // Nothing was changed in the dialog, so OK must return exactly the style and size that
        // went in. A style lost on the way into the dialog or back out of it shows up here, in
        // either language.
        QCOMPARE(form.CommonDialog1.get(dlg::FontBold), forms::Variant(forms::truthOf(bold)));
        QCOMPARE(form.CommonDialog1.get(dlg::FontItalic), forms::Variant(forms::truthOf(italic)));
        QCOMPARE(form.CommonDialog1.get(dlg::FontSize), forms::Variant(14.0f));
    }

    // The preview shows the face at a height of at least one line of it, and neither the
    // underline nor the strikeout box takes a click, a Tab or an access key. Run at scale 1 and 2.
    void realFontDialogShowsItsPreviewAndNoEffects() {
        DialogForm& form = open();
        form.CommonDialog1.put(dlg::Flags, 1);
        const bool opened = whileModal(
            [&] { form.CommonDialog1.call(dlg::ShowFont); },
            [&](QWidget* modal) {
                QLineEdit* preview = nullptr;
                // The preview is recognised by its sample text, since the dialog has several line
                // edits.
                for (QLineEdit* e : modal->findChildren<QLineEdit*>())
                    if (e->text() == QLatin1String("AaBbYyZz")) preview = e;
                QVERIFY(preview);
                QVERIFY(preview->isVisible());
                QVERIFY(preview->height() >= QFontMetrics(preview->font()).height());
                QCOMPARE(textColour(preview), QColor(Qt::black));  // its sample text is drawn
                const QList<QCheckBox*> effects = modal->findChildren<QCheckBox*>();
                QVERIFY(!effects.isEmpty());
                // A hidden box could still react, so each one is tried by both routes: a click on
                // the spot where it lies, translated into the dialog's coordinates, and Alt with
                // its access key.
                for (QCheckBox* box : effects) {
                    QVERIFY(!box->isVisible());
                    QTest::mouseClick(modal, Qt::LeftButton, {},
                                      box->mapTo(modal, box->rect().center()));
                    const qsizetype key = box->text().indexOf(QLatin1Char('&'));
                    // The letter after the ampersand is the key, so a text without one would leave
                    // the keyboard route untested.
                    QVERIFY(key >= 0);
                    QTest::keyClick(modal, box->text().at(key + 1).toLatin1(), Qt::AltModifier);
                }
                for (int i = 0; i < 20; ++i) {
                    // The focus is asked for anew on each turn, because the Tab before has moved
                    // it. Focus on a check box at any step fails the test.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QVERIFY(!qobject_cast<QCheckBox*>(QApplication::focusWidget()));
                }
                // The dialog's own font is read before the answer, so an effect that was switched
                // on by a click or key shows here, even if the control would later discard it.
                const QFont chosen = qobject_cast<QFontDialog*>(modal)->currentFont();
                QVERIFY(!chosen.underline());
                QVERIFY(!chosen.strikeOut());
                QVERIFY(answerDialog(modal, QDialogButtonBox::Ok));
            });
        QVERIFY(opened);
        QCOMPARE(form.CommonDialog1.get(dlg::FontUnderline), forms::Variant(forms::False));
    }

    void realFontDialogTakesATypedSize() {
        DialogForm& form = open();
        form.CommonDialog1.put(dlg::Flags, 1);
        const bool opened = whileModal([&] { form.CommonDialog1.call(dlg::ShowFont); },
                                       [&](QWidget* modal) {
                                           QLineEdit* size = nullptr;
                                           // The size field is the one showing "8", which relies
                                           // on the default saved state "FontSize=8".
                                           for (QLineEdit* e : modal->findChildren<QLineEdit*>())
                                               if (e->text() == QLatin1String("8")) size = e;
                                           QVERIFY(size);
                                           // The selection makes the typed digits replace the 8;
                                           // otherwise they would be added to it and give a
                                           // different size.
                                           size->selectAll();
                                           typeText(size, QStringLiteral("20"));
                                           QVERIFY(answerDialog(modal, QDialogButtonBox::Ok));
                                       });
        QVERIFY(opened);
        QCOMPARE(form.CommonDialog1.get(dlg::FontSize), forms::Variant(20.0f));
    }
};

QTEST_MAIN(DialogControlTest)
#include "dialog_control_test.moc"
