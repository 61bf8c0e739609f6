// A control's font members (FontSize, FontBold, FontItalic, FontUnderline) seen as one QFont,
// as the font dialog takes and gives it.
#pragma once

#include <forms/property.h>

#include <QFont>
#include <utility>
#include <vector>

// Whether `owner` has a font: a member that is its size.
bool hasFontMembers(const forms::PropertyOwner& owner);

// The font `owner`'s members describe now, in the face `face` (no member names the face).
QFont fontOfMembers(const forms::PropertyOwner& owner, const QString& face);

// The members of `owner` whose value `font` changes, each with its new value written out, in
// the order the owner declares them.
std::vector<std::pair<forms::PropertyBase*, forms::String>> fontMemberChanges(
    const forms::PropertyOwner& owner, const QFont& font);
