// Records the drawing vocabulary instead of drawing; see draw_recorder.h.
// State arithmetic goes through gl_math.h, shared with the GL implementation.
#include "draw_recorder.h"

#include <cassert>
#include <cstring>
#include <set>

#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "gl_math.h"

namespace {

std::vector<DrawCall> g_calls;
glmath::ColorStacks g_colorStacks;
int g_nextTexture = 1;
std::set<int> g_liveTextures;

DrawCall& record(const char* op, std::vector<int> args = {}) {
    DrawCall c;
    c.op = op;
    c.args = std::move(args);
    c.cursorX = globalCursorX;
    c.cursorY = globalCursorY;
    c.alpha = globalAlpha;
    std::memcpy(c.scissor, globalScissorBox, sizeof c.scissor);
    g_calls.push_back(std::move(c));
    return g_calls.back();
}

int makeTexture() {
    const int name = g_nextTexture++;
    g_liveTextures.insert(name);
    return name;
}

// Width of a UTF-8 text, or -1 when it is not valid UTF-8.
int utf8TextWidth(const char* s, int fontSize) {
    int width = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        int extra;
        if (*p < 0x80) {
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            extra = 3;
        } else {
            return -1;
        }
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return -1;
            }
        }
        width += extra == 0 ? fontSize / 2 : fontSize;
        p += extra + 1;
    }
    return width;
}

} // namespace

const std::vector<DrawCall>& DrawRecorder::calls() {
    return g_calls;
}

std::vector<DrawCall> DrawRecorder::callsOf(const std::string& op) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g_calls) {
        if (c.op == op) {
            out.push_back(c);
        }
    }
    return out;
}

void DrawRecorder::clear() {
    g_calls.clear();
}

void DrawRecorder::reset() {
    g_calls.clear();
    g_colorStacks = glmath::ColorStacks();
    g_nextTexture = 1;
    g_liveTextures.clear();
    zoomEnable = true;
    zoomKeepRadio = false;
    zoom_Width = 1.0f;
    zoom_Height = 1.0f;
    globalScreenX = globalScreenY = globalScreenWidth = globalScreenHeight = 0;
    std::memset(globalViewport, 0, sizeof globalViewport);
    std::memset(globalScissorBox, 0, sizeof globalScissorBox);
    globalCursorX = globalCursorY = 0;
    globalTexColor = 0xFFFFFFFFu;
    globalAlpha = 1.0f;
    globalSupportHardwareAcceleration = true;
    GLTextTexture::m_gTextTextureList.clear();
}

int DrawRecorder::liveTextureCount() {
    return (int)g_liveTextures.size();
}

int DrawRecorder::gbkTextWidth(const char* gbk, int fontSize) {
    int width = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(gbk);
    while (p != nullptr && *p != 0) {
        if (*p >= 0x81 && p[1] != 0) {
            width += fontSize;
            p += 2;
        } else {
            width += fontSize / 2;
            p += 1;
        }
    }
    return width;
}

void initGUIEnv(int physicalWidth, int physicalHeight, int offsetX, int offsetY) {
    record("initGUIEnv", {physicalWidth, physicalHeight, offsetX, offsetY});
    const int viewW = getViewWidth();
    const int viewH = getViewHeight();
    if (viewW == 0 || viewH == 0) {
        appProcessExit(0);
        return;
    }
    const glmath::ViewFit fit =
        glmath::fitView(physicalWidth, physicalHeight, offsetX, offsetY, viewW, viewH, zoomEnable, zoomKeepRadio);
    glmath::storeViewFit(fit);
}

void appGlOrtho(float left, float right, float bottom, float top, float zNear, float zFar) {
    record("appGlOrtho").floats = {left, right, bottom, top, zNear, zFar};
}

void appGlLoadIdentity() {
    globalCursorX = 0;
    globalCursorY = 0;
    record("appGlLoadIdentity");
}

void appGlTranslate(int dx, int dy) {
    record("appGlTranslate", {dx, dy});
    globalCursorX += dx;
    globalCursorY += dy;
}

void appBeginRotate(float angle, int cx, int cy) {
    record("appBeginRotate", {cx, cy}).floats = {angle};
}
void appEndRotate() {
    record("appEndRotate");
}

void appBeginScale(float sx, float sy, float sz, int cx, int cy) {
    record("appBeginScale", {cx, cy}).floats = {sx, sy, sz};
}
void appEndScale() {
    record("appEndScale");
}

void appBeginTexColor(uint32_t color) {
    record("appBeginTexColor").color = color;
    glmath::beginTexColor(color, globalTexColor, globalAlpha, g_colorStacks);
}

void appEndTexColor() {
    record("appEndTexColor");
    glmath::endTexColor(globalTexColor, globalAlpha, g_colorStacks);
}

void appBeginAlpha(float vAlpha) {
    assert(vAlpha >= 0.0f && vAlpha <= 1.0f);
    record("appBeginAlpha").floats = {vAlpha};
    glmath::beginAlpha(vAlpha, globalAlpha, g_colorStacks);
}

void appEndAlpha() {
    record("appEndAlpha");
    glmath::endAlpha(globalAlpha, g_colorStacks);
}

void appBeginScissor(int x, int y, int w, int h, int saved[4]) {
    std::memcpy(saved, globalScissorBox, sizeof globalScissorBox);
    int box[4];
    glmath::narrowScissor(x, y, w, h, globalCursorX, globalCursorY, getWidthZoom(), getHeightZoom(), globalScreenX,
                          globalScreenY, globalScreenHeight, globalScissorBox, box);
    record("appBeginScissor", {x, y, w, h, box[0], box[1], box[2], box[3]});
    std::memcpy(globalScissorBox, box, sizeof box);
}

void appEndScissor(const int saved[4]) {
    record("appEndScissor", {saved[0], saved[1], saved[2], saved[3]});
    std::memcpy(globalScissorBox, saved, sizeof globalScissorBox);
}

void drawBitmap(int textureId, int texWidth, int texHeight, int x, int y, int w, int h, int x1, int y1, int x2, int y2,
                int x3, int y3, int x4, int y4) {
    record("drawBitmap", {texWidth, texHeight, x, y, w, h, x1, y1, x2, y2, x3, y3, x4, y4}).texture = textureId;
}

void drawBitmap(int textureId, const GLVertexBuffer& vertices, const GLTexCoordBuffer& texCoords) {
    DrawCall& c = record("drawBitmapQuad");
    c.texture = textureId;
    for (const auto& v : vertices.v) {
        c.floats.insert(c.floats.end(), v, v + 3);
    }
    for (const auto& t : texCoords.t) {
        c.floats.insert(c.floats.end(), t, t + 2);
    }
}

void fillRect(int x, int y, int w, int h, uint32_t color, int width) {
    record("fillRect", {x, y, w, h, width}).color = color;
}

void drawRect(int x, int y, int w, int h, uint32_t color, int width) {
    record("drawRect", {x, y, w, h, width}).color = color;
}

void drawLine(int x1, int y1, int x2, int y2, uint32_t color, int width) {
    record("drawLine", {x1, y1, x2, y2, width}).color = color;
}

void createTextureId(int count, unsigned int* names, int, int) {
    DrawCall& c = record("createTextureId", {count});
    for (int i = 0; i < count; ++i) {
        names[i] = (unsigned int)makeTexture();
        if (i == 0) {
            c.texture = (int)names[0];
        }
    }
}

bool appWantsTextureFacts() {
    return false;
}

void appNoteTextureFacts(unsigned int, bool, bool, const char*, int, int, const unsigned char*, int) {}

bool deleteTextureId(unsigned int name) {
    if (name == 0) {
        return false;
    }
    record("deleteTextureId").texture = (int)name;
    g_liveTextures.erase((int)name);
    return true;
}

void drawText(GLTextTexture& texture, const char* text, int x, int y, uint32_t color, int fontSize, int, bool bold,
              float, bool) {
    if (text == nullptr || text[0] == 0) {
        return;
    }
    const int w = (int)((float)DrawRecorder::gbkTextWidth(text, fontSize) + 1.0f);
    const int h = fontSize + 1;
    const int name = makeTexture();
    texture.initTextTexture(name, x, y, w, h, w, h);
    DrawCall& c = record("drawText", {x, y, fontSize, bold ? 1 : 0, w, h});
    c.color = color;
    c.texture = name;
    c.text = text;
}

int getCharWidth(const char* text, int fontSize) {
    return (int)((float)DrawRecorder::gbkTextWidth(text, fontSize) + 1.0f);
}

int appRenderText(const char* utf8, _appRect& rect, const char*, int fontSize, bool, uint32_t, int measureOnly, bool,
                  unsigned char* pixels) {
    if ((measureOnly & 1) != 0) {
        const int w = utf8 != nullptr ? utf8TextWidth(utf8, fontSize) : 0;
        const float width = w < 0 ? 0.0f : (float)w;
        const float height = w < 0 ? 0.0f : (float)fontSize;
        rect.right = rect.left + (float)(int)(width + 1.0f);
        rect.bottom = rect.top + (float)(int)(height + 1.0f);
        return 1;
    }
    const int w = (int)(rect.right - rect.left);
    const int h = (int)(rect.bottom - rect.top);
    if (pixels != nullptr && w > 0 && h > 0) {
        std::memset(pixels, 0, (size_t)w * (size_t)h * 4);
    }
    return 1;
}
