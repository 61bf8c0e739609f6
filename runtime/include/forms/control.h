// The base of every control: its place on a form, its widget made when the form loads, and
// whether it is shown.
#pragma once

#include <forms/property.h>
#include <forms/values.h>

#include <memory>
#include <optional>

namespace forms {

class Form;
class Frame;

namespace detail {
class Loader;
struct ControlPeer;
struct Introspection;
}  // namespace detail

// Colours and font a control's design may leave to the run time's defaults.
using OptionalColor = std::optional<Color>;
using OptionalFont = std::optional<FontDesc>;

class Control : public PropertyOwner {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const char* name() const { return name_; }

  protected:
    // Registers the control with its form; its widget is made when the form loads.
    Control(Form& form, const char* name);

    detail::ControlPeer& peer() const;

    // Shown or hidden, read as the control's own state whatever its container's (control.cpp).
    Truth visible() const;
    void setVisible(Truth value);
    using VisibleMember = Property<Control, Truth, &Control::visible, &Control::setVisible>;

  private:
    friend class detail::Loader;
    friend struct detail::Introspection;
    virtual void create(detail::Loader& loader) = 0;

    const char* name_;
    std::unique_ptr<detail::ControlPeer> peer_;
};

}  // namespace forms
