// The caret's blink, for the whole program: the desktop's flash time, or none while the focused
// box holds a long text.
//   focused box -> the one-line box, the multi-line box, the combo box's edit field; any other
//                  widget, or none, has the desktop's flash time
//   its text    -> followed as it changes while the box has the focus: typed, pasted, written
//   long        -> longTextLength UTF-16 units or more: the caret holds still, still drawn
// Qt draws the caret by painting its box, and a one-line or multi-line box lays out and shapes its
// whole text to paint any of it, so each blink of a long text would keep an idle program busy.
// Qt's boxes follow a change of the application's flash time at once, while focused.
#include "start/caret_blink.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleHints>

namespace forms::detail {

namespace {

// Measured with the caret blinking at Qt's default second, offscreen: a one-line box of 10 K
// characters repaints in about 2 ms, and an idle program stays within its noise (0.5% of a
// core); at 30 K a repaint takes 8 ms, at 100 K 26 ms (5% of a core), at 1 M 190 ms (37%). The
// multi-line box costs a third of that.
constexpr int longTextLength = 10'000;

class CaretBlink : public QObject {
  public:
    explicit CaretBlink(QObject* parent)
        : QObject(parent), desktopFlashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
        follow(QApplication::focusWidget());
    }

  private:
    // Watches the text of the box that has the focus, if it is a box.
    void follow(QWidget* focused) {
        disconnect(textChanged_);
        if (auto* combo = qobject_cast<QComboBox*>(focused)) focused = combo->lineEdit();
        lineEdit_ = qobject_cast<QLineEdit*>(focused);
        plainEdit_ = qobject_cast<QPlainTextEdit*>(focused);
        if (lineEdit_)
            textChanged_ = connect(lineEdit_, &QLineEdit::textChanged, this, &CaretBlink::apply);
        else if (plainEdit_)
            textChanged_ =
                connect(plainEdit_, &QPlainTextEdit::textChanged, this, &CaretBlink::apply);
        apply();
    }

    void apply() {
        QStyleHints* hints = QGuiApplication::styleHints();
        const int flashTime = focusedTextLength() >= longTextLength ? 0 : desktopFlashTime_;
        if (hints->cursorFlashTime() != flashTime) hints->setCursorFlashTime(flashTime);
    }

    qsizetype focusedTextLength() const {
        if (lineEdit_) return lineEdit_->text().size();
        // The document counts one character more than its text: the last paragraph's end.
        if (plainEdit_) return plainEdit_->document()->characterCount() - 1;
        return 0;
    }

    const int desktopFlashTime_;
    QPointer<QLineEdit> lineEdit_;
    QPointer<QPlainTextEdit> plainEdit_;
    QMetaObject::Connection textChanged_;
};

}  // namespace

void followCaretBlink() {
    static QPointer<CaretBlink> follower;
    if (!follower) follower = new CaretBlink(qApp);
}

}  // namespace forms::detail
