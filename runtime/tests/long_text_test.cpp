// Long texts in the text boxes: the multi-line box wraps them exactly as Qt's own plain text
// box does, down to the last line, and a focused box with a long text paints nothing at rest.
#include "hostile_texts.h"
#include "sampler_fixture.h"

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
        plain.setFont(box->font());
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

    void aFocusedBoxWithALongTextPaintsNothingAtRest_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("one line") << QByteArray("Text1");
        QTest::newRow("multi-line") << QByteArray("Text2");
    }
    void aFocusedBoxWithALongTextPaintsNothingAtRest() {
        QFETCH(QByteArray, name);
        auto* box = get<QWidget>(name.constData());
        paste(box, u"Mario"_qs.repeated(100000));
        QTest::qWait(100);
        auto* painted = qobject_cast<QAbstractScrollArea*>(box);
        PaintCounter counter(painted ? painted->viewport() : box);
        QTest::qWait(1500);
        QVERIFY(box->hasFocus());
        QCOMPARE(counter.paints, 0);
    }
};

QTEST_MAIN(LongTextTest)
#include "long_text_test.moc"
