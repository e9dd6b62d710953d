// The screen harness itself: the real root from XAPP() on the generated
// project, ticks on the test clock, touches and keys through the platform's
// input queue, finding components, and the stand-in server behind the root's
// request queue. Each case runs in a process of its own.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CProject.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "PlaceholderPng.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RollText.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "ScrollPanel.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioManifest.h"
#include "StudioModel.h"
#include "StudioWindow.h"
#include "app_file.h"
#include "app_gl.h"
#include "app_render.h"
#include "demo_project_fixture.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace {

// Scene 0 of the demo project (a button at 320, 320, 160 x 60), recording what reaches it.
struct ProbeScene : SceneBase {
    explicit ProbeScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
    }
    bool itemAction(Component* source, Component* item) override {
        if (SceneBase::itemAction(source, item)) {
            return true;
        }
        clicks.push_back(source);
        return true;
    }
    bool keyPressed(int key) override {
        keys.push_back(key);
        return true;
    }
    bool touchEventMoved(int x, int y) override {
        moves.push_back(x);
        return SceneBase::touchEventMoved(x, y);
    }
    std::vector<Component*> clicks;
    std::vector<int> keys;
    std::vector<int> moves;
};

TEST(ScreenHarness, StartsTheRealRootOnTheGeneratedProjectAndTicksOnTheTestClock) {
    ScreenHarness screen;
    ASSERT_TRUE(screen.start()) << screen.error();
    ASSERT_NE(screen.root(), nullptr);
    EXPECT_EQ(screen.root(), LMGameSystem::GetSystemInstance());
    EXPECT_NE(ScrollPanel::scrollBarRender, nullptr) << "sprite 371 of the generated project bound";
    EXPECT_TRUE(std::filesystem::exists(screen.dataDir() + "/log.txt")) << "the data root is the harness's";
    ASSERT_NE(screen.current(), nullptr);
    EXPECT_EQ(screen.current(), SceneManager::getInstance()->m_mapScene[SCENE_LOGO]) << "the logo comes first";

    const uint64_t before = screen.now();
    screen.tick(3);
    EXPECT_EQ(screen.now() - before, 3u * static_cast<uint64_t>(appGetTimePerFrame()));

    // A screen left as its placeholder.
    SceneRegistry::registerScene(SCENE_CITY_INFO, {});
    screen.showScene(SCENE_CITY_INFO);
    std::vector<PlaceholderScene*> scenes = screen.findAll<PlaceholderScene>();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->getSceneIndex(), SCENE_CITY_INFO);
    EXPECT_EQ(screen.find<PlaceholderScene>(), screen.current());
}

TEST(ScreenHarness, TouchesAndKeysReachATestScreenOneEventPerTick) {
    ScreenHarness screen;
    ASSERT_TRUE(screen.start()) << screen.error();
    auto* scene = new ProbeScene(screen.mainProject());
    screen.show(scene);
    screen.tick();
    EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_LOGO)) << "the logo loads nothing behind a test screen";
    EXPECT_GE(screen.mainProject()->getUsedCount(), 1) << "the main project outlives the logo";
    screen.tap(400, 350);
    ASSERT_EQ(scene->clicks.size(), 1u);
    EXPECT_EQ(scene->clicks[0]->getX(), 320);

    // A component tapped in its middle, its parent's origin added; none is no tap.
    Component* button = scene->clicks[0];
    ASSERT_TRUE(screen.tapComponent(button));
    ASSERT_EQ(scene->clicks.size(), 2u);
    EXPECT_EQ(scene->clicks[1], button);
    EXPECT_TRUE(screen.tapComponent(button, -390, -340)) << "at 10, 10: away from the button";
    EXPECT_FALSE(screen.tapComponent(nullptr));
    EXPECT_EQ(scene->clicks.size(), 2u);

    screen.touchDown(10, 10);
    screen.touchMove(20, 10);
    screen.touchMove(30, 10); // a move waits for a tick since the last: this one is dropped
    screen.tick(3);
    screen.touchMove(40, 10);
    screen.tick();
    screen.touchUp(40, 10);
    screen.tick();
    EXPECT_EQ(scene->moves, (std::vector<int>{20, 40}));

    screen.pressKey(APP_KEY_BACK);
    screen.tick();
    EXPECT_EQ(scene->keys, (std::vector<int>{APP_KEY_BACK}));
}

std::vector<char> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Cases read the build's images through a link; the first project a case writes
// (with images named as the demo's) turns it into a folder of the case's own
// holding the pictures it wrote, the others read from the build's folder.
TEST(ScreenHarness, AProjectACaseWritesLeavesTheBuildsImagesAlone) {
    // The demo's first picture named by the writer after its id ("image<id>.png"),
    // which the case's project replaces with a picture of its own.
    int id = -1;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LUMORA_DEMO_RES) / "res")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("image", 0) == 0 && name.size() > 9 && name.compare(name.size() - 4, 4, ".png") == 0 &&
            name.find_first_not_of("0123456789", 5) == name.size() - 4) {
            const int n = std::stoi(name.substr(5));
            id = id < 0 ? n : std::min(id, n);
        }
    }
    ASSERT_GE(id, 0) << "no picture of the demo is named by its id";
    const std::string own = "image" + std::to_string(id) + ".png";
    const std::filesystem::path built = std::filesystem::path(LUMORA_DEMO_RES) / "res" / own;
    const std::vector<char> before = bytesOf(built);
    ASSERT_FALSE(before.empty()) << built;
    ScreenHarness screen;
    ASSERT_TRUE(screen.start()) << screen.error();
    const std::filesystem::path images = screen.projectDir() + "/res";
    EXPECT_TRUE(std::filesystem::is_symlink(images));
    ASSERT_NE(screen.mainProject(), nullptr);

    StudioProject project;
    project.images.resize(static_cast<size_t>(id) + 1);
    project.images[static_cast<size_t>(id)].picture.width = 3;
    project.images[static_cast<size_t>(id)].picture.colour = 0xFF00FF00;
    ASSERT_NE(screen.addProject("own.dtx", project), nullptr) << screen.error();
    EXPECT_FALSE(std::filesystem::is_symlink(images));
    EXPECT_NE(bytesOf(images / own), before) << "the case's own image";
    EXPECT_EQ(bytesOf(built), before) << "the build's image is untouched";
    EXPECT_FALSE(std::filesystem::exists(images / "adventure_bg.png")) << "nothing else is linked or copied";
    app_ifstream other((images / "adventure_bg.png").c_str());
    EXPECT_FALSE(other.fail()) << "the demo's other images are still read";
    app_ifstream missing((images / "no_such_picture.png").c_str());
    EXPECT_TRUE(missing.fail());
}

// A screen of flat rectangles over black, painted in full each frame.
struct FlatScreen : SceneBase {
    struct Box {
        int x, y, w, h;
        uint32_t colour;
    };
    FlatScreen() : SceneBase(nullptr) { setSize(ScreenHarness::kWidth, ScreenHarness::kHeight); }
    void paint() override {
        for (const Box& b : boxes)
            fillRect(b.x, b.y, b.w, b.h, b.colour, 0);
    }
    std::vector<Box> boxes;
};

std::vector<uint8_t> rgbOnly(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        rgb.insert(rgb.end(), rgba.begin() + static_cast<long>(i), rgba.begin() + static_cast<long>(i) + 3);
    return rgb;
}

// One client for the table: each row paints the screen, then keeps a screenshot.
TEST(ScreenHarnessScreenshot, KeepsEveryPictureAndReportsTheOnesNotPainted) {
    ScreenHarness screen;
    screen.setPixels(true);
    ASSERT_TRUE(screen.start()) << screen.error();
    auto* probe = new ProbeScene(screen.mainProject());
    auto* flat = new FlatScreen();
    const std::vector<FlatScreen::Box> squares = {{0, 0, 40, 40, 0xFFFF0000},
                                                  {100, 0, 40, 40, 0xFF00FF00},
                                                  {200, 0, 40, 40, 0xFF0000FF},
                                                  {300, 0, 40, 40, 0xFFFFFF00},
                                                  {400, 0, 40, 40, 0xFF00FFFF}};
    const std::vector<FlatScreen::Box> stripes = {{0, 0, 800, 100, 0xFFFF0000},
                                                  {0, 100, 800, 100, 0xFF00FF00},
                                                  {0, 200, 800, 100, 0xFF0000FF},
                                                  {0, 300, 800, 100, 0xFFFFFF00},
                                                  {0, 400, 800, 80, 0xFF00FFFF}};
    const struct {
        const char* name;
        const char* folder;
        Component* scene;
        std::vector<FlatScreen::Box> boxes;
        const char* problem; // a word of the report; null when painted
    } rows[] = {
        {"probe", "", probe, {}, nullptr},
        {"probe-in-folder", "harness", probe, {}, nullptr},
        {"one-colour", "", flat, {{0, 0, 800, 480, 0xFF808080}}, "distinct colours"},
        {"four-colours", "", flat, {stripes.begin(), stripes.begin() + 3}, "distinct colours"},
        {"five-stripes", "", flat, stripes, nullptr},
        {"small-squares", "", flat, squares, "clear colour"},
        {"black", "", flat, {}, "distinct colours"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        flat->boxes = row.boxes;
        screen.show(row.scene);
        screen.tick(2);
        testing::internal::CaptureStdout();
        const ScreenHarness::Shot shot = screen.shoot(row.name, row.folder);
        const std::string printed = testing::internal::GetCapturedStdout();
        const std::string folder = *row.folder != '\0' ? row.folder : "screen_harness_test";
        EXPECT_EQ(shot.path, ScreenHarness::screenshotRoot() + "/" + folder + "/" + row.name + ".png");
        EXPECT_EQ(printed, "screenshot: " + shot.path + "\n");
        EXPECT_TRUE(std::filesystem::exists(shot.path)) << "kept whatever it shows";
        ASSERT_EQ(shot.rgba.size(), static_cast<size_t>(ScreenHarness::kWidth * ScreenHarness::kHeight * 4));
        EXPECT_EQ(rgbOnly(shot.rgba), rgbOnly(screen.readScreen())) << "the file holds the frame";
        if (row.problem == nullptr) {
            EXPECT_TRUE(shot.ok()) << shot.problem;
        } else {
            EXPECT_NE(shot.problem.find(row.problem), std::string::npos) << shot.problem;
        }
    }
    screen.show(probe);
    screen.tick(2);
    const ScreenHarness::Shot again = screen.shoot("probe");
    EXPECT_TRUE(again.ok()) << again.problem;
    EXPECT_TRUE(ScreenHarness::nearRgb(again.rgbAt(330, 330), 0x3FA34D)) << "the demo button";
    EXPECT_EQ(ScreenHarness::screenshotRoot().substr(ScreenHarness::screenshotRoot().size() - 12), "/screenshots");
}

// Frames without pixels (the default) draw nothing and read the studio's pictures
// for their size only: a shot of one is refused, and the first frame with pixels
// decodes and shows the pictures first drawn without them.
TEST(ScreenHarnessScreenshot, PicturesFirstShownWithoutPixelsShowOnceTheyAreOn) {
    ScreenHarness screen;
    ASSERT_TRUE(screen.start()) << screen.error();
    ASSERT_FALSE(screen.pixels());
    auto* probe = new ProbeScene(screen.mainProject());
    screen.show(probe);
    screen.tick(2);
    const ScreenHarness::Shot refused = screen.shoot("probe-without-pixels");
    EXPECT_NE(refused.problem.find("pixels off"), std::string::npos) << refused.problem;
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("probe-with-pixels");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(330, 330), 0x3FA34D)) << "the demo button";
}

// The readability check's own screen, on a small project of its own: a plain
// and a captioned button in the scene's layout, and over the scene two texts
// of which the second can be moved onto the first, a price that a window of
// scene 1 (one opaque tile) covers, and a text that can run off the right
// edge. The manifest is UTF-8, as the writer reads it.
tessel::StudioProject readabilityProject() {
    return tessel::StudioManifest::parse(u8R"({
        "version": "4.2", "fps": 30,
        "images": [
            {"id": 0, "width": 800, "height": 480, "colour": "#303848", "label": -1, "file": "read_bg.png"},
            {"id": 1, "width": 160, "height": 60, "colour": "#3FA34D", "label": -1, "file": "read_plain.png"},
            {"id": 2, "width": 160, "height": 60, "colour": "#3FA34D", "label": -1, "caption": "确定", "file": "read_ok.png"},
            {"id": 3, "width": 120, "height": 40, "colour": "#A07020", "label": -1, "file": "read_cover.png"},
            {"id": 4, "width": 20, "height": 30, "colour": "#E0B020", "label": -1, "file": "read_icon.png"},
            {"id": 5, "width": 48, "height": 30, "colour": "#E0B020", "label": -1, "caption": "宝", "file": "read_wide_icon.png"}
        ],
        "clips": [
            {"id": 0, "image": 0, "rect": [0, 0, 800, 480]}, {"id": 1, "image": 1, "rect": [0, 0, 160, 60]},
            {"id": 2, "image": 2, "rect": [0, 0, 160, 60]}, {"id": 3, "image": 3, "rect": [0, 0, 120, 40]},
            {"id": 4, "image": 4, "rect": [0, 0, 20, 30]}, {"id": 5, "image": 5, "rect": [0, 0, 48, 30]}
        ],
        "frames": [{"id": 0, "clips": [[1, 0, 0]]}, {"id": 1, "clips": [[2, 0, 0]]}],
        "actions": [{"id": 0, "frames": [[1, 0]]}, {"id": 1, "frames": [[1, 1]]}],
        "sprites": [{"id": 0, "actions": [0]}, {"id": 1, "actions": [1]}],
        "scenes": [
            {"id": 0, "props": [0], "layers": [
                {"elements": [0], "tileWidth": 800, "tileHeight": 480, "rows": 1, "cols": 1, "tiles": [0]},
                {"layout": true, "elements": [0, 1], "placements": [[0, 40, 400], [1, 240, 400]]}]},
            {"id": 1, "props": [0], "layers": [
                {"elements": [3], "tileWidth": 120, "tileHeight": 40, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 2, "props": [0], "layers": [
                {"elements": [4], "tileWidth": 20, "tileHeight": 30, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 3, "props": [0], "layers": [
                {"elements": [5], "tileWidth": 48, "tileHeight": 30, "rows": 1, "cols": 1, "tiles": [0]}]}
        ]
    })",
                                         nullptr);
}

// A white text of size 24 in a box w wide.
StringItem* whiteLabel(const char* gbk, int x, int y, int w) {
    auto* item = new StringItem(false);
    item->setFontHeight(24);
    item->setFrontColor(0xFFFFFFFFu);
    item->setString(gbk);
    item->initBound(x, y, w, 30);
    return item;
}

struct ReadabilityScreen : SceneBase {
    explicit ReadabilityScreen(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        first = label("甲乙丙丁", 100, 100);
        second = label("戊己庚辛", 100, 160);
        price = label("价格 20", 400, 100);
        edge = label("一行到边的文字", 600, 200);
        cover = new StudioWindow();
        cover->setProject(project);
        cover->loadMapScene(1);
        cover->setPosition(390, 95);
        cover->setSize(120, 40);
        append(cover);
    }
    StringItem* label(const char* gbk, int x, int y) {
        StringItem* item = whiteLabel(gbk, x, y, 170);
        append(item);
        return item;
    }
    StringItem *first, *second, *price, *edge;
    StudioWindow* cover;
};

// A ticker's lines scroll in and out through its edges: a text cut where a
// shown ticker lies is its move, not a fault; elsewhere the cut still counts.
TEST(ScreenHarnessScreenshot, ATextCutWhereATickerRollsIsItsMove) {
    ScreenHarness screen;
    screen.setPixels(true); // the check reads each text's clip, which a frame without pixels leaves empty
    ASSERT_TRUE(screen.start()) << screen.error();
    CProject* project = screen.addProject("ReadabilityTest.dtx", readabilityProject());
    ASSERT_NE(project, nullptr) << screen.error();
    auto* scene = new ReadabilityScreen(project);
    screen.show(scene);
    scene->edge->setPosition(700, 200);
    screen.tick(2);
    auto cut = [&] {
        for (const std::string& line : screen.readabilityProblems())
            if (line.find("runs past the screen") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(cut());
    auto* ticker = new RollText(ROLL_VERTICAL);
    ticker->initBound(690, 190, 110, 40);
    scene->append(ticker);
    screen.tick(2);
    EXPECT_FALSE(cut()) << "the text rolls through the ticker's edge";
    ticker->setVisible(false);
    screen.tick(2);
    EXPECT_TRUE(cut()) << "a hidden ticker excuses nothing";
    scene->remove(ticker);
    delete ticker;
}

// The check names each fault with both parties; allowances take the ones a
// screen means; a plain control cannot be allowed away.
TEST(ScreenHarnessScreenshot, TheReadabilityCheckNamesTextsOverTextsUnderPicturesPastEdgesAndBlankControls) {
    ScreenHarness screen;
    screen.setPixels(true);
    ASSERT_TRUE(screen.start()) << screen.error();
    CProject* project = screen.addProject("ReadabilityTest.dtx", readabilityProject());
    ASSERT_NE(project, nullptr) << screen.error();
    auto* scene = new ReadabilityScreen(project);
    screen.show(scene);
    screen.tick(2);
    ScreenHarness::Shot shot = screen.shoot("readable-apart", "harness");
    const std::string plain =
        "the control sprite 0 of ReadabilityScreen (40, 400, 160 x 60) shows a plain box (read_plain.png)";
    EXPECT_NE(shot.problem.find(plain), std::string::npos) << shot.problem;
    EXPECT_EQ(shot.problem.find("sprite 1 of"), std::string::npos) << "the captioned button reads\n" << shot.problem;
    EXPECT_NE(shot.problem.find(u8"text \"价格 20\""), std::string::npos) << shot.problem;
    EXPECT_NE(shot.problem.find("is covered by the picture read_cover.png"), std::string::npos) << shot.problem;
    EXPECT_EQ(shot.problem.find("overlaps"), std::string::npos) << "the two texts stand apart\n" << shot.problem;
    EXPECT_EQ(shot.problem.find("runs past"), std::string::npos) << "the edge text fits\n" << shot.problem;

    scene->second->setPosition(112, 106);
    scene->edge->setPosition(700, 200);
    screen.tick(2);
    shot = screen.shoot("readable-over", "harness");
    EXPECT_NE(shot.problem.find(u8"text \"甲乙丙丁\""), std::string::npos) << shot.problem;
    EXPECT_NE(shot.problem.find(u8"overlaps text \"戊己庚辛\""), std::string::npos) << shot.problem;
    EXPECT_NE(shot.problem.find(u8"text \"一行到边的文字\""), std::string::npos) << shot.problem;
    EXPECT_NE(shot.problem.find("runs past the screen"), std::string::npos) << shot.problem;

    // GBK, as the texts are drawn.
    screen.allowOverlap("甲乙丙丁", "戊己庚辛");
    screen.allowCovered("价格 20");
    screen.allowCut("一行到边的文字");
    const std::vector<std::string> left = screen.readabilityProblems();
    ASSERT_EQ(left.size(), 1u) << shot.problem;
    EXPECT_NE(left[0].find(plain), std::string::npos) << left[0];

    // A pop-up over the first text: behind its mask the screen is not read;
    // without a mask its picture covers the text like any other.
    auto* pop = new StudioWindow();
    pop->setProject(project);
    pop->loadMapScene(1);
    pop->setPosition(95, 95);
    pop->setSize(120, 40);
    scene->addPopComponent(pop, false);
    screen.tick(2);
    EXPECT_EQ(screen.readabilityProblems(), std::vector<std::string>()) << "the screen behind the mask";
    // An opaque curtain over the whole screen hides what lies under it on purpose.
    scene->m_nPopMaskColor = 0xFF000000u;
    screen.tick(2);
    EXPECT_EQ(screen.readabilityProblems(), std::vector<std::string>()) << "the screen behind the curtain";
    scene->m_nPopMaskColor = 0xA0000000u;
    pop->m_bMaskedAsPop = false;
    screen.tick(2);
    const std::vector<std::string> unmasked = screen.readabilityProblems();
    ASSERT_EQ(unmasked.size(), 2u) << ::testing::PrintToString(unmasked);
    EXPECT_NE(unmasked[0].find(u8"text \"甲乙丙丁\""), std::string::npos) << unmasked[0];
    EXPECT_NE(unmasked[0].find("is covered by the picture read_cover.png (95, 95,"), std::string::npos) << unmasked[0];
    scene->removePopComponent(pop);
    delete pop;

    // A long cost line: an icon over its price's digits hides them, though they are
    // a small part of the line; a wider icon in the gap the line leaves hides
    // nothing, and its caption there meets none of the line's ink.
    StringItem* cost = scene->label("消耗元宝         20", 100, 300);
    cost->setWidth(400);
    screen.tick(2);
    const DrawnItem* line = nullptr;
    for (const DrawnItem& item : screen.drawnFrame())
        if (item.kind == DrawnItem::Text && item.text == "消耗元宝         20")
            line = &item;
    ASSERT_NE(line, nullptr);
    const int inkRight = line->ink[0] + line->ink[2], inkTop = line->ink[1];
    const int inkLeft = line->ink[0];
    auto icon = [&](int sceneId, int x) {
        auto* w = new StudioWindow();
        w->setProject(project);
        w->loadMapScene(sceneId);
        w->setPosition(x, inkTop - 4);
        scene->append(w);
        screen.tick(2);
        const std::vector<std::string> found = screen.readabilityProblems();
        scene->remove(w);
        delete w;
        return ::testing::PrintToString(found);
    };
    const std::string digits = icon(2, inkRight - 22);
    EXPECT_NE(digits.find("is covered by the picture read_icon.png"), std::string::npos) << digits;
    const std::string gap = icon(3, inkLeft + 4 * 24 + 6);
    EXPECT_EQ(gap.find("read_wide_icon.png"), std::string::npos) << gap;
    EXPECT_EQ(gap.find(u8"\"宝\""), std::string::npos) << gap;
    scene->remove(cost);
    delete cost;

    // The allowances hold for the next shot, then go: afterwards the price is named again.
    shot = screen.shoot("readable-after", "harness");
    EXPECT_EQ(shot.problem.find(u8"text \"价格 20\""), std::string::npos) << shot.problem;
    const std::vector<std::string> after = screen.readabilityProblems();
    EXPECT_EQ(after.size(), 4u) << ::testing::PrintToString(after);
    EXPECT_NE(::testing::PrintToString(after).find("is covered by the picture read_cover.png"), std::string::npos);
}

// Pictures for the stricter rules, beside the project above: a see-through
// captioned button, an atlas whose left half is opaque and right half clear, a
// see-through panel and a clear one (a layout's place); scenes 4 to 9 show the
// captioned button, the see-through one, each half of the atlas and the panels,
// one element each.
tessel::StudioProject captionsProject() {
    tessel::StudioProject project = readabilityProject();
    const tessel::StudioProject more = tessel::StudioManifest::parse(u8R"({
        "version": "4.2", "fps": 30,
        "images": [
            {"id": 6, "width": 160, "height": 60, "colour": "#603FA34D", "label": -1, "caption": "取消", "file": "read_cancel.png"},
            {"id": 7, "width": 240, "height": 40, "label": -1, "file": "read_atlas.png"},
            {"id": 8, "width": 300, "height": 200, "colour": "#80A07020", "label": -1, "file": "read_glass.png"},
            {"id": 9, "width": 300, "height": 200, "colour": "#00000000", "label": -1, "file": "read_clear.png"}
        ],
        "clips": [
            {"id": 6, "image": 6, "rect": [0, 0, 160, 60]}, {"id": 7, "image": 7, "rect": [0, 0, 120, 40]},
            {"id": 8, "image": 7, "rect": [120, 0, 120, 40]}, {"id": 9, "image": 8, "rect": [0, 0, 300, 200]},
            {"id": 10, "image": 9, "rect": [0, 0, 300, 200]}
        ],
        "scenes": [
            {"id": 4, "props": [0], "layers": [
                {"elements": [2], "tileWidth": 160, "tileHeight": 60, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 5, "props": [0], "layers": [
                {"elements": [6], "tileWidth": 160, "tileHeight": 60, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 6, "props": [0], "layers": [
                {"elements": [7], "tileWidth": 120, "tileHeight": 40, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 7, "props": [0], "layers": [
                {"elements": [8], "tileWidth": 120, "tileHeight": 40, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 8, "props": [0], "layers": [
                {"elements": [9], "tileWidth": 300, "tileHeight": 200, "rows": 1, "cols": 1, "tiles": [0]}]},
            {"id": 9, "props": [0], "layers": [
                {"elements": [10], "tileWidth": 300, "tileHeight": 200, "rows": 1, "cols": 1, "tiles": [0]}]}
        ]
    })",
                                                                     nullptr);
    for (size_t i = project.images.size(); i < more.images.size(); ++i)
        project.images.push_back(more.images[i]);
    for (size_t i = project.clips.size(); i < more.clips.size(); ++i)
        project.clips.push_back(more.clips[i]);
    for (size_t i = project.scenes.size(); i < more.scenes.size(); ++i)
        project.scenes.push_back(more.scenes[i]);
    // The atlas: opaque on the left, clear on the right.
    std::vector<uint8_t> atlas(240 * 40 * 4, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            uint8_t* px = &atlas[(static_cast<size_t>(y) * 240 + static_cast<size_t>(x)) * 4];
            px[0] = 0xA0, px[1] = 0x70, px[2] = 0x20, px[3] = 0xFF;
        }
    project.images[7].picture.bytes = tessel::PlaceholderPng::encode(atlas, 240, 40);
    return project;
}

StudioWindow* sceneWindow(CProject* project, int sceneId, int x, int y) {
    auto* window = new StudioWindow();
    window->setProject(project);
    window->loadMapScene(sceneId);
    window->setPosition(x, y);
    return window;
}

std::string linesWith(const std::vector<std::string>& lines, const std::string& word) {
    std::string found;
    for (const std::string& line : lines)
        if (line.find(word) != std::string::npos)
            found += line + "\n";
    return found;
}

// What a person sees beyond the font's texts: the words baked into pictures are
// texts that pictures cover and texts run over; a picture hides what lies under
// the part of it drawn, whatever the rest of its image holds; the screen behind
// a pop-up shows through the pop-up's texts and see-through pictures; and a
// shot nobody checks fails the test.
TEST(ScreenHarnessScreenshot, TheCheckReadsCaptionsTheDrawnPartOfAPictureAndWhatShowsThroughAPopUp) {
    ScreenHarness screen;
    screen.setPixels(true);
    ASSERT_TRUE(screen.start()) << screen.error();
    CProject* project = screen.addProject("ReadabilityTest.dtx", captionsProject());
    ASSERT_NE(project, nullptr) << screen.error();
    auto* scene = new ReadabilityScreen(project);
    scene->cover->setVisible(false);
    screen.show(scene);

    // A caption half under an opaque picture, then under it whole (nothing of it
    // is left to read), and one see-through caption over another.
    StudioWindow* ok = sceneWindow(project, 4, 300, 300);
    scene->append(ok);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"确定"), "") << "the button reads";
    StudioWindow* lid = sceneWindow(project, 1, 262, 305);
    scene->append(lid);
    screen.tick(2);
    const std::string covered = linesWith(screen.readabilityProblems(), u8"确定");
    EXPECT_NE(covered.find(u8"text \"确定\" (in read_ok.png)"), std::string::npos) << covered;
    EXPECT_NE(covered.find("is covered by the picture read_cover.png"), std::string::npos) << covered;
    lid->setPosition(320, 305);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"确定"), "") << "covered whole";
    lid->setVisible(false);
    StudioWindow* cancel = sceneWindow(project, 5, 310, 302);
    scene->append(cancel);
    screen.tick(2);
    const std::string over = linesWith(screen.readabilityProblems(), u8"取消");
    EXPECT_NE(over.find(u8"text \"确定\" (in read_ok.png)"), std::string::npos) << over;
    EXPECT_NE(over.find(u8"overlaps text \"取消\" (in read_cancel.png)"), std::string::npos) << over;
    screen.allowOverlap("确定", "取消");
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"取消"), "") << "allowed by their words";
    cancel->setVisible(false);

    // The halves of one atlas over the price: only the opaque one hides it.
    StudioWindow* opaqueHalf = sceneWindow(project, 6, 390, 95);
    scene->append(opaqueHalf);
    screen.tick(2);
    const std::string price = linesWith(screen.readabilityProblems(), u8"价格 20");
    EXPECT_NE(price.find("is covered by the picture read_atlas.png (390, 95, 120 x 40)"), std::string::npos) << price;
    opaqueHalf->setVisible(false);
    StudioWindow* clearHalf = sceneWindow(project, 7, 390, 95);
    scene->append(clearHalf);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"价格 20"), "") << "the clear half hides nothing";
    clearHalf->setVisible(false);

    // A pop-up behind its mask: a see-through panel, or a text with no backing,
    // over a text of the screen lets it show through; an opaque panel does not.
    StudioWindow* glass = sceneWindow(project, 8, 80, 80);
    scene->addPopComponent(glass, false);
    screen.tick(2);
    const std::string through = linesWith(screen.readabilityProblems(), u8"甲乙丙丁");
    EXPECT_NE(through.find(u8"text \"甲乙丙丁\""), std::string::npos) << through;
    EXPECT_NE(through.find("of the screen behind shows through the picture read_glass.png (80, 80, 300 x 200)"),
              std::string::npos)
        << through;
    scene->removePopComponent(glass);
    StudioWindow* place = sceneWindow(project, 9, 80, 80);
    scene->addPopComponent(place, false);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"甲乙丙丁"), "") << "a clear picture shows nothing";
    scene->removePopComponent(place);
    StringItem* word = whiteLabel("壬癸", 10, 8, 100);
    auto* bare = new Component();
    bare->initBound(95, 95, 120, 40);
    bare->append(word);
    scene->addPopComponent(bare, false);
    screen.tick(2);
    const std::string bareText = linesWith(screen.readabilityProblems(), u8"甲乙丙丁");
    EXPECT_NE(bareText.find(u8"shows through the text \"壬癸\""), std::string::npos) << bareText;
    bare->remove(word);
    scene->removePopComponent(bare);
    StudioWindow* panel = sceneWindow(project, 1, 95, 95);
    panel->append(word);
    scene->addPopComponent(panel, false);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"甲乙丙丁"), "") << "the opaque panel hides the screen behind";
    scene->removePopComponent(panel);
    screen.tick(2);

    // A text covered, then drawn again as it stands, is read on top.
    scene->cover->setVisible(true);
    StringItem* again = scene->label("价格 20", 400, 100);
    screen.tick(2);
    EXPECT_EQ(linesWith(screen.readabilityProblems(), u8"价格 20"), "") << "drawn again over the cover";
    scene->remove(again);
    delete again;
    scene->cover->setVisible(false);

    // A scaled picture on the plain button is a face a person sees, though not where.
    const std::string plain = "the control sprite 0 of ReadabilityScreen";
    EXPECT_NE(::testing::PrintToString(screen.readabilityProblems()).find(plain), std::string::npos);
    StudioWindow* scaled = sceneWindow(project, 2, 100, 415);
    scaled->setScale(1.5f);
    scene->append(scaled);
    screen.tick(2);
    EXPECT_EQ(::testing::PrintToString(screen.readabilityProblems()).find(plain), std::string::npos);
    scene->remove(scaled);
    delete scaled;
    screen.tick(2);

    // A shot is checked by reading it; one replaced or dropped unread fails the test.
    ScreenHarness::Shot shot = screen.shoot("captions-read", "harness");
    EXPECT_NONFATAL_FAILURE(shot = screen.shoot("captions-read", "harness"), "was never checked");
    EXPECT_FALSE(shot.ok()) << "the blank plain button";
    EXPECT_NONFATAL_FAILURE(static_cast<void>(screen.shoot("captions-unread", "harness")),
                            "captions-unread.png was never checked");

    for (Component* c : std::vector<Component*>{ok, lid, cancel, opaqueHalf, clearHalf}) {
        scene->remove(c);
        delete c;
    }
    panel->remove(word);
    delete word;
    delete glass;
    delete place;
    delete panel;
    delete bare;
}

TEST(ScreenHarness, AnotherHarnessInTheSameProcessIsRefused) {
    ScreenHarness first;
    ASSERT_TRUE(first.start()) << first.error();
    ScreenHarness second;
    EXPECT_FALSE(second.start());
    EXPECT_NE(second.error().find("one root per process"), std::string::npos) << second.error();
}

TEST(ScreenHarness, AnUnknownDisplayDriverIsRefusedByName) {
    ScreenHarness screen;
    ScreenHarness::Options options;
    options.display = "vulkan";
    EXPECT_FALSE(screen.start(options));
    EXPECT_NE(screen.error().find("\"vulkan\""), std::string::npos) << screen.error();
    EXPECT_EQ(screen.root(), nullptr);
}

TEST(ScreenHarness, TheStandinServerAnswersTheRootsRequestQueue) {
    ScreenHarness screen;
    ScreenHarness::Options options;
    options.standin = true;
    ASSERT_TRUE(screen.start(options)) << screen.error();
    ASSERT_NE(screen.server(), nullptr);
    screen.root()->m_pCommData->m_pProtocolData->genEnterPveMapRequst(3);
    ASSERT_TRUE(screen.pumpRequestsUntil(
        [&] { return screen.server()->requestCount() == 1 && !screen.root()->m_pProtocolTransfer->isBusy(); }));
    const standin::RecordedRequest request = screen.server()->requests()[0];
    EXPECT_TRUE(request.frameOk) << request.error;
    EXPECT_EQ(request.cmd(), static_cast<uint32_t>(CMD_ENTER_PVE_MAP));
    EXPECT_EQ(request.path, standin::StandinServer::kGatePath);
}

} // namespace
