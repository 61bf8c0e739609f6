// The base of every control: its place on a form, and the design values all kinds share.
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

    // The members several kinds share, mapped once for all of them (qt/controls/control.cpp);
    // a kind declares those it has, e.g. `VisibleMember Visible{this, "Visible"};`.
    Truth visible() const;
    void setVisible(Truth value);
    Truth enabled() const;
    void setEnabled(Truth value);
    Color backColor() const;
    void setBackColor(Color value);
    Color foreColor() const;
    void setForeColor(Color value);
    // The control's own font copy; a handler's run of writes is shown as one font change.
    Truth fontBold() const;
    void setFontBold(Truth value);
    Truth fontItalic() const;
    void setFontItalic(Truth value);
    Truth fontUnderline() const;
    void setFontUnderline(Truth value);
    float fontSize() const;
    void setFontSize(float points);

    using VisibleMember = Property<Control, Truth, &Control::visible, &Control::setVisible>;
    using EnabledMember = Property<Control, Truth, &Control::enabled, &Control::setEnabled>;
    using BackColorMember = Property<Control, Color, &Control::backColor, &Control::setBackColor>;
    using ForeColorMember = Property<Control, Color, &Control::foreColor, &Control::setForeColor>;
    using FontBoldMember = Property<Control, Truth, &Control::fontBold, &Control::setFontBold>;
    using FontItalicMember =
        Property<Control, Truth, &Control::fontItalic, &Control::setFontItalic>;
    using FontUnderlineMember =
        Property<Control, Truth, &Control::fontUnderline, &Control::setFontUnderline>;
    using FontSizeMember = Property<Control, float, &Control::fontSize, &Control::setFontSize>;

  private:
    friend class detail::Loader;
    friend struct detail::Introspection;
    virtual void create(detail::Loader& loader) = 0;

    const char* name_;
    std::unique_ptr<detail::ControlPeer> peer_;
};

}  // namespace forms
