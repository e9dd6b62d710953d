// The beauty screens' common bar and the house tiles on their strip, on the real
// client over the beauty player: the bar's texts, charm bar and tabs by real taps;
// the tiles' contents, the strip's slots, pages, taps, drags, flings and clamp, the
// gift request to the stand-in server; and both on a project that lacks their art.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BeautyCommBar.h"
#include "BeautyMsg.h"
#include "BeautyPlayer.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "HouseItem.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "ProtocolData.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "SlippingMap.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioModel.h"
#include "Toast.h"

namespace beautytest {
namespace {

using namespace tessel;
using B = BeautyPlayer;

// A screen of the real client that holds the widgets and hears the tiles' taps.
struct HostScene : SceneBase {
    explicit HostScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
    bool itemAction(Component* source, Component* item) override {
        if (auto* tile = dynamic_cast<HouseItem*>(source)) {
            tapped.push_back(tile->m_nBeautyId);
            return true;
        }
        return SceneBase::itemAction(source, item);
    }
    std::vector<int> tapped;
};

int32_t g_velocity = 0;
bool fakeVelocity(int32_t& velocity) {
    velocity = g_velocity;
    return true;
}

std::string text(StringItem* label) {
    return label != nullptr && label->getString() != nullptr ? label->getString() : "";
}

int lineCount(const std::string& log, const std::string& key) {
    int n = 0;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
        ++n;
    return n;
}

class BeautyWidgets : public ::testing::Test {
protected:
    void start(screentest::ScreenHarness::Options options = {}) {
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        data = screen.root()->m_pCommData;
        B::fill(*data);
        project = screen.mainProject();
        host = new HostScene(project);
        screen.show(host);
        screen.tick();
        SlippingMap::setVelocitySource(&fakeVelocity);
    }
    void TearDown() override {
        SlippingMap::setVelocitySource(nullptr);
        // As an owner does: the strip lets go of the tiles before they are freed.
        for (SlippingMap* strip : strips)
            strip->removeAll();
    }
    std::vector<ESceneIndex> history() { return SceneManager::getInstance()->getHistory(); }
    void backToHost() {
        screen.show(host);
        screen.tick();
        Toast::hide();
    }
    // A strip on the host below a 45-pixel bar, 800 x 405.
    SlippingMap* addStrip() {
        bounds.setPosition(0, kStripY);
        bounds.setSize(800, 405);
        auto* strip = new SlippingMap(host, project, &bounds);
        host->append(strip);
        host->addToRecycleList(strip);
        strips.push_back(strip);
        return strip;
    }
    // Tiles for beautyIds at indices 0, 1, ..., as an owner makes them.
    std::vector<HouseItem*> makeTiles(const std::vector<int>& beautyIds) {
        std::vector<HouseItem*> tiles;
        for (size_t k = 0; k < beautyIds.size(); ++k) {
            auto* tile = new HouseItem(project, data, beautyIds[k], uin(), stateOf(beautyIds[k]));
            tile->setIntValue(HouseItem::kValueBeautyId, beautyIds[k]);
            tile->setIntValue(HouseItem::kValueIndex, static_cast<int>(k));
            tile->Component::m_bClickable = true;
            tile->setActionListener(host);
            tiles.push_back(tile);
            host->addToRecycleList(tile);
        }
        return tiles;
    }
    int stateOf(int beautyId) {
        auto owned = data->m_stLoginData.beauties.find(beautyId);
        return owned != data->m_stLoginData.beauties.end() ? owned->second.beauty.state : 1;
    }
    std::string uin() { return std::to_string(data->m_stLoginParam.uid); }
    // The toast on screen now, or "".
    std::string toastText() {
        if (!Toast::hasInstance() || screen.root()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        return text(Toast::getInstance()->m_pLabel);
    }

    static constexpr int kStripY = 45;
    screentest::ScreenHarness screen;
    CommData* data = nullptr;
    CProject* project = nullptr;
    HostScene* host = nullptr;
    CSprite bounds{nullptr};
    std::vector<SlippingMap*> strips;
};

class BeautyHallBar : public BeautyWidgets {};
class BeautyHallStrip : public BeautyWidgets {};

// ---- the common bar

TEST_F(BeautyHallBar, CommonBar) {
    screen.setPixels(true);
    start();
    // The hall, the meet screen and the adventure tabs keep their placeholders here,
    // which record the parameters they were shown with.
    for (ESceneIndex index : {SCENE_BEAUTY, SCENE_PONY_ROLL, SCENE_CHUANG_DANG})
        SceneRegistry::registerScene(index, {});
    auto* bar = new BeautyCommBar(project);
    host->append(bar);
    host->addToRecycleList(bar);

    bar->setData(BEAUTY_ITEM_HALL);
    EXPECT_EQ(text(bar->m_pLevelText), "魅力Lv.3");
    EXPECT_EQ(text(bar->m_pValueText), "120/200");
    EXPECT_EQ(data->m_nCharmMax, 200);
    EXPECT_EQ(bar->m_pCharmBar->m_llMaxVal, 200);
    EXPECT_EQ(bar->m_pCharmBar->m_llCurVal, 120);
    EXPECT_EQ(bar->m_pHallTab->GetSubIndex(), 1);
    EXPECT_EQ(bar->m_pMeetTab->GetSubIndex(), 0);
    EXPECT_EQ(bar->m_pTitle->GetSubIndex(), 0);
    // The fill covers 60 % of the bar's width on screen.
    screen.tick();
    {
        CABase* place = bar->getBaseInLayout(0, 3);
        ASSERT_NE(place, nullptr);
        const std::vector<uint8_t> rgba = screen.readScreen();
        const int y = place->getY() + place->getHeight() / 2;
        int green = 0;
        for (int x = place->getX(); x < place->getX() + place->getWidth(); ++x) {
            const uint32_t rgb = screentest::ScreenHarness::rgbAt(rgba, screentest::ScreenHarness::kWidth, x, y);
            const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            green += g > r + 40 && g > b + 40 ? 1 : 0;
        }
        EXPECT_NEAR(green, place->getWidth() * 60 / 100, 4);
    }

    // A level without a row keeps the maximum stored before.
    data->m_stProfile.charmLvl = 9;
    bar->setData(BEAUTY_ITEM_MEET);
    EXPECT_EQ(text(bar->m_pLevelText), "魅力Lv.9");
    EXPECT_EQ(text(bar->m_pValueText), "120/200");
    EXPECT_EQ(bar->m_pHallTab->GetSubIndex(), 0);
    EXPECT_EQ(bar->m_pMeetTab->GetSubIndex(), 1);
    EXPECT_EQ(bar->m_pTitle->GetSubIndex(), 1);
    data->m_stProfile.charmLvl = B::kCharmLevel;

    // The courtyard hides the charm part and the boxing button; the hall shows them again.
    CSprite* boxing = screentest::ScreenHarness::spriteOf(bar, BeautyCommBar::kBoxingButton);
    ASSERT_NE(boxing, nullptr);
    auto charmPart = [&] {
        return std::vector<bool>{bar->m_pLevelText->isVisible(), bar->m_pValueText->isVisible(),
                                 bar->m_pCharmBar->isVisible(), boxing->isVisible()};
    };
    bar->setData(BEAUTY_ITEM_COURTYARD);
    EXPECT_EQ(charmPart(), std::vector<bool>(4, false));
    EXPECT_EQ(bar->m_pTitle->GetSubIndex(), 2);
    bar->setData(BEAUTY_ITEM_HALL);
    EXPECT_EQ(charmPart(), std::vector<bool>(4, true));

    // Taps on the tabs and the boxing button, on each screen the bar sits on.
    struct Case {
        const char* name;
        EBeautyItem item;
        int sprite;
        int agencyLevel;
        ESceneIndex shown; // 0: stays on the host
        int arg2;
        bool marksEmptied;
        const char* toast;
    } cases[] = {
        {"hall tab on the hall", BEAUTY_ITEM_HALL, BeautyCommBar::kHallTab, 30, ESceneIndex(0), 0, false, ""},
        {"meet tab on the meet screen", BEAUTY_ITEM_MEET, BeautyCommBar::kMeetTab, 30, ESceneIndex(0), 0, false, ""},
        {"hall tab on the meet screen", BEAUTY_ITEM_MEET, BeautyCommBar::kHallTab, 30, SCENE_BEAUTY, 0, true, ""},
        {"hall tab on the courtyard", BEAUTY_ITEM_COURTYARD, BeautyCommBar::kHallTab, 30, SCENE_BEAUTY, 0, true, ""},
        {"meet tab on the hall", BEAUTY_ITEM_HALL, BeautyCommBar::kMeetTab, 30, SCENE_PONY_ROLL, 0, false, ""},
        {"meet tab on the courtyard", BEAUTY_ITEM_COURTYARD, BeautyCommBar::kMeetTab, 30, SCENE_PONY_ROLL, 0, false,
         ""},
        {"boxing below its level", BEAUTY_ITEM_HALL, BeautyCommBar::kBoxingButton, 19, ESceneIndex(0), 0, false,
         "漂漂拳馆需镖局等级20级开启"},
        {"boxing at its level", BEAUTY_ITEM_MEET, BeautyCommBar::kBoxingButton, 20, SCENE_CHUANG_DANG, 6, true, ""},
        {"boxing hidden on the courtyard", BEAUTY_ITEM_COURTYARD, BeautyCommBar::kBoxingButton, 30, ESceneIndex(0), 0,
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backToHost();
        data->m_mapLocalConfig["beauty"] = {{1008, 1}, {1009, 1}};
        data->m_stProfile.avatarLvl = static_cast<int16_t>(c.agencyLevel);
        bar->setData(c.item);
        const size_t historyBefore = history().size();
        ASSERT_TRUE(screen.tapSprite(bar, c.sprite));
        screen.tick();
        EXPECT_EQ(toastText(), c.toast);
        ASSERT_EQ(data->m_mapLocalConfig.count("beauty"), 1u) << "the entry stays";
        EXPECT_EQ(data->m_mapLocalConfig["beauty"].empty(), c.marksEmptied);
        if (c.shown == ESceneIndex(0)) {
            EXPECT_EQ(screen.current(), host);
            EXPECT_EQ(history().size(), historyBefore);
            continue;
        }
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getSceneIndex(), c.shown);
        ASSERT_FALSE(history().empty());
        EXPECT_EQ(history().back(), c.shown) << "pushed";
        EXPECT_EQ(shown->hasShownPara(), c.arg2 != 0);
        EXPECT_EQ(shown->getShownPara().arg, 0);
        EXPECT_EQ(shown->getShownPara().arg2, c.arg2);
        EXPECT_EQ(shown->getShownPara().returnScene, 0);
        EXPECT_EQ(shown->getShownPara().mode, 0);
    }
}

// ---- tiles and the strip

TEST_F(BeautyHallStrip, StripAndTiles) {
    start();
    screen.server()->scenario().setReply(42, standin::recordReply(42, ORVL::TOpenBeautyPlateParamOut()).reply);
    SlippingMap* strip = addStrip();
    EXPECT_EQ(strip->m_nPageWidth, 800);
    // Twenty tiles: the owned beauties in the server's order, the unowned ones, a
    // beauty without a row, an empty tile, then more without rows.
    std::vector<int> ids(B::order().begin(), B::order().end());
    for (int id : {1008, 1009, 1010, 1099, -1})
        ids.push_back(id);
    for (int id = 1100; ids.size() < 20; ++id)
        ids.push_back(id);
    const std::vector<HouseItem*> tiles = makeTiles(ids);
    strip->resetScene(0, 25);
    strip->setItemList(tiles);
    EXPECT_EQ(strip->m_nContentWidth, 2500);
    EXPECT_EQ(strip->m_vPages.size(), 4u) << "pages 0 to 2500 / 800";
    EXPECT_EQ(strip->m_vPages[3]->getX(), 2400);

    // Slots: index 16 is slot 0 of the second page, index 15 slot 15 of the first;
    // the 110-high slot 5 takes the small tile scene.
    CABase* slot0 = strip->m_pLayoutWindow->getBaseInLayout(0, 0);
    CABase* slot15 = strip->m_pLayoutWindow->getBaseInLayout(0, 15);
    ASSERT_TRUE(slot0 != nullptr && slot15 != nullptr);
    EXPECT_EQ(tiles[16]->getX(), slot0->getX() + 800);
    EXPECT_EQ(tiles[16]->getY(), slot0->getY());
    EXPECT_EQ(tiles[15]->getX(), slot15->getX());
    EXPECT_EQ(tiles[15]->getY(), slot15->getY());
    EXPECT_EQ(tiles[15]->getWidth(), slot15->getWidth());
    EXPECT_EQ(strip->m_pLayoutWindow->getBaseInLayout(0, 5)->getHeight(), SlippingMap::kSmallSlotHeight);
    for (size_t k = 0; k < tiles.size(); ++k)
        EXPECT_EQ(tiles[k]->m_nSceneId, k % 16 == 5 ? HouseItem::kSmallScene : HouseItem::kScene) << k;

    // What each tile shows.
    struct TileCase {
        int id;
        int64_t favour, favourMax;
        int frame;
        bool ready, gift;
    } tileCases[] = {
        {1005, 300, 300, 8, false, true},  // intimate, grade 4: frame grade + 4
        {1002, 200, 200, 2, true, true},   // pursued with full favour: ready
        {1001, 300, 300, 8, false, false}, // plate opened
        {1007, 100, 100, 2, true, true},   // no favour maximum: full bar, ready by state 2 alone
        {1004, 50, 100, 1, false, false},  // half favour, plate opened
        {1006, 0, 100, 0, false, true},    // known only, no plate row
        {1008, 0, 600, 4, false, true},    // not owned
    };
    for (const TileCase& c : tileCases) {
        SCOPED_TRACE(c.id);
        auto at = std::find(ids.begin(), ids.end(), c.id);
        ASSERT_NE(at, ids.end());
        HouseItem* tile = tiles[static_cast<size_t>(at - ids.begin())];
        ASSERT_NE(tile->m_pBar, nullptr);
        EXPECT_EQ(tile->m_pBar->m_llCurVal, c.favour);
        EXPECT_EQ(tile->m_pBar->m_llMaxVal, c.favourMax);
        EXPECT_EQ(tile->getBaseInLayout(1, 0)->GetSubIndex(), c.frame);
        EXPECT_EQ(tile->m_pReadyBadge != nullptr, c.ready);
        EXPECT_EQ(tile->m_pGiftButton != nullptr, c.gift);
        ORVL::TBeautyCF row;
        ASSERT_EQ(data->getBeautyCF(c.id, row), 1);
        EXPECT_EQ(text(tile->m_pNameText), row.name);
        EXPECT_EQ(tile->m_pNameText->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
    }
    for (int id : {1099, -1}) {
        SCOPED_TRACE(id);
        HouseItem* tile = tiles[static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin())];
        EXPECT_NE(tile->getScene(), nullptr);
        EXPECT_EQ(tile->getComponentsCount(), 0) << "only its scene";
    }
    // Tiles built again on changed data: the gift before stage 8 of map 3, the ready
    // badge of a beauty without a favour maximum once she is intimate, a friend's favours.
    {
        data->m_stProfile.pveStat.maps[B::kGiftMap].passedCount = B::kGiftStage;
        HouseItem early(project, data, B::kReady, uin(), 2);
        early.initItem(HouseItem::kScene);
        EXPECT_EQ(early.m_pGiftButton, nullptr);
        data->m_stProfile.pveStat.maps[B::kGiftMap].passedCount = B::kGiftStage + 1;

        data->m_stLoginData.beauties[B::kNoFavourMax].beauty.state = 3;
        HouseItem won(project, data, B::kNoFavourMax, uin(), 3);
        won.initItem(HouseItem::kScene);
        EXPECT_EQ(won.m_pReadyBadge, nullptr);
        data->m_stLoginData.beauties[B::kNoFavourMax].beauty.state = 2;

        data->m_stFriendProfile.beautyFavors[B::kHalfFavour] = 77;
        HouseItem friends(project, data, B::kHalfFavour, "30003", 2);
        friends.initItem(HouseItem::kScene);
        ASSERT_NE(friends.m_pBar, nullptr);
        EXPECT_EQ(friends.m_pBar->m_llCurVal, 77);
    }

    // Taps: a release near the last drag position within 350 ms reaches the tile under it.
    // Frames of 16 ms from here.
    screen.root()->setFPS(60);
    screen.tick();
    auto screenX = [&](HouseItem* t) { return strip->getX() + t->getX(); };
    auto screenY = [&](HouseItem* t) { return kStripY + t->getY(); };
    HouseItem* first = tiles[0];
    g_velocity = 0;
    screen.tap(screenX(first) + 40, screenY(first) + 100);
    EXPECT_EQ(host->tapped, std::vector<int>{ids[0]});
    host->tapped.clear();
    {
        SCOPED_TRACE("after a quick swipe");
        strip->updateItems(-400);
        HouseItem* under = tiles[8]; // slot 8 at x 404, now at 4
        const int x = screenX(under) + 30, y = screenY(under) + 100;
        screen.touchDown(x, y);
        screen.tick();
        screen.touchMove(x + 50, y);
        screen.tick(2);
        EXPECT_EQ(strip->m_nOffset, -400 + 12) << "50 pixels in one frame of 16 ms";
        screen.touchUp(x + 45, y);
        screen.tick();
        EXPECT_EQ(host->tapped, std::vector<int>{ids[8]});
        host->tapped.clear();
    }
    // A point of the strip at least 11 pixels from every tile (touches reach a
    // child up to 10 pixels off), in screen pixels.
    auto gap = [&] {
        for (int y = kStripY + 5; y < kStripY + 400; y += 5)
            for (int x = 5; x < 800; x += 5)
                if (std::none_of(tiles.begin(), tiles.end(), [&](HouseItem* t) {
                        return t->isVisible() && x > screenX(t) - 11 && x < screenX(t) + t->getWidth() + 11 &&
                               y > screenY(t) - 11 && y < screenY(t) + t->getHeight() + 11;
                    }))
                    return std::make_pair(x, y);
        return std::make_pair(-1, -1);
    };
    struct HoldCase {
        int heldMs;
        int32_t velocity;
        bool tap;
        bool fling;
        bool gapTap; // then a quick tap where no tile lies
    } holds[] = {{349, 0, true, false, false}, {350, 30, false, false, false}, {350, 40, false, false, false},
                 {400, 0, false, false, true}, {400, 41, false, true, false},  {400, -41, false, true, false}};
    for (const HoldCase& h : holds) {
        SCOPED_TRACE(std::to_string(h.heldMs) + " ms at " + std::to_string(h.velocity));
        strip->updateItems(-700 - strip->m_nOffset);
        HouseItem* under = tiles[16]; // slot 0 of the second page at x 804
        const int x = screenX(under) + 40, y = screenY(under) + 100;
        screen.touchDown(x, y);
        screen.tick();
        screen.advance(static_cast<uint64_t>(h.heldMs) -
                       (screen.now() - static_cast<uint64_t>(strip->m_llTouchDownTime)));
        g_velocity = h.velocity;
        screen.touchUp(x, y);
        screen.tick();
        for (int i = 0; i < 40 && strip->m_nState == 2; ++i)
            screen.tick();
        EXPECT_EQ(host->tapped.size(), h.tap ? 1u : 0u);
        EXPECT_EQ(strip->m_nOffset != -700, h.fling);
        host->tapped.clear();
        if (h.gapTap) {
            // The tile pressed at the touch-down was let go: the next tap reaches no tile.
            EXPECT_FALSE(under->haveTouchFocus());
            const auto [gx, gy] = gap();
            ASSERT_GE(gx, 0) << "the strip has a gap between its tiles";
            g_velocity = 0;
            screen.tap(gx, gy);
            EXPECT_TRUE(host->tapped.empty());
            host->tapped.clear();
        }
    }

    // Flings: velocity 45 moves 20 on six frames and 15 on the seventh; a larger
    // one's step falls by 5 a frame down to 20, the last step taking the rest.
    struct FlingCase {
        int32_t velocity;
        std::vector<int> steps;
    } flings[] = {
        {45, {20, 20, 20, 20, 20, 20, 15}},
        {100, {40, 35, 30, 25, 20, 20, 20, 20, 20, 20, 20, 20, 10}},
        {-45, {-20, -20, -20, -20, -20, -20, -15}},
    };
    for (const FlingCase& f : flings) {
        SCOPED_TRACE(f.velocity);
        strip->updateItems(-1000 - strip->m_nOffset);
        screen.touchDown(400, 300);
        screen.tick();
        screen.advance(400);
        g_velocity = f.velocity;
        screen.touchUp(400, 300);
        std::vector<int> steps;
        int last = strip->m_nOffset;
        for (int i = 0; i < 40; ++i) {
            screen.tick();
            if (strip->m_nOffset != last)
                steps.push_back(strip->m_nOffset - last);
            last = strip->m_nOffset;
            if (strip->m_nState == 0)
                break;
        }
        EXPECT_EQ(steps, f.steps);
        EXPECT_TRUE(host->tapped.empty());
    }
    // A fling stops at the clamp.
    strip->updateItems(-30 - strip->m_nOffset);
    screen.touchDown(400, 300);
    screen.tick();
    screen.advance(400);
    g_velocity = 100;
    screen.touchUp(400, 300);
    screen.tick(20);
    EXPECT_EQ(strip->m_nOffset, 0);
    strip->updateItems(-5000);
    EXPECT_EQ(strip->m_nOffset, -(2500 - 800));

    // showBeauty: a tile at x 600 is hidden and scrolled to 400.
    strip->updateItems(-strip->m_nOffset);
    HouseItem* shown = tiles[1];
    shown->setIntValue(HouseItem::kValueBaseX, 600);
    strip->updateItems(0);
    opoint place(0, 0);
    strip->showBeauty(ids[1], place, false);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(strip->m_nOffset, -200);
    EXPECT_EQ(place.x, 400);
    EXPECT_EQ(place.y, shown->getY());
    strip->showBeauty(ids[1], place, true);
    EXPECT_TRUE(shown->isVisible());
    shown->setIntValue(HouseItem::kValueBaseX, strip->m_pLayoutWindow->getBaseInLayout(0, 1)->getX());
    strip->updateItems(-strip->m_nOffset);

    // The gift button sends 42 with the player's id and the beauty, and keeps the beauty pending.
    HouseItem* gift = tiles[1];
    ASSERT_EQ(gift->m_nBeautyId, B::kReady);
    ASSERT_NE(gift->m_pGiftButton, nullptr);
    g_velocity = 0;
    screen.tap(screenX(gift) + gift->m_pGiftButton->getX() + 5, screenY(gift) + gift->m_pGiftButton->getY() + 5);
    EXPECT_EQ(data->m_nPendingPlateId, B::kReady);
    EXPECT_TRUE(host->tapped.empty()) << "the gift takes the tap";
    ASSERT_TRUE(screen.tickUntil([&] { return !screen.requestsOf(42).empty(); }));
    ORVL::TComposeBeautyParamIn sent;
    ProtocolData::stringDecode(screen.requestsOf(42).front().params, sent);
    EXPECT_EQ(sent.uid, uin());
    EXPECT_EQ(sent.beautyId, B::kReady);

    // Content narrower than the strip never scrolls.
    strip->removeAll();
    strip->resetScene(0, 5);
    strip->setItemList(makeTiles({1002, 1005}));
    strip->updateItems(-100);
    EXPECT_EQ(strip->m_nOffset, 0);
    screen.touchDown(400, 300);
    screen.tick();
    screen.touchMove(300, 300);
    screen.tick(2);
    screen.touchUp(300, 300);
    screen.tick(3);
    EXPECT_EQ(strip->m_nOffset, 0);
}

// ---- a project without the widgets' art

TEST_F(BeautyHallStrip, ScenesOfWidthZeroOrWithoutElements) {
    screentest::ScreenHarness::Options options;
    options.editDemoProject = [](StudioProject& p) {
        // Scene 182 of width 0; scene 167 without the charm bar's place and the title.
        if (SlippingMap::kLayoutScene < static_cast<int>(p.scenes.size())) {
            StudioMapLayer empty;
            empty.layout = true;
            p.scenes[SlippingMap::kLayoutScene].layers = {empty};
        }
        if (BeautyCommBar::kStudioScene >= static_cast<int>(p.scenes.size()))
            return;
        std::vector<StudioMapLayer>& layers = p.scenes[BeautyCommBar::kStudioScene].layers;
        auto drop = [](StudioMapLayer& layer, int element) {
            auto& placed = layer.placements;
            placed.erase(std::remove_if(placed.begin(), placed.end(),
                                        [element](const StudioPlacement& e) { return e.element == element; }),
                         placed.end());
        };
        if (layers.size() >= 2) {
            drop(layers[0], 3);
            drop(layers[1], BeautyCommBar::kTitle);
        }
    };
    testing::internal::CaptureStderr();
    start(options);
    SlippingMap* strip = addStrip();
    EXPECT_LT(strip->m_nPageWidth, 1);
    const std::vector<HouseItem*> tiles = makeTiles({1002, 1005, 1001});
    strip->resetScene(0, 25);
    strip->setItemList(tiles);
    auto* bar = new BeautyCommBar(project);
    host->append(bar);
    host->addToRecycleList(bar);
    bar->setData(BEAUTY_ITEM_COURTYARD);
    bar->setData(BEAUTY_ITEM_HALL);
    screen.tick(2);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(strip->m_vPages.size(), 1u) << "the first page only";
    EXPECT_EQ(lineCount(log, "studio scene 182 has width 0"), 1) << log;
    for (HouseItem* tile : tiles) {
        EXPECT_EQ(tile->getWidth(), 0) << "a slot the project lacks gives empty bounds";
        EXPECT_NE(tile->m_pBar, nullptr);
    }
    EXPECT_GE(lineCount(log, "studio scene 182 has no layout element 0 on layer 0"), 1) << log;
    EXPECT_EQ(lineCount(log, "studio scene 167 has no layout element 3 on layer 0"), 1) << log;
    EXPECT_EQ(lineCount(log, "studio scene 167 has no sprite of type 4"), 1) << log;
    EXPECT_EQ(bar->m_pTitle, nullptr);
    EXPECT_EQ(text(bar->m_pValueText), "120/200");
    EXPECT_EQ(bar->m_pCharmBar->getWidth(), 0);
}

} // namespace
} // namespace beautytest
