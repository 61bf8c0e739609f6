// The reference model's rules, one per kind of action, taken from the window's design.
#include "capitals_model.h"

#include <QHash>

namespace {

// The Tab stops in tab index order; the label takes none.
const QStringList stops{"Command2", "lstProvincie", "cboRegione", "Command1"};

// Each region's capitals, sorted as the list shows them.
const QHash<QString, QStringList>& capitalsOf() {
    static const QHash<QString, QStringList> all{
        {"PUGLIA", {"BARI", "BRINDISI", "FOGGIA", "LECCE", "TARANTO"}},
        {"BASILICATA", {"MATERA", "POTENZA"}},
        {"MOLISE", {"CAMPOBASSO", "ISERNIA"}}};
    return all;
}

}  // namespace

const QStringList& CapitalsModel::regions() {
    static const QStringList all{"BASILICATA", "MOLISE", "PUGLIA"};
    return all;
}

void CapitalsModel::apply(const QString& action) {
    // As the script reads them: the blanks after a ";" go, a text's own stay.
    for (QString step : action.split(u';', Qt::SkipEmptyParts)) {
        while (step.startsWith(u' ')) step.remove(0, 1);
        applyStep(step);
    }
}

void CapitalsModel::applyStep(const QString& step) {
    if (ended) return;
    const QString verb = step.section(u' ', 0, 0);
    const QString arg = step.section(u' ', 1);
    const QString item = arg.section(u' ', 1);
    // Every action on the combo box leaves the focus in it.
    if (verb == u"click" && arg == u"cboRegione") {
        focus = arg;
    } else if (verb == u"append") {
        region += arg;
    } else if (verb == u"erase") {
        region.clear();
    } else if ((verb == u"pick" || verb == u"keypick") && arg.startsWith(u"cboRegione ")) {
        region = item;
        focus = QStringLiteral("cboRegione");
    } else if (verb == u"pick") {
        focus = QStringLiteral("lstProvincie");
    } else if (verb == u"tab" || verb == u"backtab") {
        const qsizetype n = stops.size();
        focus = stops[(stops.indexOf(focus) + (verb == u"tab" ? 1 : n - 1)) % n];
    } else if (verb == u"click" ||
               ((verb == u"space" || verb == u"enter") && focus.startsWith(u"Command"))) {
        // A click, and Space or Enter on a focused button.
        const QString button = verb == u"click" ? arg : focus;
        focus = button;
        if (button == u"Command1")
            rows = capitalsOf().value(region);  // only a region's exact name
        else
            ended = true;
    }
    // Enter and Escape do nothing in the combo box or the list, Escape nothing on a button.
}
