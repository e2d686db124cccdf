// SPDX-License-Identifier: MIT
#pragma once
// Font faces: fontconfig finds the file for a family name and style, FreeType opens it. A face
// is opened once and shared by every size and style drawn from it; it lives as long as the
// registry of faces or a sized font drawn from it holds it, whichever is the longer.

#include <memory>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

// The vertical measures of a font: the character cell above and below the baseline, and
// the offsets of the underline and the strikeout from the baseline (positive downwards) with
// their thickness. A face has them in font units, a sized font in pixels.
struct FontMetrics {
    int Ascent = 0;
    int Descent = 0;
    int UnderlineOffset = 0;
    int UnderlineThickness = 0;
    int StrikeoutOffset = 0;
    int StrikeoutThickness = 0;
};

class FontFace {
public:
    // Takes the face, opened by the library, which it keeps until the face is closed.
    FontFace(FT_FaceRec_* face, std::shared_ptr<FT_LibraryRec_> library);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_FaceRec_* Handle() const { return FFace; }
    // The family the face belongs to, as the font file names it ("Liberation Sans").
    const std::string& FamilyName() const { return FFamilyName; }
    bool IsBold() const;
    bool IsItalic() const;

    int UnitsPerEm() const { return FUnitsPerEm; }
    // The face's vertical measures in font units.
    const FontMetrics& Metrics() const { return FMetrics; }

private:
    std::shared_ptr<FT_LibraryRec_> FLibrary;
    FT_FaceRec_* FFace;
    std::string FFamilyName;
    int FUnitsPerEm = 1;
    FontMetrics FMetrics;
};

// The face for a family and style, and what the face lacks of the style and has to be
// synthesised (a family without a bold face is drawn emboldened).
struct FaceMatch {
    std::shared_ptr<FontFace> Face;
    bool SyntheticBold = false;
    bool SyntheticItalic = false;
};

// fontconfig's best scalable face for the family and style: the family itself, what
// fontconfig aliases it to, or its fallback when the family is missing. Face is null only
// when no scalable font at all can be opened. Cached per family and style.
FaceMatch MatchFace(std::string_view family, bool bold, bool italic);
