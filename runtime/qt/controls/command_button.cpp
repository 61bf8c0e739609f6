// CommandButton -> QPushButton.
//   Caption  -> text, "&" marks the access key (Qt's mnemonic: Alt+letter clicks); a caption
//               too wide for one line breaks at blanks onto more lines, centred
//   ForeColor -> ButtonText; a default caption colour that reads on a graphical button's face
//   BackColor -> its own: kept, and shown only by a graphical button
//   Style 1  -> the face painted in BackColor by the graphical buttons' own style
//               (graphical_button_style.h), with a visibly greyed disabled state and a focus
//               border (a palette alone looks the same enabled and disabled)
//   Enter and Space on the focused button click it; no button is a default or cancel button.
//   Click    <- clicked (mouse, Space, Enter, access key)
#include <forms/controls.h>

#include "controls/control_widget.h"
#include "controls/graphical_button_style.h"
#include "core/access_key.h"
#include "form/event_delivery.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace forms {

namespace {

constexpr detail::ControlKind commandButtonKind{.name = u"CommandButton",
                                                .colors = detail::roles::button};

QString shown(const QString& caption) {
    return detail::toQString(core::shownCaption(detail::fromQString(caption)));
}

// `caption` with line breaks at blanks, so that each line fits `width` where it can; a word
// wider than that stays whole on its own line.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
    QString text, line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(shown(longer)) > width) {
            text += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return text + line;
}

// Room kept on each side of a wrapped caption besides the style's button margin, in pixels: the
// widest frame a button draws around its face (a graphical button's focus border), so that
// taking the focus never covers the caption.
constexpr int captionInset = 2;

// Qt's push button keeps its text on one line; a designed button wraps a long caption. The
// wrap is measured from the polish on, in the button's own font: measuring earlier would load
// the default font only to throw the result away.
class WrappingButton : public QPushButton {
  public:
    WrappingButton(const QString& caption, QWidget* parent)
        : QPushButton(caption, parent), caption_(caption) {}

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) {
        caption_ = caption;
        rewrap();
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::Polish) rewrap();
        return handled;
    }
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        rewrap();
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) rewrap();
    }

  private:
    void rewrap() {
        if (!testAttribute(Qt::WA_WState_Polished)) {
            setText(caption_);
            return;
        }
        const int margin =
            style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) + captionInset;
        const QString lines = wrapped(caption_, fontMetrics(), width() - 2 * margin);
        setText(lines);
        // Assistive technology reads the caption as one line, not the lines it is drawn in.
        setAccessibleName(lines == caption_ ? QString() : shown(caption_));
    }

    QString caption_;
};

}  // namespace

CommandButton::CommandButton(Form& form, Design design)
    : StyledControl(form, design.name), design_(std::move(design)) {
    listFirst(Caption);
}

void CommandButton::create(detail::Loader& loader) {
    auto* button = detail::makeWidget<WrappingButton>(loader, *this, design_, commandButtonKind,
                                                      detail::toQString(design_.caption));
    button->setAutoDefault(true);  // outside dialogs this only makes Enter click the focused button
    if (design_.style == GraphicalButton && design_.backColor) showFace(*design_.backColor);
    QObject::connect(button, &QPushButton::clicked, button,
                     [this] { detail::deliver(peer().formName, name(), Click); });
}

String CommandButton::caption() const {
    return detail::fromQString(detail::widgetOf<WrappingButton>(peer())->caption());
}

void CommandButton::setCaption(String value) {
    detail::widgetOf<WrappingButton>(peer())->setCaption(detail::toQString(value));
}

// Left to its default, the face the style draws.
Color CommandButton::backColor() const {
    const detail::ControlPeer& p = peer();
    return p.backColor.value_or(detail::fromQColor(p.widget->palette().color(QPalette::Button)));
}

void CommandButton::setBackColor(Color value) {
    peer().backColor = value;
    if (design_.style == GraphicalButton) showFace(value);
}

void CommandButton::showFace(Color face) {
    const detail::ControlPeer& p = peer();
    detail::makeGraphical(detail::widgetOf<WrappingButton>(p), detail::toQColor(face));
    // A caption left to its default colour is chosen anew for the face.
    detail::showForeground(p.widget, p.colors, p.foreColor, true);
}

}  // namespace forms
