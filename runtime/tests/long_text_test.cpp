// Long texts in the text boxes: the multi-line box wraps them exactly as Qt's own plain text
// box does, down to the last line, and a focused box with a long text paints nothing at rest,
// its caret steady, while one with an ordinary text blinks.
#include "hostile_texts.h"
#include "input.h"
#include "pixels.h"
#include "sampler_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace forms::testing;

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class LongTextTest : public SamplerFixture {
    Q_OBJECT

  private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void wrapsAsQtsOwnBox_data() {
        addHostileTextRows(3000);
        QTest::newRow("a word longer than the line among short ones")
            << u"Ciao "_qs + u"Mario"_qs.repeated(300) + u" Rossi e Bianchi "_qs.repeated(40);
        QTest::newRow("lines of their own")
            << u"Ciao Mario\nCiao Luigi Rossi e Verdi\n"_qs.repeated(60);
    }
    void wrapsAsQtsOwnBox() {
        QFETCH(QString, text);
        auto* box = get<QPlainTextEdit>("Text2");
        paste(box, text);
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        box->clearFocus();
        // Qt's box, its twin in everything but the layout.
        QPlainTextEdit plain(box->parentWidget());
        plain.setGeometry(box->geometry());
        plain.setFont(box->document()->defaultFont());
        plain.setFrameStyle(box->frameStyle());
        plain.setLineWrapMode(box->lineWrapMode());
        plain.setWordWrapMode(box->wordWrapMode());
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setPlainText(text);
        plain.show();
        QCOMPARE(box->grab().toImage(), plain.grab().toImage());
        // At the end, the last lines show at the bottom of both: every line broke at one place.
        box->moveCursor(QTextCursor::End);
        plain.moveCursor(QTextCursor::End);
        QCOMPARE(box->grab().toImage(), plain.grab().toImage());
    }

    // The caret blinks in a focused box with an ordinary text, and holds still, drawn, while
    // the box holds a long one: pasted in, it stops; cleared, it starts again.
    void theCaretBlinksUnlessTheTextIsLong_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("frame");  // the width of the frame around the caret's part
        QTest::newRow("one line") << QByteArray("Text1") << 3;
        QTest::newRow("multi-line") << QByteArray("Text2") << 0;
        QTest::newRow("combo box") << QByteArray("Combo1") << 0;
    }
    void theCaretBlinksUnlessTheTextIsLong() {
        QFETCH(QByteArray, name);
        QFETCH(int, frame);
        auto* box = get<QWidget>(name.constData());
        click(box);
        typeText(keyboardTarget(), u"Mario"_qs);
        QVERIFY(blinks(box));

        paste(box, u"Mario"_qs.repeated(100000));
        QVERIFY(!blinks(box));
        QVERIFY(box->hasFocus());
        QVERIFY2(caretDrawn(box, frame), "no caret at rest");

        eraseText();
        QVERIFY(blinks(box));
    }

    void theBlinkFollowsTheFocus() {
        auto* longBox = get<QWidget>("Text1");
        auto* shortBox = get<QWidget>("Text2");
        paste(longBox, u"Mario"_qs.repeated(100000));
        pressKey(Qt::Key_Tab);
        typeText(shortBox, u"Mario"_qs);
        QVERIFY(shortBox->hasFocus());
        QVERIFY(blinks(shortBox));
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(longBox->hasFocus());
        QVERIFY(!blinks(longBox));
    }

  private:
    // Whether `box` is painted again at rest within two flash periods of the desktop's caret
    // (Qt's default, offscreen: 1 s), after what its last input painted.
    static bool blinks(QWidget* box) {
        QTest::qWait(100);
        PaintCounter counter(paintedPart(box));
        QTest::qWait(2 * 1000 + 100);
        return counter.paints > 0;
    }
    // The widget that draws the caret of `box`.
    static QWidget* paintedPart(QWidget* box) {
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) return area->viewport();
        return box;
    }
    // Whether a caret shows in the focused `box`: inside the frame, which the focus redraws
    // too, a thin upright line that goes when the focus does.
    static bool caretDrawn(QWidget* box, int frame) {
        QWidget* part = paintedPart(box);
        const QImage focused = picture(part);
        box->clearFocus();
        const QImage unfocused = picture(part);
        box->setFocus();
        QRect changed;
        const QRect inside = focused.rect().adjusted(frame, frame, -frame, -frame);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        return changed.width() >= 1 && changed.width() <= 3 &&
               changed.height() >= part->fontMetrics().height() / 2;
    }
};

QTEST_MAIN(LongTextTest)
#include "long_text_test.moc"
