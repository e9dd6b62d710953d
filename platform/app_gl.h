// The engine's drawing vocabulary over OpenGL ES 1.1: GL set-up after a size
// change, a model-view in which logical y runs down from the top-left corner,
// a translation cursor, tint, alpha and scissor stacks, textured quads,
// rectangles, lines and text rendered into textures. Colours are 0xAARRGGBB.
// Main thread only, inside the tick, with the GL context current. Everything
// above the platform draws only through these functions (tests link a
// recording implementation in their place).
#pragma once

#include <cstdint>
#include <vector>

// Logical-to-pixel state, written by initGUIEnv.
extern bool zoomEnable;       // true at start
extern bool zoomKeepRadio;    // false at start
extern float zoom_Width;      // pixels per logical unit, 1.0 until the first set-up
extern float zoom_Height;
extern int globalScreenX;     // viewport in pixels inside the GL view
extern int globalScreenY;
extern int globalScreenWidth;
extern int globalScreenHeight;
extern int globalViewport[4];    // {x, y, w, h} in GL window pixels, origin bottom-left
extern int globalScissorBox[4];  // always the box currently set in GL
extern int globalCursorX;        // sum of appGlTranslate since the last appGlLoadIdentity
extern int globalCursorY;
extern uint32_t globalTexColor;
extern float globalAlpha;
extern bool globalSupportHardwareAcceleration;

struct _appRect {
    float left, top, right, bottom;
};

struct _appColor {
    float r, g, b, a;
};

struct GLVertexBuffer {
    float v[4][3];  // one triangle strip of four vertices
};

struct GLTexCoordBuffer {
    float t[4][2];
};

// One rendered text and its quad; owned by the label that made it.
class GLTextTexture {
public:
    int m_nTextureId = 0;
    GLTexCoordBuffer m_stTexCoords{};
    int m_nSrcX = 0, m_nSrcY = 0, m_nSrcWidth = 0, m_nSrcHeight = 0;
    int m_nTexWidth = 0, m_nTexHeight = 0;
    GLVertexBuffer m_stVertices{};
    int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
    int m_nTextWidth = 0, m_nTextHeight = 0;

    void initTextTexture(int textureId, int x, int y, int w, int h, int texWidth, int texHeight);

    static std::vector<GLTextTexture*> m_gTextTextureList;
};

// Set-up and transforms.
void initGUIEnv(int physicalWidth, int physicalHeight, int offsetX, int offsetY);
void appGlOrtho(float left, float right, float bottom, float top, float zNear, float zFar);
void appGlLoadIdentity();
void appGlTranslate(int dx, int dy);
void appBeginRotate(float angle, int cx, int cy);
void appEndRotate();
void appBeginScale(float sx, float sy, float sz, int cx, int cy);
void appEndScale();

// Tint and alpha; begin and end calls nest strictly.
void appBeginTexColor(uint32_t color);
void appEndTexColor();
void appBeginAlpha(float a);  // a in 0.0 to 1.0
void appEndAlpha();

// Scissor: the box only narrows inside a begin/end pair; the caller owns saved[4].
void appBeginScissor(int x, int y, int w, int h, int saved[4]);
void appEndScissor(const int saved[4]);

// Primitives, in logical coordinates relative to the cursor.
void drawBitmap(int textureId, int texWidth, int texHeight, int x, int y, int w, int h, int x1, int y1, int x2,
                int y2, int x3, int y3, int x4, int y4);
void drawBitmap(int textureId, const GLVertexBuffer& vertices, const GLTexCoordBuffer& texCoords);
void fillRect(int x, int y, int w, int h, uint32_t color, int width);
void drawRect(int x, int y, int w, int h, uint32_t color, int width);
void drawLine(int x1, int y1, int x2, int y2, uint32_t color, int width);

// GL texture names.
void createTextureId(int count, unsigned int* names, int width, int height);
bool deleteTextureId(unsigned int name);
// Tests' check of what a screen shows: whether the drawing layer wants the facts
// of the pictures uploaded (its draw tap is on), and one picture's facts: every
// pixel opaque; at most two colours (a flat box and its border); the file it
// was decoded from (may be empty); its size in image pixels and, when not every
// pixel is opaque, the alpha of pixel (x, y) at alpha[(y * width + x) * alphaStep],
// read during the call, so that the opacity of any part a quad draws is known.
bool appWantsTextureFacts();
void appNoteTextureFacts(unsigned int name, bool opaque, bool plain, const char* source, int width, int height,
                         const unsigned char* alpha, int alphaStep);

// Text: GBK in; rendered once into its own texture.
void drawText(GLTextTexture& texture, const char* text, int x, int y, uint32_t color, int fontSize, int n, bool bold,
              float f, bool strickOut);
int getCharWidth(const char* text, int fontSize);
// The platform text engine, UTF-8 in. Bit 0 of measureOnly set: measure into rect;
// else draw into pixels, an RGBA buffer of the rect's size. Returns 1.
int appRenderText(const char* utf8, _appRect& rect, const char* fontName, int fontSize, bool bold, uint32_t color,
                  int measureOnly, bool strickOut, unsigned char* pixels);
