// The inspector's own window: its texts in the user's language, and every part named and
// reachable from the keyboard.
#include "inspected.h"
#include "modal.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <vector>

namespace {

// What assistive technology reads for `w`: its accessible name or its own text.
QString nameOf(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// Runs `action`, handing each modal box that opens to the next of `answers`, from a timer of its
// own; how many were answered. An answer that opens another box from inside it posts that step.
std::size_t answeredInOrder(const std::function<void()>& action,
                            const std::vector<std::function<void(QWidget*)>>& answers) {
    std::size_t next = 0;
    QWidget* last = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last || next >= answers.size()) return;
        last = modal;
        answers[next++](modal);
    });
    poll.start();
    action();
    poll.stop();
    return next;
}

}  // namespace

class InspectorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void speaksItalianUnderAnItalianLocale() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QTranslator translator;
        QVERIFY(installInspectorTranslation(translator));
        {
            Inspected inspected("greetbanner", "Form1");
            InspectorWindow& inspector = inspected.inspector();
            QCOMPARE(inspector.findChild<QAbstractButton*>("clearTrace")->text(), "Ca&ncella");
            QCOMPARE(inspector.findChild<QTabWidget*>("pages")->tabText(1), "&Controlli");
            inspected.clearTrace();
            QVERIFY(inspected.run("click Option1"));
            QCOMPARE(inspected.trace().value(1),
                     "  il run time imposta Option1.Value per l'azione dell'utente: 0 (False) "
                     "→ -1 (True)");
            QCOMPARE(inspected.trace().value(2),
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
        QTest::keyClick(&inspector, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>("controlTree"));
        QTest::keyClick(&inspector, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(&inspector, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>("trace"));
    }

    // "Save as text" writes the trace as it is copied; where the writing fails (a full disk) it
    // says so instead of leaving a cut file for a saved trace.
    void savesTheTraceOrSaysItCannot() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript + "; click cmdVisualizza"));
        QTemporaryDir dir;
        const QString saved = dir.filePath("trace.txt");
        auto* save = inspected.inspector().findChild<QAbstractButton*>("saveTrace");
        // The file's name typed into the file dialog, and Enter, posted: a confirmation may open.
        const auto named = [](const QString& path) {
            return [path](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(name);
                name->setText(path);
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            };
        };
        QCOMPARE(answeredInOrder([&] { save->click(); }, {named(saved)}), 1u);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Under its header (the program, the date, a blank line), each line of the top level
        // after its time.
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith("Program: greetwin\nSaved: "));
        QCOMPARE(text.section("\n\n", 1), inspected.inspector().tracer().plainText(true));

        QString warning;
        const std::size_t answered = answeredInOrder(
            [&] { save->click(); },
            {named("/dev/full"),
             // It exists: replacing it is confirmed.
             [](QWidget* confirm) {
                 forms::testing::dialogButton(confirm, QDialogButtonBox::Yes)->click();
             },
             [&](QWidget* box) {
                 warning = box->property("text").toString();
                 QTest::keyClick(box, Qt::Key_Return);
             }});
        QCOMPARE(answered, 3u);
        QCOMPARE(warning, "Cannot write /dev/full.");
    }
};

QTEST_MAIN(InspectorWindowTest)
#include "inspector_window_test.moc"
