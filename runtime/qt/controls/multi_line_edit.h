// The multi-line box behind a MultiLine TextBox: a QPlainTextEdit that wraps at its width.
#pragma once

#include <forms/values.h>

#include <QPlainTextEdit>

namespace forms::detail {

class WrapLayout;

// The multi-line box keeps the text it was last given, so reading it back costs nothing until
// the user types, and writing a text that only adds a prefix inserts just that prefix.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineEdit(QWidget* parent);

    const String& text() const;
    void setText(String text);

    // The box's fonts skip text shaping where the script needs none once the program has
    // written a text: long greetings then lay out several times faster, at the price of Latin
    // kerning. Before that the box shares its font with the other controls, which keeps the
    // start-up free of a font of its own. The text box stops the shaping at its first text and
    // sets the font with its other font writes (text_box.cpp).
    static QFont withShaping(QFont font, bool shaped);
    bool shapesText() const { return shapesText_; }
    void stopShaping() { shapesText_ = false; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    WrapLayout* layout_;  // owned by the box's document

    mutable String cache_;
    mutable bool cacheValid_ = true;
    bool writing_ = false;
    bool shapesText_ = true;
};

}  // namespace forms::detail
