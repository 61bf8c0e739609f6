// The reference model's transitions.
#include "banner_model.h"

namespace banner {

// Predicts what the window shows after a series of actions, without touching the real one.
// Model::apply turns an action into a change of the option, the greeting flag, the focus or the
// ended flag; state() derives one state from these, and expectedSeen turns state and option into a
// Seen to compare with the one read from the window. Once ended, only the ended flag is set and
// the rest keeps its defaults. For Greeting the option must be 1 to 4, as it picks the colour.
Seen expectedSeen(State state, int option, const QColor& defaultColour) {
    Seen s;
    if (state == State::Ended) {
        s.ended = true;
        return s;
    }
    s.option = option;
    s.banner = state == State::Greeting ? QStringLiteral("BUON GIORNO") : QString();
    s.textColour = option ? bannerColourOf(option) : defaultColour;
    s.ink = state == State::Greeting ? bannerColourOf(option) : QColor();
    s.visualizza = s.cancella = state != State::NoColour;
    s.esci = true;
    return s;
}

State Model::state() const {
    if (ended_) return State::Ended;
    if (!option_) return State::NoColour;
    return greeting_ ? State::Greeting : State::ColourEmpty;
}

QString Model::focused() const {
    switch (focus_) {
        case Focus::Options:
            return QStringLiteral("Option%1").arg(option_ ? option_ : 1);
        case Focus::Visualizza:
            return QStringLiteral("Command1");
        case Focus::Esci:
            return QStringLiteral("Command2");
        case Focus::Cancella:
            return QStringLiteral("Command3");
    }
    return {};
}

void Model::choose(int option) {
    focus_ = Focus::Options;
    // The greeting flag stays as it is, so a choice made while the greeting shows only recolours
    // it.
    option_ = option;
}

void Model::click(Focus button) {
    // A greyed button neither acts nor takes the focus, so this comes before the focus moves.
    if (!enabled(button)) return;
    focus_ = button;
    if (button == Focus::Visualizza) greeting_ = true;
    if (button == Focus::Cancella) greeting_ = false;
    if (button == Focus::Esci) ended_ = true;
}

void Model::apply(Act act) {
    if (ended_) return;
    switch (act) {
        case Act::Rosso:
            choose(1);
            break;
        case Act::Verde:
            choose(2);
            break;
        case Act::Blu:
            choose(3);
            break;
        case Act::Nero:
            choose(4);
            break;
        case Act::Visualizza:
            click(Focus::Visualizza);
            break;
        case Act::Cancella:
            click(Focus::Cancella);
            break;
        case Act::Esci:
            click(Focus::Esci);
            break;
        case Act::CloseBox:
            ended_ = true;
            break;
        case Act::Tab: {
            // Same order as the Focus enum, so a Focus value is also its index here.
            static constexpr Focus ring[] = {Focus::Options, Focus::Visualizza, Focus::Esci,
                                             Focus::Cancella};
            int at = static_cast<int>(focus_);
            // With no option on, Tab from Options (0) skips Visualizza (1) and lands on Esci (2);
            // the next skips Cancella (3) and wraps to 0. The loop ends because Options and Esci
            // are enabled whatever the option.
            do at = (at + 1) % 4;
            while (!enabled(ring[at]));
            focus_ = ring[at];
            break;
        }
        case Act::Space:
            if (focus_ == Focus::Options)
                choose(option_ ? option_ : 1);
            else
                click(focus_);
            break;
        case Act::Enter:
            if (focus_ != Focus::Options) click(focus_);
            break;
        case Act::Esc:
            break;
    }
}

}  // namespace banner
