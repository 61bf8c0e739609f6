// One bench round's greetwin: started afresh, under the inspector or alone, its greeting window
// open with a name typed and the windows settled; the benches that compare the two share it.
#pragma once

#include "forms_test.h"
#include "inspector_window.h"

#include <QAbstractButton>
#include <QWidget>
#include <memory>
#include <vector>

class GreetingRound {
  public:
    // Exits with a line naming `bench` where the greeting window does not open.
    GreetingRound(const char* bench, bool inspected);
    ~GreetingRound();
    GreetingRound(const GreetingRound&) = delete;
    GreetingRound& operator=(const GreetingRound&) = delete;

    InspectorWindow* inspector() const { return inspector_.get(); }
    QWidget* window() const { return window_; }
    QAbstractButton* showButton() const;

  private:
    std::unique_ptr<InspectorWindow> inspector_;
    std::unique_ptr<forms::Program> program_;
    QWidget* window_ = nullptr;
};
