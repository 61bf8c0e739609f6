// Who last wrote each member of each control: the handler and its line, or the inspector, as
// the trace sees the writes; the Controls page says it beside each current value.
#pragma once

#include <forms/observer.h>

#include <QString>
#include <map>
#include <string>
#include <string_view>

struct LastWrite {
    QString by;           // "Form1: Form_Load, line 28", "the inspector"
    forms::String after;  // the value the write left, as the run time writes it out
};

class LastWriters {
  public:
    // Records a write of `member` of `owner` made from the handler of `event` on `line` (0: no
    // line), or by the inspector, or with no event at all (nullptr); what it left is the value
    // written until `LastWrite::after` is set to the value read back.
    LastWrite& wrote(std::string_view owner, std::string_view member, const forms::EventInfo* event,
                     int line, const forms::String& written);
    // The last write of `member` of `owner`; nullptr where there was none. A font's member
    // ("Font.Bold") is the same as the control's ("FontBold").
    const LastWrite* find(std::string_view owner, std::string_view member) const;

  private:
    static std::string keyOf(std::string_view owner, std::string_view member);
    std::map<std::string, LastWrite, std::less<>> writes_;
};
