// The text renderer's font choice and glyph copy, kept apart from gl_text.cpp
// so tests can hand them fonts and bitmaps of their own. Main thread.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

// Opens the first candidate font file that has Chinese glyphs. When none has,
// the first one that opens is used and one line says Chinese text will draw as
// empty boxes; when none opens at all, one line says so and the answer is null.
// The chosen file goes to *path.
FT_Face openTextFont(FT_Library library, const std::vector<std::string>& candidates, std::string* path);

// Loads and renders one character as an 8-bit coverage bitmap where the font
// has outlines (never an embedded bitmap strike); false when it cannot.
bool renderGlyph(FT_Face face, uint32_t c);

// Copies a rendered glyph's coverage into the alpha bytes of an RGBA buffer of
// w x h pixels stored bottom row first, with the glyph's top-left pixel at (gx,
// gy) counted from the top; a pixel keeps the larger coverage. Grey and 1-bit
// bitmaps are read; false, and nothing copied, for any other pixel mode.
bool copyGlyphCoverage(const FT_Bitmap& bitmap, int gx, int gy, int w, int h, unsigned char* pixels);
