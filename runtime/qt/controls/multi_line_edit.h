// The multi-line box behind a MultiLine TextBox: a QPlainTextEdit that wraps at its width.
#pragma once

#include <forms/values.h>

#include <QPlainTextEdit>
#include <cstddef>
#include <functional>

namespace forms::detail {

class WrapLayout;

// Writing a text that only adds a prefix to what the box shows inserts just that prefix.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineEdit(QWidget* parent);

    // What the box shows, read from its document each time: the user edits it.
    String text() const;
    void setText(String text);

    // Readies the box's text to lay out without shaping where the script needs none, at the
    // price of Latin kerning: a press of greetwin's greeting of 1,000 to 10,000 characters runs
    // 2.6 times faster (bench/greeting_growth). The widget keeps the font the program gave it;
    // its document takes that font unshaped.
    static QFont unshaped(QFont font);

    // Told of each edit of the user's (none of the program's writes) with the text before and
    // after it; set only for a tool that observes, so that the box's own edits pay one test.
    using Typed = std::function<void(const String& before, const String& after)>;
    void onTyped(Typed typed) {
        typed_ = std::move(typed);
        typedBefore_ = text();
    }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Only text is pasted or dropped: no data, an empty list of formats (Qt's own box crashes on
    // it, as when nobody owns the clipboard) or data of another type is nothing to paste.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    QString rawText() const;
    // How much of `value`'s end the box shows already, where `value` only adds a prefix to what
    // it shows; 0 otherwise.
    std::size_t shownAfterPrefix(const String& value) const;
    // Writes `text` into the document; false when its layout ran out of memory.
    bool write(String text);
    void reportOutOfMemoryLater();

    WrapLayout* layout_;  // owned by the box's document

    bool writing_ = false;
    Typed typed_;
    String typedBefore_;  // what the box showed before the user's next edit, while told
};

}  // namespace forms::detail
