// Replaying a recording: each step found by the design names it names and sent as the events
// the user's devices sent, the dialogs answered from the recording, the traces compared.
#include "replay.h"

#include <forms/qt/form_windows.h>

#include "tracer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace {

// Only a visible form window counts: a top-level window that merely bears the name is passed over,
// and a hidden form gives nullptr, which makes perform() report the step as one that could not be
// replayed.
QWidget* formWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name && forms::detail::isFormWindow(w)) return w;
    return nullptr;
}

// sendEvent() delivers at once, so the target has handled the event when this returns. The buttons
// argument is the state after the event: left still held for a press, none for a release.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    const QPoint global = target->mapToGlobal(at);
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The point comes in the control's coordinates and is translated for the child it hits: with a
// child at (2, 2), a recorded (10, 8) reaches it as (8, 6). Press and release go to the same
// widget, as a button needs for a click.
void click(QWidget* control, QPoint at) {
    // The part of the control under the point takes the click, as under the pointer.
    QWidget* target = control->childAt(at);
    if (!target) target = control;
    const QPoint local = target->mapFrom(control, at);
    sendMouse(target, QEvent::MouseButtonPress, local);
    sendMouse(target, QEvent::MouseButtonRelease, local);
}

void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Where the keys for `control` go: its focused part, or itself.
QWidget* keyTarget(QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus)) ? focus : control;
}

// One arg() call fills all three places, so a percent marker in typed text is not filled in turn.
// Empty parts leave no gaps: Form1, Command1 and no text give "Form1 Command1".
QString describe(const InputStep& s) {
    return QStringLiteral("%1 %2 %3").arg(s.form, s.control, s.text).simplified();
}

}  // namespace

// The tracer is held by reference and must outlive the replay. The answers are copied from
// recording_, not from the emptied parameter, which relies on recording_ being declared before
// answers_.
Replay::Replay(Recording recording, Tracer& tracer)
    : recording_(std::move(recording)),
      tracer_(tracer),
      answers_(recording_.answers.begin(), recording_.answers.end()) {
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, &Replay::next);
}

void Replay::next() {
    if (busy_ || ended_) return;
    if (done_ >= total()) {
        finish();
        return;
    }
    const InputStep& step = recording_.input[static_cast<std::size_t>(done_)];
    // Set before the input is sent: a handler may run an event loop of its own, and a next()
    // called from there must not start a second step inside this one.
    busy_ = true;
    if (!perform(step)) {
        finish(tr("Step %1 (%2) could not be replayed: its window or control is not open.")
                   .arg(done_ + 1)
                   .arg(describe(step)));
        return;
    }
    whenSettled([this] { afterStep(); });
}

void Replay::play() {
    playing_ = true;
    next();
}

// The count and the flushed trace are brought up to date before stepDone() goes out, so its
// receivers see the finished step. When playing, the timer then leads back to next().
void Replay::afterStep() {
    busy_ = false;
    ++done_;
    tracer_.flush();
    emit stepDone(done_);
    if (done_ >= total()) {
        finish();
        return;
    }
    if (!playing_) return;
    // The recorded gap in milliseconds: steps at 1200 and 3700 wait 2500. A negative gap becomes 0
    // and a pause over a minute is cut to one. The index done_ - 1 is valid because done_ has just
    // been raised.
    const qint64 wait = recording_.input[static_cast<std::size_t>(done_)].time -
                        recording_.input[static_cast<std::size_t>(done_ - 1)].time;
    pace_.start(static_cast<int>(std::clamp<qint64>(wait, 0, 60'000)));
}

// False means that the step found no place to go and sent nothing; true says only that the input
// was delivered, not what it did. Menu entries are handled before the widget lookup, since a
// QAction is not a widget.
bool Replay::perform(const InputStep& step) {
    QWidget* window = formWindow(step.form);
    if (!window) return false;
    if (step.kind == InputStep::Kind::AccessKey) {
        // An access key is the window's: it goes where the window's keys go.
        window->activateWindow();
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == window ? focus : window;
        // The letter is turned into its key by its distance from A: "v" becomes 'V', 21 places on,
        // so Key_V is sent with Alt.
        const char letter = step.text.at(0).toUpper().toLatin1();
        sendKey(target, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier, QString());
        return true;
    }
    if (step.kind == InputStep::Kind::Menu) {
        auto* entry = window->findChild<QAction*>(step.control);
        if (!entry) return false;
        // A list the menu bar opened for it closes, as after the user's choice.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        entry->trigger();
        return true;
    }
    // findChild() does not return the window itself, so a step on the form is told by its control
    // name equalling the form's.
    QWidget* control =
        step.control == step.form ? window : window->findChild<QWidget*>(step.control);
    if (!control || !control->isVisible()) return false;
    switch (step.kind) {
        case InputStep::Kind::Click:
            click(control, QPoint(step.x, step.y));
            return true;
        case InputStep::Kind::Choose: {
            // The list opened, the item made current in it and taken with Return, as from the
            // keys (a click so soon after the list opened would be taken for the opening one's).
            auto* box = qobject_cast<QComboBox*>(control);
            const int item = box ? box->findText(step.text, Qt::MatchExactly) : -1;
            if (item < 0) return false;
            box->showPopup();
            QAbstractItemView* list = box->view();
            list->setCurrentIndex(box->model()->index(item, box->modelColumn()));
            sendKey(list, Qt::Key_Return, Qt::NoModifier, QString());
            return true;
        }
        case InputStep::Kind::Type:
            // Qt's codes for the keys A to Z are the capitals' character codes, so "m" goes as
            // Key_M with the text "m". The target is looked up for each character, as a handler
            // may move the focus between two.
            for (const QChar c : step.text)
                sendKey(keyTarget(control), Qt::Key(c.toUpper().unicode()), Qt::NoModifier,
                        QString(c));
            return true;
        default: {
            const QKeySequence keys =
                QKeySequence::fromString(step.text, QKeySequence::PortableText);
            if (keys.isEmpty()) return false;
            const QKeyCombination combination = keys[0];
            sendKey(keyTarget(control), combination.key(), combination.keyboardModifiers(),
                    QString());
            return true;
        }
    }
}

// Looks again every 20 ms while a button of a visible form is down. Even when none is, the
// continuation runs from the event loop, not inside next(); with this object as context it is
// dropped if the replay is destroyed.
void Replay::whenSettled(const std::function<void()>& then) {
    // A click made with an access key comes a moment later, once the button is drawn up again.
    const auto down = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && forms::detail::isFormWindow(w))
                for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->isDown()) return true;
        return false;
    };
    if (!down()) {
        QTimer::singleShot(0, this, then);
        return;
    }
    QTimer::singleShot(20, this, [this, then] { whenSettled(then); });
}

void Replay::finish(const QString& failure) {
    busy_ = false;
    ended_ = true;
    pace_.stop();
    QStringList now = tracer_.plainText().split(QLatin1Char('\n'));
    // A trace ending in a line break splits into one empty piece too many: "a\nb\n" gives a, b and
    // an empty one. An empty trace likewise becomes no lines.
    if (!now.isEmpty() && now.back().isEmpty()) now.pop_back();
    const QStringList& saved = recording_.trace;
    differingLine_ = -1;
    for (qsizetype i = 0; i < std::max(saved.size(), now.size()); ++i) {
        if (saved.value(i, QString()) != now.value(i, QString()) || i >= saved.size() ||
            i >= now.size()) {
            differingLine_ = static_cast<int>(i) + 1;
            break;
        }
    }
    const QString none = tr("(nothing)");
    const auto quoted = [&none](const QStringList& lines, int line) {
        return line <= lines.size() ? QStringLiteral("“%1”").arg(lines[line - 1].trimmed()) : none;
    };
    QString compared =
        differingLine_ < 0
            ? tr("The new trace is the saved one, all %1 lines.").arg(saved.size())
            : tr("The new trace differs from the saved one first at line %1: saved %2, now %3.")
                  .arg(differingLine_)
                  .arg(quoted(saved, differingLine_), quoted(now, differingLine_));
    outcome_ = failure.isEmpty() ? compared : failure + QLatin1Char(' ') + compared;
    emit finished();
}

std::optional<DialogAnswer> Replay::nextAnswer(DialogAnswer::Kind kind) {
    // Each dialog takes the next answer of its kind; one more than were given is cancelled.
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        // Answers of the other kind stay in place: from colour, font, colour, a font dialog takes
        // the second and leaves both colours in their order.
        if (it->kind != kind) continue;
        DialogAnswer answer = *it;
        answers_.erase(it);
        return answer;
    }
    return std::nullopt;
}

std::optional<QColor> Replay::chooseColor(const QColor&, QWidget*) {
    const std::optional<DialogAnswer> answer = nextAnswer(DialogAnswer::Kind::Colour);
    if (!answer || !answer->ok) return std::nullopt;
    return QColor(answer->colour);
}

std::optional<QFont> Replay::chooseFont(const QFont& initial, bool, QWidget*) {
    const std::optional<DialogAnswer> answer = nextAnswer(DialogAnswer::Kind::Font);
    if (!answer || !answer->ok) return std::nullopt;
    // Starts from the font the dialog was offered, so whatever the recording does not hold stays
    // as it was.
    QFont font = initial;
    font.setFamily(answer->family);
    font.setPointSizeF(answer->points);
    font.setBold(answer->bold);
    font.setItalic(answer->italic);
    font.setUnderline(answer->underline);
    font.setStrikeOut(answer->strikeout);
    return font;
}
