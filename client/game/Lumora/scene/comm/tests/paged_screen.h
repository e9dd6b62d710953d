// A three-page test screen for the paged scene, on a test project written at
// test time: pages 1, 2 and 3 are windows of scenes 1, 2 and 3 (red, green and
// blue), and the screen's own scene 0 holds a large sprite under them. A right
// drag brings the page before in from the left, a left drag the page after in
// from the right. The screen records its hooks and clicks, and a focused probe
// as its first child, over the whole screen, records the keys and finger moves
// that reach its children (it takes no touch, so taps go on to the sprite).
#pragma once

#include <string>
#include <vector>

#include "ScreenHarness.h"
#include "ScrollScene.h"
#include "StudioManifest.h"
#include "StudioModel.h"
#include "StudioWindow.h"

namespace pagedtest {

const char kProjectName[] = "PagedTest.dtx";
// The colours of the pages' scenes, as 0xRRGGBB.
const uint32_t kPageColour[4] = {0, 0xC03030, 0x30C030, 0x3030C0};
// The large sprite of the screen's own scene.
const int kSpriteX = 100, kSpriteY = 100, kSpriteW = 600, kSpriteH = 280;

inline tessel::StudioProject testProject() {
    return tessel::StudioManifest::parse(u8R"({
        "version": "4.2", "fps": 30,
        "images": [
            {"id": 0, "width": 800, "height": 480, "colour": "#C03030", "label": -1, "file": "page1.png"},
            {"id": 1, "width": 800, "height": 480, "colour": "#30C030", "label": -1, "file": "page2.png"},
            {"id": 2, "width": 800, "height": 480, "colour": "#3030C0", "label": -1, "file": "page3.png"},
            {"id": 3, "width": 800, "height": 480, "colour": "#202020", "label": -1, "file": "screen.png"},
            {"id": 4, "width": 600, "height": 280, "colour": "#808080", "label": -1, "caption": "翻页", "file": "sprite.png"}
        ],
        "clips": [
            {"id": 0, "image": 0, "rect": [0, 0, 800, 480]}, {"id": 1, "image": 1, "rect": [0, 0, 800, 480]},
            {"id": 2, "image": 2, "rect": [0, 0, 800, 480]}, {"id": 3, "image": 3, "rect": [0, 0, 800, 480]},
            {"id": 4, "image": 4, "rect": [0, 0, 600, 280]}
        ],
        "frames": [{"id": 0, "clips": [[4, 0, 0]]}],
        "actions": [{"id": 0, "frames": [[1, 0]]}],
        "sprites": [{"id": 0, "actions": [0]}],
        "scenes": [
            {"id": 0, "props": [0], "layers": [
                {"elements": [3], "tileWidth": 800, "tileHeight": 480, "rows": 1, "cols": 1, "tiles": [0]},
                {"layout": true, "elements": [0], "placements": [[0, 100, 100]]}]},
            {"id": 1, "props": [0], "layers": [
                {"elements": [0], "tileWidth": 800, "tileHeight": 480, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 2, "props": [0], "layers": [
                {"elements": [1], "tileWidth": 800, "tileHeight": 480, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 3, "props": [0], "layers": [
                {"elements": [2], "tileWidth": 800, "tileHeight": 480, "rows": 1, "cols": 1, "tiles": [0]}]}
        ]
    })",
                                         nullptr);
}

// Takes the keys that reach the screen's children and records the finger moves.
struct ChildProbe : tessel::Component {
    bool keyPressed(int key) override {
        keys.push_back(key);
        return true;
    }
    bool touchEventMoved(int x, int) override {
        moves.push_back(x);
        return false;
    }
    std::vector<int> keys;
    std::vector<int> moves;
};

class PagedScreen : public tessel::ScrollScene {
public:
    PagedScreen(tessel::CProject* project, int startPage) : ScrollScene(project) {
        setProject(project);
        loadMapScene(0);
        probe = new ChildProbe();
        probe->setSize(800, 480);
        probe->setTouchIntercept(false);
        append(probe);
        addToRecycleList(probe);
        for (int i = 1; i <= 3; ++i) {
            auto* page = new tessel::StudioWindow();
            page->setProject(project);
            page->loadMapScene(i);
            // Pictures only: a touch on a page goes on to the screen's own sprite.
            page->setFocusable(false);
            append(page);
            addToScrollList(page);
        }
        m_nCurPage = startPage;
    }

    int getNextLeftSceneId(int page) override { return page + 1; }
    int getNextRightSceneId(int page) override { return page - 1; }
    int getNextUpSceneId(int) override { return 0; }
    int getNextDownSceneId(int) override { return 0; }
    void onAutoLeftMoveInit(tessel::Component*, tessel::Component*) override { hooks.push_back("leftInit"); }
    void onAutoRightMoveInit(tessel::Component*, tessel::Component*) override { hooks.push_back("rightInit"); }
    void onAutoLeftMoveOver() override { hooks.push_back("leftOver"); }
    void onAutoRightMoveOver() override { hooks.push_back("rightOver"); }
    void onAutoUpMoveOver() override { hooks.push_back("upOver"); }
    void onAutoDownMoveOver() override { hooks.push_back("downOver"); }
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (ScrollScene::itemAction(source, item)) {
            return true;
        }
        clicks.push_back(source);
        return true;
    }

    int pageX(int number) { return getPage(number)->getX(); }
    int pageY(int number) { return getPage(number)->getY(); }
    bool pageShown(int number) { return getPage(number)->isVisible(); }

    ChildProbe* probe;
    std::vector<std::string> hooks;
    std::vector<tessel::Component*> clicks;
};

} // namespace pagedtest
