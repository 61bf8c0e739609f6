// The search box and the filters above the trace: by control, by event and by kind of step.
#pragma once

#include "trace_filter.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class TraceSearch : public QWidget {
    Q_OBJECT
  public:
    // Offers the controls and events `filter` has seen.
    explicit TraceSearch(const TraceFilter& filter);

    TraceCriteria criteria() const;

  signals:
    void criteriaChanged(const TraceCriteria& criteria);

  private:
    void refillNames();

    const TraceFilter& filter_;
    QLineEdit* text_;
    QComboBox* control_;
    QComboBox* event_;
    QComboBox* step_;
};
