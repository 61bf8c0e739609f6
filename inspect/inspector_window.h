// The inspector's window: the Trace page and the Controls page, beside the program's windows.
#pragma once

#include "handler_source.h"

#include <QWidget>

class ControlsPanel;
class QPushButton;
class QTabWidget;
class QTreeView;
class SourceView;
class Tracer;

class InspectorWindow : public QWidget {
    Q_OBJECT
  public:
    // Observes the run time from now on: make it before the program starts.
    explicit InspectorWindow(const QString& program);
    ~InspectorWindow() override;

    // Opens beside `window`, to its right where the screen has room.
    void showBeside(QWidget* window);

    Tracer& tracer() const { return *tracer_; }
    ControlsPanel& controls() const { return *controls_; }
    SourceView& source() const { return *source_; }

  private:
    void save();

    HandlerSources sources_;
    QTabWidget* tabs_;
    QTreeView* trace_;
    Tracer* tracer_;
    ControlsPanel* controls_;
    SourceView* source_;
    QPushButton* pause_;
};
