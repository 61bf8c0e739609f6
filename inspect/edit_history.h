// The inspector's live edits, to undo them last first: each as the values its writes replaced.
#pragma once

#include <forms/values.h>

#include <QString>
#include <string>
#include <vector>

namespace forms {
class PropertyBase;
}

class EditHistory {
  public:
    // The value `property` of `owner` on the form `form` had before an edit wrote it; `owner` is
    // a control, a menu entry (`menu`), or the form itself (its own name). One edit may write
    // several (a font chosen): they are undone together, up to the next `endEdit`.
    void before(const QString& form, const QString& owner, bool menu,
                const forms::PropertyBase& property);
    // The last value recorded was not written (the text was no value of the property).
    void notWritten();
    void endEdit();
    // Writes back, as the inspector, the values the last edit replaced where their form is still
    // open; false where there is no edit to undo.
    bool undo();

  private:
    struct Before {
        QString form, owner;
        bool menu;
        std::string property;
        forms::String text;
    };
    std::vector<std::vector<Before>> edits_;
    std::vector<Before> open_;  // the edit under way
};
