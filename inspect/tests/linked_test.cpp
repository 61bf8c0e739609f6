// Trace, windows and controls linked: a trace line selects and outlines its control, a control
// picked by clicking it in the program's window is selected without the click acting on it, and
// each control's caption stands beside its design name.
#include "forms_test.h"
#include "inspected.h"

#include <QAbstractButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Found by object name, so these tests rest on the tree being called controlTree. They read its
// column 0 as the design name and its column 2 as the caption.
QTreeWidget* controlTree(const Inspected& inspected) {
    return inspected.inspector().findChild<QTreeWidget*>("controlTree");
}

// The selected line of the Controls tree: "Form2/Text1", "Form1" for a form.
QString selectedControl(const Inspected& inspected) {
    // With nothing selected the result is an empty string, which matches no expected path.
    const QTreeWidgetItem* item = controlTree(inspected)->currentItem();
    if (!item) return {};
    QString path = item->text(0);
    // Climbs to the root but puts just the root's name in front, so containers in between are left
    // out: a control inside a frame reads "Form1/Option2". For a form's own line the loop body
    // never runs and the path is the form's name.
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        if (!p->parent()) path = p->text(0) + "/" + path;
    return path;
}

// Whether the inspector's outline is drawn around the control `name` of `window`. A missing
// outline or control gives false, not a crash.
bool outlined(QWidget* window, const char* name) {
    const auto* outline = window->findChild<QWidget*>(QStringLiteral("inspectorOutline"));
    const auto* target = window->findChild<QWidget*>(QString::fromLatin1(name));
    // The target's corner is mapped into the window's coordinates, since it may sit inside a
    // container. The outline must lie two pixels outside it on each side: a control at (10, 20)
    // sized 80 by 25 needs an outline at (8, 18) sized 84 by 29.
    return outline && target && outline->isVisible() &&
           outline->geometry() ==
               QRect(target->mapTo(window, QPoint(0, 0)), target->size()).adjusted(-2, -2, 2, 2);
}

}  // namespace

class LinkedTest : public QObject {
    Q_OBJECT

  private slots:
    void aTraceLineSelectsItsControl_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("selected");
        // Old and new colour are equal here: a write that changes nothing still has its line, and
        // that line still leads to the control.
        QTest::newRow("a write") << "write Text1.ForeColor: 0x00000000 → 0x00000000"
                                 << "Form2/Text1";
        QTest::newRow("a read") << R"(read Text2.Text → "Mario")"
                                << "Form2/Text2";
        // An event's line names a handler, not a member, and is expected to select the control
        // whose event it is, on the form before the colon.
        QTest::newRow("the event") << "Form2: cmdVisualizza_Click"
                                   << "Form2/cmdVisualizza";
    }
    void aTraceLineSelectsItsControl() {
        QFETCH(QString, line);
        QFETCH(QString, selected);
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript + "; click cmdVisualizza"));
        QVERIFY(inspected.chooseInTrace(line));
        QCOMPARE(selectedControl(inspected), selected);
        // section takes the part after the slash, "Text1" from "Form2/Text1", because the outline
        // is looked for by the control's bare name inside its form's window.
        QVERIFY(
            outlined(forms::testing::formWindow("Form2"), qPrintable(selected.section('/', 1))));
    }

    // A pick in each program: the control clicked is selected, and the click does nothing else
    // (Esci does not end the program, an option does not turn on).
    void aControlPickedInTheWindow_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::newRow("greetwin") << "greetwin" << greetingScript << "Form2"
                                  << "cmdEsci";
        QTest::newRow("greetstyle") << "greetstyle"
                                    << ""
                                    << "Form1"
                                    << "Option2";
        QTest::newRow("capitals") << "capitals"
                                  << ""
                                  << "Form1"
                                  << "Command2";
        QTest::newRow("greetbanner") << "greetbanner"
                                     << ""
                                     << "Form1"
                                     << "Label1";
    }
    void aControlPickedInTheWindow() {
        QFETCH(QString, program);
        QFETCH(QString, setup);
        QFETCH(QString, form);
        QFETCH(QString, control);
        Inspected inspected(qPrintable(program), "Form1");
        QVERIFY(inspected.run(setup));
        // Cleared after the setup script, whose own events would otherwise fail the empty trace
        // expected after the pick.
        inspected.clearTrace();
        // Turns picking on. The click on the program's window that follows must be the next one,
        // as a pick lasts for a single click.
        QTest::mouseClick(inspected.inspector().findChild<QAbstractButton*>("pickControl"),
                          Qt::LeftButton);
        auto* target = forms::testing::formWindow(qPrintable(form))->findChild<QWidget*>(control);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        QCOMPARE(selectedControl(inspected), form + "/" + control);
        QVERIFY(!inspected.program().ended());
        // An empty trace shows that no handler ran and that no value was set by the click, which
        // the selection alone would not tell.
        QCOMPARE(inspected.trace(), QStringList());
        // Picked once: the next click acts as ever.
        QVERIFY(!inspected.inspector().findChild<QAbstractButton*>("pickControl")->isChecked());
    }

    void eachControlHasItsCaptionBeside() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QStringList rows;
        // The iterator visits a parent before its children, so the expected list is in tree order
        // and a reordered tree fails. Lines without a caption, such as those of the text boxes,
        // are skipped. In "Label1: Nome:" the last colon belongs to the caption.
        for (QTreeWidgetItemIterator it(controlTree(inspected)); *it; ++it)
            if (!(*it)->text(2).isEmpty()) rows << (*it)->text(0) + ": " + (*it)->text(2);
        QCOMPARE(rows, QStringList({"Form1: SALUTI", "mnuForm: Visualizza Form", "mnuForm1: Form1",
                                    "mnuEsci: Esci", "Form2: SALUTI", "cmdVisualizza: Visualizza",
                                    "cmdCancella: Cancella", "cmdEsci: Esci",
                                    "Label1: Nome:", "mnuScelta: Scegli", "mnuColore: Colore",
                                    "mnuCarattere: Carattere"}));
    }
};

QTEST_MAIN(LinkedTest)
#include "linked_test.moc"
