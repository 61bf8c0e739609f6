// A form: a top-level window that owns its controls. Programs derive their windows from it.
#pragma once

#include <forms/control.h>
#include <forms/property.h>

#include <functional>
#include <memory>
#include <typeindex>

namespace forms {

class Menu;

namespace detail {
class Loader;
class ProgramState;
struct FormPeer;
struct Introspection;
}  // namespace detail

class Form : public PropertyOwner {
  public:
    struct Design {
        const char* name = "";
        String caption{};
        // The client area, without frame and menu bar. Left and top are the design position,
        // which `startUpPosition` 3 leaves to the system.
        Twips clientLeft = 0, clientTop = 0, clientWidth = 0, clientHeight = 0;
        OptionalColor backColor{};
        OptionalColor foreColor{};
        FontDesc font{};
        int startUpPosition = 3;
    };
    explicit Form(Design design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const char* name() const { return design_.name; }

    // Makes the form visible, modeless and without owner.
    void Show();
    // Closes the form; the next use of the program-wide instance loads it anew.
    void Unload();

  private:
    String caption() const;
    void setCaption(String value);

  public:
    Property<Form, String, &Form::caption, &Form::setCaption> Caption{this, "Caption"};
    // Raised once per loading, before the form is first shown.
    Event Load;

  private:
    friend class Control;
    friend class Menu;
    friend class detail::Loader;
    friend class detail::ProgramState;
    friend struct detail::Introspection;
    void add(Control* control);
    void add(Menu* menu);
    void load();

    Design design_;
    std::unique_ptr<detail::FormPeer> peer_;
};

namespace detail {
Form& instance(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
}  // namespace detail

// The program-wide instance of a form class: created and loaded on first use, and again on the
// first use after it was unloaded.
template <class T>
T& instance() {
    return static_cast<T&>(detail::instance(typeid(T), [] { return std::make_unique<T>(); }));
}

}  // namespace forms
