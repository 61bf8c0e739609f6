// An edit is undone by writing its values back through the run time's own writes, as the edit
// made them: the events they raise are raised again, and the trace shows them as the inspector's.
#include "edit_history.h"

#include <forms/form.h>
#include <forms/introspection.h>
#include <forms/menu.h>

void EditHistory::before(const QString& form, const QString& owner, bool menu,
                         const forms::PropertyBase& property) {
    open_.push_back({form, owner, menu, property.name(), property.text()});
}

void EditHistory::notWritten() {
    if (!open_.empty()) open_.pop_back();
}

void EditHistory::endEdit() {
    if (open_.empty()) return;
    edits_.push_back(std::move(open_));
    open_.clear();
}

bool EditHistory::undo() {
    endEdit();
    if (edits_.empty()) return false;
    const std::vector<Before> edit = std::move(edits_.back());
    edits_.pop_back();
    for (auto b = edit.rbegin(); b != edit.rend(); ++b) {
        for (forms::Form* form : forms::introspection::openForms()) {
            if (b->form != QLatin1String(form->name())) continue;
            if (b->menu) {
                for (forms::Menu* m : forms::introspection::menusOf(*form))
                    if (b->owner == QLatin1String(m->name()))
                        if (forms::PropertyBase* p = m->property(b->property))
                            forms::introspection::write(*form, *m, *p, b->text);
                continue;
            }
            forms::Control* control = nullptr;
            for (forms::Control* c : forms::introspection::controlsOf(*form))
                if (b->owner == QLatin1String(c->name())) control = c;
            const forms::PropertyOwner& owner =
                control ? static_cast<const forms::PropertyOwner&>(*control) : *form;
            if (forms::PropertyBase* p = owner.property(b->property))
                forms::introspection::write(*form, control, *p, b->text);
        }
    }
    return true;
}
