// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Font.h"

namespace {

// Pins down how TStringList behaves: lines keep their order, duplicates and full length, an index
// out of range raises EListError, and Assign copies another list or, when the source is null or a
// font, raises and leaves the target as it was. ListOf builds the short lists that most tests
// start from.
TStringList ListOf(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines)
        list.Add(line);
    return list;
}

TEST(StringList, KeepsLinesInOrderWithDuplicates)
{
    TStringList list = ListOf({"b", "a", "b"});
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(0), "b");
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list.Line(2), "b");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Cut, a line could become another text (a date list's entry another date).
TEST(StringList, KeepsALongLineWhole)
{
    TStringList list;
    list.Add(std::string(300, 'x'));
    list.Add(std::string(70000, 'y'));
    EXPECT_EQ(list.Get(0), std::string(300, 'x'));
    EXPECT_EQ(list.Line(1), std::string(70000, 'y'));
}

TEST(StringList, AnIndexOutOfRangeRaises)
{
    TStringList list = ListOf({"only"});
    // The valid range is 0 to Count() - 1; with one line, 1 is the first index past the end.
    for (int index : {-1, 1, 1000}) {
        try {
            list.Get(index);
            FAIL() << index;
        } catch (const EListError& error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST(StringList, AssignReplacesAllLinesWithCopies)
{
    TStringList target = ListOf({"old 1", "old 2", "old 3"});
    TStringList source = ListOf({"new"});
    target.Assign(&source);
    // Clearing the source afterwards would empty the target too if the two shared their lines.
    source.Clear();
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target[0], "new");

    TStringList empty;
    target.Assign(&empty);
    EXPECT_EQ(target.Count(), 0);
}

TEST(StringList, AssignedToItselfKeepsItsLines)
{
    TStringList list = ListOf({"a", "b"});
    // An Assign that cleared the target before copying would lose both lines here, as target and
    // source are the same list.
    list.Assign(&list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list[1], "b");
}

TEST(StringList, AssignFromNothingOrAFontRaisesAndKeepsTheLines)
{
    TStringList list = ListOf({"kept"});
    TFont font;
    EXPECT_THROW(list.Assign(nullptr), EConvertError);
    try {
        list.Assign(&font);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a TFont to a TStringList");
    }
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "kept");
}

}  // namespace
