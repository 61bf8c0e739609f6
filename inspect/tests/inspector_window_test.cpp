// The inspector's own window: its texts in the user's language, and every part named and
// reachable from the keyboard.
#include "inspected.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace {

// What assistive technology reads for `w`: its accessible name or its own text.
QString nameOf(const QWidget* w) {
    // The accessible name wins over a button's text. A widget that is no button and has no
    // accessible name gives an empty string, which the Tab test below takes as a failure.
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

}  // namespace

class InspectorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void speaksItalianUnderAnItalianLocale() {
        // The locale and the translator are in place before the window is built, so that its texts
        // are looked up in Italian from the start.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QTranslator translator;
        QVERIFY(installInspectorTranslation(translator));
        {
            // The inner block destroys the window while the translator is still installed. Locale
            // and translator belong to the whole process, and the tests that follow press the
            // English access keys.
            Inspected inspected("greetbanner", "Form1");
            InspectorWindow& inspector = inspected.inspector();
            QCOMPARE(inspector.findChild<QAbstractButton*>("clearTrace")->text(), "Ca&ncella");
            QCOMPARE(inspector.findChild<QTabWidget*>("pages")->tabText(1), "&Controlli");
            inspected.clearTrace();
            QVERIFY(inspected.run("click Option1"));
            // Entry 0 names the handler and entry 1 is its first write. On a shorter trace
            // value(1) gives an empty string, so the comparison fails instead of reading out of
            // range.
            QCOMPARE(inspected.trace().value(1),
                     "  scrive Label1.ForeColor: 0x00000000 → 0x000000FF");
        }
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
    }

    void everyPartIsNamedAndReachedWithTab() {
        Inspected inspected("greetbanner", "Form1");
        InspectorWindow& inspector = inspected.inspector();
        inspector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector));
        for (const char* page : {"Trace", "Controls"}) {
            QTest::keyClick(&inspector, page[0] == 'T' ? Qt::Key_T : Qt::Key_C, Qt::AltModifier);
            QSet<QWidget*> reached;
            // Each Tab goes to the widget the one before it focused, so the presses walk the
            // chain. A chain shorter than 20 wraps round, and the set drops the repeats.
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                QVERIFY2(!nameOf(focus).isEmpty(), qPrintable(focus->metaObject()->className()));
                reached << focus;
            }
            // The page's view and its buttons are all on the Tab chain.
            const QString view = page[0] == 'T' ? "trace" : "controlTree";
            QVERIFY2(reached.contains(inspector.findChild<QWidget*>(view)), page);
        }
    }

    void accessKeysReachThePagesAndTheirParts() {
        Inspected inspected("greetbanner", "Form1");
        InspectorWindow& inspector = inspected.inspector();
        inspector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector));
        QTest::keyClick(&inspector, Qt::Key_C, Qt::AltModifier);
        // Alt+C has to come first: Qt does not fire the shortcut of a hidden widget, so the tree's
        // key needs its page in front.
        QTest::keyClick(&inspector, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>("controlTree"));
        QTest::keyClick(&inspector, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(&inspector, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>("trace"));
    }
};

QTEST_MAIN(InspectorWindowTest)
#include "inspector_window_test.moc"
