// Check boxes and option buttons that answer a click anywhere in their designed box.
#pragma once

#include <QPoint>

namespace forms::detail {

// A Qt check box or radio button whose whole designed box answers a click, not only its mark and
// the caption's text.
template <class Button>
class WholeBoxButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace forms::detail
