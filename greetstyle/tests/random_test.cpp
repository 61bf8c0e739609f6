// Long random runs of user actions on the real window, checked after every step against the
// reference model: the four invariants of the window and its two states. The shared random walk
// seeds the runs and prints a failing one for replay.
#include "random_walk.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>

namespace {

// Characters a user may type: ASCII, accented letters, a no-break space, other scripts, a
// combining accent, a joiner and a character beyond 16 bits.
const QStringList alphabet = [] {
    QStringList all;
    for (char c = ' '; c < 0x7F; ++c) all << QString(QLatin1Char(c));
    for (const char* s : {"à", "è", "é", "ì", "ò", "ù", "À", "ß", "€", "\u00A0", "α", "Ω", "東",
                          "京", "\u0301", "\u200D", "😀", "🇮"})
        all << QString::fromUtf8(s);
    return all;
}();

class Generator {
  public:
    explicit Generator(QRandomGenerator& random) : rng_(random) {}

    // The next action of a random user, given what the model says has the focus. Spaces go
    // only to buttons, since where a click leaves the caret inside a text box is Qt's own.
    QString next(const WindowModel& m) {
        const int roll = pick(100);
        if (roll < 34) return QStringLiteral("click ") + target();
        if (roll < 39) return QStringLiteral("alt ") + QChar(u"icervbnogsxmiccrvbnogs"[pick(22)]);
        if (roll < 51) return QStringLiteral("tab");
        if (roll < 57) return QStringLiteral("backtab");
        if (roll < 69 && !WindowModel::isTextBox(m.focus) &&
            (m.focus != u"Command2" || pick(10) == 0))
            return QStringLiteral("space");
        if (roll < 96) return QStringLiteral("append ") + text();
        return QStringLiteral("erase");
    }

  private:
    int pick(int n) { return static_cast<int>(rng_.bounded(n)); }

    // Any control, "Esci" rarely, so that runs last.
    QString target() {
        if (pick(40) == 0) return QStringLiteral("Command2");
        QStringList others = WindowModel::controls();
        others.removeAll(QStringLiteral("Command2"));
        return others[pick(static_cast<int>(others.size()))];
    }

    // Mostly short texts, some of a few dozen characters, a few very long names.
    QString text() {
        const int kind = pick(100);
        const int length = kind < 70 ? pick(9) : kind < 96 ? 9 + pick(52) : 200 + pick(1800);
        QString t;
        for (int i = 0; i < length; ++i) t += alphabet[pick(static_cast<int>(alphabet.size()))];
        return t;
    }

    QRandomGenerator& rng_;
};

}  // namespace

class RandomTest : public WindowFixture {
    Q_OBJECT

    QHash<QString, QFont> fontsAtOpen;

    void start() {
        open();
        fontsAtOpen.clear();
        for (const QString& name : WindowModel::controls())
            if (name != u"Text1") fontsAtOpen[name] = get(name.toLatin1().constData())->font();
    }

    // What the window shows that differs from the model, or an empty text.
    QString mismatch(const WindowModel& m) const {
        if (m.ended || program->ended()) return forms::testing::endedAsModelled(*program, m.ended);
        QStringList wrong;
        auto expect = [&](bool ok, const QString& what) {
            if (!ok) wrong << what;
        };
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("Option%1").arg(i + 1);
            expect(get<QRadioButton>(name.toLatin1().constData())->isChecked() == (m.option == i),
                   name + " on");
        }
        const char* checks[] = {"Check2", "Check3", "Check4"};
        for (int i = 0; i < 3; ++i)
            expect(get<QCheckBox>(checks[i])->checkState() ==
                       (m.checked[i] ? Qt::Checked : Qt::Unchecked),
                   QString::fromLatin1(checks[i]) + " value");
        for (const QString& name : WindowModel::controls())
            expect(get(name.toLatin1().constData())->isEnabled() == m.enabled(name),
                   name + " enabled");
        auto* box = get<QPlainTextEdit>("Text1");
        const QColor noColour = QApplication::palette().color(QPalette::Active, QPalette::Text);
        expect(box->palette().color(QPalette::Active, QPalette::Text) == m.textColour(noColour),
               "Text1 colour");
        expect(box->font().italic() == m.checked[0] && box->font().bold() == m.checked[1] &&
                   box->font().underline() == m.checked[2],
               "Text1 style");
        using forms::testing::differs;
        for (const QString& d : {differs("Text1 text", forms::testing::heldText(box), m.greeting),
                                 differs("Text2 text", get<QLineEdit>("Text2")->text(), m.name)})
            expect(d.isEmpty(), d);
        if (focused() != m.focus) wrong << "focus on " + focused() + ", model " + m.focus;
        for (auto it = fontsAtOpen.cbegin(); it != fontsAtOpen.cend(); ++it)
            expect(get(it.key().toLatin1().constData())->font() == it.value(), it.key() + " font");
        return wrong.join(QStringLiteral("; "));
    }

  private slots:
    void randomRunsMatchTheModel() {
        WindowModel model;
        const QString failure = forms::testing::walk({
            .steps = 3000,
            .draw =
                [](QRandomGenerator& random) {
                    return forms::testing::drawAgainst<WindowModel>(
                        150, [&](const WindowModel& m) { return Generator(random).next(m); });
                },
            .open =
                [&] {
                    start();
                    model = {};
                    return mismatch(model);
                },
            .perform =
                [&](const QString& action) {
                    const QString failed = script.step(action);
                    model.apply(action);
                    return failed.isEmpty() ? mismatch(model) : failed;
                },
            .ended = [&] { return model.ended; },
            .close = [&] { close(); },
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RandomTest)
#include "random_test.moc"
