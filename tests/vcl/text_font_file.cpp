// SPDX-License-Identifier: MIT
// Font files read on demand: a face opens and renders its glyphs as from a mapped file; a
// file that is missing, empty, cut short or no font, or a face index past the file's faces,
// gives FreeType's error and no face.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include "platform/vcl/text/FontFace.h"
#include "platform/vcl/text/FontFile.h"

#include FT_TRUETYPE_TABLES_H

namespace {

class FontFile : public testing::Test {
protected:
    FontFile()
    {
        if (FT_Init_FreeType(&Library) != 0)
            Library = nullptr;
    }
    ~FontFile() override
    {
        if (Library)
            FT_Done_FreeType(Library);
    }

    // A scratch file holding bytes.
    static std::string Scratch(const std::string& name, const std::string& bytes)
    {
        const std::string path = testing::TempDir() + "font_file_" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The whole file of the face that Arial resolves to, as FreeType read it.
    static std::string ArialFile()
    {
        FaceMatch match = MatchFace("Arial", false, false);
        if (!match.Face)
            return {};
        FT_ULong length = 0;
        FT_Load_Sfnt_Table(match.Face->Handle(), 0, 0, nullptr, &length);
        std::string bytes(length, '\0');
        FT_Load_Sfnt_Table(match.Face->Handle(), 0, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length);
        return bytes;
    }

    FT_Library Library = nullptr;
};

// The glyph of 'g' at 40 pixels: its bitmap's area and the sum of its coverage.
std::pair<int, long> Glyph(FT_Face face)
{
    FT_Set_Pixel_Sizes(face, 0, 40);
    if (FT_Load_Char(face, 'g', FT_LOAD_RENDER) != 0)
        return {-1, -1};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    long sum = 0;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column)
            sum += bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
    return {static_cast<int>(bitmap.width * bitmap.rows), sum};
}

TEST_F(FontFile, ShowsTheFaceAsFreeTypesMappingOfTheFile)
{
    ASSERT_NE(Library, nullptr);
    const std::string bytes = ArialFile();
    ASSERT_FALSE(bytes.empty());
    const std::string path = Scratch("face.ttf", bytes);
    FT_Face mapped = nullptr;
    FT_Face read = nullptr;
    ASSERT_EQ(FT_New_Face(Library, path.c_str(), 0, &mapped), 0);
    ASSERT_EQ(OpenFontFile(Library, path, 0, &read), 0);
    EXPECT_EQ(read->num_glyphs, mapped->num_glyphs);
    EXPECT_STREQ(read->family_name, mapped->family_name);
    const auto glyph = Glyph(read);
    EXPECT_GT(glyph.second, 0);
    EXPECT_EQ(glyph, Glyph(mapped));
    FT_Done_Face(read);
    FT_Done_Face(mapped);
    std::remove(path.c_str());
}

TEST_F(FontFile, WithoutTheFaceGivesAnError)
{
    ASSERT_NE(Library, nullptr);
    const std::string bytes = ArialFile();
    ASSERT_FALSE(bytes.empty());
    const std::string missing = testing::TempDir() + "font_file_missing.ttf";
    std::remove(missing.c_str());
    const std::pair<std::string, int> cases[] = {
        {missing, 0},
        {Scratch("empty.ttf", ""), 0},
        {Scratch("text.ttf", "no font at all\n"), 0},
        {Scratch("cut.ttf", bytes.substr(0, 64)), 0},
        {Scratch("whole.ttf", bytes), 7},
    };
    for (const auto& [path, index] : cases) {
        FT_Face face = nullptr;
        EXPECT_NE(OpenFontFile(Library, path, index, &face), 0) << path << " face " << index;
        EXPECT_EQ(face, nullptr) << path << " face " << index;
        std::remove(path.c_str());
    }
}

}  // namespace
