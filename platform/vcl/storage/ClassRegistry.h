#pragma once
// The registry of component classes and of their published properties in storage order,
// which the form storage reads and writes by name.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Classes.h"

// A value as it stands in a description.
struct TStoredValue {
    enum Kind { Integer, Identifier, Text, Set, Lines };
    Kind kind = Integer;
    std::int64_t integer = 0;
    std::string text;                 // an identifier or a text
    std::vector<std::string> items;   // the members of a set, or lines
};

enum class TPropertyKind {
    Integer, Boolean, Color, Enum, Text, Set, // scalars: through the property's writer
    Object,                                   // an owned TPersistent whose properties are stored as Name.Sub
    Strings,                                  // an owned TStrings stored as Name.Strings
    Event,                                    // a handler bound by name
};

// The handlers a form offers for binding by name. The value is the handler wrapped for the
// event's type; Bind of an event property finds it by name and type.
class THandlerTable {
public:
    template <typename Event>
    void Add(const std::string& name, typename Event::Handler handler);
    template <typename Event>
    const typename Event::Handler* Find(const std::string& name) const;
    bool Contains(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> FErased;  // see Add
};

struct TPropertyInfo {
    std::string Name;
    TPropertyKind Kind = TPropertyKind::Integer;
    // Scalars and events: the value to write, and whether it is written at all.
    std::function<TStoredValue(const TPersistent&)> Read;
    std::function<bool(const TPersistent&)> Stored;
    // Scalars: through the writer; raises for a value of the wrong kind.
    std::function<void(TPersistent&, const TStoredValue&)> Write;
    // Object and Strings: the owned object.
    std::function<TPersistent*(TPersistent&)> Object;
    // Events: binds the named handler of the table; raises when it is missing or of
    // another type.
    std::function<void(TPersistent&, const std::string&, const THandlerTable&)> Bind;
};

struct TClassInfo {
    std::string Name;
    const TClassInfo* Parent = nullptr;
    std::vector<TPropertyInfo> Properties;  // in storage order, the parent's included
    std::function<TComponent*(TComponent* owner)> Create;  // empty for abstract classes
    const TPropertyInfo* FindProperty(std::string_view name) const;
};

class TClassRegistry {
public:
    static TClassRegistry& Instance();
    const TClassInfo* Find(std::string_view className) const;
    TClassInfo& Register(TClassInfo info);

private:
    std::map<std::string, TClassInfo, std::less<>> FClasses;
};
