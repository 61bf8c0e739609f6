// The font members as one QFont: size in points, and the three style flags. The members are
// found by the part of the font each is, as the run time says (`PropertyBase::fontPart`).
#include "font_members.h"

#include <utility>

namespace {

// The first of `owner`'s members that is `part` of its font; nullptr where it has none.
forms::PropertyBase* memberOf(const forms::PropertyOwner& owner, forms::FontPart part) {
    for (forms::PropertyBase* p : owner.properties())
        if (p->fontPart() == part) return p;
    return nullptr;
}

bool isOn(const forms::PropertyOwner& owner, forms::FontPart part) {
    const forms::PropertyBase* p = memberOf(owner, part);
    return p && forms::isTrue(forms::parseValue<forms::Truth>(p->text()).value_or(forms::False));
}

// Each part with its value in `font`, written out as the run time writes it, in the order the
// controls declare their members.
std::vector<std::pair<forms::FontPart, forms::String>> partTexts(const QFont& font) {
    return {
        {forms::FontPart::Bold, forms::valueText(forms::truthOf(font.bold()))},
        {forms::FontPart::Italic, forms::valueText(forms::truthOf(font.italic()))},
        {forms::FontPart::Underline, forms::valueText(forms::truthOf(font.underline()))},
        {forms::FontPart::Size, forms::valueText(static_cast<float>(font.pointSizeF()))},
    };
}

}  // namespace

bool hasFontMembers(const forms::PropertyOwner& owner) {
    return memberOf(owner, forms::FontPart::Size) != nullptr;
}

QFont fontOfMembers(const forms::PropertyOwner& owner, const QString& face) {
    QFont font(face);
    if (const forms::PropertyBase* size = memberOf(owner, forms::FontPart::Size))
        font.setPointSizeF(forms::parseValue<float>(size->text()).value_or(font.pointSizeF()));
    font.setBold(isOn(owner, forms::FontPart::Bold));
    font.setItalic(isOn(owner, forms::FontPart::Italic));
    font.setUnderline(isOn(owner, forms::FontPart::Underline));
    return font;
}

std::vector<std::pair<forms::PropertyBase*, forms::String>> fontMemberChanges(
    const forms::PropertyOwner& owner, const QFont& font) {
    std::vector<std::pair<forms::PropertyBase*, forms::String>> changes;
    for (auto& [part, text] : partTexts(font))
        if (forms::PropertyBase* p = memberOf(owner, part); p && p->text() != text)
            changes.emplace_back(p, std::move(text));
    return changes;
}
