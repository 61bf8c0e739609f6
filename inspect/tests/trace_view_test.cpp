// The Trace page as the learner reads it while the program runs: the lines reach the view by
// themselves, without copying, the newest event open and the ones before it closed, a burst of
// presses whole, and a long value cut where it is shown but whole when copied; and as a screen
// reader reads it and the keys walk it.
#include "inspected.h"
#include "programs.h"
#include "trace_line_delegate.h"
#include "trace_model.h"
#include "trace_scroll_bar.h"
#include "visible_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

namespace {

QTreeView* traceView(const Inspected& inspected) {
    return inspected.inspector().findChild<QTreeView*>(QStringLiteral("trace"));
}

// The lines the view shows under `parent`, as their rows read.
QStringList shownLines(const QTreeView* view, const QModelIndex& parent = {}) {
    QStringList lines;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        lines << model->index(row, 0, parent).data().toString();
    return lines;
}

// Waits until the view shows `count` events of the top level.
bool showsEvents(const QTreeView* view, int count) {
    return QTest::qWaitFor([&] { return view->model()->rowCount() == count; }, 5000);
}

// Greets, clears the trace and then presses "Visualizza" and "Cancella": the view that shows
// the two events, or nullptr where they did not come.
QTreeView* pressedAndCleared(Inspected& inspected) {
    if (!inspected.run(greetingScript)) return nullptr;
    inspected.clearTrace();
    if (!inspected.run("click cmdVisualizza; click cmdCancella")) return nullptr;
    QTreeView* view = traceView(inspected);
    return showsEvents(view, 2) ? view : nullptr;
}

}  // namespace

class TraceViewTest : public QObject {
    Q_OBJECT

  private slots:
    void theNewestEventIsShownOpenWithItsSteps() {
        Inspected inspected("greetwin", "Form1");
        const QTreeView* view = pressedAndCleared(inspected);
        QVERIFY(view);
        const QAbstractItemModel* model = view->model();
        const QModelIndex press = model->index(0, 0), clear = model->index(1, 0);
        QCOMPARE(shownLines(view),
                 QStringList({"Form2: cmdVisualizza_Click", "Form2: cmdCancella_Click"}));
        QVERIFY(!view->isExpanded(press));
        QVERIFY(view->isExpanded(clear));
        QCOMPARE(shownLines(view, clear), QStringList{"write Text1.Text: \"Ciao Mario\" → \"\""});
        QCOMPARE(shownLines(view, press).size(), 13);
    }

    // A screen reader reads the trace as a tree of lines: each line's text, the newest event
    // open and the one before it closed, and the line the learner chose as selected.
    void aScreenReaderReadsTheTraceAsATreeOfLines() {
        Inspected inspected("greetwin", "Form1");
        QTreeView* view = pressedAndCleared(inspected);
        QVERIFY(view);
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
        QVERIFY(tree && tree->tableInterface());
        QCOMPARE(tree->role(), QAccessible::Tree);
        QCOMPARE(tree->text(QAccessible::Name), view->accessibleName());
        const QString cleared = "write Text1.Text: \"Ciao Mario\" → \"\"";
        const auto line = [&](int row) { return tree->tableInterface()->cellAt(row, 0); };
        QCOMPARE(tree->tableInterface()->rowCount(), 3);
        QCOMPARE(line(0)->text(QAccessible::Name), QStringLiteral("Form2: cmdVisualizza_Click"));
        QVERIFY(line(0)->state().expandable && !line(0)->state().expanded);
        QCOMPARE(line(1)->text(QAccessible::Name), QStringLiteral("Form2: cmdCancella_Click"));
        QVERIFY(line(1)->state().expanded);
        QCOMPARE(line(2)->text(QAccessible::Name), cleared);
        QVERIFY(!line(2)->state().selected);
        QVERIFY(inspected.chooseInTrace(cleared));
        QVERIFY(line(2)->state().selected);
    }

    // The keys walk the trace and open and close its events, as in any tree of the desktop.
    void theKeysWalkTheTraceAndOpenItsEvents() {
        Inspected inspected("greetwin", "Form1");
        QTreeView* view = pressedAndCleared(inspected);
        QVERIFY(view);
        const QAbstractItemModel* model = view->model();
        const QModelIndex press = model->index(0, 0), clear = model->index(1, 0);
        view->setFocus();
        const auto key = [&](Qt::Key k) { QTest::keyClick(view, k); };
        key(Qt::Key_Home);
        QCOMPARE(view->currentIndex(), press);
        key(Qt::Key_Right);
        QVERIFY(view->isExpanded(press));
        key(Qt::Key_Down);
        QCOMPARE(view->currentIndex().data().toString(),
                 QStringLiteral("read Text2.Text → \"Mario\""));
        key(Qt::Key_Left);  // to the event the step is in
        QCOMPARE(view->currentIndex(), press);
        key(Qt::Key_Left);
        QVERIFY(!view->isExpanded(press));
        key(Qt::Key_Down);
        QCOMPARE(view->currentIndex(), clear);
        key(Qt::Key_End);
        QCOMPARE(view->currentIndex().parent(), clear);
    }

    // The start's lines are in the view as soon as the event loop has had its first turn,
    // when the windows are painted: they wait for no batch.
    void theStartsLinesComeWithTheWindows() {
        const InspectedProgram& greetwin = *findProgram("greetwin");
        InspectorWindow inspector(QStringLiteral("greetwin"));
        auto program = std::make_unique<forms::Program>(greetwin.info);
        greetwin.start(*program);
        inspector.showBeside(nullptr);
        QCoreApplication::processEvents();
        const auto* view = inspector.findChild<QTreeView*>(QStringLiteral("trace"));
        QCOMPARE(shownLines(view), QStringList({"Form1: Form_Load (no handler)", "Show Form1"}));
        forms::testing::stopProgram(program);
    }

    // At a learner's pace the view paints anew only the lines that changed: what the screen
    // shows after presses, a chosen line and the mouse over another is what painting the whole
    // view afresh shows.
    void theScreenShowsWhatTheWholeViewShows() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QTreeView* view = traceView(inspected);
        QWidget* port = view->viewport();
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPoint at = port->mapTo(port->window(), QPoint(0, 0));
            return port->screen()
                ->grabWindow(port->window()->winId(), at.x(), at.y(), port->width(), port->height())
                .toImage();
        };
        auto* button = inspected.window()->findChild<QAbstractButton*>("cmdVisualizza");
        inspected.clearTrace();
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            QVERIFY(showsEvents(view, i));
            onScreen();
        }
        QVERIFY(inspected.chooseInTrace("read Text2.Text → \"Mario\""));
        QTest::mouseMove(port, QPoint(port->width() / 2, 3));
        const QImage shown = onScreen();
        // A palette of its own is a new look for every line: the whole view is painted afresh.
        QPalette palette = view->palette();
        palette.setColor(QPalette::ToolTipBase, Qt::red);
        view->setPalette(palette);
        port->update();
        QCOMPARE(onScreen(), shown);
    }

    // The trace's scroll bar paints its ground from a picture and only its slider anew: it looks
    // as the style paints a scroll bar, wherever the slider is and whatever the range.
    void theScrollBarLooksAsTheStylePaintsIt_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Qt::Orientation>("orientation");
        const Qt::Orientation down = Qt::Vertical, across = Qt::Horizontal;
        QTest::newRow("at the top") << 500 << 0 << false << true << down;
        QTest::newRow("in the middle") << 500 << 250 << false << true << down;
        QTest::newRow("at the end") << 500 << 500 << false << true << down;
        QTest::newRow("a long slider") << 20 << 7 << false << true << down;
        QTest::newRow("nothing to scroll") << 0 << 0 << false << true << down;
        QTest::newRow("on a dark desktop") << 500 << 120 << true << true << down;
        QTest::newRow("disabled") << 500 << 120 << false << false << down;
        QTest::newRow("across, at the start") << 500 << 0 << false << true << across;
        QTest::newRow("across, at the end") << 500 << 500 << false << true << across;
        QTest::newRow("across, a long slider") << 20 << 7 << false << true << across;
    }
    void theScrollBarLooksAsTheStylePaintsIt() {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, dark);
        QFETCH(bool, enabled);
        QFETCH(Qt::Orientation, orientation);
        TraceScrollBar kept(orientation);
        QScrollBar plain(orientation);
        QPalette palette = plain.palette();
        if (dark)
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
                palette.setColor(role, QColor(0x30, 0x30, 0x30));
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
            bar->setAutoFillBackground(true);
            bar->setPalette(palette);
            bar->setEnabled(enabled);
            bar->resize(orientation == Qt::Vertical ? QSize(16, 240) : QSize(240, 16));
            bar->setPageStep(15);
        }
        // The same bar moved on: what it keeps follows what changed.
        for (const auto& [max, at] : {std::pair{1000, 3}, std::pair{maximum, value}}) {
            for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
                bar->setRange(0, max);
                bar->setValue(at);
            }
            QCOMPARE(kept.grab().toImage(), plain.grab().toImage());
        }
    }

    // A line's text is drawn without Qt's line breaking, and looks as Qt draws one line.
    void aLinesTextLooksAsQtDrawsOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a step") << QString("write Text1.ForeColor: 0x00000000 → 0x003010B0");
        QTest::newRow("accents") << QString("read Text2.Text → \"però è così\"");
        QTest::newRow("beyond the end") << QString(200, QLatin1Char('W'));
        QTest::newRow("right to left") << QString("read Text2.Text → \"שלום עולם مرحبا\"");
        QTest::newRow("combining marks") << QString("e\u0301 a\u0300 \u4f60\u597d");
        QTest::newRow("a tab and a line separator") << QString("a\tb\u2028c");
    }
    void aLinesTextLooksAsQtDrawsOneLine() {
        QFETCH(QString, text);
        const QSize size(320, 17);
        const auto drawn = [&](auto draw) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(QApplication::font());
            p.setPen(Qt::black);
            draw(p);
            return image;
        };
        QCOMPARE(drawn([&](QPainter& p) { drawOneLine(p, size, text); }), drawn([&](QPainter& p) {
                     p.drawText(QRect(QPoint(0, 0), size),
                                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
                 }));
    }

    // The front of a line kept as what shows in a width looks, cut off at that width, as the whole
    // line does: also where characters join, combine or run from right to left.
    void theFrontKeptShowsWhatTheWholeLineShows_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a long greeting")
            << "write Text1.Text: \"\" → \"" + QString("Ciao Anna").repeated(30);
        QTest::newRow("pairs drawn closer")
            << "read Text1.Text → \"" + QString("AVATAR WAVE Tottenham ").repeated(12);
        QTest::newRow("joined letters")
            << "read Text2.Text → \"" + QString("مرحبا بالعالم ").repeated(20);
        QTest::newRow("right to left among left to right")
            << "write Text1.Text: \"שלום\" → \"" + QString("שלום עולם abc ").repeated(16);
        QTest::newRow("combining marks") << QString("e\u0301\u0323").repeated(120);
        QTest::newRow("conjuncts") << QString("क्षत्रिय ").repeated(30);
    }
    void theFrontKeptShowsWhatTheWholeLineShows() {
        QFETCH(QString, text);
        const QSize size(320, 17);
        const QFont font = QApplication::font();
        const auto drawn = [&](const QString& shown) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            drawOneLine(p, size, shown);
            return image;
        };
        VisibleText visible;
        QCOMPARE(drawn(text.left(visible.length(text, font, size.width()))), drawn(text));
    }

    // A line shown where one of the same text was takes that one's text without writing its own
    // out: it does so only where the two lines read the same.
    void aLineTakesAnothersTextOnlyWhereTheyReadTheSame() {
        const TracedText mario(u"Mario"), maria(u"Maria"), empty;
        const std::u16string longName(200, u'x');
        const auto step = [](TraceEntry::Kind kind, const char* member, TracedText value,
                             TracedText before = {}) {
            TraceEntry e(kind);
            e.control = "Text2";
            e.member = member;
            e.value = std::move(value);
            e.before = std::move(before);
            return e;
        };
        const auto dispatch = [](std::int32_t id, const char16_t* member, const char16_t* value) {
            TraceEntry e(TraceEntry::Kind::Dispatch);
            e.control = "CommonDialog1";
            e.dispatchMember = member;
            e.id = id;
            e.value = TracedText(value);
            e.valueType = forms::ValueType::Integer;
            return e;
        };
        const auto event = [](bool handled) {
            TraceEntry e(TraceEntry::Kind::Event);
            e.event = {"Form2", "cmdVisualizza", "Click", handled};
            return e;
        };
        TraceEntry pending = step(TraceEntry::Kind::Read, "Text", {});
        pending.pending = true;
        TraceEntry ended = step(TraceEntry::Kind::Write, "Text", mario, empty);
        ended.notMade = true;
        TraceEntry called(TraceEntry::Kind::Call), calledOther(TraceEntry::Kind::Call);
        called.control = calledOther.control = "List1";
        called.member = calledOther.member = "AddItem";
        called.arguments = {u"Bari"};
        calledOther.arguments = {u"Lecce"};
        // Whether the two are told to read the same as `same` says, and then do.
        const auto told = [](const TraceEntry& a, const TraceEntry& b, bool same) {
            return sameLine(a, b) == same && (!same || lineOf(a, false) == lineOf(b, false));
        };
        using Kind = TraceEntry::Kind;
        QVERIFY2(told(step(Kind::Read, "Text", mario), step(Kind::Read, "Text", mario), true),
                 "the same value kept");
        QVERIFY2(told(step(Kind::Read, "Text", mario),
                      step(Kind::Read, "Text", TracedText(u"Mario")), true),
                 "the same short value kept apart");
        QVERIFY2(told(step(Kind::Read, "Text", mario), step(Kind::Read, "Text", maria), false),
                 "another value");
        QVERIFY2(told(step(Kind::Read, "Text", mario), step(Kind::Read, "Tag", mario), false),
                 "another member");
        QVERIFY2(told(step(Kind::Read, "Text", {}), pending, false), "a read not made yet");
        QVERIFY2(told(step(Kind::Write, "Text", mario, empty),
                      step(Kind::Write, "Text", mario, maria), false),
                 "another value before");
        QVERIFY2(told(step(Kind::Write, "Text", mario, empty), ended, false),
                 "a write the program ended before");
        QVERIFY2(told(step(Kind::Read, "Text", mario), step(Kind::Write, "Text", mario), false),
                 "a read and a write");
        QVERIFY2(told(dispatch(6, u"Color", u"255"), dispatch(6, u"Color", u"255"), true),
                 "the same get");
        QVERIFY2(told(dispatch(6, u"Color", u"255"), dispatch(6, u"Color", u"0"), false),
                 "another value got");
        QVERIFY2(told(dispatch(6, u"Color", u"0"), dispatch(9, u"FontBold", u"0"), false),
                 "another member got");
        QVERIFY2(told(event(true), event(false), false), "an event with and without its handler");
        QVERIFY2(told(called, calledOther, false), "a call with other arguments");
        QVERIFY2(told(step(Kind::Read, "Text", TracedText(longName)),
                      step(Kind::Read, "Text", TracedText(longName)), false),
                 "a long value kept apart");
    }

    void aBurstOfPressesReachesTheViewWhole() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        inspected.clearTrace();
        auto* button = inspected.window()->findChild<QAbstractButton*>("cmdVisualizza");
        QVERIFY(button);
        constexpr int presses = 200;
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        const QTreeView* view = traceView(inspected);
        QVERIFY(showsEvents(view, presses));
        const QModelIndex last = view->model()->index(presses - 1, 0);
        QVERIFY(view->isExpanded(last));
        QVERIFY(!view->isExpanded(view->model()->index(presses - 2, 0)));
        QCOMPARE(inspected.trace().filter(QStringLiteral("cmdVisualizza_Click")).size(), presses);
    }

    // The lines' height is worked out once and kept while the lines stay: a larger font, and
    // the lines after a Clear, are measured anew.
    void theLinesAreAsTallAsTheirFont() {
        Inspected inspected("greetwin", "Form1");
        QVERIFY(inspected.run(greetingScript));
        QTreeView* view = traceView(inspected);
        const auto lineHeight = [&] {
            QCoreApplication::processEvents();
            return view->visualRect(view->model()->index(0, 0)).height();
        };
        const int before = lineHeight();
        QVERIFY(before >= view->fontMetrics().height());
        const QFont original = view->font();
        QFont larger = original;
        larger.setPointSizeF(larger.pointSizeF() * 2);
        view->setFont(larger);
        QVERIFY(QTest::qWaitFor([&] { return lineHeight() >= QFontMetrics(larger).height(); }));
        view->setFont(original);
        QVERIFY(QTest::qWaitFor([&] { return lineHeight() == before; }));
        inspected.clearTrace();
        QVERIFY(inspected.run("click cmdVisualizza"));
        QVERIFY(showsEvents(view, 1));
        QCOMPARE(lineHeight(), before);
    }

    void aLongValueIsCutWhereShownAndWholeWhenCopied() {
        Inspected inspected("greetwin", "Form1");
        const QString name(500, QLatin1Char('x'));
        QVERIFY(
            inspected.run("menu Visualizza Form/Form1; window Form2; click Text2; type " + name));
        inspected.clearTrace();
        QVERIFY(inspected.run("click cmdVisualizza"));
        const QTreeView* view = traceView(inspected);
        QVERIFY(showsEvents(view, 1));
        const QString shown = shownLines(view, view->model()->index(0, 0)).value(0);
        QVERIFY2(shown.startsWith("read Text2.Text → \"xxx"), qPrintable(shown));
        QVERIFY2(shown.size() <= 301 && shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(inspected.trace().contains("  write Text1.Text: \"\" → \"Ciao " + name + '"'));
    }
};

QTEST_MAIN(TraceViewTest)
#include "trace_view_test.moc"
