// Menu entries: on the form's menu bar (no parent) or in the drop-down list of another entry.
#pragma once

#include <forms/property.h>

#include <memory>

namespace forms {

class Form;

namespace detail {
class Loader;
struct MenuPeer;
struct Introspection;
}  // namespace detail

class Menu : public PropertyOwner {
  public:
    struct Design {
        const char* name = "";
        Menu* parent = nullptr;  // nullptr: an entry of the menu bar
        String caption{};
        bool visible = true;
    };
    Menu(Form& form, Design design);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    const char* name() const { return design_.name; }

  private:
    String caption() const;
    void setCaption(String value);
    Truth enabled() const;
    void setEnabled(Truth value);
    Truth visible() const;
    void setVisible(Truth value);

  public:
    Property<Menu, String, &Menu::caption, &Menu::setCaption> Caption{this, "Caption",
                                                                      Role::Caption};
    // A disabled entry is greyed and cannot be chosen; one with entries opens no list.
    Property<Menu, Truth, &Menu::enabled, &Menu::setEnabled> Enabled{this, "Enabled"};
    Property<Menu, Truth, &Menu::visible, &Menu::setVisible> Visible{this, "Visible"};
    // Raised when the user chooses the entry. An entry of the menu bar with no entries of its
    // own is chosen by a click on it in the bar; one with entries opens its list instead.
    Event Click{"Click"};

  private:
    friend class detail::Loader;
    friend struct detail::Introspection;
    detail::MenuPeer& peer() const;

    Design design_;
    std::unique_ptr<detail::MenuPeer> peer_;
};

}  // namespace forms
