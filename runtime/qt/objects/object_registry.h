// The classes whose objects an ObjectControl can create, by class name.
#pragma once

#include <forms/dispatch.h>

#include <memory>

class QWidget;

namespace forms::detail {

// A new object of `className` for the form window `host`, given its saved state; throws
// CannotCreateObject (429) for a class that is not registered.
std::unique_ptr<Dispatch> createObject(const String& className, QWidget* host,
                                       const String& savedState);

}  // namespace forms::detail
