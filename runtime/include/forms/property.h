// Property members that read and write like fields: `Text1.Text = u"Ciao " + Text2.Text;`.
#pragma once

#include <forms/values.h>

#include <functional>
#include <string_view>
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

    // Joining texts and comparing them read the property first; these are found through the
    // property's type, so `u"Ciao " + Text2.Text` and `cboRegione.Text == u"PUGLIA"` work.
    friend String operator+(const String& a, const Property& b)
        requires std::is_same_v<T, String>
    {
        return a + b.get();
    }
    friend String operator+(const Property& a, const String& b)
        requires std::is_same_v<T, String>
    {
        return a.get() + b;
    }
    friend bool operator==(const Property& a, std::u16string_view b)
        requires std::is_same_v<T, String>
    {
        return std::u16string_view(a.get()) == b;
    }
    friend bool operator==(const Property& a, const T& b)
        requires(!std::is_same_v<T, String>)
    {
        return a.get() == b;
    }

private:
    Owner* owner_;
};

// A write-only property (the run time offers no read the programs need).
template <class Owner, class T, void (Owner::*Set)(T)>
class WriteProperty {
public:
    explicit WriteProperty(Owner* owner) : owner_(owner) {}
    WriteProperty(const WriteProperty&) = delete;
    WriteProperty& operator=(T value) {
        (owner_->*Set)(std::move(value));
        return *this;
    }

private:
    Owner* owner_;
};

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
