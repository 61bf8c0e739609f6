// A worksheet to hand out: a replayed recording as one self-contained, printable HTML page, each
// step with a picture of the program's windows after it, the trace it made and the code of the
// handlers it ran.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

struct Handler;

class Worksheet {
  public:
    struct Step {
        QString title;      // what the user did: "Click on cmdVisualizza (Form2)"
        QImage windows;     // the program's windows after it; null when none is open
        QStringList trace;  // the trace's lines it made, two blanks of indent per level
        std::vector<const Handler*> handlers;  // the handlers it ran, each once, in order
    };

    explicit Worksheet(QString program) : program_(std::move(program)) {}

    void add(Step step) { steps_.push_back(std::move(step)); }
    const std::vector<Step>& steps() const { return steps_; }

    // The page: its pictures inline as data: URLs, nothing fetched from elsewhere.
    QString html() const;

  private:
    QString program_;
    std::vector<Step> steps_;
};

// The visible windows of the program, side by side, as they are drawn now; null when none is.
QImage programWindows();
