// What the controls' members do with the values the handlers give them: exact texts, sorted
// items, per-control fonts, the multi-line box's text, colours as designed.
#include "sampler_fixture.h"

#include <forms/introspection.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

Q_DECLARE_METATYPE(forms::ValueType)
Q_DECLARE_METATYPE(forms::Role)

// Counts the font changes of one widget.
class FontChanges : public QObject {
  public:
    explicit FontChanges(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) ++count;
        return false;
    }
};

class ValuesTest : public SamplerFixture {
    Q_OBJECT

    QStringList items(QComboBox* c) {
        QStringList all;
        for (int i = 0; i < c->count(); ++i) all << c->itemText(i);
        return all;
    }

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void textsAreEqualOnlyUnitForUnit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("logged");
        QTest::newRow("same") << "PUGLIA"
                              << "uguale;";
        QTest::newRow("lower case") << "puglia"
                                    << "diverso;";
        QTest::newRow("mixed case") << "Puglia"
                                    << "diverso;";
        QTest::newRow("leading blank") << " PUGLIA"
                                       << "diverso;";
        QTest::newRow("trailing blank") << "PUGLIA "
                                        << "diverso;";
        QTest::newRow("accented") << QString::fromUtf8("PUGLIÀ") << "diverso;";
        QTest::newRow("prefix") << "PUGL"
                                << "diverso;";
        QTest::newRow("empty") << ""
                               << "diverso;";
    }
    void textsAreEqualOnlyUnitForUnit() {
        QFETCH(QString, typed);
        QFETCH(QString, logged);
        forms::testing::typeText(get<QLineEdit>("Text1"), typed);
        act("click cmdAzione");
        QCOMPARE(log(), logged);
    }

    void sortedItemsFollowOneAlphabeticalOrder() {
        // Added as pera, Mela, banana, Zucca, mela: case is ignored, ties keep the order added.
        QCOMPARE(items(get<QComboBox>("Combo1")),
                 (QStringList{"banana", "Mela", "mela", "pera", "Zucca"}));
        auto* list = get<QListWidget>("List1");
        auto* text = get<QLineEdit>("Text1");
        for (const char* item : {"TARANTO", "BARI", "lecce", "FOGGIA", "BRINDISI"}) {
            text->setText(QString::fromLatin1(item));
            act("click cmdAzione");
        }
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        QCOMPARE(rows, (QStringList{"BARI", "BRINDISI", "FOGGIA", "lecce", "TARANTO"}));
    }

    void everyControlHoldsItsOwnFontCopy() {
        auto* text1 = get<QLineEdit>("Text1");
        QVERIFY(text1->font().bold());
        QCOMPARE(text1->font().pointSizeF(), 12.0);
        act("click cmdAzione");  // Text1.FontBold = False
        QVERIFY(!text1->font().bold());
        for (const char* other : {"Text2", "Check1", "Option1", "cmdAzione", "Log", "Frame1"})
            QVERIFY2(get<QWidget>(other)->font().bold(), other);
    }

    // Each write reads back at once, while the box's widget changes its font once for the run
    // of writes of one handler: one font engine loaded and one layout of its text. A multi-line
    // box lays its text out in that font unshaped, also after a text written first.
    void aHandlersFontWritesReachEachBoxAsOneChange_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("logged");
        QTest::newRow("one line") << "cmdStile"
                                  << "Text1"
                                  << "normale;20;normale 20;";
        QTest::newRow("multi-line") << "cmdStile"
                                    << "Text2"
                                    << "normale;20;normale 20;";
        QTest::newRow("multi-line, text then bold and size") << "cmdBenvenuto"
                                                             << "Text2"
                                                             << "normale 20;Benvenuto!;";
    }
    void aHandlersFontWritesReachEachBoxAsOneChange() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, logged);
        auto* widget = get<QWidget>(box.toLatin1().constData());
        FontChanges changes(widget);
        act("click " + button);
        QCOMPARE(log(), logged);
        QCOMPARE(changes.count, 1);
        QVERIFY(!widget->font().bold());
        QCOMPARE(widget->font().pointSizeF(), 20.0);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            const QFont laidOut = edit->document()->defaultFont();
            QVERIFY(!laidOut.bold());
            QCOMPARE(laidOut.pointSizeF(), 20.0);
            QVERIFY(laidOut.styleStrategy() & QFont::PreferNoShaping);
        }
    }

    // The handler reads back what it wrote, also after its font writes, whatever the user typed
    // before.
    void aTextWrittenBeforeFontWritesReadsBack_data() {
        QTest::addColumn<QString>("typedBefore");
        QTest::newRow("empty box") << "";
        QTest::newRow("typed text replaced") << "mondo";
    }
    void aTextWrittenBeforeFontWritesReadsBack() {
        QFETCH(QString, typedBefore);
        auto* box = get<QPlainTextEdit>("Text2");
        forms::testing::typeText(box, typedBefore);
        act("click cmdBenvenuto");
        QCOMPARE(log(), "normale 20;Benvenuto!;");
        QCOMPARE(box->document()->toRawText(), "Benvenuto!");
        QCOMPARE(box->font().pointSizeF(), 20.0);
    }

    void multiLineTextKeepsWhatTheUserTypedAndWhatWasWritten_data() {
        QTest::addColumn<QString>("typedBefore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty box") << ""
                                   << "Ada" << 1 << "Ciao Ada";
        QTest::newRow("typed text stays after") << "mondo"
                                                << "Ada" << 1 << "Ciao Adamondo";
        QTest::newRow("newest first") << ""
                                      << "Ada" << 3 << "Ciao AdaCiao AdaCiao Ada";
        QTest::newRow("empty name") << "x"
                                    << "" << 2 << "Ciao Ciao x";
        QTest::newRow("no-break space kept")
            << QString::fromUtf8("a\u00a0b") << "Ada" << 1 << QString::fromUtf8("Ciao Adaa\u00a0b");
        QTest::newRow("non-ASCII") << QString::fromUtf8("città") << QString::fromUtf8("Zoë 東😀")
                                   << 1 << QString::fromUtf8("Ciao Zoë 東😀città");
    }
    void multiLineTextKeepsWhatTheUserTypedAndWhatWasWritten() {
        QFETCH(QString, typedBefore);
        QFETCH(QString, name);
        QFETCH(int, presses);
        QFETCH(QString, shown);
        auto* box = get<QPlainTextEdit>("Text2");
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        forms::testing::typeText(box, typedBefore);
        forms::testing::typeText(get<QLineEdit>("Text1"), name);
        for (int i = 0; i < presses; ++i) act("click cmdSaluta");
        QCOMPARE(box->document()->toRawText(), shown);
        QVERIFY(!box->document()->isUndoAvailable());
        // Typing after a write is read by the next one.
        box->moveCursor(QTextCursor::End);
        forms::testing::typeText(box, "!");
        act("click cmdSaluta");
        QCOMPARE(box->document()->toRawText(), "Ciao " + name + shown + "!");
    }

    // What the handler reads is what the user typed, unit for unit: no-break spaces and line
    // breaks typed with Shift+Enter included.
    void multiLineTextReadsBackExactlyWhatWasTyped() {
        auto* box = get<QPlainTextEdit>("Text2");
        forms::testing::typeText(box, QString::fromUtf8("a\u00a0b"));
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        forms::testing::typeText(box, "c");
        QTest::keyClick(box, Qt::Key_Return);
        forms::testing::typeText(box, "d");
        QVERIFY(forms::testing::chooseMenu(window, {"File", "Apri"}));
        QTRY_COMPARE(log(), QString::fromUtf8("Apri;a\u00a0b\nc\nd"));
    }

    void colourAndEnabledWritesShowAtOnce() {
        auto* text = get<QLineEdit>("Text1");
        text->setText("testo");
        act("click cmdColora");
        QCOMPARE(log(), QStringLiteral("BUON GIORNO"));
        QCOMPARE(get<QLabel>("Log")->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(0, 255, 0));
        QCOMPARE(forms::testing::textColour(get<QLabel>("Log")), QColor(0, 255, 0));
        QCOMPARE(text->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
        // Disabled: greyed, no typing, no focus, no clicks.
        QVERIFY(!text->isEnabled());
        QVERIFY(text->palette().color(QPalette::Disabled, QPalette::Text) != QColor(255, 0, 0));
        forms::testing::typeText(text, "x");
        QCOMPARE(text->text(), QStringLiteral("testo"));
        auto* action = get<QPushButton>("cmdAzione");
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(log(), QStringLiteral("BUON GIORNO"));
        act("click cmdSpento");
        QCOMPARE(log(), QStringLiteral("BUON GIORNOcmdSpento;"));
    }

    void designColoursAreShown() {
        QCOMPARE(
            get<QRadioButton>("Option1")->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(255, 0, 0));
        QCOMPARE(get<QGroupBox>("Frame1")->palette().color(QPalette::Window), QColor(Qt::white));
        // A graphical button is painted in its back colour, and visibly otherwise when disabled.
        const QImage face = forms::testing::picture(get<QPushButton>("cmdAzione"));
        QCOMPARE(face.pixelColor(face.width() / 2, 4), QColor(0xFF, 0xFF, 0xC0));
        // Check boxes and option buttons fill their box, beside the caption too, in their own.
        for (const char* name : {"Option2", "Check1"}) {
            const QImage box = forms::testing::picture(get<QWidget>(name));
            QCOMPARE(box.pixelColor(box.width() - 2, 2), QColor(Qt::white));
        }
    }

    // What tools find members by: the type of each member's values, and its role: the caption,
    // or the part of the font a font member is, under either of its names.
    void membersTellTheirTypeAndRole_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("member");
        QTest::addColumn<forms::ValueType>("type");
        QTest::addColumn<forms::Role>("role");
        using T = forms::ValueType;
        using R = forms::Role;
        QTest::newRow("a text") << "Text1"
                                << "Text" << T::Text << R::None;
        QTest::newRow("a caption") << "Label2"
                                   << "Caption" << T::Text << R::Caption;
        QTest::newRow("a button's caption") << "cmdFine"
                                            << "Caption" << T::Text << R::Caption;
        QTest::newRow("a check box's value") << "Check1"
                                             << "Value" << T::Integer << R::None;
        QTest::newRow("an option's value") << "Option1"
                                           << "Value" << T::TruthValue << R::None;
        QTest::newRow("enabled") << "cmdFine"
                                 << "Enabled" << T::TruthValue << R::None;
        QTest::newRow("a back colour") << "Frame1"
                                       << "BackColor" << T::ColorValue << R::None;
        QTest::newRow("a button's back colour") << "cmdAzione"
                                                << "BackColor" << T::ColorValue << R::None;
        QTest::newRow("a fore colour") << "Label2"
                                       << "ForeColor" << T::ColorValue << R::None;
        QTest::newRow("bold") << "Label2"
                              << "FontBold" << T::TruthValue << R::FontBold;
        QTest::newRow("italic") << "Check1"
                                << "FontItalic" << T::TruthValue << R::FontItalic;
        QTest::newRow("underline") << "Combo1"
                                   << "FontUnderline" << T::TruthValue << R::FontUnderline;
        QTest::newRow("size") << "Text1"
                              << "FontSize" << T::Points << R::FontSize;
        QTest::newRow("the font's bold") << "Text1"
                                         << "Font.Bold" << T::TruthValue << R::FontBold;
        QTest::newRow("the font's underline")
            << "Text2"
            << "Font.Underline" << T::TruthValue << R::FontUnderline;
    }
    void membersTellTheirTypeAndRole() {
        QFETCH(QString, control);
        QFETCH(QString, member);
        QFETCH(forms::ValueType, type);
        QFETCH(forms::Role, role);
        const forms::Control* owner = nullptr;
        for (const forms::Control* c :
             forms::introspection::controlsOf(forms::instance<sampler::Sampler>()))
            if (control == QLatin1String(c->name())) owner = c;
        QVERIFY(owner);
        const forms::PropertyBase* p = owner->property(member.toStdString());
        QVERIFY(p);
        QCOMPARE(p->type(), type);
        QCOMPARE(p->role(), role);
    }
};

QTEST_MAIN(ValuesTest)
#include "values_test.moc"
