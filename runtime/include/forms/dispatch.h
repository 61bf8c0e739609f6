// Objects reached through a dispatch interface: members invoked by number with variants in and
// out, and the control that holds such an object on a form, created by class name at load.
#pragma once

#include <forms/control.h>
#include <forms/observer.h>
#include <forms/variant.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <vector>

namespace forms {

// The number by which a member of a dispatch interface is invoked.
using DispId = std::int32_t;

// An object's members, by dispatch identifier. Every operation throws the run time's error:
// MemberNotFound (438) for an identifier the object lacks or an operation the member does not
// support, WrongArgumentCount (450), or the error of a value that does not convert.
class Dispatch {
  public:
    Dispatch() = default;
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    virtual ~Dispatch() = default;

    // Reads a property.
    virtual Variant get(DispId id) = 0;
    // Writes a property; the value is converted to the property's type.
    virtual void put(DispId id, const Variant& value) = 0;
    // Calls a method.
    virtual Variant call(DispId id, std::span<const Variant> arguments) = 0;
    // The member's name, as a tool shows it; empty for an identifier the object lacks.
    virtual String memberName(DispId id) const = 0;
    // The type of a property's values; none for a method or an identifier the object lacks.
    virtual std::optional<ValueType> memberType(DispId id) const = 0;
    // The identifiers of the properties a tool lists with their values, in its order.
    virtual std::vector<DispId> properties() const = 0;
};

// A control that holds an object of a registered class (e.g. "CommonDialog"). The object is
// created when the form loads and handed the saved state from the design, in the class's own
// format; a class that cannot be created makes the form fail to load with CannotCreateObject
// (429). The control has no place on the screen and none in the keyboard order.
class ObjectControl : public Control {
  public:
    struct Design {
        const char* name = "";
        String className;
        String savedState;
    };
    ObjectControl(Form& form, Design design);
    ~ObjectControl() override;

    // Each names the caller's line to the observer.
    Variant get(DispId id, std::source_location where = std::source_location::current()) const;
    void put(DispId id, const Variant& value,
             std::source_location where = std::source_location::current());
    Variant call(DispId id, std::initializer_list<Variant> arguments = {},
                 std::source_location where = std::source_location::current());

  private:
    Dispatch& object() const;
    // What the value got, put or returned through `id` is, for the observer.
    ValueType typeOf(DispId id, const Variant& value) const;
    void create(detail::Loader& loader) override;
    friend struct detail::Introspection;
    Design design_;
    std::unique_ptr<Dispatch> object_;
};

}  // namespace forms
