// CommonDialog -> the presenter's colour and font dialogs (dialog_presenter.h).
//   Flags 7, Color 6, FontBold 9, FontItalic 10, FontUnderline 12, FontSize 25: get and put
//   ShowColor 32 -> colour dialog on Color when Flags has ColorFromColor (else on black);
//                   OK stores the colour, Cancel changes nothing and raises nothing
//   ShowFont 33  -> font dialog on the held face, style and size; OK stores face, bold, italic
//                   and size, and underline only when Flags has FontEffects; Cancel: nothing
//   Each dialog's opening and closing is told to the observer, OK with the members it set.
//   Starting values, the class's own: Flags 0, Color 0 (black), bold, italic and underline
//   false, FontSize 0 (none chosen: the dialog opens on defaultFontSize), face "Sans Serif";
//   the saved state may set any of them.
//   Made with its form: the dialogs' button icons are looked up ahead (dialog_button_icons.h)
//   Not offered: the file, print and help dialogs, and the other members of the class.
#include "objects/common_dialog.h"

#include <forms/common_dialog.h>
#include <forms/error.h>
#include <forms/observer.h>
#include <forms/qt/convert.h>
#include <forms/qt/dialog_presenter.h>
#include <forms/value_text.h>

#include "core/saved_state.h"
#include "readying/dialog_button_icons.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace forms::detail {

namespace {

namespace id = common_dialog;

// The class's members by name: the properties a saved state may set, with the type of their
// values, then the methods (no type).
struct Member {
    const char16_t* name;
    DispId id;
    std::optional<ValueType> type;
};

constexpr std::array members{
    Member{u"Flags", id::Flags, ValueType::Integer},
    Member{u"Color", id::Color, ValueType::ColorValue},
    Member{u"FontBold", id::FontBold, ValueType::TruthValue},
    Member{u"FontItalic", id::FontItalic, ValueType::TruthValue},
    Member{u"FontUnderline", id::FontUnderline, ValueType::TruthValue},
    Member{u"FontSize", id::FontSize, ValueType::Points},
    Member{u"ShowColor", id::ShowColor, std::nullopt},
    Member{u"ShowFont", id::ShowFont, std::nullopt},
};

const Member* memberOf(DispId id) {
    const auto it =
        std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.id == id; });
    return it == members.end() ? nullptr : &*it;
}

class CommonDialog final : public Dispatch {
  public:
    explicit CommonDialog(QWidget* host) : host_(host) {}

    Variant get(DispId member) override {
        switch (member) {
            case id::Flags:
                return flags_;
            case id::Color:
                return static_cast<std::int32_t>(color_);
            case id::FontBold:
                return truthOf(font_.bold);
            case id::FontItalic:
                return truthOf(font_.italic);
            case id::FontUnderline:
                return truthOf(font_.underline);
            case id::FontSize:
                return font_.size;
            default:
                throw Error(errors::MemberNotFound);
        }
    }

    void put(DispId member, const Variant& value) override {
        switch (member) {
            case id::Flags:
                flags_ = value.toInt32();
                break;
            case id::Color:
                color_ = static_cast<Color>(value.toInt32());
                break;
            case id::FontBold:
                font_.bold = isTrue(value.toTruth());
                break;
            case id::FontItalic:
                font_.italic = isTrue(value.toTruth());
                break;
            case id::FontUnderline:
                font_.underline = isTrue(value.toTruth());
                break;
            case id::FontSize:
                font_.size = value.toFloat();
                break;
            default:
                throw Error(errors::MemberNotFound);
        }
    }

    String memberName(DispId member) const override {
        const Member* m = memberOf(member);
        return m ? String(m->name) : String();
    }

    std::optional<ValueType> memberType(DispId member) const override {
        const Member* m = memberOf(member);
        return m ? m->type : std::nullopt;
    }

    std::vector<DispId> properties() const override {
        std::vector<DispId> ids;
        for (const Member& m : members)
            if (m.type) ids.push_back(m.id);
        return ids;
    }

    Variant call(DispId member, std::span<const Variant> arguments) override {
        if (member != id::ShowColor && member != id::ShowFont) throw Error(errors::MemberNotFound);
        if (!arguments.empty()) throw Error(errors::WrongArgumentCount);
        if (member == id::ShowColor)
            showColor();
        else
            showFont();
        return {};
    }

  private:
    void showColor() {
        const QColor initial = flags_ & id::ColorFromColor ? toQColor(color_) : QColor(Qt::black);
        if (observer) [[unlikely]]
            observer->dialogOpened(DialogKind::Colour);
        const auto chosen = dialogPresenter().chooseColor(initial, host_);
        if (chosen) color_ = fromQColor(*chosen);
        if (observer) [[unlikely]] {
            const MemberValue set{"Color", valueText(color_), ValueType::ColorValue};
            observer->dialogClosed(DialogKind::Colour, chosen.has_value(),
                                   chosen ? std::span(&set, 1) : std::span<const MemberValue>());
        }
    }

    // The members a font dialog closed with OK set, for the observer.
    void tellFontChosen(bool effects) const {
        std::vector<MemberValue> set{
            {"FontBold", valueText(truthOf(font_.bold)), ValueType::TruthValue},
            {"FontItalic", valueText(truthOf(font_.italic)), ValueType::TruthValue},
            {"FontSize", valueText(font_.size), ValueType::Points}};
        if (effects)
            set.push_back(
                {"FontUnderline", valueText(truthOf(font_.underline)), ValueType::TruthValue});
        observer->dialogClosed(DialogKind::Font, true, set);
    }

    void showFont() {
        const bool effects = flags_ & id::FontEffects;
        FontDesc shown = font_;
        if (!(shown.size > 0.0f)) shown.size = defaultFontSize;
        if (observer) [[unlikely]]
            observer->dialogOpened(DialogKind::Font);
        const auto chosen = dialogPresenter().chooseFont(toQFont(shown), effects, host_);
        if (!chosen) {
            if (observer) [[unlikely]]
                observer->dialogClosed(DialogKind::Font, false, {});
            return;
        }
        font_.face = fromQString(chosen->family());
        font_.bold = chosen->bold();
        font_.italic = chosen->italic();
        font_.size = static_cast<float>(chosen->pointSizeF());
        if (effects) font_.underline = chosen->underline();
        if (observer) [[unlikely]]
            tellFontChosen(effects);
    }

    QPointer<QWidget> host_;
    std::int32_t flags_ = 0;
    Color color_ = 0;
    FontDesc font_{.size = 0.0f};
};

}  // namespace

std::unique_ptr<Dispatch> makeCommonDialog(QWidget* host, const String& savedState) {
    auto dialog = std::make_unique<CommonDialog>(host);
    readyDialogButtonIcons(host);
    for (const auto& [name, value] : core::parseSavedState(savedState)) {
        const auto it = std::find_if(members.begin(), members.end(),
                                     [&](const Member& m) { return m.type && name == m.name; });
        if (it == members.end())
            throw Error(errors::InvalidPropertyValue, u"saved state \"" + name + u"\"");
        dialog->put(it->id, Variant(value));
    }
    return dialog;
}

}  // namespace forms::detail
