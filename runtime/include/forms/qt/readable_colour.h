// The colour a text reads in on a ground: for a tool's own colours beside the programs' windows.
#pragma once

#include <QColor>
#include <initializer_list>

namespace forms::detail {

// Of `candidates`, the first that reads on `back`; without one, black or white.
QColor readableOn(const QColor& back, std::initializer_list<QColor> candidates);

}  // namespace forms::detail
