// A form: a top-level window that owns its controls. Programs derive their windows from it.
#pragma once

#include <forms/control.h>
#include <forms/property.h>

#include <functional>
#include <memory>
#include <source_location>
#include <typeindex>

namespace forms {

class Menu;

namespace detail {
class Loader;
class ProgramState;
struct FormPeer;
struct Introspection;
}  // namespace detail

// Where a form's window opens. The one place the run time offers is the system's: the window
// opens where the system places new windows.
enum StartUpPosition : std::int16_t { SystemPlaces = 3 };

class Form : public PropertyOwner {
  public:
    struct Design {
        const char* name = "";
        String caption{};
        // The size of the client area, without frame and menu bar.
        Twips clientWidth = 0, clientHeight = 0;
        OptionalColor backColor{};
        FontDesc font{};
        StartUpPosition startUpPosition = SystemPlaces;
    };
    explicit Form(Design design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const char* name() const { return design_.name; }

    // Makes the form visible, modeless and without owner.
    void Show(std::source_location where = std::source_location::current());
    // Closes the form; the next use of the program-wide instance loads it anew.
    void Unload(std::source_location where = std::source_location::current());

  private:
    String caption() const;
    void setCaption(String value);

  public:
    Property<Form, String, &Form::caption, &Form::setCaption> Caption{this, "Caption",
                                                                      Role::Caption};
    // Raised once per loading, before the form is first shown.
    Event Load{"Load"};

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
