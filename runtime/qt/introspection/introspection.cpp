// The introspection API: open forms, their controls' design values, writes as the inspector.
//   openForms      <- the program's loaded forms
//   designOf       <- what the loader recorded from each control's design
//   write          -> the property's own setter, inside the run time's handler guard, reported
//                     to the observer as an event of the inspector
//   backToDesign   -> write of each property whose value differs from its value at load
#include "introspection/introspection.h"

#include <forms/introspection.h>

#include "form/observed_event.h"
#include "form/program_state.h"

namespace forms {

namespace {

std::vector<String> textsOf(const PropertyOwner& owner) {
    std::vector<String> texts;
    for (const PropertyBase* p : owner.properties()) texts.push_back(p->text());
    return texts;
}

}  // namespace

void detail::keepDesignTexts(const Form& form, FormPeer& peer) {
    peer.designTexts = textsOf(form);
    for (const Control* c : peer.controls) Introspection::peerOf(*c).designTexts = textsOf(*c);
}

std::vector<Form*> introspection::openForms() { return detail::ProgramState::current().forms(); }

const std::vector<Control*>& introspection::controlsOf(const Form& form) {
    return detail::Introspection::peerOf(form).controls;
}

const introspection::DesignValues& introspection::designOf(const Control& control) {
    return detail::Introspection::peerOf(control).design;
}

bool introspection::write(const Form& form, const Control* control, PropertyBase& property,
                          const String& text) {
    if (!property.accepts(text)) return false;
    const detail::ObservedEvent observed({form.name(), control ? control->name() : form.name(),
                                          property.name(), true, EventSource::Inspector});
    detail::ProgramState::current().guard([&] { property.writeText(text); });
    return true;
}

void introspection::backToDesign(const Form& form, const Control* control) {
    const PropertyOwner& owner = control ? static_cast<const PropertyOwner&>(*control) : form;
    const std::vector<String>& design = control
                                            ? detail::Introspection::peerOf(*control).designTexts
                                            : detail::Introspection::peerOf(form).designTexts;
    const std::vector<PropertyBase*>& properties = owner.properties();
    for (std::size_t i = 0; i < properties.size() && i < design.size(); ++i) {
        if (detail::ProgramState::current().ended()) return;
        if (properties[i]->text() != design[i]) write(form, control, *properties[i], design[i]);
    }
}

}  // namespace forms
