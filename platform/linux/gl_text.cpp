// Text to texture with FreeType.
//
// Does: converts GBK to UTF-8 (here, at the platform edge, only), measures one
// line, draws centred, word-wrapped text into an RGBA buffer with the glyph
// coverage in alpha and one solid colour in RGB (straight alpha), bottom row
// first, and uploads it at its exact size. Every text uses one CJK font: the
// font the system calls "STHeitiSC-Medium" is WenQuanYi Micro Hei here, found
// through fontconfig or at the path the install script guarantees; a font
// without Chinese glyphs is used only when neither has them, with a log line.
// Glyphs are rendered from outlines in 256 greys; 1-bit bitmaps are read too.
// Does not: bold, strike-out or font choice (accepted and ignored), kerning.
// Main thread, GL context current for drawText; the font alone may be loaded
// from another thread first (glTextLoadFont).
#include <GLES/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <string>
#include <vector>

#include "G_CodeConverter.h"
#include "app_gl.h"
#include "gl_draw_tap.h"
#include "app_os.h"
#include "gl_text_font.h"
#include "gl_text_load.h"

namespace {

const char* const kFontFamily = "WenQuanYi Micro Hei";
const char* const kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct FontEngine {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Asks fontconfig for the CJK font's file through a configuration of its own,
// released here with every pattern it gave: the library's default one (FcInit)
// would stay loaded for the process's life for one answer.
std::string findFontFile() {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return path;
    FcPattern* pattern = FcPatternCreate();
    if (pattern != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        // The file name belongs to the match: copied before the match goes.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            path = reinterpret_cast<const char*>(file);
        }
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

FontEngine loadFontEngine() {
    FontEngine engine;
    if (FT_Init_FreeType(&engine.library) != 0) {
        appLog("text: FreeType cannot start; texts measure 1 x 1 and draw nothing");
        engine.library = nullptr;
        return engine;
    }
    std::string path;
    engine.face = openTextFont(engine.library, {findFontFile(), kFontPath}, &path);
    return engine;
}

// Loaded once and kept for the process's life. The shell's start-up thread may
// be the first to ask (glTextLoadFont), so the load is a static's initialiser,
// which a second caller waits for.
FontEngine& fontEngine() {
    static FontEngine engine = loadFontEngine();
    return engine;
}

// True when the face has glyphs for a few of the commonest Chinese characters.
bool coversChinese(FT_Face face) {
    for (FT_ULong c : {0x4E2Du, 0x6587u, 0x7684u}) { // 中 文 的
        if (FT_Get_Char_Index(face, c) == 0)
            return false;
    }
    return true;
}

// Strict UTF-8 decoding; false for text that is not valid UTF-8.
bool decodeUtf8(const char* text, std::vector<uint32_t>& out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t c = *p;
        int extra = 0;
        uint32_t min = 0;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            c &= 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            c &= 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            c &= 0x07;
            min = 0x10000;
        } else {
            return false;
        }
        p++;
        for (int i = 0; i < extra; i++, p++) {
            if ((*p & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (*p & 0x3F);
        }
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.push_back(c);
    }
    return true;
}

bool setSize(FT_Face face, int fontSize) {
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(fontSize > 0 ? fontSize : 1)) == 0;
}

// Outlines, not embedded bitmap strikes (often 1-bit), so measuring and drawing
// agree; a face that has only bitmaps is loaded as it is.
FT_Error loadGlyph(FT_Face face, uint32_t c, FT_Int32 flags) {
    const FT_Error e = FT_Load_Char(face, c, flags | FT_LOAD_NO_BITMAP);
    return e == 0 ? e : FT_Load_Char(face, c, flags);
}

// Advance of one character in 26.6 pixels.
FT_Pos advanceOf(FT_Face face, uint32_t c) {
    if (loadGlyph(face, c, FT_LOAD_DEFAULT) != 0)
        return 0;
    return face->glyph->advance.x;
}

struct Line {
    size_t begin, end; // characters [begin, end)
    FT_Pos width;      // 26.6
};

// Greedy wrapping inside maxWidth: after the last space of an over-long line,
// or before the character that does not fit (CJK text breaks anywhere).
std::vector<Line> wrapLines(FT_Face face, const std::vector<uint32_t>& chars, FT_Pos maxWidth) {
    std::vector<Line> lines;
    std::vector<FT_Pos> adv(chars.size());
    for (size_t i = 0; i < chars.size(); i++)
        adv[i] = chars[i] == '\n' ? 0 : advanceOf(face, chars[i]);
    size_t begin = 0;
    while (begin < chars.size()) {
        FT_Pos width = 0;
        size_t i = begin, lastSpace = SIZE_MAX;
        for (; i < chars.size(); i++) {
            if (chars[i] == '\n')
                break;
            if (width + adv[i] > maxWidth && i > begin)
                break;
            if (chars[i] == ' ')
                lastSpace = i;
            width += adv[i];
        }
        size_t end = i;
        if (i < chars.size() && chars[i] != '\n' && lastSpace != SIZE_MAX && lastSpace > begin)
            end = lastSpace;
        FT_Pos lineWidth = 0;
        for (size_t k = begin; k < end; k++)
            lineWidth += adv[k];
        lines.push_back(Line{begin, end, lineWidth});
        begin = end;
        if (begin < chars.size() && (chars[begin] == '\n' || chars[begin] == ' '))
            begin++;
    }
    return lines;
}

void drawLines(FT_Face face, const std::vector<uint32_t>& chars, int w, int h, unsigned char* pixels) {
    const std::vector<Line> lines = wrapLines(face, chars, static_cast<FT_Pos>(w) * 64);
    const FT_Pos ascender = face->size->metrics.ascender;
    const FT_Pos lineHeight = face->size->metrics.height;
    for (size_t li = 0; li < lines.size(); li++) {
        const Line& line = lines[li];
        const FT_Pos baseline = ascender + static_cast<FT_Pos>(li) * lineHeight; // from the top, 26.6
        FT_Pos pen = (static_cast<FT_Pos>(w) * 64 - line.width) / 2;
        for (size_t k = line.begin; k < line.end; k++) {
            if (!renderGlyph(face, chars[k]))
                continue;
            const FT_GlyphSlot g = face->glyph;
            const int gx = static_cast<int>((pen + 32) >> 6) + g->bitmap_left;
            const int gy = static_cast<int>((baseline + 32) >> 6) - g->bitmap_top;
            copyGlyphCoverage(g->bitmap, gx, gy, w, h, pixels);
            pen += g->advance.x;
        }
    }
}

std::string gbkToUtf8(const char* gbk) {
    GEngine::G_CodeConverter* conv = GEngine::G_CodeConverter::getInstance();
    const int n = conv->gbk2utf8(gbk, nullptr);
    std::string out(static_cast<size_t>(n) + 1, '\0');
    conv->gbk2utf8(gbk, &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

void measure(const char* utf8, int fontSize, bool bold, bool strickOut, _appRect& rect) {
    rect.left = rect.top = 0;
    rect.right = rect.bottom = 888888;
    appRenderText(utf8, rect, "STHeitiSC-Medium", fontSize, bold, 0, 1, strickOut, nullptr);
}

} // namespace

FT_Face openTextFont(FT_Library library, const std::vector<std::string>& candidates, std::string* path) {
    FT_Face fallback = nullptr;
    std::string fallbackPath;
    for (const std::string& file : candidates) {
        FT_Face face = nullptr;
        if (file.empty() || FT_New_Face(library, file.c_str(), 0, &face) != 0)
            continue;
        if (coversChinese(face)) {
            if (fallback)
                FT_Done_Face(fallback);
            *path = file;
            appLog("text: font %s", file.c_str());
            return face;
        }
        if (fallback) {
            FT_Done_Face(face);
        } else {
            fallback = face;
            fallbackPath = file;
        }
    }
    if (fallback) {
        *path = fallbackPath;
        appLog("text: font %s has no Chinese glyphs, Chinese text draws as empty boxes (no Chinese font at %s)",
               fallbackPath.c_str(), kFontPath);
        return fallback;
    }
    path->clear();
    appLog("text: no font could be loaded (%s); texts measure 1 x 1 and draw nothing", kFontPath);
    return nullptr;
}

void glTextLoadFont() {
    fontEngine();
}

bool renderGlyph(FT_Face face, uint32_t c) {
    return loadGlyph(face, c, FT_LOAD_RENDER) == 0;
}

bool copyGlyphCoverage(const FT_Bitmap& bm, int gx, int gy, int w, int h, unsigned char* pixels) {
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    const int grays = bm.num_grays > 1 ? bm.num_grays : 256;
    for (unsigned row = 0; row < bm.rows; row++) {
        const int py = gy + static_cast<int>(row);
        if (py < 0 || py >= h)
            continue;
        // The buffer holds the text's bottom row first.
        unsigned char* dst = pixels + static_cast<size_t>(h - 1 - py) * w * 4;
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; col++) {
            const int px = gx + static_cast<int>(col);
            if (px < 0 || px >= w)
                continue;
            // A 1-bit row packs eight pixels a byte, the leftmost in the high bit.
            const unsigned char v = mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0)
                                         : static_cast<unsigned char>(src[col] * 255 / (grays - 1));
            unsigned char& a = dst[px * 4 + 3];
            if (v > a)
                a = v;
        }
    }
    return true;
}

int appRenderText(const char* utf8, _appRect& rect, const char*, int fontSize, bool, uint32_t color, int measureOnly,
                  bool, unsigned char* pixels) {
    FontEngine& engine = fontEngine();
    std::vector<uint32_t> chars;
    const bool valid = utf8 && decodeUtf8(utf8, chars);
    if (measureOnly & 1) {
        float width = 0.0f, height = 0.0f;
        if (valid && engine.face && setSize(engine.face, fontSize)) {
            FT_Pos sum = 0;
            for (uint32_t c : chars)
                sum += advanceOf(engine.face, c);
            width = static_cast<float>(sum) / 64.0f;
            height = static_cast<float>(engine.face->size->metrics.height) / 64.0f;
        }
        rect.right = rect.left + static_cast<int>(width + 1);
        rect.bottom = rect.top + static_cast<int>(height + 1);
        return 1;
    }
    const int w = static_cast<int>(rect.right - rect.left), h = static_cast<int>(rect.bottom - rect.top);
    if (!pixels || w <= 0 || h <= 0)
        return 1;
    memset(pixels, 0, static_cast<size_t>(w) * h * 4);
    if (valid && engine.face && setSize(engine.face, fontSize))
        drawLines(engine.face, chars, w, h, pixels);
    // One solid colour; the coverage stays in alpha (straight alpha).
    Rgb rgb;
    rgb.fromIntColor(color);
    const unsigned char r = static_cast<unsigned char>(static_cast<int>(rgb.r * 255));
    const unsigned char g = static_cast<unsigned char>(static_cast<int>(rgb.g * 255));
    const unsigned char b = static_cast<unsigned char>(static_cast<int>(rgb.b * 255));
    for (size_t i = 0; i < static_cast<size_t>(w) * h; i++) {
        pixels[i * 4] = r;
        pixels[i * 4 + 1] = g;
        pixels[i * 4 + 2] = b;
    }
    return 1;
}

int getCharWidth(const char* text, int fontSize) {
    const std::string utf8 = gbkToUtf8(text ? text : "");
    _appRect rect;
    measure(utf8.c_str(), fontSize, false, false, rect);
    return static_cast<int>(rect.right);
}

void drawText(GLTextTexture& texture, const char* text, int x, int y, uint32_t color, int fontSize, int, bool bold,
              float, bool strickOut) {
    if (!text || !*text)
        return;
    const std::string utf8 = gbkToUtf8(text);
    _appRect rect;
    measure(utf8.c_str(), fontSize, bold, strickOut, rect);
    const int w = static_cast<int>(rect.right - rect.left), h = static_cast<int>(rect.bottom - rect.top);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
    rect.right = static_cast<float>(w);
    rect.bottom = static_cast<float>(h);
    // The alpha byte of the colour is not used: the text is opaque and faded by the alpha stack.
    appRenderText(utf8.c_str(), rect, "STHeitiSC-Medium", fontSize, bold, color, 0, strickOut, pixels.data());

    // Only this upload's error decides; flags left by earlier calls are dropped.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; i++) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() == GL_NO_ERROR) {
        texture.initTextTexture(static_cast<int>(name), x, y, w, h, w, h);
        if (gltap::g_sink != nullptr)
            gltap::textRendered(static_cast<int>(name), text, w, h, pixels.data());
    } else {
        // The label tries again on its next draw; this name is of no use.
        glDeleteTextures(1, &name);
    }
}
