// The introspection API: open forms, their controls' and menu entries' design values, writes
// as the inspector.
//   openForms      <- the program's loaded forms
//   designOf       <- what the loader recorded from each control's or entry's design
//   write          -> the property's own setter, inside the run time's handler guard, reported
//                     to the observer as an event of the inspector
//   backToDesign   -> write of each property whose value differs from its value at load
//   shownCaption   <- the caption property's text, through the one access-key rule
#include "introspection/introspection.h"

#include <forms/introspection.h>

#include "core/access_key.h"
#include "form/observed_event.h"
#include "form/program_state.h"

namespace forms {

namespace {

std::vector<String> textsOf(const PropertyOwner& owner) {
    std::vector<String> texts;
    for (const PropertyBase* p : owner.properties()) texts.push_back(p->text());
    return texts;
}

// Writes `text` to `property` of the control or entry `owner` (the form's name for the form).
bool writeAs(const Form& form, const char* owner, PropertyBase& property, const String& text) {
    if (!property.accepts(text)) return false;
    const detail::ObservedEvent observed(
        {form.name(), owner, property.name(), true, EventSource::Inspector});
    detail::ProgramState::current().guard([&] { property.writeText(text); });
    return true;
}

void restore(const Form& form, const char* name, const PropertyOwner& owner,
             const std::vector<String>& design) {
    const std::vector<PropertyBase*>& properties = owner.properties();
    for (std::size_t i = 0; i < properties.size() && i < design.size(); ++i) {
        if (detail::ProgramState::current().ended()) return;
        if (properties[i]->text() != design[i]) writeAs(form, name, *properties[i], design[i]);
    }
}

}  // namespace

void detail::keepDesignTexts(const Form& form, FormPeer& peer) {
    peer.designTexts = textsOf(form);
    for (const Control* c : peer.controls) Introspection::peerOf(*c).designTexts = textsOf(*c);
    for (const Menu* m : peer.menus) Introspection::peerOf(*m).designTexts = textsOf(*m);
}

bool introspection::handlerRunning() { return detail::ProgramState::current().inHandler(); }

String introspection::shownCaption(const PropertyOwner& owner) {
    for (const PropertyBase* p : owner.properties())
        if (p->role() == Role::Caption) return core::shownCaption(p->text());
    return {};
}

bool introspection::programEnded() { return detail::ProgramState::current().ended(); }

void introspection::endProgram() { detail::ProgramState::current().end(0); }

std::vector<Form*> introspection::openForms() {
    const detail::ProgramState* state = detail::ProgramState::running();
    return state ? state->forms() : std::vector<Form*>();
}

const std::vector<Control*>& introspection::controlsOf(const Form& form) {
    return detail::Introspection::peerOf(form).controls;
}

const introspection::DesignValues& introspection::designOf(const Control& control) {
    return detail::Introspection::peerOf(control).design;
}

const std::vector<Menu*>& introspection::menusOf(const Form& form) {
    return detail::Introspection::peerOf(form).menus;
}

const introspection::MenuDesignValues& introspection::designOf(const Menu& menu) {
    return detail::Introspection::peerOf(menu).design;
}

bool introspection::write(const Form& form, const Control* control, PropertyBase& property,
                          const String& text) {
    return writeAs(form, control ? control->name() : form.name(), property, text);
}

bool introspection::write(const Form& form, const Menu& menu, PropertyBase& property,
                          const String& text) {
    return writeAs(form, menu.name(), property, text);
}

const std::vector<String>& introspection::designTexts(const Form& form, const Control* control) {
    return control ? detail::Introspection::peerOf(*control).designTexts
                   : detail::Introspection::peerOf(form).designTexts;
}

const std::vector<String>& introspection::designTexts(const Menu& menu) {
    return detail::Introspection::peerOf(menu).designTexts;
}

void introspection::backToDesign(const Form& form, const Control* control) {
    if (control)
        restore(form, control->name(), *control,
                detail::Introspection::peerOf(*control).designTexts);
    else
        restore(form, form.name(), form, detail::Introspection::peerOf(form).designTexts);
}

void introspection::backToDesign(const Form& form, const Menu& menu) {
    restore(form, menu.name(), menu, detail::Introspection::peerOf(menu).designTexts);
}

}  // namespace forms
