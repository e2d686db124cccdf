// SPDX-License-Identifier: MIT
#pragma once
// The rule that says whether a property's value is written: StoredAlways, StoredNever,
// StoredNotEmpty (a text or a list), DefaultValue{v} (written when the value differs) or a
// predicate on the object, such as [](const TControl& c) { return !c.ParentFont(); }.

#include <functional>
#include <type_traits>
#include <utility>

struct TStoredAlways { };
struct TStoredNever { };
struct TStoredNotEmpty { };
inline constexpr TStoredAlways StoredAlways;
inline constexpr TStoredNever StoredNever;
inline constexpr TStoredNotEmpty StoredNotEmpty;
template <typename V> struct DefaultValue {
    V Value;
};
// Lets DefaultValue {0} name its type with compilers that deduce no aggregate's arguments.
template <typename V> DefaultValue(V) -> DefaultValue<V>;

// Whether a value of class C with value V is written.
template <typename C, typename V> class TStoredRule {
public:
    TStoredRule(TStoredAlways) { }
    TStoredRule(TStoredNever)
        : FRule([](const C&, const V&) { return false; })
    {
    }
    TStoredRule(TStoredNotEmpty)
        : FRule([](const C&, const V& value) {
            if constexpr (requires { value->Count(); })
                return value->Count() > 0;
            else
                return !value.empty();
        })
    {
    }
    template <typename D>
    TStoredRule(DefaultValue<D> defaultValue)
        : FRule([standard = V(defaultValue.Value)](const C&, const V& value) { return !(value == standard); })
    {
    }
    template <typename Predicate>
    requires std::is_invocable_r_v<bool, const Predicate&, const C&> TStoredRule(Predicate predicate)
        : FRule([predicate = std::move(predicate)](const C& object, const V&) { return predicate(object); })
    {
    }

    bool operator()(const C& object, const V& value) const { return !FRule || FRule(object, value); }

private:
    std::function<bool(const C&, const V&)> FRule;
};
