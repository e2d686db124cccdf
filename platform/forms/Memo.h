// SPDX-License-Identifier: MIT
#pragma once
// A memo: a box of editable lines, in which Tab moves the focus on. Its lines live in the
// editor: Lines reads them from there and writes them there.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/WinControl.h"

class QObject;
class QString;
class TMemo;

// The lines of a memo. Each line written ends with a line break, and a last line break
// starts no line of its own.
//
// The first read after the text changed takes the editor's whole text in one pass and
// notes where each line starts, so that reading every line of a long memo costs one pass
// over its text, not a search for each line.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo);
    ~TMemoLines() override;
    const char* ClassName() const override { return "TMemoLines"; }
    int Count() const override;
    std::string Get(int index) const override;
    void Clear() override;
    void Add(std::string_view line) override;
    // Replaces the memo's text at once.
    void Assign(const TPersistent* Source) override;
    // Counts the changes of the editor's text, whoever made them: while it stays the same,
    // the text is as it was.
    std::uint64_t Changes() const { return FChanges; }

private:
    // The editor's text as read last, brought up to date when it changed since.
    void Read() const;
    bool CopyAscii(const QString& text) const;
    void CopyAnyText(const QString& text) const;

    TMemo& FMemo;
    // Receives the editor's change notice while these lines exist.
    std::unique_ptr<QObject> FWatcher;
    mutable bool FCurrent = false;
    std::uint64_t FChanges = 0;
    // The lines' bytes one after another; line i is FText[FStarts[i], FStarts[i + 1] - 1),
    // the byte before each start being the line break.
    mutable std::string FText;
    mutable std::vector<std::size_t> FStarts;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    const char* ClassName() const override { return "TMemo"; }

    TStrings* Lines() { return &FLines; }
    // Counts the changes of the memo's text, as its lines count them.
    std::uint64_t TextChanges() const { return FLines.Changes(); }
    // Replaces the lines with copies of value's.
    void SetLines(const TStrings* value) { FLines.Assign(value); }

private:
    TMemoLines FLines;
};
