// SPDX-License-Identifier: MIT
// Form descriptions mutated as structures: the mutator parses the input, changes the values
// of its property lines (integers to their neighbours and limits, identifiers to other
// names, the bytes of texts, members of sets, lines of lists, now and then a value of
// another kind) and writes the blocks back as text, so that nearly every input is a
// well-formed description that the reader takes further than the syntax. An input that does
// not parse is mutated as bytes.
//
// Input: a description whose root is "object <Name>: TPaintBox" (the reader target's root).
//
// Reading ends or fails with a platform exception, as in the reader target. A description
// that was read is written and read back: the reading succeeds and, from the second writing
// on, the state (its written text) is the same.

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/StandInForm.h"
#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/FormWriter.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

void WriteBlock(const TObjectBlock& block, int depth, std::string& text)
{
    std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    text += indent + "object " + (block.Name.empty() ? "" : block.Name + ": ") + block.ClassName + "\n";
    for (const TPropertyLine& property : block.Properties)
        text += indent + "  " + property.Name + " = " + FormatStoredValue(property.Value, indent + "  ") + "\n";
    for (const TObjectBlock& child : block.Children)
        WriteBlock(child, depth + 1, text);
    text += indent + "end\n";
}

void CollectProperties(TObjectBlock& block, std::vector<TPropertyLine*>& lines)
{
    for (TPropertyLine& property : block.Properties)
        lines.push_back(&property);
    for (TObjectBlock& child : block.Children)
        CollectProperties(child, lines);
}

// Bytes of a text changed by libFuzzer's own mutations.
std::string MutateBytes(std::string text, std::size_t room)
{
    text.resize(std::max<std::size_t>(text.size(), 1) + room);
    std::size_t size = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), text.size() - room, text.size());
    text.resize(size);
    return text;
}

void MutateValue(TStoredValue& value, std::minstd_rand& random)
{
    static const char* const names[] = {"True",  "False",  "clBtnFace", "clRed",   "clHighlight",      "alNone",
                                        "alTop", "fsBold", "crDefault", "Nothing", "Calstrip1MouseUp", "Button1Click"};
    static const std::int64_t limits[] = {0,
                                          1,
                                          -1,
                                          31,
                                          32,
                                          255,
                                          32767,
                                          -32768,
                                          65535,
                                          2147483647,
                                          -2147483648LL,
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min()};
    auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    switch (pick(8) == 0 ? pick(5) : static_cast<std::size_t>(value.kind)) {
    case TStoredValue::Integer: {
        // A neighbour wraps at the ends of the range, as the limits are tried on their own.
        std::uint64_t near
            = static_cast<std::uint64_t>(value.kind == TStoredValue::Integer ? value.integer : 0) + pick(5) - 2;
        value = TStoredValue::OfInteger(pick(2) ? limits[pick(std::size(limits))] : static_cast<std::int64_t>(near));
        break;
    }
    case TStoredValue::Identifier:
        value = TStoredValue::OfIdentifier(names[pick(std::size(names))]);
        break;
    case TStoredValue::Text:
        value = TStoredValue::OfText(MutateBytes(value.kind == TStoredValue::Text ? value.text : "", 64));
        break;
    case TStoredValue::Set: {
        std::vector<std::string> members = value.kind == TStoredValue::Set ? value.items : std::vector<std::string>{};
        static const char* const flags[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut", "fsNone"};
        if (!members.empty() && pick(2))
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(pick(members.size())));
        else
            members.push_back(flags[pick(std::size(flags))]);
        value = TStoredValue::OfSet(std::move(members));
        break;
    }
    default: {
        std::vector<std::string> lines = value.kind == TStoredValue::Lines ? value.items : std::vector<std::string>{};
        std::size_t choice = pick(3);
        if (choice == 0 || lines.empty())
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size() + 1)),
                         MutateBytes("7/3/96", 16));
        else if (choice == 1)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size())));
        else
            lines[pick(lines.size())] = MutateBytes(lines[pick(lines.size())], 16);
        value = TStoredValue::OfLines(std::move(lines));
        break;
    }
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    TObjectBlock root;
    try {
        root = ParseDescription(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::vector<TPropertyLine*> lines;
    CollectProperties(root, lines);
    if (lines.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    std::minstd_rand random(seed);
    int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes; ++i)
        MutateValue(lines[random() % lines.size()]->Value, random);
    std::string text;
    WriteBlock(root, 0, text);
    if (text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFormTargets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StandInForm form;
    try {
        form.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
        Expect(form.Root.Components().empty() && !form.Calstrip1, "a failed reading keeps no component");
        return 0;
    }
    ExpectStableRoundTrip(form.Root);
    return 0;
}
