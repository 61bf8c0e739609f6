// Show, Unload, End, the last window closed, menus and the run time's error message.
#include "sampler_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

// Follows the program from opening to its end: how often Load runs, which forms stay visible, and
// whether it ended and with which exit code. There is no init here: each test calls open() itself,
// so that it can read the load counter first or choose a language, and cleanup closes the program
// whatever the outcome. The metatype declaration lets a language be a column of test data.
Q_DECLARE_METATYPE(forms::Language)

class LifecycleTest : public SamplerFixture {
    Q_OBJECT

  private slots:
    void cleanup() { close(); }

    void loadRunsOncePerLoadingBeforeTheFirstShow() {
        // The counter is static and keeps the loads of earlier tests, so only the difference
        // counts.
        const int before = sampler::Sampler::loads;
        open();
        QCOMPARE(sampler::Sampler::loads, before + 1);
        forms::instance<sampler::Sampler>().Show();  // shown already: loads nothing
        QCOMPARE(sampler::Sampler::loads, before + 1);
        QCOMPARE(forms::testing::visibleForms(), QStringList{"Sampler"});
    }

    void unloadClosesAndTheNextUseLoadsAnew() {
        open();
        const int before = sampler::Sampler::loads;
        get<QLineEdit>("Text1")->setText("scritto");
        // The last window closed ends the program, so a second form keeps it running here.
        act("click cmdChiudi");
        QVERIFY(forms::testing::visibleForms().isEmpty());
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        close();
        open();
        QCOMPARE(sampler::Sampler::loads, before + 1);
        QCOMPARE(get<QLineEdit>("Text1")->text(), QString());
    }

    void closeBoxOfTheLastWindowEndsTheProgram() {
        open();
        // No handler calls End or Unload on this path; closing the window is enough.
        window->close();
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(forms::testing::visibleForms().isEmpty());
    }

    void endEndsAtOnceAndNothingOfTheHandlerRunsAfterIt() {
        open();
        act("click cmdFine");
        QVERIFY(program->ended());
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(forms::testing::visibleForms().isEmpty());
        QCOMPARE(log(), QString());
    }

    void menuEntriesRunTheirHandlers() {
        open();
        QVERIFY(forms::testing::chooseMenu(window, {"File", "Apri"}));
        QTRY_COMPARE(log(), QStringLiteral("Apri;"));
        QVERIFY(!forms::testing::chooseMenu(window, {"File", "Nascosto"}));
        // Fine sits on the bar itself, so its path has one caption.
        QVERIFY(forms::testing::chooseMenu(window, {"Fine"}));
        QTRY_VERIFY(program->ended());
    }

    // A handler's writes to menu entries: the new caption shows at once, and a disabled entry
    // is chosen neither with the mouse nor with the keyboard, while the same input chooses it
    // once it is enabled again.
    void menuEntriesShowTheirHandlersWrites() {
        open();
        auto* bar = window->findChild<QMenuBar*>();
        // The keys go where the menu has the keyboard: its open list, or else the bar.
        const auto press = [&](std::initializer_list<Qt::Key> keys) {
            QTest::keyClick(window, Qt::Key_F10);
            for (Qt::Key key : keys) {
                QWidget* popup = QApplication::activePopupWidget();
                QTest::keyClick(popup ? popup : static_cast<QWidget*>(bar), key);
            }
        };
        const auto closeMenus = [&] {
            for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
        };
        act("click cmdMenu");
        QCOMPARE(log(), QStringLiteral("Archivio spento;"));
        QVERIFY(!forms::testing::chooseMenu(window, {"File"}));
        QVERIFY(forms::testing::chooseMenu(window, {"Archivio", "Apri"}));
        closeMenus();
        QVERIFY(forms::testing::chooseMenu(window, {"Fine"}));
        closeMenus();
        press({Qt::Key_Down, Qt::Key_Return});
        closeMenus();
        press({Qt::Key_Right, Qt::Key_Return});
        closeMenus();
        QVERIFY(!program->ended());

        act("click cmdMenu");
        press({Qt::Key_Down, Qt::Key_Return});
        // Only the enabled entry's Click ran.
        QTRY_COMPARE(log(), QStringLiteral("Archivio spento;File acceso;Apri;"));
        press({Qt::Key_Right, Qt::Key_Return});
        QTRY_VERIFY(program->ended());
    }

    void aFailingOperationShowsTheErrorMessageAndEndsTheProgram_data() {
        QTest::addColumn<forms::Language>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("default") << forms::Language::Default
                                 << "sampler|Run-time error '380':\n\nInvalid property value";
        QTest::newRow("Italian")
            << forms::Language::Italian
            << QString::fromUtf8(
                   "sampler|Errore di run-time '380':\n\nValore della proprietà non valido");
    }
    void aFailingOperationShowsTheErrorMessageAndEndsTheProgram() {
        QFETCH(forms::Language, language);
        QFETCH(QString, message);
        open(language);
        auto* failing = get<QPushButton>("cmdErrore");
        // The click runs inside errorMessageOf because the message is modal and holds up the
        // handler until it is answered. The result joins title and text with "|".
        QCOMPARE(
            forms::testing::errorMessageOf([&] { QTest::mouseClick(failing, Qt::LeftButton); }),
            message);
        QVERIFY(program->ended());
        // A run-time error gives 1, where End, Unload and the close box give 0.
        QCOMPARE(program->exitCode(), 1);
        QVERIFY(forms::testing::visibleForms().isEmpty());
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
