// The programs' handlers as written, built into the inspector: each found by the event it
// handles, with its lines.
#pragma once

#include "source_place.h"

#include <forms/observer.h>

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

struct Handler {
    QString name;       // "Form2.cmdVisualizza_Click"
    QString file;       // "form2.cpp"
    int first = 0;      // the line of its first line (the signature) in the file
    QStringList lines;  // from the signature to the closing brace

    int last() const { return first + static_cast<int>(lines.size()) - 1; }
    bool holds(int line) const { return line >= first && line <= last(); }
    // The first place after `after` where the code names `control.member`; none (line 0) where
    // no line after it does.
    SourcePlace placeOf(std::string_view control, std::string_view member, SourcePlace after) const;
};

class HandlerSources {
  public:
    // The handlers of `program` ("greetwin"); none for a program whose sources are not built in.
    explicit HandlerSources(const QString& program);

    // The handler `event` runs; nullptr where it has none.
    const Handler* find(const forms::EventInfo& event) const;

  private:
    std::vector<Handler> handlers_;
};
