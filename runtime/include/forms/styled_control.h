// The base of the control kinds that have colours, a font and an enabled state of their own:
// every kind but the image. Their common members are declared here, once; a kind declares only
// what is its own.
#pragma once

#include <forms/control.h>
#include <forms/property.h>
#include <forms/values.h>

namespace forms {

class StyledControl : public Control {
  protected:
    StyledControl(Form& form, const char* name) : Control(form, name) {}

    // Mapped in qt/controls/styled_control.cpp. BackColor is virtual: a kind that keeps and
    // shows its back colour its own way (the command button) overrides both.
    virtual Color backColor() const;
    virtual void setBackColor(Color value);
    Color foreColor() const;
    void setForeColor(Color value);
    Truth enabled() const;
    void setEnabled(Truth value);
    // The control's own font copy; a handler's run of writes is shown as one font change.
    Truth fontBold() const;
    void setFontBold(Truth value);
    Truth fontItalic() const;
    void setFontItalic(Truth value);
    Truth fontUnderline() const;
    void setFontUnderline(Truth value);
    float fontSize() const;
    void setFontSize(float points);

    using FontBoldMember =
        Property<StyledControl, Truth, &StyledControl::fontBold, &StyledControl::setFontBold>;
    using FontItalicMember =
        Property<StyledControl, Truth, &StyledControl::fontItalic, &StyledControl::setFontItalic>;
    using FontUnderlineMember = Property<StyledControl, Truth, &StyledControl::fontUnderline,
                                         &StyledControl::setFontUnderline>;

  public:
    Property<StyledControl, Color, &StyledControl::backColor, &StyledControl::setBackColor>
        BackColor{this, "BackColor"};
    Property<StyledControl, Color, &StyledControl::foreColor, &StyledControl::setForeColor>
        ForeColor{this, "ForeColor"};
    Property<StyledControl, Truth, &StyledControl::enabled, &StyledControl::setEnabled> Enabled{
        this, "Enabled"};
    VisibleMember Visible{this, "Visible"};
    FontBoldMember FontBold{this, "FontBold", Role::FontBold};
    FontItalicMember FontItalic{this, "FontItalic", Role::FontItalic};
    FontUnderlineMember FontUnderline{this, "FontUnderline", Role::FontUnderline};
    Property<StyledControl, float, &StyledControl::fontSize, &StyledControl::setFontSize> FontSize{
        this, "FontSize", Role::FontSize};
};

}  // namespace forms
