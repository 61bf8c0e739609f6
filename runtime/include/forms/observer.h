// Watching the run time at work: the events it delivers, the property reads and writes and the
// dispatch calls their handlers make, the forms' lifecycle and the errors it raises. A tool such
// as the inspector observes; the programs never do. While nothing observes, each hook costs one
// test of a null pointer.
#pragma once

#include <forms/values.h>

#include <cstdint>
#include <optional>
#include <source_location>
#include <span>
#include <type_traits>

namespace forms {

class PropertyBase;

// Who raised an event: the user through the window, or a tool writing a property.
enum class EventSource { User, Inspector };

struct EventInfo {
    const char* form;
    const char* control;  // the form's own name for its Load
    const char* event;    // the event's own name (`Event::name`); an inspector's edit names the
                          // member written
    bool handled;         // the event has a handler
    EventSource source = EventSource::User;
};

enum class DispatchOperation { Get, Put, Call };

// The type of a value, as it is written out: a text, a truth value (-1, 0), a colour
// (0x00BBGGRR), a whole number, or a size in points.
enum class ValueType : std::uint8_t { Text, TruthValue, ColorValue, Integer, Points };

// The type of the run time's values of C++ type `T`.
template <class T>
constexpr ValueType valueTypeOf() {
    if constexpr (std::is_same_v<T, String>)
        return ValueType::Text;
    else if constexpr (std::is_same_v<T, Truth>)
        return ValueType::TruthValue;
    else if constexpr (std::is_same_v<T, Color>)
        return ValueType::ColorValue;
    else if constexpr (std::is_same_v<T, float>)
        return ValueType::Points;
    else {
        static_assert(std::is_integral_v<T>, "a value the run time does not write out");
        return ValueType::Integer;
    }
}

enum class LifecycleStep { Show, Unload, End };

// The standard dialogs the dialog control shows.
enum class DialogKind : std::uint8_t { Colour, Font };

// A member's value as a dialog left it, written out as a property's value is.
struct MemberValue {
    const char* member;
    String value;
    ValueType type;
};

// Values reach the observer as the run time's own values, written out (and handed over, so that
// an observer keeps them without a copy): texts in double quotes,
// exactly; truth values -1 and 0; colours 0x00BBGGRR; sizes in points; variants by their value
// ("Empty" for none). A property's values are only lent for the call, unquoted, with the
// property's `type` telling a text from a value written out: a long text is not copied for an
// observer that keeps it already. `where` is the place in the program's code a step was made from:
// its line and column, or line 0 where no code of the program made it (the run time's own start, a
// tool's write, a read through a conversion, which has no place for one).
class Observer {
  public:
    virtual ~Observer() = default;

    // An event on its way to its handler; everything reported until eventEnded happened in it.
    virtual void eventStarted(const EventInfo& event) = 0;
    virtual void eventEnded() = 0;
    // A read about to be made, then the read with the value it found. A read that fails has no
    // propertyRead. `property` is the member read or written: its name, its type and what it is
    // of its owner.
    virtual void readStarted(const char* control, const PropertyBase& property,
                             const std::source_location& where) = 0;
    virtual void propertyRead(const char* control, const PropertyBase& property,
                              const String& value, const std::source_location& where) = 0;
    // A write, with the value before and the value written; the events the write raises come
    // before writeEnded, which has the value read back. A write that fails has no writeEnded.
    virtual void writeStarted(const char* control, const PropertyBase& property,
                              const String& before, const String& written,
                              const std::source_location& where) = 0;
    virtual void writeEnded(const String& after) = 0;
    // `type`: what the value got, put or returned is: the member's type as the object declares
    // it; for a method's result, a truth value where the variant is one.
    virtual void dispatched(const char* control, String member, std::int32_t id,
                            DispatchOperation operation, std::span<const String> arguments,
                            String result, ValueType type, const std::source_location& where) = 0;
    // A call of a control's method (AddItem, Clear), as it starts.
    virtual void methodCalled(const char* control, const char* method,
                              std::span<const String> arguments,
                              const std::source_location& where) = 0;
    virtual void lifecycle(LifecycleStep step, const char* form,
                           const std::source_location& where) = 0;
    // A value the run time changed on the user's input, before the event that input raises:
    // the option the user turned on and the one that went off with it, a check box's Value.
    virtual void userChanged(const char* control, const PropertyBase& property,
                             const String& before, const String& after) = 0;
    // What the user typed into a box of form `form` (keys, a paste, a cut, a drop, an undo),
    // which raises no event: its `property` before and after one such edit. The program's own
    // writes are not told here.
    virtual void userTyped(const char* form, const char* control, const PropertyBase& property,
                           const String& before, const String& after) = 0;
    // A write that made an option the one that is on, which raises no Click: only the user's
    // input does.
    virtual void clickNotRaised(const char* control) = 0;
    // A modal dialog opened by the running handler, which waits until it closes; then how it
    // closed: with OK and the values it left in the dialog control, or with Cancel (none).
    virtual void dialogOpened(DialogKind dialog) = 0;
    virtual void dialogClosed(DialogKind dialog, bool ok, std::span<const MemberValue> chosen) = 0;
    // The run time's standard error message, as it is about to be shown.
    virtual void errorRaised(String message) = 0;
};

namespace detail {
inline Observer* observer = nullptr;

inline void observeCall(const char* control, const char* method, const std::source_location& where,
                        std::span<const String> arguments = {}) {
    if (observer) [[unlikely]]
        observer->methodCalled(control, method, arguments, where);
}
}  // namespace detail

// Makes `observer` the one that is told; nullptr stops observing.
inline void observe(Observer* observer) { detail::observer = observer; }

}  // namespace forms
