// Long random runs of user actions on capitals' window, regions typed into the combo box and
// chosen from its list with the mouse and the keyboard, checked after every step against the
// reference model: the edit field, the combo box's items, the list of capitals and the focus.
// The shared random walk seeds the runs and prints a failing one for replay.
#include "capitals_model.h"
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"
#include "random_walk.h"
#include "region_box.h"

#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

using namespace forms::testing;
using capitals::testing::rowsOf;

namespace {

// What a user types: the regions, their parts and other cases, blanks and other scripts.
const QStringList pieces{"PUGLIA", "BASILICATA", "MOLISE", "PUG",   "LIA", "puglia", "Molise",
                         " ",      "À",          "ΜΟΛΙΣΕ", "LAZIO", "😀",   "e",      "\u0301"};

class Generator {
  public:
    explicit Generator(QRandomGenerator& random) : rng_(random) {}

    QString next(const CapitalsModel& m) {
        const int roll = pick(100);
        if (roll < 25) return QStringLiteral("type ") + pieces[pick(int(pieces.size()))];
        if (roll < 35) return QStringLiteral("erase");
        if (roll < 50) return QStringLiteral("key ") + region();
        if (roll < 51) return QStringLiteral("pick ") + region();
        if (roll < 70)
            return pick(60) == 0 ? QStringLiteral("click Command2")
                                 : QStringLiteral("click Command1");
        if (roll < 80) return QStringLiteral("tab");
        if (roll < 84) return QStringLiteral("backtab");
        // Spaces go past the combo box: Tab into it selects its text, which a space replaces.
        if (roll < 90 && m.focus != u"cboRegione" && (m.focus != u"Command2" || pick(10) == 0))
            return QStringLiteral("space");
        if (roll < 94 && !m.rows.isEmpty())
            return QStringLiteral("row ") + m.rows[pick(int(m.rows.size()))];
        return pick(2) ? QStringLiteral("enter") : QStringLiteral("escape");
    }

  private:
    int pick(int n) { return static_cast<int>(rng_.bounded(n)); }
    QString region() {
        return CapitalsModel::regions()[pick(int(CapitalsModel::regions().size()))];
    }

    QRandomGenerator& rng_;
};

}  // namespace

class RandomTest : public ProgramFixture {
    Q_OBJECT

    CapitalsModel model;

    QComboBox* combo() const { return get<QComboBox>("cboRegione"); }
    QListWidget* list() const { return get<QListWidget>("lstProvincie"); }

    // Performs one action on the window; returns what went wrong doing it, or an empty text.
    QString act(const QString& action) const {
        const QString verb = action.section(u' ', 0, 0);
        const QString arg = action.section(u' ', 1);
        if (verb == u"type") {
            QTest::mouseClick(combo()->lineEdit(), Qt::LeftButton);
            pressKey(Qt::Key_End);
            typeText(keyboardTarget(), arg);
        } else if (verb == u"erase") {
            QTest::mouseClick(combo()->lineEdit(), Qt::LeftButton);
            eraseText();
        } else if (verb == u"key" || verb == u"pick") {
            if (!(verb == u"key" ? capitals::testing::pickWithKeyboard(combo(), arg)
                                 : capitals::testing::pickWithMouse(combo(), arg)))
                return QStringLiteral("could not choose %1").arg(arg);
        } else if (verb == u"click") {
            QTest::mouseClick(get(arg.toLatin1().constData()), Qt::LeftButton);
        } else if (verb == u"row") {
            const QList<QListWidgetItem*> found = list()->findItems(arg, Qt::MatchExactly);
            if (found.isEmpty()) return QStringLiteral("no row %1").arg(arg);
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                              list()->visualItemRect(found.front()).center());
        } else {
            static const QHash<QString, Qt::Key> keys{{"tab", Qt::Key_Tab},
                                                      {"backtab", Qt::Key_Backtab},
                                                      {"space", Qt::Key_Space},
                                                      {"enter", Qt::Key_Return},
                                                      {"escape", Qt::Key_Escape}};
            if (!keys.contains(verb)) return QStringLiteral("unknown action");
            pressKey(keys[verb], verb == u"backtab" ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return {};
    }

    // What the window shows that differs from the model, or an empty text.
    QString mismatch() const {
        if (program->ended() != model.ended)
            return QStringLiteral("ended: %1, model %2").arg(program->ended()).arg(model.ended);
        if (model.ended)
            return visibleForms().isEmpty() ? QString() : QStringLiteral("a window is still open");
        QStringList wrong;
        if (combo()->lineEdit()->text() != model.region)
            wrong << "edit field " + printable(combo()->lineEdit()->text()) + ", model " +
                         printable(model.region);
        if (rowsOf(combo()->view()) != CapitalsModel::regions())
            wrong << "regions " + rowsOf(combo()->view()).join(u',');
        if (rowsOf(list()) != model.rows)
            wrong << "capitals " + rowsOf(list()).join(u',') + ", model " + model.rows.join(u',');
        for (const char* name : {"Command1", "Command2", "cboRegione", "lstProvincie"})
            if (!get(name)->isEnabled()) wrong << QString::fromLatin1(name) + " disabled";
        QWidget* focus = QApplication::focusWidget();
        // The combo box's edit field has the focus for the box.
        if (focus && focus->parentWidget() == combo()) focus = combo();
        const QString focused = focus ? focus->objectName() : QString();
        if (focused != model.focus) wrong << "focus on " + focused + ", model " + model.focus;
        return wrong.join(QStringLiteral("; "));
    }

    // One run of at most 100 actions, drawn against a model of its own as they go.
    static QStringList draw(QRandomGenerator& random) {
        Generator generator(random);
        CapitalsModel drawn;
        QStringList actions;
        while (actions.size() < 100 && !drawn.ended) {
            actions << generator.next(drawn);
            drawn.apply(actions.back());
        }
        return actions;
    }

  private slots:
    void randomRunsMatchTheModel() {
        const QString failure = forms::testing::walk({
            .steps = 1500,
            .draw = draw,
            .open =
                [&] {
                    model = {};
                    window = startProgram<capitals::Form1>(program, capitals::programInfo, "Form1");
                    return window ? mismatch() : QStringLiteral("the window did not open");
                },
            .perform =
                [&](const QString& action) {
                    const QString failed = act(action);
                    model.apply(action);
                    return failed.isEmpty() ? mismatch() : failed;
                },
            .ended = [&] { return model.ended; },
            .close = [&] { stop(); },
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RandomTest)
#include "random_test.moc"
