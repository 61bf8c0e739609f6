// Who last wrote each member of each control: the handler and its line, or the inspector, as
// the trace sees the writes; the Controls page says it beside each current value.
#pragma once

#include "traced_text.h"

#include <forms/observer.h>

#include <QString>
#include <cstdint>
#include <map>
#include <utility>

struct LastWrite {
    forms::EventInfo event{};  // the event under way when it was made
    bool inEvent = false;      // false: made with no event under way
    int line = 0;              // the line of the handler's code, 0 for none
    std::uint64_t order = 0;   // a later write has a larger number
    TracedText after;          // the value it left, kept as the trace keeps its values

    // "Form1: Form_Load, line 28", "the inspector"; written out only when it is shown.
    QString by() const;
};

class LastWriters {
  public:
    // Records a write of `member` of `owner` (their names as the run time tells them), made in
    // `event` (nullptr: none) on `line`; `written` stands for what it left until the write ends.
    LastWrite& wrote(const char* owner, const char* member, const forms::EventInfo* event, int line,
                     TracedText written);
    // The last write of `member` of `owner`, or of `alias`, the same value under another name
    // (the same part of the font: a text box's Font.Bold is its FontBold), whichever came later;
    // nullptr for none.
    const LastWrite* find(const char* owner, const char* member, const char* alias = nullptr) const;

  private:
    std::map<std::pair<const char*, const char*>, LastWrite> writes_;
    std::uint64_t count_ = 0;
};
