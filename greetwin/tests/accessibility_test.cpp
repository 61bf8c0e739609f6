// greetwin's two windows as a screen reader reads them, through Qt's accessibility interfaces:
// every control's role, name, states and label, the picture's description, and the windows.
#include "accessible_table.h"
#include "greetwin_test.h"

using namespace greetwin::testing;

class AccessibilityTest : public QObject {
    Q_OBJECT

    Started started;

  private slots:
    void init() { QVERIFY(started.start()); }
    void cleanup() { stopProgram(started.program); }

    void launcher_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window") << "" << "Window" << "SALUTI" << "enabled" << "";
        QTest::newRow("Image1") << "Image1" << "Graphic" << pictureDescription() << "enabled" << "";
        // clang-format on
    }
    void launcher() {
        QCOMPARE(controlNames(started.launcher), QStringList{"Image1"});
        compareAccessibleRow(started.launcher);
    }

    void greeting_data() {
        addAccessibleColumns();
        // clang-format off
        QTest::newRow("window")        << "" << "Window" << "SALUTI" << "enabled" << "";
        QTest::newRow("cmdVisualizza") << "cmdVisualizza" << "Button" << "Visualizza" << "enabled focusable" << "";
        QTest::newRow("Text2")         << "Text2" << "EditableText" << "Nome" << "enabled focusable editable" << "by Label1";
        QTest::newRow("Text1")         << "Text1" << "EditableText" << "" << "enabled focusable editable" << "";
        QTest::newRow("cmdCancella")   << "cmdCancella" << "Button" << "Cancella" << "enabled focusable" << "";
        QTest::newRow("cmdEsci")       << "cmdEsci" << "Button" << "Esci" << "enabled focusable" << "";
        QTest::newRow("Image1")        << "Image1" << "Graphic" << pictureDescription() << "enabled" << "";
        QTest::newRow("Label1")        << "Label1" << "StaticText" << "Nome:" << "enabled" << "for Text2";
        // clang-format on
    }
    void greeting() {
        QWidget* window = openGreeting(started.launcher);
        QVERIFY(window);
        QCOMPARE(controlNames(window), (QStringList{"Image1", "Label1", "Text1", "Text2",
                                                    "cmdCancella", "cmdEsci", "cmdVisualizza"}));
        compareAccessibleRow(window);
    }

    // The standard dialogs keep their own role and title beside the frames of the windows.
    void dialogsStayDialogs_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Colore") << "Colore";
        QTest::newRow("Carattere") << "Carattere";
    }
    void dialogsStayDialogs() {
        QFETCH(QString, entry);
        QWidget* window = openGreeting(started.launcher);
        QVERIFY(window);
        AccessibleRow dialog;
        QVERIFY(whileModal(
            [&] {
                chooseMenu(window, {"Scegli", entry});
            },
            [&](QWidget* modal) {
                dialog = accessibleRow(modal);
                QTest::keyClick(modal, Qt::Key_Escape);
            }));
        QCOMPARE(dialog.role, QStringLiteral("Dialog"));
        QVERIFY(!dialog.name.isEmpty());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
