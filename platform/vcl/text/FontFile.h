// SPDX-License-Identifier: MIT
#pragma once
// A font file opened as a FreeType face that reads the file on demand. FreeType then holds
// in memory only the tables and glyphs it has read; a mapping of the file, FreeType's own
// way, makes every page the kernel maps around a read count in the process's resident
// memory, and the toolkit maps the same files once already.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// FT_New_Face's result for the face at index of file; the file is closed with the face.
FT_Error OpenFontFile(FT_Library library, const std::string& file, int index, FT_Face* face);
