// The drawing state of app_gl.h, defined once for the GL implementation and for
// the recording one used by tests, with its values before the first set-up.
#include "app_gl.h"

#include <cstring>

#include "gl_math.h"

bool zoomEnable = true;
bool zoomKeepRadio = false;
float zoom_Width = 1.0f;
float zoom_Height = 1.0f;
int globalScreenX = 0;
int globalScreenY = 0;
int globalScreenWidth = 0;
int globalScreenHeight = 0;
int globalViewport[4] = {0, 0, 0, 0};
int globalScissorBox[4] = {0, 0, 0, 0};
int globalCursorX = 0;
int globalCursorY = 0;
uint32_t globalTexColor = 0xFFFFFFFFu;
float globalAlpha = 1.0f;
bool globalSupportHardwareAcceleration = true;

std::vector<GLTextTexture*> GLTextTexture::m_gTextTextureList;

void GLTextTexture::initTextTexture(int textureId, int x, int y, int w, int h, int texWidth, int texHeight) {
    glmath::fillTextTexture(*this, textureId, x, y, w, h, texWidth, texHeight);
}

void glmath::storeViewFit(const ViewFit& fit) {
    zoom_Width = fit.zoomWidth;
    zoom_Height = fit.zoomHeight;
    globalScreenX = fit.x;
    globalScreenY = fit.y;
    globalScreenWidth = fit.width;
    globalScreenHeight = fit.height;
    const int box[4] = {fit.x, fit.y, fit.width, fit.height};
    std::memcpy(globalViewport, box, sizeof box);
    std::memcpy(globalScissorBox, box, sizeof box);
}
