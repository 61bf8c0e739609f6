// Files saved from the inspector, through its buttons and the file dialog as a user saves them:
// named with their extension, a trace headed with the program and the date and ending with a
// line break, a worksheet whole in a real browser.
#include "inspected.h"
#include "modal.h"
#include "recording_panel.h"
#include "replay.h"
#include "saved_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace forms::testing;

namespace {

// Presses the inspector's button `button` and answers the file dialog it opens, in the current
// folder, with `name`.
bool saveThrough(InspectorWindow& inspector, const char* button, const QString& name) {
    auto* save = inspector.findChild<QAbstractButton*>(button);
    if (!save) return false;
    return whileModal([&] { QTest::mouseClick(save, Qt::LeftButton); },
                      [&](QWidget* dialog) {
                          auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                          auto* files = dialog->findChild<QFileSystemModel*>();
                          if (!edit || !files) return;
                          // The dialog fills in the name it offers once it has read the folder:
                          // the name is typed after that.
                          QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
                          loaded.wait(2000);
                          edit->clear();
                          QTest::keyClicks(edit, name);
                          // The name's completions, if any, are closed as a user would.
                          if (QWidget* popup = QApplication::activePopupWidget())
                              QTest::keyClick(popup, Qt::Key_Escape);
                          QTest::keyClick(edit, Qt::Key_Return);
                          // A dialog that did not take the name fails the test, not hangs it.
                          if (auto* open = qobject_cast<QDialog*>(dialog);
                              open && open->isVisible())
                              open->reject();
                      });
}

QString contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class SavedFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void traceIsSavedAsHeadedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "lesson"
                                      << "lesson.txt";
        QTest::newRow("its extension") << "lesson.txt"
                                       << "lesson.txt";
        QTest::newRow("its extension in capitals") << "LESSON.TXT"
                                                   << "LESSON.TXT";
        QTest::newRow("another extension") << "lesson.2"
                                           << "lesson.2.txt";
    }
    void traceIsSavedAsHeadedText() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        Inspected inspected("greetbanner", "Form1");
        QVERIFY(inspected.run("click Option1; click Command1"));
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QVERIFY(saveThrough(inspected.inspector(), "saveTrace", typed));
        QVERIFY(QFile::exists(dir.filePath(written)));
        const QString text = contentsOf(dir.filePath(written));
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.value(0), "Program: greetbanner");
        QVERIFY2(QRegularExpression(R"(^Saved: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")
                     .match(lines.value(1))
                     .hasMatch(),
                 qPrintable(lines.value(1)));
        QCOMPARE(lines.value(1).mid(7, 10), today);
        QCOMPARE(lines.value(2), "");
        // The trace as the inspector copies it, whole, with the last line ended.
        QVERIFY(text.endsWith("\n"));
        QVERIFY(!text.endsWith("\n\n"));
        QVERIFY(text.contains("Form1: Command1_Click\n"));
    }

    // The worksheet of a replayed recording, saved through its button as NAME.html and opened
    // in a real headless browser: every step is there, each picture loaded at its own size, with
    // the step's trace and its handler's code.
    void worksheetOpensWholeInABrowser() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        Recording recording;
        {
            Inspected inspected("greetwin", "Form1");
            QVERIFY(inspected.run(greetingScript + "; click cmdVisualizza"));
            recording = inspected.inspector().recordings().recording();
        }
        Inspected inspected("greetwin", "Form1");
        RecordingPanel& panel = inspected.inspector().recordings();
        panel.replay(recording);
        Replay& replay = *panel.replaying();
        while (!replay.ended()) {
            const int done = replay.done();
            QTest::mouseClick(inspected.inspector().findChild<QAbstractButton*>("replayNext"),
                              Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return replay.ended() || replay.done() > done; }));
        }
        QCOMPARE(replay.differingLine(), -1);
        QVERIFY(saveThrough(inspected.inspector(), "saveWorksheet", "lesson"));
        const QString page = contentsOf(dir.filePath("lesson.html"));
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        // Nothing is fetched from elsewhere: every picture is in the page.
        QVERIFY(!page.contains("src=\"http") && !page.contains("src=\"file"));

        // The browser marks each picture with the size it decoded it at, once the page loaded.
        QString probed = page;
        probed.replace("</body>",
                       "<script>addEventListener('load', () => { for (const i of "
                       "document.images) i.dataset.loaded = i.complete && i.naturalWidth ? "
                       "i.naturalWidth + 'x' + i.naturalHeight : 'broken'; });</script></body>");
        const QString probe = dir.filePath("probe.html");
        QVERIFY(writeText(probe, probed));
        QProcess browser;
        browser.start("chromium",
                      {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                       "--user-data-dir=" + dir.filePath("profile"), "--virtual-time-budget=10000",
                       "--dump-dom", QUrl::fromLocalFile(probe).toString()});
        QVERIFY2(browser.waitForStarted(), "chromium (Debian's package) is not installed");
        QVERIFY(browser.waitForFinished(120000));
        const QString dom = QString::fromUtf8(browser.readAllStandardOutput());

        const auto sections = QRegularExpression(R"(<section class="step")").globalMatch(dom);
        int steps = 0;
        for (auto m = sections; m.hasNext(); m.next()) ++steps;
        QCOMPARE(steps, int(recording.input.size()) + 1);
        const QRegularExpression image(
            "<img class=\"windows\"[^>]*width=\"(\\d+)\" height=\"(\\d+)\"[^>]*"
            "data-loaded=\"([^\"]*)\"");
        int pictures = 0;
        for (auto m = image.globalMatch(dom); m.hasNext(); ++pictures) {
            const auto found = m.next();
            QCOMPARE(found.captured(3), found.captured(1) + "x" + found.captured(2));
            QVERIFY(found.captured(1).toInt() > 100 && found.captured(2).toInt() > 100);
        }
        QCOMPARE(pictures, steps);
        // The press's step: its trace, and its handler's code.
        const qsizetype press = dom.lastIndexOf(R"(<section class="step")");
        const QString last = dom.mid(press);
        QVERIFY(last.contains("Form2: cmdVisualizza_Click\n  read Text2.Text → \"Mario\""));
        QVERIFY(last.contains("Form2.cmdVisualizza_Click, in form2.cpp from line"));
        QVERIFY(last.contains("void Form2::cmdVisualizza_Click() {"));
    }
};

QTEST_MAIN(SavedFilesTest)
#include "saved_files_test.moc"
