// Captions as the controls show them.
#include "captions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>

namespace forms::testing {

// Reads back what a control or list shows, for tests and input helpers to compare or aim by.
// captionOf tries one widget kind after another and asks the first that matches; a null control
// fails each cast and gives an empty text. captionStart gives an x position inside the button,
// which click adds to.
QString captionOf(QWidget* control) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(control)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(control)) return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentText();
    return {};
}

QString heldText(const QPlainTextEdit* box) {
    // The raw text parts paragraphs with U+2029, so the lines "a" and "b" come out as "a\nb".
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QStringList rowsOf(const QAbstractItemView* view) {
    QStringList rows;
    // Top-level rows of column 0 only; the view must already have a model.
    for (int i = 0; i < view->model()->rowCount(); ++i)
        rows << view->model()->index(i, 0).data().toString();
    return rows;
}

int captionStart(const QAbstractButton* button) {
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QStyle* style = button->style();
    // With an indicator 13 wide and a spacing of 6 the caption starts at x = 19.
    return style->pixelMetric(
               check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
               button) +
           style->pixelMetric(
               check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
               nullptr, button);
}

}  // namespace forms::testing
