// The GL drawing state over OpenGL ES 1.1: the set-up after a size change
// (zoom, centred viewport, projection, fixed GL state), the model-view whose
// logical y runs down from the top-left corner, the translation cursor, the tint
// and alpha stacks, the scissor box that only narrows, and fillRect. The other
// primitives (bitmaps, rectangles, lines, text, textures, rotation and scale)
// live in their own files. Main thread only, with the GL context current.
#include <GLES/gl.h>

#include <cassert>
#include <cstring>
#include <string>

#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "gl_draw_tap.h"
#include "gl_math.h"

std::string globalStringGLRenderer;
std::string globalStringGLVendor;
std::string globalStringGLVersion;

namespace {

glmath::ColorStacks g_colorStacks;

void applyColor() {
    glColor4f(glmath::channel(globalTexColor, 16), glmath::channel(globalTexColor, 8),
              glmath::channel(globalTexColor, 0), globalAlpha);
}

std::string glText(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

} // namespace

void initGUIEnv(int physicalWidth, int physicalHeight, int offsetX, int offsetY) {
    const int viewW = getViewWidth();
    const int viewH = getViewHeight();
    // The logical size is set before the first layout; without it nothing can be drawn.
    if (viewW == 0 || viewH == 0) {
        appProcessExit(0);
        return;
    }
    const glmath::ViewFit fit =
        glmath::fitView(physicalWidth, physicalHeight, offsetX, offsetY, viewW, viewH, zoomEnable, zoomKeepRadio);
    glmath::storeViewFit(fit);

    globalStringGLRenderer = glText(GL_RENDERER);
    globalStringGLVendor = glText(GL_VENDOR);
    globalStringGLVersion = glText(GL_VERSION);
    if (globalStringGLVendor.find("Android") != std::string::npos) {
        globalSupportHardwareAcceleration = false;
    }

    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glClearColor(1.0f, 1.0f, 0.0f, 1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    appGlOrtho(0.0001f, (float)viewW, 0.0001f, (float)viewH, -1.0f, 1.0f);

    glViewport(fit.x, fit.y, fit.width, fit.height);
    glScissor(fit.x, fit.y, fit.width, fit.height);

    glMatrixMode(GL_MODELVIEW);
    glGetError();
}

void appGlOrtho(float left, float right, float bottom, float top, float zNear, float zFar) {
    glOrthof(left, right, bottom, top, zNear, zFar);
}

void appGlLoadIdentity() {
    glLoadIdentity();
    glTranslatef(0.0f, (float)getViewHeight(), 0.0f);
    globalCursorX = 0;
    globalCursorY = 0;
}

void appGlTranslate(int dx, int dy) {
    glTranslatef((float)dx, (float)-dy, 0.0f);
    globalCursorX += dx;
    globalCursorY += dy;
}

void appBeginTexColor(uint32_t color) {
    glmath::beginTexColor(color, globalTexColor, globalAlpha, g_colorStacks);
    applyColor();
}

void appEndTexColor() {
    glmath::endTexColor(globalTexColor, globalAlpha, g_colorStacks);
    applyColor();
}

void appBeginAlpha(float vAlpha) {
    assert(vAlpha >= 0.0f && vAlpha <= 1.0f);
    glmath::beginAlpha(vAlpha, globalAlpha, g_colorStacks);
    applyColor();
}

void appEndAlpha() {
    if (glmath::endAlpha(globalAlpha, g_colorStacks)) {
        applyColor();
    }
}

void appBeginScissor(int x, int y, int w, int h, int saved[4]) {
    std::memcpy(saved, globalScissorBox, sizeof globalScissorBox);
    int box[4];
    glmath::narrowScissor(x, y, w, h, globalCursorX, globalCursorY, getWidthZoom(), getHeightZoom(), globalScreenX,
                          globalScreenY, globalScreenHeight, globalScissorBox, box);
    glScissor(box[0], box[1], box[2], box[3]);
    std::memcpy(globalScissorBox, box, sizeof box);
    glGetError();
}

void appEndScissor(const int saved[4]) {
    glScissor(saved[0], saved[1], saved[2], saved[3]);
    std::memcpy(globalScissorBox, saved, sizeof globalScissorBox);
}

void fillRect(int x, int y, int w, int h, uint32_t color, int) {
    const GLfloat v[6][3] = {
        {(GLfloat)x, (GLfloat)-y, 0.0f},         {(GLfloat)(x + w), (GLfloat)-y, 0.0f},
        {(GLfloat)x, (GLfloat) - (y + h), 0.0f}, {(GLfloat)(x + w), (GLfloat)-y, 0.0f},
        {(GLfloat)x, (GLfloat) - (y + h), 0.0f}, {(GLfloat)(x + w), (GLfloat) - (y + h), 0.0f},
    };
    appBeginTexColor(color);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, v);
    if (gltap::g_drawCalls)
        glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    appEndTexColor();
    if (gltap::g_sink != nullptr)
        gltap::fill(x, y, w, h, color);
}
