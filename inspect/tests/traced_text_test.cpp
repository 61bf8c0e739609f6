// The trace's texts over a run of changes to a long text, wherever the change is: every step
// keeps its own text exactly, and costs the heap what it changed plus a constant.
#include "traced_text.h"
#include "process_memory.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

constexpr std::size_t length = 200'000;
constexpr int steps = 40;

// A text of `n` characters, different at every place: a shared piece found at the wrong place
// shows.
std::u16string numbered(std::size_t n, char16_t first) {
    std::u16string s(n, u' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(first + i % 9973);
    return s;
}

std::u16string whole(const TracedText& t) {
    std::u16string out;
    t.read(t.size(), [&](std::u16string_view piece) { out += piece; });
    return out;
}

}  // namespace

class TracedTextTest : public QObject {
    Q_OBJECT

  private slots:
    void eachStepCostsWhatItChanged_data() {
        QTest::addColumn<double>("at");  // where the change is, as a share of the text
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        QTest::newRow("a letter typed in the middle") << 0.5 << 0 << 1;
        QTest::newRow("a word typed near the front") << 0.01 << 0 << 5;
        QTest::newRow("a greeting written in front") << 0.0 << 0 << 10;
        QTest::newRow("a letter typed at the end") << 1.0 << 0 << 1;
        QTest::newRow("a line cut from the middle") << 0.5 << 80 << 0;
        QTest::newRow("the end cut") << 1.0 << 10 << 0;
        QTest::newRow("the front cut") << 0.0 << 10 << 0;
        QTest::newRow("a paragraph replaced") << 0.3 << 3000 << 3000;
        QTest::newRow("a long paste in the middle") << 0.5 << 0 << 20'000;
    }
    void eachStepCostsWhatItChanged() {
        QFETCH(double, at);
        QFETCH(int, removed);
        QFETCH(int, inserted);
        std::u16string text = numbered(length, u'a');
        std::vector<std::u16string> expected{text};
        std::vector<TracedText> kept{TracedText(text)};
        kept.reserve(steps + 1);
        double grown = 0;  // the heap the kept texts took, step by step
        for (int i = 0; i < steps; ++i) {
            const std::size_t where = std::min(
                text.size(), static_cast<std::size_t>(at * static_cast<double>(text.size())));
            const std::size_t cut =
                std::min(static_cast<std::size_t>(removed), text.size() - where);
            text.replace(
                where, cut,
                numbered(static_cast<std::size_t>(inserted), static_cast<char16_t>(0x4000 + i)));
            const double before = forms::testing::heapBytes();
            kept.push_back(kept.back().keep(text));
            grown += forms::testing::heapBytes() - before;
            expected.push_back(text);
        }
        const double perStep = grown / steps;
        // The inserted characters, the short pieces written again beside them, and the tree's
        // path to the change.
        const double bound = 2.2 * inserted + 8192;
        QVERIFY2(perStep < bound,
                 qPrintable(QStringLiteral("%1 bytes a step, %2 allowed").arg(perStep).arg(bound)));
        // An earlier step's text is never changed by a later one.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            QVERIFY(kept[i].is(expected[i]));
            QVERIFY(whole(kept[i]) == expected[i]);
        }
    }

    // Texts that share nothing, the same text again and the empty text, each kept exactly.
    void edgesKeptExactly_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("from empty") << ""
                                    << "Ciao";
        QTest::newRow("to empty") << "Ciao"
                                  << "";
        QTest::newRow("the same") << "Ciao Mario"
                                  << "Ciao Mario";
        QTest::newRow("nothing shared") << "Ciao"
                                        << "Mario";
        QTest::newRow("the front grown by itself") << "Ciao"
                                                   << "CiaoCiao";
        QTest::newRow("prefix and suffix overlap") << "aaaa"
                                                   << "aaaaaa";
        QTest::newRow("one letter taken from a run") << "aaaa"
                                                     << "aaa";
    }
    void edgesKeptExactly() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const std::u16string a = first.toStdU16String(), b = second.toStdU16String();
        const TracedText t = TracedText(a);
        const TracedText u = t.keep(b);
        QVERIFY(whole(t) == a);
        QVERIFY(whole(u) == b);
        QVERIFY(u.is(b));
        QCOMPARE(u.is(a), a == b);
    }

    // Only the first characters are read for a line that is only shown.
    void readsTheFront() {
        const std::u16string text = numbered(5000, u'a');
        const TracedText t = TracedText(numbered(4000, u'a')).keep(text);
        std::u16string front;
        t.read(400, [&](std::u16string_view piece) { front += piece; });
        QVERIFY(front == text.substr(0, 400));
    }
};

QTEST_MAIN(TracedTextTest)
#include "traced_text_test.moc"
