// One handler at a time, each to its end: a handler runs to its last line, to End, or to an
// error, which the run time's error message reports before the program ends. Nothing runs once
// the program has ended. Each event delivered is told to the observer. What a control put off
// to the handler's end runs as it ends. A failure outside any handler (the application's guard,
// start/application.h) is reported the same way.
#include "form/event_delivery.h"
#include "form/observed_event.h"

#include <forms/error.h>

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace forms::detail {

namespace {

// What the standard error message says of `failure`; nothing for End's leaving a handler.
std::optional<Error> errorOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EndOfProgram&) {
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(errors::OutOfMemory);
    } catch (const std::exception& e) {
        return Error(errors::Internal,
                     String(e.what(), e.what() + std::char_traits<char>::length(e.what())));
    } catch (...) {
        return Error(errors::Internal);
    }
}

}  // namespace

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
    std::optional<Error> failure;
    try {
        action();
    } catch (...) {
        failure = errorOf(std::current_exception());
    }
    // What the handler left for its end is done before anything else runs, the error box too.
    while (!atHandlerEnd_.empty()) {
        std::vector<std::function<void()>> steps;
        steps.swap(atHandlerEnd_);
        for (const auto& step : steps) step();
    }
    if (failure) report(*failure);
}

void ProgramState::fail(std::exception_ptr failure) {
    if (const std::optional<Error> error = errorOf(std::move(failure))) report(*error);
}

void ProgramState::deliver(const EventInfo& info, const Event& event) {
    if (ended_) return;
    const ObservedEvent observed(info);
    if (event) guard([&] { event(); });
}

void ProgramState::whenHandlerEnds(std::function<void()> step) {
    if (inHandler_)
        atHandlerEnd_.push_back(std::move(step));
    else
        step();
}

}  // namespace forms::detail
