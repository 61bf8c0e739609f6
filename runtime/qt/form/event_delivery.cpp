// One handler at a time, each to its end: a handler runs to its last line, to End, or to an
// error, which the run time's error message reports before the program ends. Nothing runs once
// the program has ended. Each event delivered is told to the observer.
#include "form/event_delivery.h"
#include "form/observed_event.h"

#include <forms/error.h>

#include <new>
#include <stdexcept>
#include <string>

namespace forms::detail {

void ProgramState::guard(const std::function<void()>& action) {
    if (ended_) return;
    if (inHandler_) {
        action();
        return;
    }
    inHandler_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{inHandler_};
    try {
        action();
    } catch (const EndOfProgram&) {
    } catch (const Error& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        report(Error(errors::OutOfMemory));
    } catch (const std::exception& e) {
        report(Error(errors::Internal,
                     String(e.what(), e.what() + std::char_traits<char>::length(e.what()))));
    }
}

void ProgramState::deliver(const EventInfo& info, const Event& event) {
    if (ended_) return;
    const ObservedEvent observed(info);
    if (event) guard([&] { event(); });
}

}  // namespace forms::detail
