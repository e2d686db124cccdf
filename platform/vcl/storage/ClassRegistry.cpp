// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/ClassRegistry.h"

#include <algorithm>

// Keeps one process-wide map from class names to their properties and factories, and names value
// kinds for messages. Register starts a class from a copy of its parent's property list and puts
// the class's own properties over it, so parents must be registered first. Lookups return pointers
// into the map, or null for an unknown name.
const char* DescribeKind(TStoredValue::Kind kind)
{
    switch (kind) {
    case TStoredValue::Integer:
        return "an integer";
    case TStoredValue::Identifier:
        return "an identifier";
    case TStoredValue::Text:
        return "a text";
    case TStoredValue::Set:
        return "a set";
    case TStoredValue::Lines:
        return "a list of lines";
    }
    return "a value";
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const
{
    for (const TPropertyInfo& property : Properties) {
        if (SameIdent(property.Name, name))
            return &property;
    }
    return nullptr;
}

void TPropertyList::Put(TPropertyInfo property)
{
    // A replacement gets an entry of its own and only this list's pointer changes, so a parent
    // sharing the old entry keeps it.
    auto entry = std::make_shared<const TPropertyInfo>(std::move(property));
    auto same = std::ranges::find_if(FEntries, [&](const auto& p) { return SameIdent(p->Name, entry->Name); });
    if (same != FEntries.end())
        *same = std::move(entry);
    else
        FEntries.push_back(std::move(entry));
}

TClassRegistry& TClassRegistry::Instance()
{
    static TClassRegistry registry;
    return registry;
}

const TClassInfo* TClassRegistry::Find(std::string_view className) const
{
    auto found = FClasses.find(className);
    return found == FClasses.end() ? nullptr : &found->second;
}

const TClassInfo& TClassRegistry::Register(std::string name, std::string_view parent, TComponentFactory create,
                                           std::vector<TPropertyInfo> properties)
{
    TClassInfo info;
    info.Name = name;
    info.Create = std::move(create);
    if (!parent.empty()) {
        info.Parent = Find(parent);
        if (!info.Parent)
            throw Exception("Class " + std::string(parent) + " is not registered");
        // Copies the pointers as they are now; registering the parent again later does not change
        // this list.
        info.Properties = info.Parent->Properties;
    }
    for (TPropertyInfo& property : properties)
        info.Properties.Put(std::move(property));
    // The map is touched only once the parent is known, so a failed registration leaves it as it
    // was. Assigning into an existing node keeps its address, on which the Parent pointers of
    // derived classes depend.
    auto [entry, added] = FClasses.try_emplace(name);
    entry->second = std::move(info);
    return entry->second;
}
