// One handler at a time, each to its end: a handler runs to its last line, to End, or to an
// error, which the run time's error message reports before the program ends. Nothing runs once
// the program has ended. What a control put off to the handler's end runs as it ends.
#include "form/event_delivery.h"

#include <forms/error.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace forms::detail {

void ProgramState::guard(const std::function<void()>& action) {
    if (ended_) return;
    std::optional<Error> failure;
    ++handlers_;
    try {
        action();
    } catch (const EndOfProgram&) {
    } catch (const Error& error) {
        failure = error;
    } catch (const std::bad_alloc&) {
        failure = Error(errors::OutOfMemory);
    } catch (const std::exception& e) {
        failure = Error(errors::Internal,
                        String(e.what(), e.what() + std::char_traits<char>::length(e.what())));
    }
    // What the handler left for its end is done before anything else runs, the error box too.
    if (--handlers_ == 0) {
        std::vector<std::function<void()>> steps;
        steps.swap(atHandlerEnd_);
        for (const auto& step : steps) step();
    }
    if (failure) report(*failure);
}

void ProgramState::deliver(const Event& event) {
    if (event) guard([&] { event(); });
}

void ProgramState::whenHandlerEnds(std::function<void()> step) {
    if (handlers_ == 0)
        step();
    else
        atHandlerEnd_.push_back(std::move(step));
}

}  // namespace forms::detail
