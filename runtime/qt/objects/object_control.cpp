// ObjectControl -> an object made by class name when the form loads; no widget.
//   get, put, call -> the object's dispatch interface, unchanged
//   saved state    -> handed to the object's factory, which reads it in its own format
//   class unknown  -> CannotCreateObject, so the form does not load
#include <forms/dispatch.h>

#include "form/loader.h"
#include "objects/object_registry.h"

#include <stdexcept>

namespace forms {

ObjectControl::ObjectControl(Form& form, Design design)
    : Control(form, design.name), design_(std::move(design)) {}

ObjectControl::~ObjectControl() = default;

void ObjectControl::create(detail::Loader& loader) {
    object_ = detail::createObject(design_.className, loader.parentFor(nullptr)->window(),
                                   design_.savedState);
}

Dispatch& ObjectControl::object() const {
    if (!object_) throw std::logic_error("object control used before its form was loaded");
    return *object_;
}

Variant ObjectControl::get(DispId id) const { return object().get(id); }

void ObjectControl::put(DispId id, const Variant& value) { object().put(id, value); }

Variant ObjectControl::call(DispId id, std::initializer_list<Variant> arguments) {
    return object().call(id, std::span<const Variant>(arguments.begin(), arguments.size()));
}

}  // namespace forms
