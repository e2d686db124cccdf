// SPDX-License-Identifier: MIT
#pragma once
// The strip's list classes: string lists that differ from TStringList only in their class
// name, which the form storage records as the type of each list property.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/vcl/Classes.h"

class TDates : public TStringList {
public:
    const char* ClassName() const override { return "TDates"; }
};

class TDays : public TStringList {
public:
    const char* ClassName() const override { return "TDays"; }
};

class TCopyright : public TStringList {
public:
    const char* ClassName() const override { return "TCopyright"; }
};

// A list of date texts that tells its strip which of its entries changed, however it is
// edited: the handler's first means the entries from first to the end are new (there may be
// none left).
class TDateList : public TDates {
public:
    using ChangeHandler = std::function<void(int first)>;

    const char* ClassName() const override { return "TDateList"; }
    void SetOnChange(ChangeHandler handler) { FOnChange = std::move(handler); }

    // Counts the edits that replaced or removed lines, as against lines appended at the end:
    // while it stays the same, the lines read before are still the list's first lines.
    std::uint64_t Rewrites() const { return FRewrites; }

    void Clear() override
    {
        TDates::Clear();
        ++FRewrites;
        Changed(0);
    }
    void Add(std::string_view line) override
    {
        TDates::Add(line);
        Changed(Count() - 1);
    }
    // One notification for the whole list, however many lines it has; also when the copy
    // fails half-way, since the list has changed then too.
    void Assign(const TPersistent* Source) override
    {
        FAssigning = true;
        try {
            TDates::Assign(Source);
        } catch (...) {
            FAssigning = false;
            Changed(0);
            throw;
        }
        FAssigning = false;
        Changed(0);
    }

private:
    friend class TCalstrip;
    // Takes other's lines without a notification: the strip brings its model up to date
    // itself, so that a commit either changes both lists and the model or nothing.
    void TakeLinesOf(TStringList& other) noexcept
    {
        SwapLines(other);
        ++FRewrites;
    }
    // Appends a line without a notification, for the same reason, and takes it back.
    void AddQuietly(std::string_view line) { TDates::Add(line); }
    void TakeBackLast() noexcept { RemoveLastLine(); }

    void Changed(int first)
    {
        if (!FAssigning && FOnChange)
            FOnChange(first);
    }

    ChangeHandler FOnChange;
    bool FAssigning = false;
    std::uint64_t FRewrites = 0;
};

class TDayList : public TDays {
public:
    const char* ClassName() const override { return "TDayList"; }
};

class TAbout : public TCopyright {
public:
    const char* ClassName() const override { return "TAbout"; }
};
