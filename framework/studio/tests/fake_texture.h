// A texture stand-in with a GL name already set, so drawing code draws
// without a GL context; the recorder sees the name.
#pragma once

#include "G_ABaseTexture.h"

class FakeTexture : public GEngine::G_ABaseTexture {
public:
    FakeTexture(int name, uint32_t w, uint32_t h) : G_ABaseTexture(0), m_w(w), m_h(h) { m_nTextureId = name; }
    ~FakeTexture() override { m_nTextureId = 0; }
    int generateTexture() override { return 0; }
    uint32_t getWidth(int) override { return m_w; }
    uint32_t getHeight(int) override { return m_h; }

private:
    uint32_t m_w, m_h;
};
