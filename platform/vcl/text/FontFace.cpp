// SPDX-License-Identifier: MIT
#include "platform/vcl/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/Faults.h"
#include "platform/vcl/text/FontFile.h"
#include "platform/vcl/text/GlyphStore.h"

namespace {

constexpr std::size_t MaxMatches = 256;

// Every face opened, for the life of the program, the matches made lately, and the sized fonts
// drawn from the faces. Used from the GUI thread only.
struct FaceRegistry {
    struct OpenedFace {
        std::string File;
        int Index;
        std::shared_ptr<FontFace> Face;
    };
    struct Match {
        std::string Family;
        bool Bold;
        bool Italic;
        FaceMatch Result;
    };

    // The process's fontconfig configuration, which a GUI toolkit has usually loaded already:
    // loading one of our own would cost as much as starting the toolkit's window.
    FaceRegistry()
        : Config(FcConfigReference(nullptr))
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            Library.reset(library, FT_Done_FreeType);
    }
    ~FaceRegistry()
    {
        if (Config)
            FcConfigDestroy(Config);
    }
    FaceRegistry(const FaceRegistry&) = delete;
    FaceRegistry& operator=(const FaceRegistry&) = delete;

    std::shared_ptr<FontFace> Open(const std::string& file, int index)
    {
        for (const OpenedFace& opened : Faces) {
            if (opened.File == file && opened.Index == index)
                return opened.Face;
        }
        FT_Face face = nullptr;
        if (FaultHere(TFault::FontLoad) || !Library || OpenFontFile(Library.get(), file, index, &face) != 0) {
            // The caller goes on to fontconfig's next match: the text draws in another face.
            std::fprintf(stderr, "calstrip: cannot load the font %s; using the next match\n", file.c_str());
            return nullptr;
        }
        if (!FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            return nullptr;
        }
        Faces.push_back({file, index, std::make_shared<FontFace>(face, Library)});
        return Faces.back().Face;
    }

    FcConfig* Config = nullptr;
    // Held by every face too, so that a face still in use at the registry's end keeps it.
    std::shared_ptr<FT_LibraryRec_> Library;
    std::vector<OpenedFace> Faces;
    std::vector<Match> Matches;
    // Last, so that it lets its sized fonts go before the faces close.
    GlyphStore Glyphs;
};

FaceRegistry& Registry()
{
    static FaceRegistry registry;
    return registry;
}

// Where a font in fontconfig's answer is: its file and its index there.
struct FontLocation {
    std::string File;
    int Index = 0;
    bool operator==(const FontLocation&) const = default;
};

std::optional<FontLocation> LocationOf(FcPattern* font)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontLocation{reinterpret_cast<const char*>(file), index};
}

// Opens the first scalable face of fontconfig's ranking for the family and style. The best
// match is asked for alone first: ranking every installed font costs several times as
// much, and is needed only when the best one cannot be opened.
std::shared_ptr<FontFace> FindFace(const std::string& family, bool bold, bool italic)
{
    FcConfig* config = Registry().Config;
    if (!config)
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    std::optional<FontLocation> best;
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        best = LocationOf(match);
        FcPatternDestroy(match);
    }
    std::shared_ptr<FontFace> found = best ? Registry().Open(best->File, best->Index) : nullptr;
    FcFontSet* fonts = found ? nullptr : FcFontSort(config, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        // The ranking starts with the best match, which has been tried already.
        std::optional<FontLocation> location = LocationOf(fonts->fonts[i]);
        if (location && location != best)
            found = Registry().Open(location->File, location->Index);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    return found;
}

}  // namespace

// The process's fontconfig configuration lives to the end of the process unless a GUI toolkit
// frees it at its own end; in a program without one, LeakSanitizer (in a sanitized build)
// is told not to count it.
// Visible from the library even where its other symbols are hidden, so LeakSanitizer finds it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// That suppression is used wherever the configuration was loaded and no toolkit freed it,
// which is expected and goes unreported.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

FontFace::FontFace(FT_FaceRec_* face, std::shared_ptr<FT_LibraryRec_> library)
    : FLibrary(std::move(library))
    , FFace(face)
    , FFamilyName(face->family_name ? face->family_name : "")
{
    FUnitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    // The cell is the one the old system measured: the OS/2 table's Windows ascent and
    // descent where the face has them.
    auto os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        FMetrics.Ascent = os2->usWinAscent;
        FMetrics.Descent = os2->usWinDescent;
    } else if (face->ascender - face->descender > 0) {
        FMetrics.Ascent = face->ascender;
        FMetrics.Descent = -face->descender;
    } else {
        FMetrics.Ascent = static_cast<int>(face->bbox.yMax);
        FMetrics.Descent = static_cast<int>(-face->bbox.yMin);
    }
    FMetrics.UnderlineOffset = -face->underline_position;
    FMetrics.UnderlineThickness = face->underline_thickness > 0 ? face->underline_thickness : FUnitsPerEm / 20;
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        FMetrics.StrikeoutOffset = -os2->yStrikeoutPosition;
        FMetrics.StrikeoutThickness = os2->yStrikeoutSize;
    } else {
        FMetrics.StrikeoutOffset = -FUnitsPerEm / 4;
        FMetrics.StrikeoutThickness = FMetrics.UnderlineThickness;
    }
}

FontFace::~FontFace() { FT_Done_Face(FFace); }

bool FontFace::IsBold() const { return (FFace->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

bool FontFace::IsItalic() const { return (FFace->style_flags & FT_STYLE_FLAG_ITALIC) != 0; }

GlyphStore& SharedGlyphs() { return Registry().Glyphs; }

FaceMatch MatchFace(std::string_view family, bool bold, bool italic)
{
    FaceRegistry& registry = Registry();
    for (const FaceRegistry::Match& match : registry.Matches) {
        if (match.Bold == bold && match.Italic == italic && match.Family == family)
            return match.Result;
    }
    std::string name(family);
    FaceMatch result;
    result.Face = FindFace(name, bold, italic);
    if (!result.Face)
        result.Face = FindFace("sans-serif", bold, italic);
    if (result.Face) {
        result.SyntheticBold = bold && !result.Face->IsBold();
        result.SyntheticItalic = italic && !result.Face->IsItalic();
    }
    if (registry.Matches.size() == MaxMatches)
        registry.Matches.clear();  // the faces stay open; only the lookups are made again
    registry.Matches.push_back({std::move(name), bold, italic, result});
    return result;
}
