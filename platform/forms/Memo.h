// SPDX-License-Identifier: MIT
#pragma once
// A memo: a box of editable lines, in which Tab moves the focus on. Its lines live in the
// editor: Lines reads them from there and writes them there.

#include <string_view>

#include "platform/forms/WinControl.h"

class TMemo;

// The lines of a memo. Each line written ends with a line break, and a last line break
// starts no line of its own.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo)
        : FMemo(memo)
    {
    }
    const char* ClassName() const override { return "TMemoLines"; }
    int Count() const override;
    std::string Get(int index) const override;
    void Clear() override;
    void Add(std::string_view line) override;
    // Replaces the memo's text at once.
    void Assign(const TPersistent* Source) override;

private:
    TMemo& FMemo;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    const char* ClassName() const override { return "TMemo"; }

    TStrings* Lines() { return &FLines; }
    // Replaces the lines with copies of value's.
    void SetLines(const TStrings* value) { FLines.Assign(value); }

private:
    TMemoLines FLines;
};
