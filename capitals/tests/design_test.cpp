// The region and capitals window against its design: geometry in pixels, captions, colours,
// fonts and the widgets' kinds, as the window opens.
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace forms::testing;

class DesignTest : public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { start<capitals::Form1>(capitals::programInfo, "Form1"); }
    void cleanup() { stop(); }

    void windowIsTheDesignedOne() {
        QCOMPARE(window->windowTitle(), QStringLiteral("PROVINCE"));
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        QCOMPARE(client->size(), QSize(292, 289));  // 4380 x 4332 twips
        QCOMPARE(client->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!window->findChild<QMenuBar*>());
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // Left, top, right and bottom edges are each twips / 15 rounded to the nearest pixel.
    void controlsMatchTheDesignTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");

        // clang-format off
        // Each edge is the design's twips / 15, rounded to the nearest pixel.
        QTest::newRow("Command1")   << "Command1"   << "QPushButton" << "Visualizza Capoluoghi" << QRect(16, 240, 121, 44) << true;   // twips 240, 3600, 1815, 660
        QTest::newRow("cboRegione") << "cboRegione" << "QComboBox"   << ""                      << QRect(8, 48, 121, 28)   << false;  // 120, 720, 1815, 420
        QTest::newRow("Command2")   << "Command2"   << "QPushButton" << "Esci"                  << QRect(160, 240, 121, 44) << true;  // 2400, 3600, 1815, 660
        QTest::newRow("Label1")     << "Label1"     << "QLabel"      << "Scegli la Regione:"    << QRect(8, 16, 193, 33)   << false;  // 120, 240, 2895, 495
        // clang-format on
    }
    void controlsMatchTheDesignTable() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);
        auto* w = control<QWidget>(window, name.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->geometry(), geometry);
        QVERIFY(w->isEnabled());
        QVERIFY(w->isVisible());
        QCOMPARE(w->font().family(), QStringLiteral("Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), 12.0);
        QCOMPARE(w->font().bold(), bold);
        QVERIFY(!w->font().italic() && !w->font().underline() && !w->font().strikeOut());
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // A caption too wide for the button breaks onto more lines, each of which fits.
            QCOMPARE(button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                     caption);
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                QVERIFY2(button->fontMetrics().horizontalAdvance(line) < button->width() - 4,
                         qPrintable(line));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->lineEdit()->text(), caption);
            QCOMPARE(combo->currentIndex(), -1);
        }
    }

    // A fill colour is read where the widget paints nothing else: inside a button's border, in
    // the label's blank corner.
    void coloursAreTheDesignedOnes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("Command1 pale orange")
            << "Command1" << QPoint(6, 6) << QColor(0xFF, 0xE0, 0xC0);
        QTest::newRow("Command2 pale blue")
            << "Command2" << QPoint(6, 6) << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("Label1 white") << "Label1" << QPoint(190, 30) << QColor(Qt::white);
    }
    void coloursAreTheDesignedOnes() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        auto* w = control<QWidget>(window, name.toLatin1().constData());
        QVERIFY(w);
        QCOMPARE(picture(w).pixelColor(at * w->devicePixelRatio()), colour);
    }

    void labelIsPlainAndTakesNoFocus() {
        auto* label = control<QLabel>(window, "Label1");
        QVERIFY(label);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // The label's last row overlaps the list's top edge; the list is drawn over it.
    void listLiesOverTheLabel() {
        auto* list = control<QListWidget>(window, "lstProvincie");
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(list && client);
        QWidget* top = client->childAt(170, 48);
        QVERIFY(top == list || list->isAncestorOf(top));
    }

    // IntegralHeight: the list keeps its place and width and shrinks to whole rows.
    void listShrinksToWholeRows() {
        auto* list = control<QListWidget>(window, "lstProvincie");
        QVERIFY(list);
        QCOMPARE(list->font().family(), QStringLiteral("Sans Serif"));
        QCOMPARE(list->font().pointSizeF(), 12.0);
        QVERIFY(!list->font().bold());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        const QRect designed(144, 48, 129, 163);  // 2160, 720, 1935, 2448 twips
        QCOMPARE(list->pos(), designed.topLeft());
        QCOMPARE(list->width(), designed.width());
        // Rows to measure, put there by the user.
        typeText(control<QComboBox>(window, "cboRegione")->lineEdit(), QStringLiteral("MOLISE"));
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        QCOMPARE(list->count(), 2);
        const int row = list->visualItemRect(list->item(0)).height();
        const int inside = list->height() - 2 * list->frameWidth();
        QVERIFY(row > 0);
        QCOMPARE(inside % row, 0);
        QVERIFY(list->height() <= designed.height());
        QVERIFY(list->height() > designed.height() - row);
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
