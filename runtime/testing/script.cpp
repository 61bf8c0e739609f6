// The script of a user's input performed as real input events.
#include "script.h"

#include "input.h"
#include "programs.h"

#include <QComboBox>
#include <QTest>

namespace forms::testing {

namespace {

// The verbs that press one key.
const std::map<QString, QKeyCombination> namedKeys{
    {QStringLiteral("tab"), Qt::Key_Tab},
    {QStringLiteral("backtab"), QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab)},
    {QStringLiteral("space"), Qt::Key_Space},
    {QStringLiteral("enter"), Qt::Key_Return},
    {QStringLiteral("escape"), Qt::Key_Escape}};

}  // namespace

// Stops at the first step that returns a text; the steps before it stay done.
QString Script::run(const QString& lines) {
    for (QString line : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The blanks after a ";" go; those that end a text typed are the text's own.
        while (line.startsWith(QLatin1Char(' '))) line.remove(0, 1);
        if (const QString failed = step(line); !failed.isEmpty())
            return QStringLiteral("%1: %2").arg(line, failed);
    }
    return {};
}

// The first word is the verb and all after the first blank its argument, so "type a b" types "a
// b". The test's own verbs are looked up first, then the single keys, then the shared verbs, so an
// own verb can replace a shared one.
QString Script::step(const QString& line) {
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1);
    if (const auto own = verbs.find(verb); own != verbs.end()) return own->second(argument);
    if (const auto key = namedKeys.find(verb); key != namedKeys.end()) {
        pressKey(key->second.key(), key->second.keyboardModifiers());
        return {};
    }
    if (verb == u"window") {
        // Replaced before the checks, so a form that is not open leaves the script with no window
        // rather than the former one.
        window_ = formWindow(argument.toLatin1().constData());
        if (window_) window_->activateWindow();
        return window_ && QTest::qWaitForWindowActive(window_) ? QString()
                                                               : QStringLiteral("not open");
    }
    if (verb == u"click")
        return click(window_, argument.toLatin1().constData()) ? QString()
                                                               : QStringLiteral("no control");
    if (verb == u"type") {
        if (QWidget* target = keyboardTarget()) typeText(target, argument);
    } else if (verb == u"append") {
        typeAtEnd(argument);
    } else if (verb == u"paste") {
        paste(argument);
    } else if (verb == u"erase") {
        eraseText();
    } else if (verb == u"key") {
        const QKeySequence keys(argument);
        if (keys.isEmpty()) return QStringLiteral("no keys");
        pressKeys(keys);
    } else if (verb == u"alt") {
        if (!window_ || argument.isEmpty()) return QStringLiteral("no window or letter");
        // Only the first character counts, in lower case: "alt T" and "alt t" send the same
        // letter.
        pressAccessKey(window_, argument.at(0).toLower().toLatin1());
    } else if (verb == u"pick" || verb == u"keypick") {
        // The name ends at the first blank and the item is all the rest: "pick Combo1 New York"
        // looks for "New York" in Combo1.
        const QString name = argument.section(QLatin1Char(' '), 0, 0);
        const QString item = argument.section(QLatin1Char(' '), 1);
        QWidget* list = control(window_, name.toLatin1().constData());
        // Null for a missing control as well as for one of another type, so `list` is tested first
        // to tell the two apart. pickWithKeys is reached only with a real combo box.
        auto* combo = qobject_cast<QComboBox*>(list);
        if (!list) return QStringLiteral("no control");
        if (verb == u"keypick" && !combo) return QStringLiteral("not a combo box");
        if (!(verb == u"pick" ? pick(list, item) : pickWithKeys(combo, item)))
            return QStringLiteral("no such item");
    } else if (verb == u"menu") {
        if (!chooseMenu(window_, argument.split(QLatin1Char('/'))))
            return QStringLiteral("no such entry");
    } else if (verb == u"close") {
        QWidget* closed =
            argument.isEmpty() ? window_.data() : formWindow(argument.toLatin1().constData());
        if (!closed) return QStringLiteral("no window");
        // With a form named, window_ still points to the window the script acted on before.
        closed->close();
    } else if (verb == u"colour" || verb == u"font") {
        return answer(verb, argument);
    } else {
        return QStringLiteral("unknown step");
    }
    return {};
}

QString Script::answer(const QString& kind, const QString& argument) {
    if (!dialogs_) return QStringLiteral("no scripted dialogs");
    const bool cancel = argument == u"cancel";
    if (kind == u"colour") {
        // The added # means that only hex digits are taken: "FF8000" becomes #FF8000, while "red"
        // is refused. "cancel" gives no valid colour either, hence its exemption in the next test.
        const QColor colour(QLatin1Char('#') + argument);
        if (!cancel && !colour.isValid()) return QStringLiteral("no colour");
        // Queued behind earlier answers, so several colour steps before the first dialog are used
        // up in their order.
        dialogs_->colours.push_back(cancel ? std::nullopt : std::optional(colour));
        return {};
    }
    if (cancel) {
        dialogs_->fonts.push_back(std::nullopt);
        return {};
    }
    // Another face than the programs' own, so that a test sees what of the choice is taken.
    QFont font(QStringLiteral("DejaVu Serif"));
    // A text that is not a number converts to 0, so one test refuses a missing, zero or negative
    // size. In "12 bold" the first word gives 12.
    const double points = argument.section(QLatin1Char(' '), 0, 0).toDouble();
    if (points <= 0) return QStringLiteral("no size");
    font.setPointSizeF(points);
    // Searched for anywhere in the argument, so "12 italic bold" works as "12 bold italic" does.
    font.setBold(argument.contains(u"bold"));
    font.setItalic(argument.contains(u"italic"));
    dialogs_->fonts.push_back(font);
    return {};
}

}  // namespace forms::testing
