// The standard controls: command button, text box, label, frame, check box, option button,
// combo box, list box and image. Each is built from a flat design struct whose fields follow one
// order: name, container, caption or text, left, top, width, height, colours, font, tab index,
// then what the kind adds. A field left out keeps the run time's default. The fields every kind
// has are written in each struct: a designated initializer takes no struct with a base.
#pragma once

#include <forms/control.h>
#include <forms/property.h>
#include <forms/styled_control.h>

namespace forms {

// A command button's style: a graphical button's face is painted in its back colour.
enum ButtonStyle : std::int16_t { StandardButton = 0, GraphicalButton = 1 };

// A command button; a standard one keeps the system's face whatever its back colour.
class CommandButton : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String caption{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        ButtonStyle style = StandardButton;
        bool enabled = true;
        bool visible = true;
    };
    CommandButton(Form& form, Design design);

  private:
    String caption() const;
    void setCaption(String value);
    // Its own BackColor: kept for a standard button, shown only on a graphical one's face.
    Color backColor() const override;
    void setBackColor(Color value) override;

  public:
    Property<CommandButton, String, &CommandButton::caption, &CommandButton::setCaption> Caption{
        this, "Caption", Role::Caption};
    Event Click{"Click"};

  private:
    void create(detail::Loader& loader) override;
    void showFace(Color face);  // a graphical button's face and the caption drawn on it
    Design design_;
};

// A text box: one line, or `multiLine`, wrapping its text at its width.
class TextBox : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String text{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        bool multiLine = false;
        bool enabled = true;
        bool visible = true;
    };
    TextBox(Form& form, Design design);

  private:
    String text() const;
    void setText(String value);

  public:
    // The box's font, as an object whose style flags are the same as FontBold and the rest.
    class FontObject {
      public:
        explicit FontObject(TextBox* box)
            : Bold(box, "Font.Bold", Role::FontBold),
              Italic(box, "Font.Italic", Role::FontItalic),
              Underline(box, "Font.Underline", Role::FontUnderline) {}
        FontBoldMember Bold;
        FontItalicMember Italic;
        FontUnderlineMember Underline;
    };

    Property<TextBox, String, &TextBox::text, &TextBox::setText> Text{this, "Text"};
    FontObject Font{this};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// Where a label's text stands in its width.
enum Alignment : std::int16_t { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
// A label's border: none, or a single line around it.
enum BorderStyle : std::int16_t { NoBorder = 0, SingleBorder = 1 };

// A label: a caption the user cannot edit, wrapped at its width.
class Label : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String caption{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        Alignment alignment = AlignLeft;
        BorderStyle borderStyle = NoBorder;
        bool visible = true;
    };
    Label(Form& form, Design design);

  private:
    String caption() const;
    void setCaption(String value);

  public:
    Property<Label, String, &Label::caption, &Label::setCaption> Caption{this, "Caption",
                                                                         Role::Caption};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// A frame: a captioned box that contains other controls; its option buttons form one group, and
// disabling or hiding it does the same to every control in it.
class Frame : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String caption{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        bool visible = true;
    };
    Frame(Form& form, Design design);

  private:
    String caption() const;
    void setCaption(String value);

  public:
    Property<Frame, String, &Frame::caption, &Frame::setCaption> Caption{this, "Caption",
                                                                         Role::Caption};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// A check box; its Click comes after its Value has changed, however the user changed it.
class CheckBox : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String caption{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        CheckValue value = Unchecked;
        bool enabled = true;
        bool visible = true;
    };
    CheckBox(Form& form, Design design);

  private:
    String caption() const;
    void setCaption(String value);
    std::int16_t value() const;
    void setValue(std::int16_t value);

  public:
    Property<CheckBox, String, &CheckBox::caption, &CheckBox::setCaption> Caption{this, "Caption",
                                                                                  Role::Caption};
    Property<CheckBox, std::int16_t, &CheckBox::value, &CheckBox::setValue> Value{this, "Value"};
    Event Click{"Click"};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// An option button; at most one in a container is on. Its Click comes only when it has become
// the one that is on; writing False to Value turns it off and raises nothing.
class OptionButton : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String caption{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        bool value = false;
        bool enabled = true;
        bool visible = true;
    };
    OptionButton(Form& form, Design design);

  private:
    String caption() const;
    void setCaption(String value);
    Truth value() const;
    void setValue(Truth value);

  public:
    Property<OptionButton, String, &OptionButton::caption, &OptionButton::setCaption> Caption{
        this, "Caption", Role::Caption};
    Property<OptionButton, Truth, &OptionButton::value, &OptionButton::setValue> Value{this,
                                                                                       "Value"};
    Event Click{"Click"};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// A combo box's style; the one the run time offers is the drop-down combo: an edit field that
// accepts typing, over a drop-down list of items.
enum ComboBoxStyle : std::int16_t { DropDownCombo = 0 };

// A drop-down combo box.
class ComboBox : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        String text{};
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        ComboBoxStyle style = DropDownCombo;
        bool sorted = false;
        bool enabled = true;
        bool visible = true;
    };
    ComboBox(Form& form, Design design);

    // Appends an item, or puts it at its place in alphabetical order where the box is sorted.
    void AddItem(const String& item, std::source_location where = std::source_location::current());

  private:
    String text() const;
    void setText(String value);

  public:
    Property<ComboBox, String, &ComboBox::text, &ComboBox::setText> Text{this, "Text"};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// A list box of one column with one item selectable at a time. `integralHeight` shrinks it to
// whole rows.
class ListBox : public StyledControl {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        Twips left = 0, top = 0, width = 0, height = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        OptionalFont font{};
        int tabIndex = 0;
        bool sorted = false;
        bool integralHeight = true;
        bool enabled = true;
        bool visible = true;
    };
    ListBox(Form& form, Design design);

    void AddItem(const String& item, std::source_location where = std::source_location::current());
    void Clear(std::source_location where = std::source_location::current());

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

// An image box showing one of the embedded pictures; `stretch` scales it to fill the box,
// otherwise it is shown at its own size.
class Image : public Control {
  public:
    struct Design {
        const char* name = "";
        Frame* container = nullptr;
        const char* picture = "";  // an embedded picture's file name, e.g. "caps.bmp"
        Twips left = 0, top = 0, width = 0, height = 0;
        bool stretch = false;
        bool visible = true;
    };
    Image(Form& form, Design design);

    VisibleMember Visible{this, "Visible"};

  private:
    void create(detail::Loader& loader) override;
    Design design_;
};

}  // namespace forms
