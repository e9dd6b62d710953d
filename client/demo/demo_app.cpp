// The demo instance that `make run` starts until the game's root object exists:
// it draws a coloured frame (a dark blue background, a lighter blue panel
// inset by 40 units) so that the whole road, from the process through the
// display driver, the tick and the present, can be seen working.
#include <memory>
#include <vector>

#include "EventFace.h"
#include "G_Texture.h"
#include "app_gl.h"
#include "app_render.h"
#include "app_shell.h"

namespace {

const uint32_t kBackground = 0xFF1A2A5Au;
const uint32_t kPanel = 0xFF4A78C8u;
const int kInset = 40;

// The media road: a 64 x 64 picture written as a BMP in memory, decoded and
// uploaded like any image file, and a line of Chinese text rendered to a texture.
// Both are made on the first draw, with the GL context current.
std::vector<unsigned char> demoBitmap() {
    const int size = 64, row = size * 3;
    std::vector<unsigned char> b(54 + row * size, 0);
    auto le32 = [&b](int at, uint32_t v) {
        for (int i = 0; i < 4; i++) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    le32(2, static_cast<uint32_t>(b.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, size);
    le32(22, size);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            const int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
            unsigned char* p = &b[54 + y * row + x * 3];  // blue, green, red
            const bool disc = d2 < 28 * 28, ring = d2 < 31 * 31 && !disc;
            p[2] = static_cast<unsigned char>(ring ? 250 : disc ? 200 + y / 2 : 30);
            p[1] = static_cast<unsigned char>(ring ? 220 : disc ? 60 + 2 * x : 40);
            p[0] = static_cast<unsigned char>(ring ? 120 : disc ? 40 : 80);
        }
    }
    return b;
}

void drawDemoMedia() {
    static std::unique_ptr<GEngine::G_ABaseTexture> image;
    static GLTextTexture text;
    if (!image) {
        std::vector<unsigned char> bmp = demoBitmap();
        image.reset(appDecodeTexture(bmp.data(), static_cast<int>(bmp.size()), 0));
        if (image) appGenerateTexture(image.get());
        drawText(text, "欢迎来到 Lumora：图片与中文文字", kInset + 200, kInset + 100, 0xFFFFFFFFu, 32, 0, false, 0.0f,
                 false);
    }
    if (image && image->m_nTextureId) {
        drawBitmap(static_cast<int>(image->m_nTextureId), 64, 64, kInset + 40, kInset + 60, 128, 128, 0, 0, 64, 0, 0,
                   64, 64, 64);
    }
    if (text.m_nTextureId) drawBitmap(text.m_nTextureId, text.m_stVertices, text.m_stTexCoords);
}

class DemoApp : public EventFace {
public:
    bool isVisible() override { return true; }
    void setX(int x) override { m_x = x; }
    void setY(int y) override { m_y = y; }
    void setPosition(int x, int y) override {
        m_x = x;
        m_y = y;
    }
    int getX() override { return m_x; }
    int getY() override { return m_y; }
    void setWidth(int w) override { m_w = w; }
    void setHeight(int h) override { m_h = h; }
    void setSize(int w, int h) override {
        m_w = w;
        m_h = h;
    }
    int getWidth() override { return m_w; }
    int getHeight() override { return m_h; }
    void handle(float) override {}
    void draw() override {
        fillRect(0, 0, m_w, m_h, kBackground, 0);
        fillRect(kInset, kInset, m_w - 2 * kInset, m_h - 2 * kInset, kPanel, 0);
        drawDemoMedia();
    }
    bool keyPressed(int) override { return false; }
    bool keyReleased(int) override { return false; }
    bool touchEventDown(int, int) override { return false; }
    bool touchEventMoved(int, int) override { return false; }
    bool touchEventUp(int, int) override { return false; }
    void setFPS(int fps) override { m_fps = fps; }
    int getFPS() override { return m_fps; }
    int getFreshSX() override { return m_fresh[0]; }
    int getFreshSY() override { return m_fresh[1]; }
    int getFreshEX() override { return m_fresh[2]; }
    int getFreshEY() override { return m_fresh[3]; }
    void clearFreshRect() override { m_fresh[0] = m_fresh[1] = m_fresh[2] = m_fresh[3] = 0; }
    void addToFreshRect(int x, int y, int w, int h) override {
        if (w <= 0 || h <= 0) {
            return;
        }
        if (m_fresh[0] == m_fresh[2] || m_fresh[1] == m_fresh[3]) {
            m_fresh[0] = x;
            m_fresh[1] = y;
            m_fresh[2] = x + w;
            m_fresh[3] = y + h;
            return;
        }
        m_fresh[0] = m_fresh[0] < x ? m_fresh[0] : x;
        m_fresh[1] = m_fresh[1] < y ? m_fresh[1] : y;
        m_fresh[2] = m_fresh[2] > x + w ? m_fresh[2] : x + w;
        m_fresh[3] = m_fresh[3] > y + h ? m_fresh[3] : y + h;
    }

private:
    int m_x = 0;
    int m_y = 0;
    int m_w = 800;
    int m_h = 480;
    int m_fps = 60;
    int m_fresh[4] = {0, 0, 0, 0};
};

// Like the game's factory: the logical canvas is 800 x 480; the shell owns the
// instance from here on and the platform deletes it at appFinish.
EventFace* demoFactory() {
    setViewWidth(800);
    setViewHeight(480);
    return new DemoApp();
}

}  // namespace

int main(int argc, char** argv) { return appMain(argc, argv, demoFactory); }
