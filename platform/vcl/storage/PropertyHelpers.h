// SPDX-License-Identifier: MIT
#pragma once
// Typed helpers that describe a published property in one line, for instance
//   IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft)
//   ColorProperty<TControl>("Color", &TControl::Color, &TControl::SetColor,
//       [](const TControl& c) { return !c.ParentColor(); })
//   EnumProperty<TControl>("Align", &TControl::Align, &TControl::SetAlign, AlignTable, DefaultValue{alNone})
// The last argument is the stored rule: StoredAlways (the default of most), StoredNever,
// StoredNotEmpty, DefaultValue{v} (stored when the value differs) or a predicate on the
// object. Getters and setters are anything std::invoke can call with the object: member
// functions of the class or of a base.

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/rtl/InputExcerpt.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/StoredRule.h"

// A name of an enumeration value, a set member or an integer constant.
struct TIdentName {
    std::string_view Name;
    std::int64_t Value;
};

namespace PropertyDetail {

template <typename C, typename Getter> using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, const C&>>;

template <typename C, typename Getter> using RuleOf = std::type_identity_t<TStoredRule<C, ValueOf<C, Getter>>>;

template <typename C, typename O> using OwnedRule = std::type_identity_t<TStoredRule<C, const O*>>;

template <typename C, typename P> C& As(P& object)
{
    using Target = std::conditional_t<std::is_const_v<P>, const C, C>;
    auto* typed = dynamic_cast<Target*>(&object);
    if (!typed)
        throw EFilerError(std::string("A ") + object.ClassName() + " lacks the properties registered for its class");
    return const_cast<C&>(*typed);
}

[[noreturn]] void Expected(std::string_view what, const TStoredValue& found);
std::string NameList(std::span<const TIdentName> names);
const TIdentName* FindName(std::span<const TIdentName> names, std::string_view name);
const TIdentName* FindValue(std::span<const TIdentName> names, std::int64_t value);
TStoredValue NamedValue(std::span<const TIdentName> names, std::int64_t value);

template <typename V> V InRange(std::int64_t value)
{
    if (value < std::numeric_limits<V>::min() || value > std::numeric_limits<V>::max())
        throw EReadError("an integer from " + std::to_string(std::numeric_limits<V>::min()) + " to "
                         + std::to_string(std::numeric_limits<V>::max()) + " expected, found " + std::to_string(value));
    return static_cast<V>(value);
}

// A scalar property: toStored turns the value into its stored form, fromStored back
// (raising EReadError for a value it cannot take). Messages leave out the property's name,
// which the reader and the writer put in front.
template <typename C, typename Getter, typename Setter, typename ToStored, typename FromStored>
TPropertyInfo Scalar(std::string name, TPropertyKind kind, Getter get, Setter set, RuleOf<C, Getter> stored,
                     ToStored toStored, FromStored fromStored)
{
    TPropertyInfo info;
    info.Name = name;
    info.Kind = kind;
    info.Stored = [get, stored](const TPersistent& object) {
        const C& typed = As<C>(object);
        return stored(typed, std::invoke(get, typed));
    };
    info.Read = [get, toStored](const TPersistent& object) { return toStored(std::invoke(get, As<C>(object))); };
    info.Write = [set, fromStored](TPersistent& object, const TStoredValue& value) {
        std::invoke(set, As<C>(object), fromStored(value));
    };
    return info;
}

}  // namespace PropertyDetail

// An integer of the getter's type; a stored value outside its range is rejected.
template <typename C, typename Getter, typename Setter>
TPropertyInfo IntegerProperty(std::string name, Getter get, Setter set,
                              PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    using V = PropertyDetail::ValueOf<C, Getter>;
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Integer, get, set, std::move(stored),
        [](V value) { return TStoredValue::OfInteger(value); },
        [](const TStoredValue& value) {
            if (value.kind != TStoredValue::Integer)
                PropertyDetail::Expected("an integer", value);
            return PropertyDetail::InRange<V>(value.integer);
        });
}

// An integer some of whose values have names (cursors): a named value is written by name.
template <typename C, typename Getter, typename Setter>
TPropertyInfo NamedIntegerProperty(std::string name, Getter get, Setter set, std::span<const TIdentName> names,
                                   PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    using V = PropertyDetail::ValueOf<C, Getter>;
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Integer, get, set, std::move(stored),
        [names](V value) {
            const TIdentName* named = PropertyDetail::FindValue(names, value);
            return named ? TStoredValue::OfIdentifier(std::string(named->Name)) : TStoredValue::OfInteger(value);
        },
        [names](const TStoredValue& value) {
            if (value.kind == TStoredValue::Identifier) {
                if (const TIdentName* named = PropertyDetail::FindName(names, value.text))
                    return static_cast<V>(named->Value);
            } else if (value.kind == TStoredValue::Integer) {
                return PropertyDetail::InRange<V>(value.integer);
            }
            PropertyDetail::Expected("an integer or one of " + PropertyDetail::NameList(names), value);
        });
}

template <typename C, typename Getter, typename Setter>
TPropertyInfo BooleanProperty(std::string name, Getter get, Setter set,
                              PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Boolean, get, set, std::move(stored),
        [](bool value) { return TStoredValue::OfIdentifier(value ? "True" : "False"); },
        [](const TStoredValue& value) {
            if (value.kind == TStoredValue::Identifier && SameIdent(value.text, "True"))
                return true;
            if (value.kind == TStoredValue::Identifier && SameIdent(value.text, "False"))
                return false;
            PropertyDetail::Expected("True or False", value);
        });
}

// A colour: written by name when it has one (clBtnFace), otherwise as a number.
template <typename C, typename Getter, typename Setter>
TPropertyInfo ColorProperty(std::string name, Getter get, Setter set,
                            PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Color, get, set, std::move(stored),
        [](TColor value) {
            const char* colorName = ColorName(value);
            return colorName ? TStoredValue::OfIdentifier(colorName) : TStoredValue::OfInteger(value);
        },
        [](const TStoredValue& value) {
            TColor color = 0;
            if (value.kind == TStoredValue::Identifier && ColorFromName(value.text.c_str(), color))
                return color;
            if (value.kind == TStoredValue::Integer)
                return PropertyDetail::InRange<TColor>(value.integer);
            PropertyDetail::Expected("a colour name or an integer", value);
        });
}

// An enumeration, written by the names of the table.
template <typename C, typename Getter, typename Setter>
TPropertyInfo EnumProperty(std::string name, Getter get, Setter set, std::span<const TIdentName> names,
                           PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    using V = PropertyDetail::ValueOf<C, Getter>;
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Enum, get, set, std::move(stored),
        [names](V value) { return PropertyDetail::NamedValue(names, static_cast<std::int64_t>(value)); },
        [names](const TStoredValue& value) {
            const TIdentName* named
                = value.kind == TStoredValue::Identifier ? PropertyDetail::FindName(names, value.text) : nullptr;
            if (!named)
                PropertyDetail::Expected("one of " + PropertyDetail::NameList(names), value);
            return static_cast<V>(named->Value);
        });
}

// A set of flags, written as [fsBold, fsItalic] by the names of the table (one bit each).
template <typename C, typename Getter, typename Setter>
TPropertyInfo SetProperty(std::string name, Getter get, Setter set, std::span<const TIdentName> names,
                          PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    using V = PropertyDetail::ValueOf<C, Getter>;
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Set, get, set, std::move(stored),
        [names](V value) {
            std::vector<std::string> members;
            auto rest = static_cast<std::int64_t>(value);
            for (const TIdentName& member : names) {
                if (rest & member.Value) {
                    members.emplace_back(member.Name);
                    rest &= ~member.Value;
                }
            }
            if (rest)
                throw EWriteError("holds flags that have no name");
            return TStoredValue::OfSet(std::move(members));
        },
        [names](const TStoredValue& value) {
            if (value.kind != TStoredValue::Set)
                PropertyDetail::Expected("a set of " + PropertyDetail::NameList(names), value);
            std::int64_t flags = 0;
            for (const std::string& member : value.items) {
                const TIdentName* named = PropertyDetail::FindName(names, member);
                if (!named)
                    throw EReadError("a set of " + PropertyDetail::NameList(names) + " expected, found "
                                     + InputExcerpt(member));
                flags |= named->Value;
            }
            return static_cast<V>(flags);
        });
}

// A text (String or std::string). The setter is handed the whole stored text, whatever the
// getter's type holds, so that a setter can refuse a text longer than it keeps; a setter
// that takes a String keeps the first 255 characters.
template <typename C, typename Getter, typename Setter>
TPropertyInfo TextProperty(std::string name, Getter get, Setter set,
                           PropertyDetail::RuleOf<C, Getter> stored = StoredAlways)
{
    using V = PropertyDetail::ValueOf<C, Getter>;
    return PropertyDetail::Scalar<C>(
        std::move(name), TPropertyKind::Text, get, set, std::move(stored),
        [](const V& value) { return TStoredValue::OfText(std::string(std::string_view(value))); },
        [](const TStoredValue& value) -> const std::string& {
            if (value.kind != TStoredValue::Text)
                PropertyDetail::Expected("a text", value);
            return value.text;
        });
}

// A handler bound by name, written only when it was bound by name.
template <typename C, typename Getter, typename Setter>
TPropertyInfo EventProperty(std::string name, Getter get, Setter set)
{
    using Event = PropertyDetail::ValueOf<C, Getter>;
    TPropertyInfo info;
    info.Name = name;
    info.Kind = TPropertyKind::Event;
    info.Stored = [get](const TPersistent& object) {
        return !std::invoke(get, PropertyDetail::As<C>(object)).HandlerName().empty();
    };
    info.Read = [get](const TPersistent& object) {
        return TStoredValue::OfIdentifier(std::invoke(get, PropertyDetail::As<C>(object)).HandlerName());
    };
    info.Bind = [set](TPersistent& object, const std::string& handlerName, const THandlerTable& handlers) {
        const typename Event::Handler* handler = handlers.Find<Event>(handlerName);
        if (!handler) {
            throw EReadError(handlers.Contains(handlerName)
                                 ? InputExcerpt(handlerName) + " is a handler of another type"
                                 : "the form has no handler " + InputExcerpt(handlerName));
        }
        std::invoke(set, PropertyDetail::As<C>(object), Event(*handler, handlerName));
    };
    return info;
}

// A component of the same owner, written by its name when one is set. The getter returns
// a pointer to the component's class; a component of another class is rejected.
template <typename C, typename Getter, typename Setter>
TPropertyInfo ReferenceProperty(std::string name, Getter get, Setter set)
{
    using Pointer = PropertyDetail::ValueOf<C, Getter>;
    using Target = std::remove_pointer_t<Pointer>;
    TPropertyInfo info;
    info.Name = name;
    info.Kind = TPropertyKind::Reference;
    info.Stored
        = [get](const TPersistent& object) { return std::invoke(get, PropertyDetail::As<C>(object)) != nullptr; };
    info.Referenced
        = [get](const TPersistent& object) -> TComponent* { return std::invoke(get, PropertyDetail::As<C>(object)); };
    info.Assign = [set](TPersistent& object, TComponent* component) {
        auto* target = dynamic_cast<Target*>(component);
        if (component && !target)
            throw EReadError(std::string("cannot refer to a ") + component->ClassName());
        std::invoke(set, PropertyDetail::As<C>(object), target);
    };
    return info;
}

namespace PropertyDetail {

template <typename C, typename O>
TPropertyInfo Owned(std::string name, TPropertyKind kind, std::function<O*(const C&)> get,
                    TStoredRule<C, const O*> stored)
{
    TPropertyInfo info;
    info.Name = name;
    info.Kind = kind;
    info.Stored = [get, stored](const TPersistent& object) {
        const C& typed = As<C>(object);
        return stored(typed, get(typed));
    };
    info.Object = [get](TPersistent& object) -> TPersistent* { return get(As<C>(object)); };
    if constexpr (std::derived_from<O, TStrings>) {
        info.Read = [get](const TPersistent& object) {
            std::vector<std::string> lines;
            if (const O* list = get(As<C>(object))) {
                for (int i = 0; i < list->Count(); ++i)
                    lines.push_back(list->Get(i));
            }
            return TStoredValue::OfLines(std::move(lines));
        };
    }
    return info;
}

// Reads an owned object through a member function that returns it, const or not.
template <typename C, typename O> std::function<O*(const C&)> OwnedGetter(O* (C::*get)())
{
    // The form storage only reads the object when it writes, and changes it only through
    // a non-const object when it loads.
    return [get](const C& object) { return (const_cast<C&>(object).*get)(); };
}

template <typename C, typename O> std::function<O*(const C&)> OwnedGetter(O* (C::*get)() const)
{
    return [get](const C& object) { return (object.*get)(); };
}

}  // namespace PropertyDetail

// An owned object (a font), written as its own stored properties under Name.Property.
template <typename C, typename O>
TPropertyInfo ObjectProperty(std::string name, O* (C::*get)(), PropertyDetail::OwnedRule<C, O> stored = StoredAlways)
{
    return PropertyDetail::Owned<C, O>(std::move(name), TPropertyKind::Object, PropertyDetail::OwnedGetter(get),
                                       std::move(stored));
}

template <typename C, typename O>
requires(!std::is_const_v<O>) TPropertyInfo
    ObjectProperty(std::string name, O* (C::*get)() const, PropertyDetail::OwnedRule<C, O> stored = StoredAlways)
{
    return PropertyDetail::Owned<C, O>(std::move(name), TPropertyKind::Object, PropertyDetail::OwnedGetter(get),
                                       std::move(stored));
}

// An owned string list, written as Name.Strings = ( 'line' ... ), by default only when it
// holds a line. Loading replaces its lines (clear, then append each), never through a writer.
template <typename C, typename O>
requires std::derived_from<O, TStrings> TPropertyInfo StringsProperty(std::string name, O* (C::*get)(),
                                                                      PropertyDetail::OwnedRule<C, O> stored
                                                                      = StoredNotEmpty)
{
    return PropertyDetail::Owned<C, O>(std::move(name), TPropertyKind::Strings, PropertyDetail::OwnedGetter(get),
                                       std::move(stored));
}

template <typename C, typename O>
requires(std::derived_from<O, TStrings> && !std::is_const_v<O>) TPropertyInfo
    StringsProperty(std::string name, O* (C::*get)() const, PropertyDetail::OwnedRule<C, O> stored = StoredNotEmpty)
{
    return PropertyDetail::Owned<C, O>(std::move(name), TPropertyKind::Strings, PropertyDetail::OwnedGetter(get),
                                       std::move(stored));
}
