// SPDX-License-Identifier: MIT
#include "platform/rtl/InputExcerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins how InputExcerpt makes text fit for quoting: printable characters and bytes from 0x80 up
// pass unchanged, controls become escapes, and input beyond 80 characters is cut.
TEST(InputExcerpt, ShortPrintableTextStandsAsItIs)
{
    for (const std::string& text :
         std::vector<std::string>{"", "7/3/96", "Sunday's \"date\" \\ 1996", "caf\xE9 \x80", std::string(80, 'x')})
        EXPECT_EQ(InputExcerpt(text), text);
}

TEST(InputExcerpt, ControlCharactersAreEscapedAndNothingIsCut)
{
    using namespace std::string_literals;
    EXPECT_EQ(InputExcerpt("7\0/3"s), "7\\x00/3");
    // The literal is split because \x1B would otherwise take the following e as another hex digit.
    EXPECT_EQ(InputExcerpt("a\tb\nc\rd\x1B"
                           "e\x7F"),
              "a\\tb\\nc\\rd\\x1Be\\x7F");
}

TEST(InputExcerpt, LongInputIsCutToItsFirstCharactersWithAnEllipsis)
{
    EXPECT_EQ(InputExcerpt(std::string(81, 'y')), std::string(80, 'y') + "...");
    std::string huge(10 << 20, '\n');
    std::string excerpt = InputExcerpt(huge);
    // The limit counts input characters: 80 newlines escape to 160, plus 3 dots.
    EXPECT_EQ(excerpt.size(), 80 * 2 + 3);
    EXPECT_TRUE(excerpt.starts_with("\\n\\n"));
    EXPECT_TRUE(excerpt.ends_with("\\n..."));
}

}  // namespace
