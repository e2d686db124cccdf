// SPDX-License-Identifier: MIT
#include "platform/rtl/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Checks the mapping between Windows-1252 bytes and Unicode characters in both directions.
TEST(CodePage, BytesAreWindows1252Characters)
{
    EXPECT_EQ(CharacterOfByte('A'), U'A');
    EXPECT_EQ(CharacterOfByte(0x80), U'\u20AC');
    EXPECT_EQ(CharacterOfByte(0x96), U'\u2013');
    // Windows-1252 assigns no character to 0x81, so it maps to the control character of the same
    // number and can still come back.
    EXPECT_EQ(CharacterOfByte(0x81), U'\u0081');
    EXPECT_EQ(CharacterOfByte(0xE9), U'\u00E9');
}

TEST(CodePage, EveryByteComesBackFromItsCharacterAndOtherCharactersBecomeAQuestionMark)
{
    // An int counter, since an unsigned char would never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(static_cast<unsigned char>(ByteOfCharacter(CharacterOfByte(static_cast<unsigned char>(byte)))), byte);
    EXPECT_EQ(ByteOfCharacter(U'\u0100'), '?');
    EXPECT_EQ(ByteOfCharacter(U'\u2603'), '?');
    EXPECT_EQ(ByteOfCharacter(U'\U0001F600'), '?');
}

}  // namespace
