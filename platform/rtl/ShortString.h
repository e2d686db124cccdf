// SPDX-License-Identifier: MIT
#pragma once
// A text of fixed capacity: assigning a longer one keeps its first Capacity characters.

#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t Capacity> class ShortString {
public:
    static constexpr std::size_t capacity = Capacity;

    ShortString() = default;
    ShortString(std::string_view text)
        : FText(text.substr(0, Capacity))
    {
    }
    ShortString(const char* text)
        : ShortString(std::string_view(text))
    {
    }
    ShortString(const std::string& text)
        : ShortString(std::string_view(text))
    {
    }

    const std::string& str() const { return FText; }
    const char* c_str() const { return FText.c_str(); }
    std::size_t size() const { return FText.size(); }
    bool empty() const { return FText.empty(); }
    operator std::string_view() const { return FText; }

    // Comparisons with every kind of text, each exact, so that none is ambiguous.
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.FText == b.FText; }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.FText == b; }
    friend bool operator==(const ShortString& a, const std::string& b) { return a.FText == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.FText == b; }

private:
    std::string FText;
};

// The platform's String: a short string of capacity 255.
using String = ShortString<255>;
