// The multi-line box behind a MultiLine TextBox: a QPlainTextEdit that wraps at its width.
#pragma once

#include <forms/values.h>

#include <QPlainTextEdit>
#include <functional>
#include <optional>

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

    // A text held back from the document until releaseText(): meanwhile it is the box's text
    // for every read and write, and the document keeps what it showed. The text box holds its
    // first text until the font it is shown in is set (text_box.cpp), so that it is laid out
    // once, and releases it before the box paints; the box asks for a repaint, so that an
    // event loop run first (a dialog the handler opens) shows the text too.
    void holdText(String text);
    bool holdsText() const { return held_.has_value(); }
    void releaseText();

    // The box's fonts skip text shaping where the script needs none once the program has
    // written a text: long greetings then lay out several times faster, at the price of Latin
    // kerning. Before that the box shares its font with the other controls, which keeps the
    // start-up free of a font of its own until the window has painted (readyUnshapedFont). The
    // text box stops the shaping at its first text and sets the font with its other font writes
    // (text_box.cpp).
    static QFont withShaping(QFont font, bool shaped);

    // Told of each edit of the user's (none of the program's writes) with the text before and
    // after it; set only for a tool that observes, so that the box's own edits pay one test.
    using Typed = std::function<void(const String& before, const String& after)>;
    void onTyped(Typed typed) { typed_ = std::move(typed); }
    bool shapesText() const { return shapesText_; }
    void stopShaping() { shapesText_ = false; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Only text is pasted or dropped: no data, an empty list of formats (Qt's own box crashes on
    // it, as when nobody owns the clipboard) or data of another type is nothing to paste.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    const String& cachedText() const;
    // The unshaped font is a font engine of its own, slower to load than a greeting is to lay
    // out. While the box still shapes, the unshaped form of its font is loaded a moment after the
    // box has painted (forms/qt/ready_later.h), again after each change of its font, so that the
    // first text does not wait for it.
    void readyUnshapedFont();
    // Writes `text` into the document; false when its layout ran out of memory.
    bool write(String text);
    void reportOutOfMemoryLater();

    WrapLayout* layout_;  // owned by the box's document

    mutable String cache_;
    mutable bool cacheValid_ = true;
    bool writing_ = false;
    std::optional<String> held_;
    bool shapesText_ = true;
    QFont readied_;  // the font whose unshaped form was last loaded
    Typed typed_;
};

}  // namespace forms::detail
