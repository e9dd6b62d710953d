/*
 * Caches up to three rendered text lines and redraws them from their textures. The constructor
 * enters each texture in a global list and the destructor takes it out, so the list keeps no
 * pointer to a dead object. draw renders a slot again only when its id is 0 or its text differs.
 */
#include "LeastForms.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

namespace {

const uint32_t kTextColor = 0xFFFFFFFFu;
const int kLineStep = 40;

} // namespace

LeastTextLines::LeastTextLines() {
    for (GLTextTexture& t : m_stTextures)
        GLTextTexture::m_gTextTextureList.push_back(&t);
}

LeastTextLines::~LeastTextLines() {
    std::vector<GLTextTexture*>& list = GLTextTexture::m_gTextTextureList;
    for (GLTextTexture& t : m_stTextures) {
        list.erase(std::remove(list.begin(), list.end(), &t), list.end());
        if (t.m_nTextureId != 0) {
            deleteTextureId(static_cast<unsigned int>(t.m_nTextureId));
            t.m_nTextureId = 0;
        }
    }
}

void LeastTextLines::draw(const std::vector<std::string>& lines, int x, int y) {
    const int count = std::min(static_cast<int>(lines.size()), kMaxLines);
    for (int i = 0; i < count; ++i) {
        GLTextTexture& texture = m_stTextures[i];
        if (texture.m_nTextureId == 0 || m_sRendered[i] != lines[static_cast<size_t>(i)]) {
            // The old texture is deleted before the reset below drops its id; afterwards nothing
            // here could free it.
            if (texture.m_nTextureId != 0)
                deleteTextureId(static_cast<unsigned int>(texture.m_nTextureId));
            texture = GLTextTexture();
            m_sRendered[i] = lines[static_cast<size_t>(i)];
            // With y at 16 the third line starts at 16 + 2 * 40 = 96.
            drawText(texture, m_sRendered[i].c_str(), x, y + i * kLineStep, kTextColor, kFontSize, 0, false, 0.0f,
                     false);
        }
        if (texture.m_nTextureId != 0)
            drawBitmap(texture.m_nTextureId, texture.m_stVertices, texture.m_stTexCoords);
    }
}

} // namespace tessel
