// ObjectControl -> an object made by class name when the form loads; no widget.
//   get, put, call -> the object's dispatch interface, unchanged; each told to the observer
//                     once it has returned, with the member's name, arguments and result, and
//                     the type the object declares for the member (a method's result: a truth
//                     value where the variant is one)
//   saved state    -> handed to the object's factory, which reads it in its own format
//   class unknown  -> CannotCreateObject, so the form does not load
#include <forms/dispatch.h>
#include <forms/observer.h>
#include <forms/value_text.h>

#include "form/loader.h"
#include "objects/object_registry.h"

#include <stdexcept>
#include <vector>

namespace forms {

ObjectControl::ObjectControl(Form& form, Design design)
    : Control(form, design.name), design_(std::move(design)) {}

ObjectControl::~ObjectControl() = default;

void ObjectControl::create(detail::Loader& loader) {
    object_ = detail::createObject(design_.className, loader.parentFor(nullptr)->window(),
                                   design_.savedState);
    loader.attachObject(*this, design_.className);
}

Dispatch& ObjectControl::object() const {
    if (!object_) throw std::logic_error("object control used before its form was loaded");
    return *object_;
}

ValueType ObjectControl::typeOf(DispId id, const Variant& value) const {
    if (const std::optional<ValueType> declared = object().memberType(id)) return *declared;
    return value.type() == Variant::Type::Boolean ? ValueType::TruthValue : ValueType::Text;
}

Variant ObjectControl::get(DispId id, std::source_location where) const {
    Variant value = object().get(id);
    if (detail::observer) [[unlikely]]
        detail::observer->dispatched(name(), object().memberName(id), id, DispatchOperation::Get,
                                     {}, traceText(value), typeOf(id, value), where);
    return value;
}

void ObjectControl::put(DispId id, const Variant& value, std::source_location where) {
    object().put(id, value);
    if (detail::observer) [[unlikely]] {
        const String argument = traceText(value);
        detail::observer->dispatched(name(), object().memberName(id), id, DispatchOperation::Put,
                                     {&argument, 1}, u"", typeOf(id, value), where);
    }
}

Variant ObjectControl::call(DispId id, std::initializer_list<Variant> arguments,
                            std::source_location where) {
    Variant result =
        object().call(id, std::span<const Variant>(arguments.begin(), arguments.size()));
    if (detail::observer) [[unlikely]] {
        std::vector<String> texts;
        for (const Variant& a : arguments) texts.push_back(traceText(a));
        detail::observer->dispatched(name(), object().memberName(id), id, DispatchOperation::Call,
                                     texts, traceText(result), typeOf(id, result), where);
    }
    return result;
}

}  // namespace forms
