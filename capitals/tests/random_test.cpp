// Long random runs of user actions on capitals' window, regions typed into the combo box and
// chosen from its list with the mouse and the keyboard, checked after every step against the
// reference model: the edit field, the combo box's items, the list of capitals and the focus.
// The shared random walk seeds the runs and prints a failing one for replay.
#include "capitals_model.h"
#include "forms_test.h"
#include "program.h"
#include "program_fixture.h"
#include "random_walk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

using namespace forms::testing;

namespace {

// What a user types: the regions, their parts and other cases, blanks and other scripts.
const QStringList pieces{"PUGLIA", "BASILICATA", "MOLISE", "PUG",   "LIA", "puglia", "Molise",
                         " ",      "À",          "ΜΟΛΙΣΕ", "LAZIO", "😀",   "e",      "\u0301"};

class Generator {
  public:
    explicit Generator(QRandomGenerator& random) : rng_(random) {}

    QString next(const CapitalsModel& m) {
        const int roll = pick(100);
        if (roll < 25)
            return QStringLiteral("click cboRegione; append ") + pieces[pick(int(pieces.size()))];
        if (roll < 35) return QStringLiteral("click cboRegione; erase");
        if (roll < 50) return QStringLiteral("keypick cboRegione ") + region();
        if (roll < 51) return QStringLiteral("pick cboRegione ") + region();
        if (roll < 70)
            return pick(60) == 0 ? QStringLiteral("click Command2")
                                 : QStringLiteral("click Command1");
        if (roll < 80) return QStringLiteral("tab");
        if (roll < 84) return QStringLiteral("backtab");
        // Spaces go past the combo box: Tab into it selects its text, which a space replaces.
        if (roll < 90 && m.focus != u"cboRegione" && (m.focus != u"Command2" || pick(10) == 0))
            return QStringLiteral("space");
        if (roll < 94 && !m.rows.isEmpty())
            return QStringLiteral("pick lstProvincie ") + m.rows[pick(int(m.rows.size()))];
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

    // What the window shows that differs from the model, or an empty text.
    QString mismatch() const {
        if (model.ended || program->ended()) return endedAsModelled(*program, model.ended);
        QStringList wrong;
        if (const QString d = differs("edit field", combo()->lineEdit()->text(), model.region);
            !d.isEmpty())
            wrong << d;
        if (rowsOf(combo()->view()) != CapitalsModel::regions())
            wrong << "regions " + rowsOf(combo()->view()).join(u',');
        if (rowsOf(list()) != model.rows)
            wrong << "capitals " + rowsOf(list()).join(u',') + ", model " + model.rows.join(u',');
        for (const char* name : {"Command1", "Command2", "cboRegione", "lstProvincie"})
            if (!get(name)->isEnabled()) wrong << QString::fromLatin1(name) + " disabled";
        const QString focused = focusedControl();
        if (focused != model.focus) wrong << "focus on " + focused + ", model " + model.focus;
        return wrong.join(QStringLiteral("; "));
    }

  private slots:
    void randomRunsMatchTheModel() {
        const QString failure = forms::testing::walk({
            .steps = 1500,
            .draw =
                [](QRandomGenerator& random) {
                    return drawAgainst<CapitalsModel>(
                        100, [&](const CapitalsModel& m) { return Generator(random).next(m); });
                },
            .open =
                [&] {
                    model = {};
                    window = startProgram<capitals::Form1>(program, capitals::programInfo, "Form1");
                    script.setWindow(window);
                    return window ? mismatch() : QStringLiteral("the window did not open");
                },
            .perform =
                [&](const QString& action) {
                    const QString failed = script.run(action);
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
