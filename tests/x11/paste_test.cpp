// Pasting where there is nothing to paste, on a real X display: with nobody owning the clipboard
// or the primary selection (as on a desktop just logged into), with an empty text and with a
// picture only, Ctrl+V, Shift+Insert, a middle click and a drop into every editable box of the
// programs and of the inspector leave its text as it was, and the program running.
#include "forms_test.h"
#include "inspected.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Data = std::function<QMimeData*()>;

// What each case leaves in both selections, and drops.
QMimeData* noData() { return new QMimeData; }
QMimeData* emptyText() {
    auto* data = new QMimeData;
    data->setText(QString());
    return data;
}
QMimeData* pictureOnly() {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r; \x1a; ", 8));
    return data;
}

// Both selections taken and let go again: nobody owns them.
void releaseSelections() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        clipboard->setText(QStringLiteral("taken"), mode);
        clipboard->clear(mode);
    }
}

// The text the box shows.
QString shownText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) return plain->toPlainText();
    return {};
}

// Where the mouse and drops go in the box: a scrolling box's viewport, the box elsewhere.
QWidget* mouseTarget(QWidget* box) {
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    return area ? area->viewport() : box;
}

// A drag of `data` entering the box and dropped in its middle.
void drop(QWidget* box, const QMimeData* data) {
    QWidget* target = mouseTarget(box);
    const QPointF middle = target->rect().center();
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(middle.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(middle, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped);
}

// The editor of the inspector's current value `property` of the selected control, open, with
// nothing selected in it.
QWidget* valueEditor(Inspected& inspected, const QString& property) {
    QWidget* editor = inspected.openEditor(property);
    if (!qobject_cast<QLineEdit*>(editor)) return nullptr;
    QTest::keyClick(editor, Qt::Key_End);
    return editor;
}

}  // namespace

Q_DECLARE_METATYPE(Data)

class PasteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void nothingToPasteLeavesTheText_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");  // reaches the box and types its text
        QTest::addColumn<QString>("box");     // a control, or "inspector PROPERTY" for the
                                              // inspector's editor of a current value
        QTest::addColumn<Data>("data");
        const struct {
            const char* name;
            const char* program;
            const char* script;
            const char* box;
        } boxes[] = {
            {"greetwin greeting", "greetwin",
             "menu Visualizza Form/Form1; window Form2; click Text1; type Ada", "Text1"},
            {"greetwin name", "greetwin",
             "menu Visualizza Form/Form1; window Form2; click Text2; type Ada", "Text2"},
            {"greetstyle greeting", "greetstyle", "click Option1; click Text1; type Ada", "Text1"},
            {"greetstyle name", "greetstyle", "click Text2; type Ada", "Text2"},
            {"capitals region", "capitals", "click cboRegione; type Ada", "cboRegione"},
            {"inspector value", "greetbanner", "", "inspector Caption"},
        };
        const struct {
            const char* name;
            Data data;
        } selections[] = {
            {"no owner", noData}, {"empty text", emptyText}, {"picture", pictureOnly}};
        for (const auto& b : boxes)
            for (const auto& s : selections)
                QTest::addRow("%s, %s", b.name, s.name) << b.program << b.script << b.box << s.data;
    }

    void nothingToPasteLeavesTheText() {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(QString, box);
        QFETCH(Data, data);
        Inspected inspected(qPrintable(program), "Form1");
        QVERIFY(inspected.run(script));
        QWidget* target = nullptr;
        if (box.startsWith(QLatin1String("inspector "))) {
            QVERIFY(inspected.select(QStringLiteral("Form1"), QString()));
            target = valueEditor(inspected, box.section(QLatin1Char(' '), 1));
        } else {
            target = inspected.window()->findChild<QWidget*>(box);
            if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
        }
        QVERIFY(target);
        const QString before = shownText(target);
        QVERIFY(!before.isEmpty() || box.startsWith(QLatin1String("inspector ")));

        QClipboard* clipboard = QGuiApplication::clipboard();
        releaseSelections();
        const std::unique_ptr<QMimeData> dropped(data());
        if (!dropped->formats().isEmpty()) {
            clipboard->setMimeData(data(), QClipboard::Clipboard);
            clipboard->setMimeData(data(), QClipboard::Selection);
        }
        for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection})
            QCOMPARE(clipboard->mimeData(mode)->formats(), dropped->formats());

        const struct {
            const char* name;
            std::function<void()> gesture;
        } gestures[] = {
            {"Ctrl+V", [&] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }},
            {"Shift+Insert", [&] { QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"middle click",
             [&] {
                 QWidget* under = mouseTarget(target);
                 QTest::mouseClick(under, Qt::MiddleButton, {}, under->rect().center());
             }},
            {"drop", [&] { drop(target, dropped.get()); }},
        };
        for (const auto& g : gestures) {
            g.gesture();
            QCoreApplication::processEvents();
            QVERIFY2(!inspected.program().ended(), g.name);
            QVERIFY2(shownText(target) == before, g.name);
        }
    }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
