// The trace's search box and filters, each with its label and access key.
#include "trace_search.h"

#include <forms/qt/ready_later.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QComboBox* combo(const char* name, const QString& accessibleName) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    // As wide as a short name: the search box takes the rest of the row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(9);
    return box;
}

// Keeps `box`'s first entry ("any") and its choice, with `names` after it.
void refill(QComboBox* box, const QStringList& names) {
    const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
    const QSignalBlocker quiet(box);
    while (box->count() > 1) box->removeItem(1);
    box->addItems(names);
    box->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(0, box->findText(chosen)));
}

}  // namespace

TraceSearch::TraceSearch(const TraceFilter& filter) : filter_(filter) {
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("traceSearch"));
    text_->setAccessibleName(tr("Find in the trace"));
    // Its clear button shows only over a text typed: its icon is looked up once the window is up.
    forms::detail::readyLater(text_, [box = text_] { box->setClearButtonEnabled(true); });
    text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 14);
    control_ = combo("controlFilter", tr("Only the steps of this control"));
    event_ = combo("eventFilter", tr("Only the events of this name"));
    step_ = combo("stepFilter", tr("Only the steps of this kind"));
    control_->addItem(tr("(any)"));
    event_->addItem(tr("(any)"));
    step_->addItem(tr("(any)"));
    step_->addItem(tr("read"), int(TraceCriteria::Step::Read));
    step_->addItem(tr("write"), int(TraceCriteria::Step::Write));
    step_->addItem(tr("call"), int(TraceCriteria::Step::Call));
    step_->addItem(tr("Show, Unload, End"), int(TraceCriteria::Step::Lifecycle));
    step_->addItem(tr("error"), int(TraceCriteria::Step::Error));

    // The search box on a row of its own, the filters on the next: the inspector stays narrow
    // enough to sit beside a program's window on a small screen.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* search = new QHBoxLayout;
    auto* filters = new QHBoxLayout;
    layout->addLayout(search);
    layout->addLayout(filters);
    const auto labelled = [](QHBoxLayout* row, const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy);
        row->addWidget(label);
        row->addWidget(buddy);
    };
    labelled(search, tr("&Find:"), text_);
    labelled(filters, tr("&By control:"), control_);
    labelled(filters, tr("Event na&me:"), event_);
    labelled(filters, tr("K&ind of step:"), step_);
    search->setStretchFactor(text_, 1);
    filters->addStretch();

    const auto changed = [this] { emit criteriaChanged(criteria()); };
    connect(text_, &QLineEdit::textChanged, this, changed);
    for (QComboBox* box : {control_, event_, step_})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(&filter, &TraceFilter::namesChanged, this, &TraceSearch::refillNames);
}

TraceCriteria TraceSearch::criteria() const {
    TraceCriteria c;
    c.text = text_->text();
    if (control_->currentIndex() > 0) c.control = control_->currentText();
    if (event_->currentIndex() > 0) c.event = event_->currentText();
    if (step_->currentIndex() > 0)
        c.step = static_cast<TraceCriteria::Step>(step_->currentData().toInt());
    return c;
}

void TraceSearch::refillNames() {
    refill(control_, filter_.controls());
    refill(event_, filter_.events());
}
