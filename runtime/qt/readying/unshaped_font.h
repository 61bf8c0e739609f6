// The multi-line box's unshaped font loaded ahead, before the box's first text needs it.
#pragma once

class QWidget;

namespace forms::detail {

// The unshaped font is a font engine of its own, slower to load than a greeting is to lay out.
// Called as a box that still shares its shaped font paints: the unshaped form of its font is
// loaded a moment later (forms/qt/ready_later.h), once per font, unless the box has switched by
// then. With it and the switch at the first text (multi_line_edit.h), greetwin's "Form1 to the
// greeting window" ran 0.92 and 0.96 of its twin; without, 1.01 and 1.06, and 1.03 and 1.12 of
// the build with them (xbench latency 8, 2027-01-02).
void readyUnshapedFont(QWidget* box);

}  // namespace forms::detail
