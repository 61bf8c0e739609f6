// The registry of creatable classes: a fixed table from class name to factory.
#include "objects/object_registry.h"

#include <forms/error.h>

#include "objects/common_dialog.h"

#include <array>

namespace forms::detail {

namespace {

struct Registered {
    const char16_t* name;
    std::unique_ptr<Dispatch> (*make)(QWidget* host, const String& savedState);
};

constexpr std::array classes{
    Registered{u"CommonDialog", &makeCommonDialog},
};

}  // namespace

std::unique_ptr<Dispatch> createObject(const String& className, QWidget* host,
                                       const String& savedState) {
    for (const Registered& r : classes)
        if (className == r.name) return r.make(host, savedState);
    throw Error(errors::CannotCreateObject, className);
}

}  // namespace forms::detail
