// What a control holds beyond its properties, for a tool: the members of an object control's
// object with their values, and the items, count and sort order of a list its kind shows tools
// (item_order.h). Read straight from the object and the widgets, so the observer is told nothing.
#include "introspection/introspection.h"

#include <forms/dispatch.h>
#include <forms/introspection.h>
#include <forms/qt/convert.h>
#include <forms/value_text.h>

#include <QAbstractItemModel>
#include <string>

namespace forms {

namespace {

// A value of an object's property as the observer writes it out, with the type the object
// gives it: a colour written out as one (the dialog control's Color), the others as variants.
introspection::HeldValue memberValue(Dispatch& object, DispId id) {
    const Variant value = object.get(id);
    const ValueType type = object.memberType(id).value_or(ValueType::Text);
    return {object.memberName(id),
            type == ValueType::ColorValue ? valueText(static_cast<Color>(value.toInt32()))
                                          : traceText(value),
            type};
}

// A list's count, the design values its kind lists as its own (Sorted, which orders its items),
// and each item.
void addItems(std::vector<introspection::HeldValue>& held, const QAbstractItemModel& items,
              const std::vector<introspection::HeldValue>& design) {
    const int count = items.rowCount();
    held.push_back({u"ListCount", valueText(static_cast<std::int16_t>(count)), ValueType::Integer});
    held.insert(held.end(), design.begin(), design.end());
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        held.push_back({u"List(" + String(index.begin(), index.end()) + u")",
                        traceText(detail::fromQString(items.index(i, 0).data().toString())),
                        ValueType::Text});
    }
}

}  // namespace

std::vector<introspection::HeldValue> introspection::heldValues(const Control& control) {
    std::vector<HeldValue> held;
    if (const auto* object = dynamic_cast<const ObjectControl*>(&control)) {
        if (Dispatch* d = detail::Introspection::objectOf(*object))
            for (const DispId id : d->properties()) held.push_back(memberValue(*d, id));
        return held;
    }
    const detail::ControlPeer& peer = detail::Introspection::peerOf(control);
    if (peer.items) addItems(held, *peer.items, peer.design.own);
    return held;
}

}  // namespace forms
