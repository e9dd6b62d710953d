// The arithmetic of the drawing state, free of GL: fitting the logical canvas
// into the pixel view, narrowing the scissor box, the tint and alpha stacks, and
// the quad of a text texture. The GL implementation and the recording one used
// by tests both compute through these, so they cannot drift apart.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app_gl.h"

namespace glmath {

// Zoom factors and the centred viewport, in pixels inside the GL view.
struct ViewFit {
    float zoomWidth = 1.0f;
    float zoomHeight = 1.0f;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// viewW and viewH are the logical size and must not be 0.
inline ViewFit fitView(int physicalWidth, int physicalHeight, int offsetX, int offsetY, int viewW, int viewH,
                       bool zoomEnable, bool keepRatio) {
    ViewFit f;
    if (zoomEnable) {
        f.zoomWidth = (float)physicalWidth / (float)viewW;
        f.zoomHeight = (float)physicalHeight / (float)viewH;
        if (keepRatio) {
            f.zoomWidth = f.zoomHeight = std::min(f.zoomWidth, f.zoomHeight);
        }
        f.width = (int)(f.zoomWidth * (float)viewW + 0.5f);
        f.height = (int)(f.zoomHeight * (float)viewH + 0.5f);
    } else {
        f.width = viewW;
        f.height = viewH;
    }
    f.x = offsetX + (physicalWidth - f.width) / 2;
    f.y = offsetY + (physicalHeight - f.height) / 2;
    return f;
}

// The new scissor box {x, y, w, h} (GL window pixels, origin bottom-left): the
// current box narrowed to the logical rectangle (x, y, w, h) placed at the cursor.
inline void narrowScissor(int x, int y, int w, int h, int cursorX, int cursorY, float wz, float hz, int screenX,
                          int screenY, int screenHeight, const int box[4], int out[4]) {
    int left = (int)((float)(screenX + (int)((float)x * wz)) + (float)cursorX * wz);
    int width = (int)((float)w * wz);
    int bottom = (int)((float)(screenY + screenHeight - (int)((float)h * hz)) - (float)cursorY * hz -
                       (float)(int)((float)y * hz));
    int height = (int)((float)h * hz);

    int newLeft = std::max(left, box[0]);
    int newRight = std::min(left + width, box[0] + box[2]);
    int newBottom = std::max(bottom, box[1]);
    int newTop = std::min(bottom + height, box[1] + box[3]);
    out[2] = std::max(0, newRight - newLeft);
    out[3] = std::max(0, newTop - newBottom);
    out[0] = std::max(0, newLeft);
    out[1] = std::max(0, newBottom);
}

// The tint as three channels 0.0 to 1.0; the alpha byte is not part of the tint.
inline float channel(uint32_t color, int shift) {
    return (float)((color >> shift) & 0xFF) / 255.0f;
}

// Saved tints and alphas; the current values live in globalTexColor and globalAlpha.
struct ColorStacks {
    std::vector<uint32_t> tints;
    std::vector<float> alphas;
};

inline void beginTexColor(uint32_t color, uint32_t& tint, float& alpha, ColorStacks& s) {
    s.tints.push_back(tint);
    s.alphas.push_back(alpha);
    tint = color;
    alpha = alpha * channel(color, 24);
}

inline void endTexColor(uint32_t& tint, float& alpha, ColorStacks& s) {
    if (!s.tints.empty()) {
        tint = s.tints.back();
        s.tints.pop_back();
    }
    if (!s.alphas.empty()) {
        alpha = s.alphas.back();
        s.alphas.pop_back();
    }
}

inline void beginAlpha(float factor, float& alpha, ColorStacks& s) {
    s.alphas.push_back(alpha);
    alpha = alpha * factor;
}

// Answers false (and changes nothing) when no alpha was saved.
inline bool endAlpha(float& alpha, ColorStacks& s) {
    if (s.alphas.empty()) {
        return false;
    }
    alpha = s.alphas.back();
    s.alphas.pop_back();
    return true;
}

// Fills a text texture record for a w x h text placed at (x, y) in a texW x texH
// texture whose first row is the text's bottom row.
inline void fillTextTexture(GLTextTexture& t, int textureId, int x, int y, int w, int h, int texW, int texH) {
    t.m_nTextureId = textureId;
    t.m_nTexWidth = texW;
    t.m_nTexHeight = texH;
    t.m_nSrcX = 0;
    t.m_nSrcY = texH - h;
    t.m_nSrcWidth = w;
    t.m_nSrcHeight = h;
    float u = texW > 0 ? (float)w / (float)texW : 0.0f;
    float v = texH > 0 ? (float)h / (float)texH : 0.0f;
    const float coords[4][2] = {{0.0f, 0.0f}, {u, 0.0f}, {0.0f, v}, {u, v}};
    const float verts[4][3] = {{(float)x, (float)-(y + h), 0.0f},
                               {(float)(x + w), (float)-(y + h), 0.0f},
                               {(float)x, (float)-y, 0.0f},
                               {(float)(x + w), (float)-y, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        t.m_stTexCoords.t[i][0] = coords[i][0];
        t.m_stTexCoords.t[i][1] = coords[i][1];
        for (int k = 0; k < 3; ++k) {
            t.m_stVertices.v[i][k] = verts[i][k];
        }
    }
    t.m_nX = x;
    t.m_nY = y;
    t.m_nWidth = w;
    t.m_nHeight = h;
    t.m_nTextWidth = w;
    t.m_nTextHeight = h;
}

// Writes a fit into the logical-to-pixel globals of app_gl.h: the zoom, the
// screen box, and the viewport and scissor box, both the whole fitted view.
void storeViewFit(const ViewFit& fit);

} // namespace glmath
