// The font members as one QFont: size in points, and the three style flags.
#include "font_members.h"

#include <utility>

namespace {

bool isOn(const forms::PropertyOwner& owner, const char* name) {
    const forms::PropertyBase* p = owner.property(name);
    return p && forms::isTrue(forms::parseValue<forms::Truth>(p->text()).value_or(forms::False));
}

// Each member with its value in `font`, written out as the run time writes it, in the order the
// controls declare them.
std::vector<std::pair<const char*, forms::String>> memberTexts(const QFont& font) {
    return {
        {"FontBold", forms::valueText(forms::truthOf(font.bold()))},
        {"FontItalic", forms::valueText(forms::truthOf(font.italic()))},
        {"FontUnderline", forms::valueText(forms::truthOf(font.underline()))},
        {"FontSize", forms::valueText(static_cast<float>(font.pointSizeF()))},
    };
}

}  // namespace

bool hasFontMembers(const forms::PropertyOwner& owner) {
    return owner.property("FontSize") != nullptr;
}

QFont fontOfMembers(const forms::PropertyOwner& owner, const QString& face) {
    QFont font(face);
    if (const forms::PropertyBase* size = owner.property("FontSize"))
        font.setPointSizeF(forms::parseValue<float>(size->text()).value_or(font.pointSizeF()));
    font.setBold(isOn(owner, "FontBold"));
    font.setItalic(isOn(owner, "FontItalic"));
    font.setUnderline(isOn(owner, "FontUnderline"));
    return font;
}

std::vector<std::pair<forms::PropertyBase*, forms::String>> fontMemberChanges(
    const forms::PropertyOwner& owner, const QFont& font) {
    std::vector<std::pair<forms::PropertyBase*, forms::String>> changes;
    for (auto& [name, text] : memberTexts(font))
        if (forms::PropertyBase* p = owner.property(name); p && p->text() != text)
            changes.emplace_back(p, std::move(text));
    return changes;
}
