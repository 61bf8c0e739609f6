// Who last wrote each current value on the Controls page: the handler and the line that wrote
// it (a handler of the control's own form without the form's name), the inspector, the user, or
// the design, through real input on the programs' windows.
#include "inspected.h"

#include <QTableWidget>
#include <QTest>

namespace {

// The "Last written by" cell of `member` on the current values table.
QString lastWriter(const Inspected& inspected, const QString& member) {
    const auto* table = inspected.inspector().findChild<QTableWidget*>("currentValues");
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == member) return table->item(r, 2)->text();
    return QStringLiteral("no row %1").arg(member);
}

}  // namespace

class LastWriterTest : public QObject {
    Q_OBJECT

  private slots:
    void eachValueSaysWhoWroteIt_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("edit");  // "Member=value" written from the Controls page
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("writer");

        QTest::newRow("untouched") << "greetstyle"
                                   << ""
                                   << "Form1"
                                   << "Text2"
                                   << ""
                                   << "BackColor"
                                   << "design";
        QTest::newRow("Form_Load disabled it") << "greetstyle"
                                               << ""
                                               << "Form1"
                                               << "Command1"
                                               << ""
                                               << "Enabled"
                                               << "Form_Load, line 34";
        QTest::newRow("an option's handler enabled it") << "greetstyle"
                                                        << "click Option1"
                                                        << "Form1"
                                                        << "Command1"
                                                        << ""
                                                        << "Enabled"
                                                        << "Option1_Click, line 41";
        QTest::newRow("the inspector") << "greetstyle"
                                       << ""
                                       << "Form1"
                                       << "Command1"
                                       << "Enabled=-1"
                                       << "Enabled"
                                       << "the inspector";
        QTest::newRow("typed") << "greetstyle"
                               << "click Text2; type Mario"
                               << "Form1"
                               << "Text2"
                               << ""
                               << "Text"
                               << "the user";
        QTest::newRow("typed over a handler's write")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2; click cmdVisualizza; "
               "click Text1; type !"
            << "Form2"
            << "Text1"
            << ""
            << "Text"
            << "the user";
        // Written as the font's Bold, read as FontBold: one member.
        QTest::newRow("the font's member")
            << "greetwin"
            << "menu Visualizza Form/Form1; window Form2; click cmdVisualizza"
            << "Form2"
            << "Text1"
            << ""
            << "FontBold"
            << "cmdVisualizza_Click, line 35";
    }
    void eachValueSaysWhoWroteIt() {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, edit);
        QFETCH(QString, member);
        QFETCH(QString, writer);
        Inspected inspected(qPrintable(program), "Form1");
        QVERIFY(inspected.run(script));
        QVERIFY(inspected.select(form, control));
        if (!edit.isEmpty()) QVERIFY(inspected.edit(edit.section('=', 0, 0), edit.section('=', 1)));
        QCOMPARE(lastWriter(inspected, member), writer);
    }

    // The inspector's write of a check box's Value raises its Click: the writes of the handler
    // it runs name the handler and their line.
    void aHandlerRaisedByTheInspectorNamesItsLine() {
        Inspected inspected("greetstyle", "Form1");
        QVERIFY(inspected.select("Form1", "Check3"));
        QVERIFY(inspected.edit("Value", "1"));
        QCOMPARE(lastWriter(inspected, "Value"), "the inspector");
        QVERIFY(inspected.select("Form1", "Text1"));
        QCOMPARE(lastWriter(inspected, "FontBold"), "Check3_Click, line 72");
    }
};

QTEST_MAIN(LastWriterTest)
#include "last_writer_test.moc"
