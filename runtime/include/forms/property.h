// Property members that read and write like fields: `Text1.Text = u"Ciao " + Text2.Text;`.
#pragma once

#include <forms/located.h>
#include <forms/observer.h>
#include <forms/value_text.h>
#include <forms/values.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
class Property;

// What a property is to its owner, where a tool treats it apart: the caption the owner is shown
// by, or a part of its font (the members that together are a control's font; a text box's
// FontBold and Font.Bold are the same part, the same value).
enum class Role : std::uint8_t { None, Caption, FontBold, FontItalic, FontUnderline, FontSize };

// A property seen without its C++ type, as a tool lists and edits it: by name, the type of its
// values, its role, its value written out, and a write of a value read from text.
class PropertyBase {
  public:
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    const char* name() const { return name_; }
    ValueType type() const { return type_; }
    Role role() const { return role_; }
    // The current value as valueText writes it; the read is not observed.
    virtual String text() const = 0;
    // Whether `text` stands for a value of the property's type.
    virtual bool accepts(const String& text) const = 0;
    // Writes the value `text` stands for through the owner's setter, as a handler's write would;
    // false, writing nothing, when `text` is no value of the property's type.
    virtual bool writeText(const String& text) = 0;

  protected:
    PropertyBase(const char* name, ValueType type, Role role)
        : name_(name), type_(type), role_(role) {}
    ~PropertyBase() = default;

  private:
    const char* name_;
    ValueType type_;
    Role role_;
};

// What owns properties (controls and forms): their list, in the order they were declared.
class PropertyOwner {
  public:
    const std::vector<PropertyBase*>& properties() const { return properties_; }
    // The property named `name`; nullptr where there is none.
    PropertyBase* property(std::string_view name) const {
        for (PropertyBase* p : properties_)
            if (p->name() == name) return p;
        return nullptr;
    }

  protected:
    PropertyOwner() = default;
    ~PropertyOwner() = default;

    // Moves `lead`, one of the owner's properties, to the front of the list, ahead of those its
    // base declared: a control's caption or text heads the list tools show.
    void listFirst(const PropertyBase& lead) {
        const auto at = std::find(properties_.begin(), properties_.end(), &lead);
        std::rotate(properties_.begin(), at, at + 1);
    }

  private:
    template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
    friend class Property;
    std::vector<PropertyBase*> properties_;
};

// A read-write property of an owner, backed by the owner's getter and setter. Reads and writes
// are told to the observer, if there is one.
template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
class Property final : public PropertyBase {
  public:
    // `role`: what the property is to its owner, where a tool treats it apart.
    Property(Owner* owner, const char* name, Role role = Role::None)
        : PropertyBase(name, valueTypeOf<T>(), role), owner_(owner) {
        static_cast<PropertyOwner*>(owner)->properties_.push_back(this);
    }

    T get(std::source_location where = std::source_location::current()) const {
        if (detail::observer) [[unlikely]]
            return observedGet(where);
        return (owner_->*Get)();
    }
    // A conversion takes no argument that could name the caller's line: its read has none. A
    // template, so that comparing with a value finds only the comparison below, which has it.
    template <class U>
    requires std::is_same_v<U, T>
    operator U() const { return get(std::source_location{}); }

    // The value converts to `Located` where the program assigns it, naming that line.
    Property& operator=(Located<T> value) {
        if (detail::observer) [[unlikely]]
            observedWrite(std::move(value.value), value.where);
        else
            (owner_->*Set)(std::move(value.value));
        return *this;
    }
    // Assigning one property to another copies the value, never the binding.
    Property& operator=(const Property& other) { return *this = other.get(); }

    String text() const override { return valueText((owner_->*Get)()); }
    bool accepts(const String& text) const override { return parseValue<T>(text).has_value(); }
    bool writeText(const String& text) override {
        std::optional<T> value = parseValue<T>(text);
        if (!value) return false;
        *this = Located<T>(std::move(*value), std::source_location{});
        return true;
    }

    // Comparing reads the property first, on the line of the value it is compared with; found
    // through the property's type, so `cboRegione.Text == u"PUGLIA"` works.
    friend bool operator==(const Property& a,
                           Located<std::u16string_view> b) requires std::is_same_v<T, String> {
        return std::u16string_view(a.get(b.where)) == b.value;
    }
    friend bool operator==(const Property& a, Located<T> b) requires(!std::is_same_v<T, String>) {
        return a.get(b.where) == b.value;
    }

  private:
    static constexpr bool isText = std::is_same_v<T, String>;

    // The value as the observer is told it: a text lent as it is, another value written out.
    static decltype(auto) told(const T& value) {
        if constexpr (isText)
            return value;
        else
            return valueText(value);
    }

    // Told before the read, so that a tool may stop the program there, and again with the value.
    T observedGet(const std::source_location& where) const {
        detail::observer->readStarted(owner_->name(), *this, where);
        T value = (owner_->*Get)();
        if (detail::observer)
            detail::observer->propertyRead(owner_->name(), *this, told(value), where);
        return value;
    }

    void observedWrite(T value, const std::source_location& where) {
        detail::observer->writeStarted(owner_->name(), *this, told((owner_->*Get)()), told(value),
                                       where);
        (owner_->*Set)(std::move(value));
        if (detail::observer) detail::observer->writeEnded(told((owner_->*Get)()));
    }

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

// An event a form binds its handler to: `cmdEsci.Click = [this] { cmdEsci_Click(); };`. It
// carries its name, declared with it (`Event Click{"Click"};`), which delivery tells the
// observer.
class Event {
  public:
    explicit Event(const char* name) : name_(name) {}
    Event(const Event&) = delete;
    template <class F>
    Event& operator=(F&& handler) {
        handler_ = std::forward<F>(handler);
        return *this;
    }
    const char* name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()() const { handler_(); }

  private:
    const char* name_;
    std::function<void()> handler_;
};

}  // namespace forms
