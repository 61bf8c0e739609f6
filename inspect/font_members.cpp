// The font members as one QFont: size in points, and the three style flags. The members are
// found by the part of the font each is, as the run time says (`PropertyBase::role`).
#include "font_members.h"

#include <utility>

namespace {

// The first of `owner`'s members in `role`; nullptr where it has none.
forms::PropertyBase* memberOf(const forms::PropertyOwner& owner, forms::Role role) {
    for (forms::PropertyBase* p : owner.properties())
        if (p->role() == role) return p;
    return nullptr;
}

bool isOn(const forms::PropertyOwner& owner, forms::Role role) {
    const forms::PropertyBase* p = memberOf(owner, role);
    return p && forms::isTrue(forms::parseValue<forms::Truth>(p->text()).value_or(forms::False));
}

// Each part with its value in `font`, written out as the run time writes it, in the order the
// controls declare their members.
std::vector<std::pair<forms::Role, forms::String>> partTexts(const QFont& font) {
    return {
        {forms::Role::FontBold, forms::valueText(forms::truthOf(font.bold()))},
        {forms::Role::FontItalic, forms::valueText(forms::truthOf(font.italic()))},
        {forms::Role::FontUnderline, forms::valueText(forms::truthOf(font.underline()))},
        {forms::Role::FontSize, forms::valueText(static_cast<float>(font.pointSizeF()))},
    };
}

}  // namespace

bool hasFontMembers(const forms::PropertyOwner& owner) {
    return memberOf(owner, forms::Role::FontSize) != nullptr;
}

QFont fontOfMembers(const forms::PropertyOwner& owner, const QString& face) {
    QFont font(face);
    if (const forms::PropertyBase* size = memberOf(owner, forms::Role::FontSize))
        font.setPointSizeF(forms::parseValue<float>(size->text()).value_or(font.pointSizeF()));
    font.setBold(isOn(owner, forms::Role::FontBold));
    font.setItalic(isOn(owner, forms::Role::FontItalic));
    font.setUnderline(isOn(owner, forms::Role::FontUnderline));
    return font;
}

std::vector<std::pair<forms::PropertyBase*, forms::String>> fontMemberChanges(
    const forms::PropertyOwner& owner, const QFont& font) {
    std::vector<std::pair<forms::PropertyBase*, forms::String>> changes;
    for (auto& [role, text] : partTexts(font))
        if (forms::PropertyBase* p = memberOf(owner, role); p && p->text() != text)
            changes.emplace_back(p, std::move(text));
    return changes;
}
