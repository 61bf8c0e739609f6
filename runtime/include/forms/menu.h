// Menu entries: on the form's menu bar (no parent) or in the drop-down list of another entry.
#pragma once

#include <forms/property.h>

#include <memory>

namespace forms {

class Form;

namespace detail {
class Loader;
struct MenuPeer;
}  // namespace detail

class Menu {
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

    // Raised when the user chooses the entry. An entry of the menu bar with no entries of its
    // own is chosen by a click on it in the bar; one with entries opens its list instead.
    Event Click;

  private:
    friend class detail::Loader;
    Design design_;
    std::unique_ptr<detail::MenuPeer> peer_;
};

}  // namespace forms
