// One handler at a time, each to its end: a handler runs to its last line, to End, or to an
// error, which the run time's error message reports before the program ends. Nothing runs once
// the program has ended.
#include "form/event_delivery.h"

#include <forms/error.h>

#include <new>
#include <stdexcept>
#include <string>

namespace forms::detail {

void ProgramState::guard(const std::function<void()>& action) {
    if (ended_) return;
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

void ProgramState::deliver(const Event& event) {
    if (event) guard([&] { event(); });
}

}  // namespace forms::detail
