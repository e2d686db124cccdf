// SPDX-License-Identifier: MIT
// Text through FreeType and fontconfig: faces, heights, widths, drawing, and the glyph cache.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/vcl/text/FontFace.h"
#include "platform/vcl/text/GlyphCache.h"
#include "platform/vcl/text/GlyphStore.h"
#include "tests/vcl/canvas_support.h"

namespace {

// Draws and measures text through canvases on small in-memory surfaces, then checks pixels, widths
// and the number of glyphs rasterised. A font's name and style lead through fontconfig to a face,
// and its height picks a sized font, which a canvas reaches through its text cache. Sized fonts
// and their glyphs are shared between canvases and can outlast one, so what a test draws may
// already be there for the next. Tests that count rasterisations therefore need a size of their
// own.
constexpr std::uint32_t White = 0xFFFFFF;
// What a clRed brush leaves in a surface pixel. Black text at full coverage leaves 0, so
// background and ink can be told apart by value.
constexpr std::uint32_t Red = 0xFF0000;

class TextRendering : public testing::Test {
protected:
    TextRendering()
    {
        Canvas.SetSurface(&Surface);
        Canvas.Font().SetName("Arial");
        Canvas.Font().SetHeight(-13);
        Canvas.Font().SetColor(clBlack);
        Canvas.Brush.Color = clRed;
    }

    // The pixels of the surface inside and outside a box, by colour.
    int Count(const TRect& box, bool inside, const std::function<bool(std::uint32_t)>& which) const
    {
        int count = 0;
        for (int y = 0; y < Surface.Height(); ++y) {
            for (int x = 0; x < Surface.Width(); ++x) {
                // The right and bottom edges are outside the box. An empty box such as {0, 0, 0,
                // 0} contains no pixel, so counting outside it covers the whole surface.
                bool in = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                if (in == inside && which(Surface.Pixel(x, y)))
                    ++count;
            }
        }
        return count;
    }

    // The canvas is given the address of this surface, so the surface is declared first and
    // outlives it.
    TSurface Surface{120, 40, White};
    TCanvas Canvas;
};

TEST(TextFaces, ArialResolvesToWhatFontconfigAliasesIt)
{
    FaceMatch regular = MatchFace("Arial", false, false);
    ASSERT_NE(regular.Face, nullptr);
    EXPECT_EQ(regular.Face->FamilyName(), "Liberation Sans");
    EXPECT_FALSE(regular.Face->IsBold());

    FaceMatch bold = MatchFace("Arial", true, false);
    ASSERT_NE(bold.Face, nullptr);
    EXPECT_TRUE(bold.Face->IsBold());
    // The family has a bold face of its own, so nothing needs to be emboldened. Synthesis is for
    // families that lack the style.
    EXPECT_FALSE(bold.SyntheticBold);
    EXPECT_NE(bold.Face, regular.Face);
    EXPECT_EQ(MatchFace("Liberation Sans", false, false).Face, regular.Face) << "one face, however named";
}

TEST(TextFaces, AStyleTheFamilyLacksIsSynthesised)
{
    // A family with a regular face only, where one is installed.
    const char* family = "Droid Sans Fallback";
    // Fontconfig answers an unknown family with a substitute instead of failing, so only the name
    // of the face found tells whether the family is installed.
    if (MatchFace(family, false, false).Face->FamilyName() != family)
        GTEST_SKIP() << family << " is not installed";
    FaceMatch bold = MatchFace(family, true, false);
    EXPECT_EQ(bold.Face->FamilyName(), family);
    EXPECT_TRUE(bold.SyntheticBold);
    EXPECT_TRUE(MatchFace(family, false, true).SyntheticItalic);

    TCanvas canvas;
    canvas.Font().SetName(family);
    canvas.Font().SetHeight(-20);
    int regular = canvas.TextWidth("Hello");
    canvas.Font().SetStyle(fsBold);
    EXPECT_GT(canvas.TextWidth("Hello"), regular) << "emboldened glyphs advance further";
}

TEST(TextFaces, MissingFamiliesFallBackToFontconfigsChoice)
{
    for (const char* name : {"Small Fonts", "MS Sans Serif", "No Such Family At All", ""}) {
        TFont font;
        font.SetName(name);
        font.SetHeight(-9);
        TCanvas canvas;
        canvas.Font().Assign(&font);
        // A substitute face has to be usable, not merely found: digits need a width and the font a
        // cell height, or text in these families would vanish.
        EXPECT_GT(canvas.TextWidth("12"), 0) << '"' << name << '"';
        EXPECT_GT(canvas.Texts().FontFor(canvas.Font())->CellHeight(), 0) << '"' << name << '"';
    }
}

TEST(TextFaces, NegativeHeightIsTheCharacterHeightAndPositiveTheCellHeight)
{
    TFont font;
    font.SetName("Arial");
    font.SetHeight(-11);
    TextCache texts;
    SizedFont* character = texts.FontFor(font);
    ASSERT_NE(character, nullptr);
    // A height of -11 sets the pixel size to 11. The cell is ascent plus descent and comes out
    // taller than that.
    EXPECT_EQ(character->PixelSize(), 11);
    EXPECT_EQ(character->CellHeight(), character->Metrics().Ascent + character->Metrics().Descent);
    EXPECT_GT(character->CellHeight(), 11);

    // Asking for that same cell height as a positive value has to lead back to a font with exactly
    // this cell.
    font.SetHeight(character->CellHeight());
    EXPECT_EQ(texts.FontFor(font)->CellHeight(), character->CellHeight());
    for (int cell = 2; cell <= 40; ++cell) {
        font.SetHeight(cell);
        // Not every cell height is met exactly by some pixel size. The choice must then go to a
        // smaller cell, never a taller one, or lines of text would outgrow the height asked for.
        EXPECT_LE(texts.FontFor(font)->CellHeight(), cell) << "cell height " << cell;
    }

    font.SetHeight(0);
    EXPECT_EQ(texts.FontFor(font)->PixelSize(), 11) << "no height is the height of a new font";
    // INT_MIN has no positive counterpart in an int, so a plain negation would overflow. The size
    // has to end at the upper limit.
    font.SetHeight(INT_MIN);
    EXPECT_EQ(texts.FontFor(font)->PixelSize(), SizedFont::MaxPixelSize);
}

TEST(TextFaces, FontsDroppedFromTheCacheDrawTheSameWhenAskedForAgain)
{
    // Draws the text twice, on a solid brush and on a clear one, because the solid case copies a
    // finished cell while the clear case draws the glyphs straight onto the surface. Each call
    // uses a new canvas.
    auto draw = [](TSurface& surface) {
        TCanvas canvas;
        canvas.SetSurface(&surface);
        canvas.Font().SetName("Arial");
        canvas.Font().SetHeight(-14);
        canvas.Brush.Color = clRed;
        canvas.TextOut(2, 2, "Mo 12");
        canvas.Brush.Style = bsClear;
        canvas.TextOut(2, 20, "Mo 12");
    };
    TSurface before(60, 40, White);
    draw(before);
    TCanvas other;
    // Eighty other sizes crowd the fonts kept so far. The test compares pixels only, so it holds
    // whether the first font was kept or had to be made again.
    for (int height = 1; height <= 80; ++height) {
        other.Font().SetHeight(-height);
        other.TextWidth("Mo 12");
    }
    TSurface after(60, 40, White);
    draw(after);
    EXPECT_TRUE(SamePixels(before, after));
}

TEST_F(TextRendering, TextWidthIsTheSumOfTheCharactersWidths)
{
    const std::string text = "July 1996 We";
    int sum = 0;
    // Widths simply add up, with no kerning: "We" has to measure as W plus e. Code that places
    // characters by adding single widths depends on this.
    for (char c : text)
        sum += Canvas.TextWidth(std::string(1, c));
    EXPECT_EQ(Canvas.TextWidth(text), sum);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Canvas.TextWidth(""), 0);
    EXPECT_GT(Canvas.TextWidth("\xE9"), 0) << "a Latin-1 letter has a glyph";
}

TEST_F(TextRendering, TextOutFillsTheCellWithASolidBrushAndMovesThePen)
{
    const std::string text = "Mo 12";
    int width = Canvas.TextWidth(text);
    int height = Canvas.Texts().FontFor(Canvas.Font())->CellHeight();
    Canvas.TextOut(10, 5, text);
    // The pen moves right by the text's width and stays on the same y, so a following text can
    // continue from there.
    EXPECT_EQ(Canvas.PenPos(), (TPoint{10 + width, 5}));

    TRect cell{10, 5, 10 + width, 5 + height};
    // Looks for leftover white instead of demanding red, since glyph edges blend black into the
    // red and match neither colour. No such blend gives white.
    EXPECT_EQ(Count(cell, true, [](std::uint32_t p) { return p == White; }), 0) << "the background covers the cell";
    EXPECT_EQ(Count(cell, false, [](std::uint32_t p) { return p != White; }), 0) << "nothing outside the cell";
    EXPECT_GT(Count(cell, true, [](std::uint32_t p) { return p == 0; }), 0) << "ink in the font colour";
}

// Text on a solid brush, whose cell is drawn once and copied after that, is exactly its cell
// filled with the brush and the text drawn over it, also where glyphs reach beyond the cell.
TEST(TextCells, SolidTextIsItsFilledCellWithTheTextOverIt)
{
    struct Case {
        const char* Name;
        int Height;
        TFontStyles Style;
    };
    for (const Case& font : {Case{"Small Fonts", -9, 0}, Case{"Arial", -13, fsBold}, Case{"Arial", -12, fsItalic},
                             Case{"Arial", -11, fsUnderline}}) {
        for (const char* text : {"Mo", "Tu", "Th", "July 1996", "31"}) {
            std::string what = std::string(font.Name) + " " + std::to_string(font.Height) + ": " + text;
            TCanvas canvas;
            canvas.Font().SetName(font.Name);
            canvas.Font().SetHeight(font.Height);
            canvas.Font().SetStyle(font.Style);
            canvas.Font().SetColor(clMaroon);
            canvas.Brush.Color = clRed;
            TRect cell{5, 5, 5 + canvas.TextWidth(text), 5 + canvas.Texts().FontFor(canvas.Font())->CellHeight()};

            // The same arguments give the same noise here and in the rounds below. Any pixel
            // outside the cell that the text changes therefore shows up as a difference, which a
            // plain background could hide.
            TSurface expected = NoiseSurface(100, 30, 9);
            canvas.SetSurface(&expected);
            canvas.FillRect(cell);
            // With a clear brush only the glyphs are drawn, over the cell filled by hand. The
            // style must return to solid before the rounds, or they would test the same path as
            // the expected picture.
            canvas.Brush.Style = bsClear;
            canvas.TextOut(5, 5, text);
            canvas.Brush.Style = bsSolid;
            // The first round may have to build the cell, the second can copy the one already
            // made. Both must give the same pixels.
            for (int round = 0; round < 2; ++round) {
                TSurface surface = NoiseSurface(100, 30, 9);
                canvas.SetSurface(&surface);
                canvas.TextOut(5, 5, text);
                EXPECT_TRUE(SamePixels(surface, expected)) << what << ", round " << round;
            }
        }
    }
}

TEST_F(TextRendering, OtherBrushStylesLeaveTheBackground)
{
    for (TBrushStyle style : {bsClear, bsBDiagonal}) {
        // Assigning gives the surface fresh white pixels but leaves the object in place, so the
        // canvas still draws to it without another SetSurface.
        Surface = TSurface(120, 40, White);
        Canvas.Brush.Style = style;
        Canvas.TextOut(10, 5, "Mo 12");
        EXPECT_EQ(Count({0, 0, 0, 0}, false, [](std::uint32_t p) { return p == Red; }), 0) << "style " << style;
        EXPECT_GT(Count({0, 0, 0, 0}, false, [](std::uint32_t p) { return p != White; }), 0) << "style " << style;
    }
}

TEST_F(TextRendering, UnderlineAndStrikeoutAreLinesAcrossTheText)
{
    // Counts the rows that are fully black from x 10 across the text's width. The space in "a b"
    // leaves a gap in every row of plain glyphs, so only a line drawn across the text can fill
    // one.
    auto fullRows = [this](int width) {
        int rows = 0;
        for (int y = 0; y < Surface.Height(); ++y) {
            bool full = true;
            for (int x = 10; x < 10 + width; ++x)
                full = full && Surface.Pixel(x, y) == 0;
            rows += full;
        }
        return rows;
    };
    Canvas.Brush.Style = bsClear;
    int width = Canvas.TextWidth("a b");
    Canvas.TextOut(10, 5, "a b");
    EXPECT_EQ(fullRows(width), 0);
    Canvas.Font().SetStyle(fsUnderline);
    Canvas.TextOut(10, 5, "a b");
    int underlined = fullRows(width);
    EXPECT_GE(underlined, 1);
    // The surface is not cleared between the drawings, so the underline's rows are still there.
    // The count can grow only if the strikeout fills a row that the underline did not.
    Canvas.Font().SetStyle(fsStrikeOut);
    Canvas.TextOut(10, 5, "a b");
    EXPECT_GT(fullRows(width), underlined);
}

// Each size below holds several MiB of coverage once drawn: the store lets the fonts used
// least recently go as soon as a text has crossed its budget, by the canvas's next call.
TEST(TextFaces, LargeGlyphsStayWithinTheStoresBudget)
{
    TSurface surface(40, 40);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    canvas.Font().SetName("DejaVu Sans");
    // Six sizes, 440 to 500 in steps of 12, so that coverage keeps being added and older fonts
    // have to go.
    for (int height = 440; height <= 500; height += 12) {
        canvas.Font().SetHeight(-height);
        canvas.TextOut(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // A text may exceed the budget while it is being drawn. This call gives the store its
        // chance to trim, and without it the check could see the excess.
        canvas.TextWidth("A");
        EXPECT_LE(SharedGlyphs().CoverageBytes(), GlyphStore::CoverageBudget) << "after drawing at " << height;
    }
}

TEST_F(TextRendering, DrawingTheSameTextAgainRasterisesNothing)
{
    Canvas.Font().SetHeight(-17);  // a size no other test draws
    Canvas.TextOut(0, 0, "Cache 123");
    std::int64_t afterFirst = Canvas.Texts().Rasterisations();
    Canvas.TextOut(20, 10, "Cache 123");
    // The same characters in another order: reuse has to work glyph by glyph, not only for a whole
    // text drawn before.
    Canvas.TextOut(0, 0, "123 Cache");
    // Glyphs are kept as coverage, without a colour, so a new font colour needs no new ones.
    Canvas.Font().SetColor(clRed);
    Canvas.TextOut(0, 0, "Cache 123");
    EXPECT_GT(Canvas.TextWidth("Cache"), 0);
    EXPECT_EQ(Canvas.Texts().Rasterisations(), afterFirst);

    Canvas.Font().SetHeight(-18);
    Canvas.TextOut(0, 0, "C");
    // "C" is a single glyph, so the new size adds exactly one.
    EXPECT_EQ(Canvas.Texts().Rasterisations(), afterFirst + 1) << "another size has glyphs of its own";
}

// Canvases share the glyphs of a font: a second canvas drawing the same text in the same font
// rasterises nothing, and neither canvas empties the other's.
TEST_F(TextRendering, CanvasesShareTheGlyphsOfAFont)
{
    Canvas.Font().SetHeight(-19);  // a size no other test draws
    Canvas.TextOut(0, 0, "Mo 12");
    const std::int64_t first = Canvas.Texts().Rasterisations();
    EXPECT_GT(first, 0);
    TSurface surface(60, 20);
    TCanvas other;
    other.SetSurface(&surface);
    other.Font().Assign(&Canvas.Font());
    // The canvas has not used a font yet, so its count is 0. After the drawing it equals first
    // although nothing new was rasterised, because the count includes the glyphs a shared font
    // already had. A rise here is therefore no proof of new work.
    EXPECT_EQ(other.Texts().Rasterisations(), 0);
    // Uses the same five characters as the first text, so each glyph it needs is already there.
    other.TextOut(0, 0, "12 Mo");
    SizedFont* shared = other.Texts().FontFor(other.Font());
    EXPECT_EQ(shared, Canvas.Texts().FontFor(Canvas.Font()));
    EXPECT_EQ(shared->Rasterisations(), first) << "the other canvas drew with the glyphs made here";
    EXPECT_EQ(other.Texts().Rasterisations(), first);
    TCanvas copy = other;
    EXPECT_EQ(copy.Texts().Rasterisations(), 0) << "a copy starts with an empty cache";
}

TEST_F(TextRendering, TextAnywhereIsClippedToTheSurface)
{
    Canvas.TextOut(INT_MIN, INT_MIN, "far away");
    Canvas.TextOut(INT_MAX, INT_MAX, "far away");
    // INT_MAX plus the text's width would overflow, so the pen is held at the limit.
    EXPECT_EQ(Canvas.PenPos(), (TPoint{INT_MAX, INT_MAX})) << "the pen position stops at the int range";
    // Column 120 and row 40 are the first ones past a 120 x 40 surface, so neither text may touch
    // a pixel.
    Canvas.TextOut(120, 0, "right of it");
    Canvas.TextOut(0, 40, "below it");
    EXPECT_TRUE(SamePixels(Surface, TSurface(120, 40, White)));

    // The cell starts 4 pixels left of the surface and 6 above it. It is taller than 6 rows, so
    // its lower part still has to appear.
    Canvas.TextOut(-4, -6, "Mo 12");
    EXPECT_GT(Count({0, 0, 0, 0}, false, [](std::uint32_t p) { return p == Red; }), 0) << "the visible part is drawn";
}

}  // namespace
