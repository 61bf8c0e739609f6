// The inspector's own window: its texts in the user's language, and every part named and
// reachable from the keyboard.
#include "input.h"
#include "inspected.h"
#include "modal.h"
#include "translation.h"

#include <forms/qt/form_windows.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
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
    // The accessible name wins over a button's text. A widget that is no button and has no
    // accessible name gives an empty string, which the Tab test below takes as a failure.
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

// The captions a user reads in `window`, as compared: without access-key marks, ellipses and
// closing colons, case folded.
QSet<QString> captionsIn(const QWidget* window, bool withMenus) {
    QSet<QString> captions;
    auto add = [&](QString text) {
        text.remove(u'&').remove(u'…');
        text = text.trimmed();
        if (text.endsWith(u':')) text.chop(1);
        if (!text.isEmpty()) captions << text.toCaseFolded();
    };
    add(window->windowTitle());
    for (const auto* b : window->findChildren<QAbstractButton*>()) add(b->text());
    for (const auto* l : window->findChildren<QLabel*>()) add(l->text());
    for (const auto* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
    if (withMenus)
        for (const auto* a : window->findChildren<QAction*>()) add(a->text());
    return captions;
}

// The first word of each step of a handler the trace tells, a read, get, write, put or call of a
// control's member ("legge Text2.Text → …"): not the nested events, the run time's own steps
// and sentences, or the error message.
QSet<QString> verbsOf(const QStringList& trace) {
    QSet<QString> verbs;
    for (const QString& line : trace) {
        const QStringList words = line.trimmed().split(u' ');
        if (line.startsWith(u' ') && words.size() > 1 && words[1].contains(u'.') &&
            !words[0].endsWith(u':'))
            verbs << words[0];
    }
    return verbs;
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
            QCOMPARE(inspector.findChild<QAbstractButton*>("clearTrace")->text(), "Sv&uota");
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

    // In each language no caption of the inspector repeats one of a program's windows, and the
    // trace tells each read, get, write, put and call in one voice.
    void oneVoiceAndNoCaptionOfTheProgramsOwn_data() {
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QSet<QString>>("verbs");
        QTest::newRow("Italian") << true << QSet<QString>{"legge", "scrive", "chiama"};
        QTest::newRow("English") << false << QSet<QString>{"read", "write", "get", "put", "call"};
    }
    void oneVoiceAndNoCaptionOfTheProgramsOwn() {
        QFETCH(bool, italian);
        QFETCH(QSet<QString>, verbs);
        QTranslator translator;
        if (italian) {
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            QVERIFY(installInspectorTranslation(translator));
        }
        const std::pair<const char*, const char*> programs[] = {
            {"greetwin", "menu Visualizza Form/Form1"},
            {"greetstyle", ""},
            {"capitals", ""},
            {"greetbanner", ""}};
        for (const auto& [name, opening] : programs) {
            Inspected inspected(name, "Form1");
            QVERIFY(inspected.window() && inspected.run(QString::fromLatin1(opening)));
            QSet<QString> shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && forms::detail::isFormWindow(w)) shown |= captionsIn(w, true);
            const QSet<QString> both = captionsIn(&inspected.inspector(), false) & shown;
            QVERIFY2(both.isEmpty(), qPrintable(name + QStringLiteral(": ") +
                                                QStringList(both.begin(), both.end()).join(u',')));
        }
        QSet<QString> told;
        const std::pair<const char*, const char*> handlers[] = {
            {"greetwin",
             "menu Visualizza Form/Form1; window Form2; colour 102030; menu Scegli/Colore; "
             "click Text2; type Anna; click cmdVisualizza"},
            {"capitals", "click cboRegione; type PUGLIA; click Command1"}};
        for (const auto& [name, script] : handlers) {
            Inspected inspected(name, "Form1");
            QVERIFY(inspected.run(QString::fromLatin1(script)));
            told |= verbsOf(inspected.trace());
        }
        QCOMPARE(told, verbs);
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
        forms::testing::pressAccessKey(&inspector, 'c');
        forms::testing::pressAccessKey(&inspector, 'w');
        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>("controlTree"));
        forms::testing::pressAccessKey(&inspector, 't');
        forms::testing::pressAccessKey(&inspector, 'v');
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
