// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/PropertyHelpers.h"

#include <algorithm>

#include "platform/rtl/InputExcerpt.h"

namespace PropertyDetail {

// Holds the parts of the property helpers that need no template: look-ups in name tables and the
// wording of errors. Reading turns a name into its value through FindName and reports a misfit
// with Expected, often listing the choices with NameList; writing goes from value to name through
// FindValue or NamedValue. Expected always throws, and the Find functions return a pointer into
// the caller's table, or null.
void Expected(std::string_view what, const TStoredValue& found)
{
    std::string foundText
        = found.kind == TStoredValue::Identifier ? InputExcerpt(found.text) : DescribeKind(found.kind);
    throw EReadError(std::string(what) + " expected, found " + foundText);
}

std::string NameList(std::span<const TIdentName> names)
{
    std::string list;
    for (const TIdentName& named : names) {
        if (!list.empty())
            list += ", ";
        list += named.Name;
    }
    return list;
}

const TIdentName* FindName(std::span<const TIdentName> names, std::string_view name)
{
    auto found = std::ranges::find_if(names, [&](const TIdentName& named) { return SameIdent(named.Name, name); });
    return found == names.end() ? nullptr : &*found;
}

// If two names share a value, the first in the table is the one written.
const TIdentName* FindValue(std::span<const TIdentName> names, std::int64_t value)
{
    auto found = std::ranges::find_if(names, [&](const TIdentName& named) { return named.Value == value; });
    return found == names.end() ? nullptr : &*found;
}

TStoredValue NamedValue(std::span<const TIdentName> names, std::int64_t value)
{
    const TIdentName* named = FindValue(names, value);
    if (!named)
        throw EWriteError("holds " + std::to_string(value) + ", which has no name");
    return TStoredValue::OfIdentifier(std::string(named->Name));
}

}  // namespace PropertyDetail
