/*
 * Drives StudioWindow through touches, show and hide, and scene changes on a tiny project with one
 * placed sprite, and checks clicks, image use counts and object lifetimes. The fixture writes and
 * loads a new project for every test. Windows share a project by counting their uses, and the last
 * one to go deletes it, so a test that gives the project to no window has to delete it itself.
 * ClickWindow records the clicks that a press and lift produce.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "CMap.h"
#include "CProject.h"
#include "CResFile.h"
#include "CScene.h"
#include "CSprite.h"
#include "StudioWindow.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "studio_bytes.h"

using namespace tessel;

namespace {

// Version 3.3: image 0 (a BMP file, or embedded for ".xdt"), clip 0 of 50 x 40,
// frame 0, action 0, sprite 0; scene 0: an empty tile layer and a layout layer
// with sprite 0 placed at (100, 100).
Bytes sceneSections(bool embedded) {
    // Holds just the sections, without a file header, so that the caller can put its own in front
    // or compare the length.
    Bytes b;
    b.i16(0);
    b.i16(1).props();
    if (embedded) {
        // An embedded image is stored as its complete BMP file bytes in a text field, where the
        // other form stores a file name.
        std::vector<uint8_t> bmp = tinyBmp();
        b.text(std::string(bmp.begin(), bmp.end()));
    } else {
        b.str16("img.bmp");
    }
    b.i16(1).props().raw(clipAB(0, 0, 0, 50, 40));
    b.i16(1).props().i16(1).i32(frameEntry(0, 0, 0));
    b.i16(1).props().i16(1).i16((1 << 10) | 0);
    b.i16(1).props().i16(1).i16(0);
    b.i16(1).props().i16(2);
    b.u8(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    // One element, sprite 0, then one placement of that element at (100, 100).
    b.u8(0x80).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(1).u8(0).i16(100).i16(100);
    return b;
}

// Writes the image before anything can load it. The project stores the bare name "img.bmp" while
// the file lies in "res". From the second test on mkdir finds the folder already there, so its
// result is not checked.
std::string writeDtx() {
    Bytes b;
    b.head(3, 3, 10, 7).raw(sceneSections(false));
    mkdir((testDir() + "/res").c_str(), 0700);
    writeFile("res/img.bmp", tinyBmp());
    return writeFile("window.dtx", b.b);
}

// Keeps the arguments of the latest click and counts them, so a test can tell a missing click from
// a repeated one.
struct ClickWindow : StudioWindow {
    Component* source = nullptr;
    Component* item = nullptr;
    int clicks = 0;
    bool itemAction(Component* s, Component* i) override {
        source = s;
        item = i;
        ++clicks;
        return true;
    }
};

// The project pointer does not own: once a test passes it to a window, that window's end may
// delete the project. TearDown therefore leaves it alone.
class WindowTest : public ::testing::Test {
protected:
    // The view size is set before any window exists, because a Window takes its size from it, as
    // the border test checks.
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        project = new CProject(writeDtx(), 0);
    }
    void TearDown() override { DrawRecorder::reset(); }
    CResFile* image() { return dynamic_cast<CResFile*>(project->GetObject(0, TYPE_RES)); }
    CProject* project = nullptr;
};

} // namespace

// Follows one tap from hit test to click, then repeats it just too far away.
TEST_F(WindowTest, TapWithinTheSlopClicksTheSprite) {
    ClickWindow w;
    w.setProject(project);
    w.loadMapScene(0);
    ASSERT_NE(w.getScene(), nullptr);
    CABase* sprite = w.getBaseInLayout(1, 0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getWidth(), 50);

    // The sprite covers x 100..149: 15 pixels right of its last column is found, 25 is not.
    EXPECT_EQ(w.getBaseInRect(1, 149 + 15, 120), sprite);
    EXPECT_EQ(w.getBaseInRect(1, 149 + 25, 120), nullptr);
    // A layer index of -1 finds nothing even though the point lies on the sprite.
    EXPECT_EQ(w.getBaseInRect(-1, 120, 120), nullptr);
    EXPECT_EQ(w.getBaseInRect(0, 120, 120), nullptr); // a tile layer holds no placed objects

    // Pressing selects the sprite and gives it touch focus; the click comes with the lift, with
    // the sprite as source and the window itself as item. The lift also clears the selection.
    EXPECT_TRUE(w.touchEventDown(149 + 15, 120));
    EXPECT_EQ(w.getSelectSprite(), sprite);
    EXPECT_TRUE(sprite->haveTouchFocus());
    EXPECT_TRUE(w.touchEventUp(149 + 15, 120));
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.source, sprite);
    EXPECT_EQ(w.item, &w);
    EXPECT_EQ(w.getSelectSprite(), nullptr);

    EXPECT_FALSE(w.touchEventDown(149 + 25, 120));
    // The press found nothing, so there is no selection to lift, and the click count stays at 1.
    EXPECT_FALSE(w.touchEventUp(149 + 25, 120));
    EXPECT_EQ(w.clicks, 1);
}

// With press effect on, what counts is whether the finger is on the sprite when it lifts, not
// whether it stayed there.
TEST_F(WindowTest, PressEffectFollowsTheFinger) {
    ClickWindow w;
    w.setProject(project);
    w.loadMapScene(0);
    CSprite* sprite = dynamic_cast<CSprite*>(w.getBaseInLayout(1, 0));
    ASSERT_NE(sprite, nullptr);
    w.touchEventDown(120, 120);
    w.touchEventMoved(400, 400);
    EXPECT_FALSE(sprite->haveTouchFocus());
    w.touchEventUp(400, 400);
    EXPECT_EQ(w.clicks, 0);

    // Leaving the sprite does not end the press: coming back to (125, 125) before the lift makes
    // it a click again.
    w.touchEventDown(120, 120);
    w.touchEventMoved(400, 400);
    w.touchEventMoved(125, 125);
    w.touchEventUp(125, 125);
    EXPECT_EQ(w.clicks, 1);

    // Without press effect a lift far away still clicks.
    sprite->m_bPressEffect = false;
    w.touchEventDown(120, 120);
    w.touchEventMoved(400, 400);
    w.touchEventUp(400, 400);
    EXPECT_EQ(w.clicks, 2);

    // The same press and lift that clicked before now leaves the count at 2.
    w.disableSpriteClickInLayout(0);
    w.touchEventDown(120, 120);
    w.touchEventUp(120, 120);
    EXPECT_EQ(w.clicks, 2);
}

TEST_F(WindowTest, InterceptingChildShieldsTheScene) {
    ClickWindow w;
    w.setProject(project);
    w.loadMapScene(0);
    Component button;
    // The button covers 90 to 129 both ways and the sprite starts at 100, so the touch at (110,
    // 110) lies on both.
    button.initBound(90, 90, 40, 40);
    w.append(&button);
    EXPECT_TRUE(w.touchEventDown(110, 110));
    EXPECT_EQ(w.getSelectSprite(), nullptr);
    w.touchEventUp(110, 110);
    EXPECT_EQ(w.clicks, 0);

    // Without interception the touch goes on to the scene below, and the sprite is selected
    // although the button covers it.
    button.setTouchIntercept(false);
    EXPECT_TRUE(w.touchEventDown(110, 110));
    EXPECT_NE(w.getSelectSprite(), nullptr);
    w.touchEventUp(110, 110);
    // The button is a local declared after the window and is destroyed first, so it is taken out
    // while both still exist.
    w.remove(&button);
}

// The use count decides whether the texture exists: it is loaded when the count rises to 1 and
// freed when it falls to 0.
TEST_F(WindowTest, ImagesLoadOnShowAndFreeOnHide) {
    ClickWindow w;
    w.setProject(project);
    w.loadMapScene(0);
    CResFile* res = image();
    // Loading a scene already counts as showing it; no showNotify is needed first.
    EXPECT_EQ(res->m_nUsedTime, 1);
    EXPECT_NE(res->m_pTexture, nullptr);
    w.hideNotify();
    EXPECT_EQ(res->m_nUsedTime, 0);
    EXPECT_EQ(res->m_pTexture, nullptr);
    w.showNotify();
    // A second show in a row must not count again, or the single hide that follows would leave the
    // texture loaded.
    w.showNotify();
    EXPECT_EQ(res->m_nUsedTime, 1);
    EXPECT_NE(res->m_pTexture, nullptr);

    // A lost GL context drops one use of every image of every project.
    CProject::FreeAllProjectImages();
    EXPECT_EQ(res->m_nUsedTime, 0);
    EXPECT_EQ(res->m_pTexture, nullptr);
    // The count is already 0 here. If this hide took it to -1, the next show would bring it to 0
    // instead of 1.
    w.hideNotify();
    w.showNotify();
    EXPECT_EQ(res->m_nUsedTime, 1);

    // Replacing the scene gives back the old scene's uses.
    w.loadMapScene(0, true);
    // The second call replaces the scene made by the first. Without giving back the old uses the
    // count would be 2.
    w.loadMapScene(0, true);
    EXPECT_EQ(res->m_nUsedTime, 1);
    // Passing true gives the window its own copy of the scene, so changes to it stay out of the
    // project.
    EXPECT_NE(w.getScene(), project->GetObject(0, TYPE_SCENE));
}

TEST_F(WindowTest, EmbeddedImagesDrawAgainAfterHide) {
    delete project; // this test uses its own ".xdt" project
    // The ".xdt" file holds just the header. Its seven sections go into win0.bin to win6.bin
    // beside it, numbered in section order.
    Bytes head;
    head.head(3, 3, 10, 7);
    writeFile("win.xdt", head.b);
    // Every section in its own chunk: split the section bytes by re-reading them.
    Bytes all = sceneSections(true);
    // Sections are written one per chunk; the reader stops each at its own end.
    std::vector<Bytes> sections(7);
    {
        // Rebuild the sections one by one with the same content.
        std::vector<uint8_t> bmp = tinyBmp();
        sections[0].i16(0);
        sections[1].i16(1).props().text(std::string(bmp.begin(), bmp.end()));
        sections[2].i16(1).props().raw(clipAB(0, 0, 0, 50, 40));
        sections[3].i16(1).props().i16(1).i32(frameEntry(0, 0, 0));
        sections[4].i16(1).props().i16(1).i16((1 << 10) | 0);
        sections[5].i16(1).props().i16(1).i16(0);
        sections[6].i16(1).props().i16(2).u8(0).i16(0).i16(0).i16(0).i16(0).i16(0);
        sections[6].u8(0x80).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(1).u8(0).i16(100).i16(100);
    }
    size_t total = 0;
    for (int i = 0; i < 7; ++i) {
        total += sections[i].b.size();
        // Unscramble changes its buffer in place, so it works on a copy and leaves the section as
        // built.
        std::vector<uint8_t> body = sections[i].b;
        CProject::Unscramble(body.data(), static_cast<int>(body.size()), kStudioChunkKey);
        Bytes chunk;
        // A chunk is the body length as an int32, left plain, followed by the scrambled body.
        chunk.i32(static_cast<int64_t>(body.size())).raw(std::string(body.begin(), body.end()));
        writeFile("win" + std::to_string(i) + ".bin", chunk.b);
    }
    // The sections are spelled out twice, here and in sceneSections. Equal lengths show that
    // neither has gained or lost a field on its own.
    EXPECT_EQ(total, all.b.size());

    // The chunks must be on disk by now. The window below takes over the project and deletes it as
    // its last user.
    CProject* xdt = new CProject(testDir() + "/win.xdt", 0);
    ClickWindow w;
    w.setProject(xdt);
    w.loadMapScene(0);
    CResFile* res = dynamic_cast<CResFile*>(xdt->GetObject(0, TYPE_RES));
    ASSERT_NE(res, nullptr);
    EXPECT_NE(res->m_pTexture, nullptr);
    w.hideNotify();
    EXPECT_EQ(res->m_pTexture, nullptr);
    // Hiding frees the texture but keeps the embedded bytes, from which showing builds it again.
    EXPECT_NE(res->m_pData, nullptr);
    w.showNotify();
    EXPECT_NE(res->m_pTexture, nullptr);
    EXPECT_EQ(res->getWidth(), 2);
}

// The windows are on the heap so that the test decides when each one ends.
TEST_F(WindowTest, SharedProjectLivesUntilTheLastWindow) {
    auto* first = new StudioWindow();
    auto* second = new StudioWindow();
    first->setProject(project);
    second->setProject(project);
    EXPECT_EQ(project->getUsedCount(), 2);
    delete first;
    EXPECT_EQ(CProject::m_gProjectList.back(), project);
    delete second;
    // Compares addresses and does not follow the pointer, since the project is gone by now.
    for (CProject* p : CProject::m_gProjectList) {
        EXPECT_NE(p, project);
    }
}

TEST_F(WindowTest, MissingProjectOrSceneLeavesTheWindowEmpty) {
    ClickWindow w;
    w.loadMapScene(0);
    EXPECT_EQ(w.getScene(), nullptr);
    w.setProject(project);
    // The project has a single scene, so index 3 finds none and the window stays empty.
    w.loadMapScene(3);
    EXPECT_EQ(w.getScene(), nullptr);
    EXPECT_EQ(w.getBaseInLayout(1, 0), nullptr);
    EXPECT_EQ(w.getBaseInChipSet(1, 0), nullptr);
    EXPECT_EQ(w.getViewWindow().getw(), 0);
    EXPECT_FALSE(w.touchEventDown(120, 120));
    // Nothing is compared from here on: the calls just have to return without a scene to work on.
    w.handle(0.016f);
    w.draw();
    w.replaceBaseInLayout(1, 7, 7);
}

TEST_F(WindowTest, ReplaceBaseInLayout) {
    ClickWindow w;
    w.setProject(project);
    w.loadMapScene(0, true);
    CABase* before = w.getBaseInLayout(1, 0);
    // Arguments are the layer, the placement and the element to show. Placement 0 already shows
    // element 0, so the object there stays the same.
    w.replaceBaseInLayout(1, 0, 0);
    EXPECT_EQ(w.getBaseInLayout(1, 0), before);
    EXPECT_NE(w.getBaseInChipSet(1, 0), nullptr);
    // The layer lists a single element, so index 1 is past the end.
    EXPECT_EQ(w.getBaseInChipSet(1, 1), nullptr);
}

TEST_F(WindowTest, WindowBorderAndMessages) {
    Window w;
    EXPECT_EQ(w.getWidth(), 800);
    EXPECT_EQ(w.getHeight(), 480);
    // The border is taken off on both sides: 800 - 2 x 10 = 780 and 480 - 2 x 5 = 470.
    w.setBorder(10, 5);
    EXPECT_EQ(w.m_nClientX, 10);
    EXPECT_EQ(w.m_nClientY, 5);
    EXPECT_EQ(w.m_nClientWidth, 780);
    EXPECT_EQ(w.m_nClientHeight, 470);
    // No window was given the project in this test, so nothing else would delete it.
    delete project;
}
