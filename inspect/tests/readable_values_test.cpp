// Values as a learner reads and types them: a truth value typed by its name, in either language
// and any case, or as it is shown; a colour with a swatch of it in the trace and the values.
#include "inspected.h"

#include <QTableWidget>
#include <QTest>
#include <QTreeView>

class ReadableValuesTest : public QObject {
    Q_OBJECT

  private slots:
    void truthValuesTypedByName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("Falso") << "Falso" << false;
        QTest::newRow("as shown") << "0 (False)" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("vero") << "vero" << true;
        QTest::newRow("-1") << "-1" << true;
    }
    void truthValuesTypedByName() {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.run("click Option1"));
        QVERIFY(inspected.select("Form1", "Command1"));
        QVERIFY(inspected.edit("Enabled", typed));
        if (enabled) QVERIFY(inspected.edit("Enabled", "0"));
        QVERIFY(inspected.edit("Enabled", typed));
        QCOMPARE(inspected.window()->findChild<QWidget*>("Command1")->isEnabled(), enabled);
        QVERIFY(inspected.rows("currentValues")
                    .contains(enabled ? "Enabled: -1 (True)" : "Enabled: 0 (False)"));
    }

    // The colour a write leaves is its line's swatch in the trace, and the current value's.
    void coloursHaveTheirSwatch() {
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.run("click Option2"));
        QVERIFY(inspected.chooseInTrace("write Label1.ForeColor: 0x00000000 → 0x0000FF00"));
        auto* view = inspected.inspector().findChild<QTreeView*>("trace");
        const QIcon traced = view->currentIndex().data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(traced.pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0x00, 0xFF, 0x00));
        QVERIFY(inspected.select("Form1", "Label1"));
        const auto* values = inspected.inspector().findChild<QTableWidget*>("currentValues");
        const QTableWidgetItem* name = values->findItems("ForeColor", Qt::MatchExactly).value(0);
        QVERIFY(name);
        const QIcon current = values->item(name->row(), 1)->icon();
        QCOMPARE(current.pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0x00, 0xFF, 0x00));
    }
};

QTEST_MAIN(ReadableValuesTest)
#include "readable_values_test.moc"
