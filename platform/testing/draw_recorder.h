// A recording implementation of the drawing vocabulary (app_gl.h) for tests
// without a display. Link platform_recorder instead of platform_gl: every
// drawing call is appended to one process-wide list, while the cursor, tint,
// alpha and scissor state evolve exactly as in the GL implementation.
//
// Text is measured deterministically: in GBK (drawText, getCharWidth) a
// single byte is fontSize / 2 wide (integer division) and a double-byte
// character fontSize wide; in UTF-8 (appRenderText) an ASCII byte is
// fontSize / 2 and any other character fontSize; invalid UTF-8 measures 0. The height is fontSize. As in the real
// engine, a measured size is (int)(size + 1), so getCharWidth("a", 20) is 11 and of "" is 1. Texture names are fake: 1,
// 2, 3 ... in creation order. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DrawCall {
    std::string op;            // the function's name; the prepared-quad drawBitmap is "drawBitmapQuad"
    std::vector<int> args;     // its integer arguments in order (see DrawRecorder)
    std::vector<float> floats; // its float arguments in order
    uint32_t color = 0;        // the colour argument, 0 when it has none
    int texture = 0;           // the texture name it draws or makes, 0 when none
    std::string text;          // drawText: the GBK text
    int cursorX = 0;           // the translation cursor at the call
    int cursorY = 0;
    float alpha = 1.0f;            // globalAlpha at the call (before the call's own change)
    int scissor[4] = {0, 0, 0, 0}; // globalScissorBox at the call
};

// Arguments recorded per operation:
//   initGUIEnv {physicalWidth, physicalHeight, offsetX, offsetY}
//   appGlOrtho floats {left, right, bottom, top, near, far}
//   appGlLoadIdentity {}              appGlTranslate {dx, dy}
//   appBeginRotate {cx, cy} floats {angle}      appEndRotate {}
//   appBeginScale {cx, cy} floats {sx, sy, sz}  appEndScale {}
//   appBeginTexColor {} color          appEndTexColor {}
//   appBeginAlpha floats {a}           appEndAlpha {}
//   appBeginScissor {x, y, w, h, boxX, boxY, boxW, boxH} (the box it set)
//   appEndScissor {boxX, boxY, boxW, boxH} (the box it restored)
//   drawBitmap {texW, texH, x, y, w, h, x1, y1, x2, y2, x3, y3, x4, y4} texture
//   drawBitmapQuad {} texture floats {the 12 vertex values, then the 8 texture coordinates}
//   fillRect, drawRect {x, y, w, h, width} color      drawLine {x1, y1, x2, y2, width} color
//   createTextureId {count} texture (the first name)  deleteTextureId {} texture
//   drawText {x, y, fontSize, bold, w, h} color texture text
// getCharWidth and appRenderText are measurements and are not recorded.
class DrawRecorder {
public:
    static const std::vector<DrawCall>& calls();
    // The recorded calls of one operation, in order.
    static std::vector<DrawCall> callsOf(const std::string& op);
    // Forgets the recorded calls; the drawing state stays.
    static void clear();
    // Forgets the calls and returns the drawing state (globals, stacks, texture
    // names) to its start values.
    static void reset();
    // Texture names made and not yet deleted.
    static int liveTextureCount();
    // The measured size of a text, as getCharWidth and drawText see it (without the +1).
    static int gbkTextWidth(const char* gbk, int fontSize);
};
