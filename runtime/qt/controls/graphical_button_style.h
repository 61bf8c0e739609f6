// The look of a graphical command button (Style 1), drawn by a small style of the run time's own.
#pragma once

class QColor;
class QPushButton;

namespace forms::detail {

// Paints `button`'s face in `face` in every state: flat, with a thin rounded border that darkens
// under the mouse and turns blue with the focus, a darker face while pressed and a paler one,
// with a grey caption, while disabled.
void makeGraphical(QPushButton* button, const QColor& face);

}  // namespace forms::detail
