// SPDX-License-Identifier: MIT
#pragma once
// The registry of classes and of their published properties in storage order, which the
// form storage reads and writes by name. Names compare without regard to case.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/storage/BindingTables.h"
#include "platform/vcl/storage/StoredValue.h"

enum class TPropertyKind {
    Integer,
    Boolean,
    Color,
    Enum,
    Text,
    Set,  // scalars: through the property's writer
    Reference,  // a component of the same owner, by name
    Object,  // an owned TPersistent, stored as Name.Sub = ...
    Strings,  // an owned TStrings, stored as Name.Strings = ( ... )
    Event,  // a handler bound by name
};

struct TPropertyInfo {
    std::string Name;
    TPropertyKind Kind = TPropertyKind::Integer;
    // Whether the value (for an Object, its sub-properties) is written.
    std::function<bool(const TPersistent&)> Stored;
    // Everything but Object: the value as it is written.
    std::function<TStoredValue(const TPersistent&)> Read;
    // Scalars: converts the value and stores it through the writer; raises EReadError,
    // without a line, for a value of the wrong kind or out of range.
    std::function<void(TPersistent&, const TStoredValue&)> Write;
    // Object and Strings: the owned object itself (the property's reader).
    std::function<TPersistent*(TPersistent&)> Object;
    // Events: binds the handler of that name, raising EReadError when the table has none
    // of that name and type.
    std::function<void(TPersistent&, const std::string&, const THandlerTable&)> Bind;
    // References: the referenced component (or null), and storing one through the writer;
    // Assign raises EReadError for a component of the wrong class.
    std::function<TComponent*(const TPersistent&)> Referenced;
    std::function<void(TPersistent&, TComponent*)> Assign;
};

// A class's properties in storage order, each entry held once: a class shares the entries
// it inherits with its parent. Iterates as TPropertyInfo values.
class TPropertyList {
public:
    using Entries = std::vector<std::shared_ptr<const TPropertyInfo>>;

    class Iterator {
    public:
        explicit Iterator(Entries::const_iterator at)
            : FAt(at)
        {
        }
        const TPropertyInfo& operator*() const { return **FAt; }
        const TPropertyInfo* operator->() const { return FAt->get(); }
        Iterator& operator++()
        {
            ++FAt;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Entries::const_iterator FAt;
    };

    Iterator begin() const { return Iterator(FEntries.begin()); }
    Iterator end() const { return Iterator(FEntries.end()); }
    std::size_t size() const { return FEntries.size(); }

    // Adds property, or puts it in the place of the entry of the same name.
    void Put(TPropertyInfo property);

private:
    Entries FEntries;
};

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

struct TClassInfo {
    std::string Name;
    const TClassInfo* Parent = nullptr;
    // In storage order, the parent's included.
    TPropertyList Properties;
    // Empty for a class the reader cannot create (abstract ones, fonts, ...).
    TComponentFactory Create;

    const TPropertyInfo* FindProperty(std::string_view name) const;
};

class TClassRegistry {
public:
    static TClassRegistry& Instance();

    const TClassInfo* Find(std::string_view className) const;
    // Registers a class under a registered parent (or none, for a root class): its
    // properties are the parent's followed by its own, except that one of its own with
    // the name of an inherited one takes that one's place. Registering a name again
    // replaces the earlier entry. Raises Exception for an unknown parent.
    const TClassInfo& Register(std::string name, std::string_view parent, TComponentFactory create,
                               std::vector<TPropertyInfo> properties);

private:
    std::map<std::string, TClassInfo, TIdentLess> FClasses;
};

// Runs a set of registrations the first time it is reached and never again: a Register*
// function passes its body, so that calling the function twice registers once. Each body
// (each lambda) has a flag of its own; a body that raises runs again at the next call.
template <typename Body> void RegisterOnce(Body body)
{
    static const bool registered = (body(), true);
    (void)registered;
}

// Registers a component class that the reader creates with its owner.
template <typename Component>
const TClassInfo& RegisterComponentClass(std::string name, std::string_view parent,
                                         std::vector<TPropertyInfo> properties)
{
    return TClassRegistry::Instance().Register(
        std::move(name), parent, [](TComponent* owner) -> TComponent* { return new Component(owner); },
        std::move(properties));
}

// Registers a class that the reader never creates: an abstract base, or a persistent
// object that a component owns (a font).
inline const TClassInfo& RegisterAbstractClass(std::string name, std::string_view parent,
                                               std::vector<TPropertyInfo> properties)
{
    return TClassRegistry::Instance().Register(std::move(name), parent, {}, std::move(properties));
}
