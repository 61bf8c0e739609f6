// Property members that read and write like fields: `Text1.Text = u"Ciao " + Text2.Text;`.
#pragma once

#include <forms/values.h>

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace forms {

// A read-write property of an owner, backed by the owner's getter and setter. It holds only the
// owner's address, so a control's properties cost one pointer each.
template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
class Property {
  public:
    explicit Property(Owner* owner) : owner_(owner) {}
    Property(const Property&) = delete;

    T get() const { return (owner_->*Get)(); }
    operator T() const { return get(); }

    Property& operator=(T value) {
        (owner_->*Set)(std::move(value));
        return *this;
    }
    // Assigning one property to another copies the value, never the binding.
    Property& operator=(const Property& other) { return *this = other.get(); }

    // Comparing reads the property first; found through the property's type, so
    // `cboRegione.Text == u"PUGLIA"` works.
    friend bool operator==(const Property& a,
                           std::u16string_view b) requires std::is_same_v<T, String> {
        return std::u16string_view(a.get()) == b;
    }
    friend bool operator==(const Property& a, const T& b) requires(!std::is_same_v<T, String>) {
        return a.get() == b;
    }

  private:
    Owner* owner_;
};

template <class T>
inline constexpr bool isTextProperty = false;
template <class Owner, String (Owner::*Get)() const, void (Owner::*Set)(String)>
inline constexpr bool isTextProperty<Property<Owner, String, Get, Set>> = true;

// Joining texts where either side is a text property: `u"Ciao " + Text2.Text + Text1.Text`,
// `Log.Caption + Text2.Text`. The property is read once; nothing is put between the two.
template <class A, class B>
requires(isTextProperty<A> || isTextProperty<B>) &&
    std::is_convertible_v<const A&, String>&& std::is_convertible_v<const B&, String> String
    operator+(const A& a, const B& b) {
    String joined = static_cast<String>(a);
    joined += static_cast<String>(b);
    return joined;
}

// An event a form binds its handler to: `cmdEsci.Click = [this] { cmdEsci_Click(); };`.
class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    template <class F>
    Event& operator=(F&& handler) {
        handler_ = std::forward<F>(handler);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()() const { handler_(); }

  private:
    std::function<void()> handler_;
};

}  // namespace forms
