// The demo instance that `make run` starts until the game's root object exists:
// an application root showing one screen, the demo studio project's clickable
// screen (scene 0 of Lumora.dtx under the resource root: a background, a button
// with normal and pressed looks and a lamp with off and on looks; a click on the
// button switches the lamp), with a picture, a line of text and three boxes that
// move, fade and scale under actions for ever on top, so that the whole road,
// from the process through the display driver, the tick, the scheduler, the
// studio reader and the actions to the present, can be seen working. Without
// the project file the screen is a plain coloured frame.
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "CCActions.h"
#include "CScene.h"
#include "Component.h"
#include "G_Texture.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "app_gl.h"
#include "app_os.h"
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
        drawText(text, "欢迎来到 Lumora：图片与中文文字", kInset + 160, kInset + 10, 0xFFFFFFFFu, 32, 0, false, 0.0f,
                 false);
    }
    if (image && image->m_nTextureId) {
        drawBitmap(static_cast<int>(image->m_nTextureId), 64, 64, kInset + 40, kInset + 60, 128, 128, 0, 0, 64, 0, 0,
                   64, 64, 64);
    }
    if (text.m_nTextureId) drawBitmap(text.m_nTextureId, text.m_stVertices, text.m_stTexCoords);
}

using tessel::CCFadeIn;
using tessel::CCFadeOut;
using tessel::CCMoveBy;
using tessel::CCRepeatForever;
using tessel::CCScaleTo;
using tessel::CCSequence;
using tessel::Component;
using tessel::StudioWindow;

// The demo project, where the game shell will look for its main project.
const char* const kProjectName = "/Data/Lumora/Resources/Lumora.dtx";

// The one screen: the project's scene (or the plain frame) and the media drawn
// by paint, the boxes as children. The boxes keep clear of the button, since a
// child over it would take its touches.
class DemoScreen : public StudioWindow {
public:
    DemoScreen() {
        setSize(800, 480);
        setBackColor(kBackground);
        setFPS(60);
        const std::string path = appGetResRoot() + kProjectName;
        if (access(path.c_str(), R_OK) == 0) {
            loadProject(kProjectName);
            loadMapScene(0);
            // The lamp shows a state; its press look would undo the toggle.
            disableSpriteClickInLayout(1);
        } else {
            appLog("demo: no studio project at %s; showing the plain frame", path.c_str());
        }

        Component* mover = addBox(kInset + 40, 420, 0xFFF0A030u);
        mover->runAction(CCRepeatForever::create(CCSequence::create(
            CCMoveBy::create(1.5f, tessel::opoint(560, 0)), CCMoveBy::create(1.5f, tessel::opoint(-560, 0)), nullptr)));

        Component* fader = addBox(kInset + 300, 260, 0xFF40C070u);
        fader->runAction(
            CCRepeatForever::create(CCSequence::create(CCFadeOut::create(1.0f), CCFadeIn::create(1.0f), nullptr)));

        Component* scaler = addBox(kInset + 480, 260, 0xFFE8D040u);
        scaler->setScaleCenter(kBox / 2, kBox / 2);
        scaler->runAction(CCRepeatForever::create(
            CCSequence::create(CCScaleTo::create(1.0f, 1.6f), CCScaleTo::create(1.0f, 1.0f), nullptr)));
    }
    // The boxes are this screen's own; deleting them also removes their actions.
    ~DemoScreen() override {
        for (Component* box : m_boxes) {
            delete box;
        }
    }
    void paint() override {
        if (getScene()) {
            StudioWindow::paint();
        } else {
            Component::paint();
            fillRect(kInset, kInset, getWidth() - 2 * kInset, getHeight() - 2 * kInset, kPanel, 0);
        }
        drawDemoMedia();
    }
    // The button (sprite 0) switches the lamp (sprite 1) between its looks.
    bool itemAction(Component* source, Component* item) override {
        tessel::CABase* button = getScene() ? getScene()->GetSprite(0) : nullptr;
        tessel::CABase* lamp = getScene() ? getScene()->GetSprite(1) : nullptr;
        if (source == button && lamp) {
            lamp->SetSubIndex(lamp->GetSubIndex() == 0 ? 1 : 0);
            addToFreshRect(lamp->getX(), lamp->getY(), lamp->getWidth(), lamp->getHeight());
            return true;
        }
        return StudioWindow::itemAction(source, item);
    }

private:
    static const int kBox = 48;
    Component* addBox(int x, int y, uint32_t color) {
        auto* box = new Component();
        box->initBound(x, y, kBox, kBox);
        box->setBackColor(color);
        append(box);
        m_boxes.push_back(box);
        return box;
    }
    std::vector<Component*> m_boxes;
};

// The root shows the screen once the platform has registered it; at exit the
// screen goes to the deferred deletions, which the root's destructor runs.
class DemoRoot : public tessel::SystemManager {
public:
    void start() override {
        SystemManager::start();
        show(new DemoScreen());
    }
};

// Like the game's factory: the logical canvas is 800 x 480; the shell owns the
// instance from here on and the platform deletes it at appFinish.
EventFace* demoFactory() {
    setViewWidth(800);
    setViewHeight(480);
    return new DemoRoot();
}

}  // namespace

int main(int argc, char** argv) { return appMain(argc, argv, demoFactory); }
