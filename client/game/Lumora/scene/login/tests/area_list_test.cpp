// The server list (20003) on the real client: its rows and recent-zone slots
// from the login reply, the zone a tap picks, the way back and the zone states.
// The enter-game screen is the placeholder here, so the parameters it is shown
// with can be read.
#include <climits>
#include <string>

#include "CSprite.h"
#include "LoginAreaContainer.h"
#include "LoginAreaItem.h"
#include "LoginAreaListScene.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StringItem.h"
#include "app_render.h"
#include "zones_screen.h"

using namespace zonestest;

namespace {

// Fixture that logs in with a chosen reply, opens the list and lets a case read its rows and slots
// or tap them. A case then looks at the current scene, the scene history and the selected zone to
// see what the tap did.
class AreaListTest : public ZonesScreenTest {
protected:
    void SetUp() override {
        ZonesScreenTest::SetUp();
        SceneRegistry::registerScene(SCENE_LOGIN_SELECT, SceneFactory());
        // The screen these cases leave the list for stays a placeholder.
        SceneRegistry::registerScene(SCENE_CITY_INFO, SceneFactory());
    }

    // The login has to come first, because the rows and slots are made from its reply when the
    // list is shown.
    LoginAreaListScene* loginAndShow(const std::vector<ORVL::TServerCF>& zones, const std::vector<int32_t>& recent) {
        login(loginReply(zones, recent));
        return show();
    }
    // The tick lets the scene change take effect before the current scene is read. The result is
    // null when another scene is current, so callers assert on it before use.
    LoginAreaListScene* show() {
        screen.showScene(SCENE_LOGIN_AREA_LIST);
        screen.tick();
        return dynamic_cast<LoginAreaListScene*>(screen.current());
    }
    static std::vector<LoginAreaContainer*> rows(LoginAreaListScene* scene) {
        std::vector<LoginAreaContainer*> out;
        for (Component* row : scene->m_pZoneList->getList()) {
            // A row of another type stays in the result as null, so the indexes still match those
            // of the list.
            out.push_back(dynamic_cast<LoginAreaContainer*>(row));
        }
        return out;
    }
    // The zone id a slot shows, 0 when hidden.
    static int32_t slotZone(LoginAreaListScene* scene, int slot) {
        // The zone ids used in these cases start at 1, so 0 can't be mistaken for a zone.
        LoginAreaItem* item = scene->m_pRecentItems[slot];
        return item->isVisible() ? item->getServer().zoneId : 0;
    }
    // Positions are relative to the parent, so the tap rectangle adds the offsets of list, row and
    // cell. No scroll offset is added: the row's own position has to account for it.
    void tapCell(LoginAreaListScene* scene, int row, int cell) {
        // at() throws on a row that doesn't exist, which fails the case instead of reading past
        // the list.
        Component* r = scene->m_pZoneList->getList().at(static_cast<size_t>(row));
        Component* c = r->getComponent(cell);
        tapAt(scene->m_pZoneList->getX() + r->getX() + c->getX(), scene->m_pZoneList->getY() + r->getY() + c->getY(),
              c->getWidth(), c->getHeight());
    }
    // The enter-game placeholder, shown now.
    PlaceholderScene* selectScene() {
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        // The index is checked as well as the type, because the city screen is a placeholder too
        // and would otherwise pass for the enter-game screen.
        return shown != nullptr && shown->getSceneIndex() == SCENE_LOGIN_SELECT ? shown : nullptr;
    }
};

TEST_F(AreaListTest, SevenZonesGiveRowsOfThreeThreeAndOne) {
    std::vector<ORVL::TServerCF> zones;
    for (int32_t id = 11; id <= 17; ++id) {
        // States run through 1 to 3: id 11 gives 1 + 2 = 3, which the loop below expects as frame
        // 2, and id 12 gives 1 and frame 0.
        zones.push_back(zone(id, "江湖", 1 + id % 3));
    }
    LoginAreaListScene* scene = loginAndShow(zones, {});
    ASSERT_NE(scene, nullptr);
    const std::vector<LoginAreaContainer*> list = rows(scene);
    ASSERT_EQ(list.size(), 3u);
    // The last row still owns three cells; the two without a zone are hidden, not left out.
    const std::vector<std::vector<bool>> shown = {{true, true, true}, {true, true, true}, {true, false, false}};
    // Moves on only at visible cells, so the check proves that the ids run left to right, then
    // down, with none skipped or repeated.
    int32_t next = 11;
    for (size_t r = 0; r < list.size(); ++r) {
        ASSERT_NE(list[r], nullptr);
        ASSERT_EQ(list[r]->m_vItems.size(), 3u);
        for (size_t c = 0; c < 3; ++c) {
            LoginAreaItem* cell = list[r]->m_vItems[c];
            EXPECT_EQ(cell->isVisible(), shown[r][c]) << r << "," << c;
            if (!shown[r][c]) {
                continue;
            }
            EXPECT_EQ(cell->getServer().zoneId, next);
            EXPECT_EQ(std::string(cell->m_pNameLabel->getString()), std::to_string(next) + "区 江湖");
            EXPECT_EQ(cell->m_pStateSprite->GetSubIndex(), next % 3) << "frame state - 1";
            ++next;
        }
    }
    // A difference of exactly one row height means that the rows neither overlap nor leave a gap.
    EXPECT_EQ(rows(scene)[1]->getY() - rows(scene)[0]->getY(), rows(scene)[0]->getHeight()) << "rows stack";
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(slotZone(scene, slot), 0) << "no recent zone";
    }
}

TEST_F(AreaListTest, RecentSlotsFollowTheProfilePositions) {
    const std::vector<ORVL::TServerCF> zones = {zone(4, "甲"), zone(5, "乙"), zone(6, "丙"), zone(7, "丁")};
    struct Case {
        std::vector<int32_t> recent;
        std::vector<int32_t> slots;
    };
    const Case cases[] = {
        {{5, 99, 7}, {5, 0, 7}},   // an unlisted id leaves its slot hidden; the next keeps its own
        {{5, 7, 6, 4}, {5, 7, 6}}, // only the first three positions
        {{6}, {6, 0, 0}},
        {{}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case logs in again on the same client, so slots left over from the previous case
        // would show up as wrong ids here.
        LoginAreaListScene* scene = loginAndShow(zones, c.recent);
        ASSERT_NE(scene, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(slotZone(scene, slot), c.slots[static_cast<size_t>(slot)]) << "slot " << slot + 1;
        }
        // Four zones make two rows in each case: the recent ids fill the slots but neither add to
        // the list nor take from it.
        EXPECT_EQ(rows(scene).size(), 2u);
        // Away to a screen no feature here builds.
        screen.showScene(SCENE_CITY_INFO);
        screen.tick();
        // The scene is read after it has left the screen, so this relies on the object outliving
        // the switch.
        for (LoginAreaItem* item : scene->m_pRecentItems) {
            EXPECT_FALSE(item->isVisible()) << "hidden with the screen";
        }
    }
}

TEST_F(AreaListTest, ASlotAndAListCellPickTheZoneAlike) {
    // Zone 7 is both the only recent zone, hence slot 0, and the second zone of the list, hence
    // row 0, cell 1. The two taps must therefore have the same outcome.
    LoginAreaListScene* scene = loginAndShow({zone(5, "甲"), zone(7, "乙")}, {7});
    ASSERT_NE(scene, nullptr);
    for (bool viaSlot : {true, false}) {
        // Set back to 5 before each tap, so that a 7 found afterwards can only come from this tap
        // and not from the round before.
        data()->m_nZoneId = 5;
        if (viaSlot) {
            LoginAreaItem* slot = scene->m_pRecentItems[0];
            tapAt(slot->getX(), slot->getY(), slot->getWidth(), slot->getHeight());
        } else {
            tapCell(scene, 0, 1);
        }
        PlaceholderScene* select = selectScene();
        ASSERT_NE(select, nullptr) << (viaSlot ? "slot" : "cell");
        EXPECT_EQ(data()->m_nZoneId, 7);
        ASSERT_TRUE(select->hasShownPara());
        EXPECT_EQ(select->getShownPara().arg, 7);
        EXPECT_EQ(select->getShownPara().arg2, 0);
        EXPECT_EQ(select->getShownPara().returnScene, 0);
        EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT) << "pushed";
        // Reopens the list for the next round and requires the same object, since the loop goes on
        // using the scene pointer taken at the start.
        ASSERT_EQ(show(), scene);
    }
}

TEST_F(AreaListTest, TheListIsBackAtTheTopOnTheNextShow) {
    std::vector<ORVL::TServerCF> zones;
    for (int32_t id = 1; id <= 15; ++id) {
        zones.push_back(zone(id, "江湖"));
    }
    LoginAreaListScene* scene = loginAndShow(zones, {});
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(rows(scene).size(), 5u);
    scene->m_pZoneList->setViewPortY(50); // five rows of 70 in 300: scrolled to the end
    // Confirms that the position was taken unchanged; if it had stayed at 0, the check for 0 at
    // the end would prove nothing.
    ASSERT_EQ(scene->m_pZoneList->m_nViewPortY, 50);
    // Row 1, cell 0 is index 1 * 3 + 0 = 3 in the list, which holds id 4.
    tapCell(scene, 1, 0);
    ASSERT_NE(selectScene(), nullptr);
    EXPECT_EQ(data()->m_nZoneId, 4) << "the cell under the finger at the scrolled position";
    ASSERT_EQ(show(), scene);
    EXPECT_EQ(scene->m_pZoneList->m_nViewPortY, 0);
    // Still five rows, so the second show replaced the old ones; adding to them would give ten.
    EXPECT_EQ(rows(scene).size(), 5u);
}

TEST_F(AreaListTest, BackKeyAndBackButtonReturnWithoutChangingTheZone) {
    LoginAreaListScene* scene = loginAndShow({zone(5, "甲"), zone(7, "乙")}, {5});
    ASSERT_NE(scene, nullptr);
    // The dialog is opened before the first key press, so the same key is tried once blocked and
    // once free.
    scene->showWaitingDialog("");
    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    EXPECT_EQ(screen.current(), scene) << "nothing while the waiting dialog is open";
    scene->hideWaitingDialog();

    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    ASSERT_NE(selectScene(), nullptr);
    // A picked zone arrives with parameters, so their absence tells going back from choosing a
    // zone.
    EXPECT_FALSE(selectScene()->hasShownPara());
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);
    EXPECT_EQ(data()->m_nZoneId, 5);

    // The key has left the list, so it is shown again to try the button from the same starting
    // point.
    ASSERT_EQ(show(), scene);
    ASSERT_NE(scene->m_pBackSprite, nullptr);
    EXPECT_GT(scene->getComponentIndexOf(scene->m_pBackSprite), scene->getComponentIndexOf(scene->m_pZoneList))
        << "drawn above the list";
    tapAt(scene->m_pBackSprite->getX(), scene->m_pBackSprite->getY(), scene->m_pBackSprite->getWidth(),
          scene->m_pBackSprite->getHeight());
    ASSERT_NE(selectScene(), nullptr);
    EXPECT_FALSE(selectScene()->hasShownPara());
    EXPECT_EQ(data()->m_nZoneId, 5);
}

// Zone states come from the server: any int32, the extremes included, is read
// without overflow, and one without a frame of the three hides the sprite.
TEST_F(AreaListTest, AZoneStateWithoutAFrameHidesTheStateSprite) {
    struct Case {
        int32_t state;
        int frame; // -1: hidden
    };
    // A frame is the state less 1 and exists for states 1 to 3 only. INT32_MIN less 1 doesn't fit
    // in an int32, so a 32-bit subtraction made before the range check would overflow.
    const Case cases[] = {
        {0, -1}, {1, 0}, {3, 2}, {4, -1}, {-1, -1}, {INT32_MIN, -1}, {INT32_MAX, -1},
    };
    std::vector<ORVL::TServerCF> zones;
    for (const Case& c : cases) {
        // Ids follow the case order from 1, so case i has id i + 1 and lands in row i / 3, cell i
        // % 3; state 4, at index 3, opens the second row.
        zones.push_back(zone(static_cast<int32_t>(zones.size()) + 1, "甲", c.state));
    }
    LoginAreaListScene* scene = loginAndShow(zones, {});
    ASSERT_NE(scene, nullptr);
    const std::vector<LoginAreaContainer*> list = rows(scene);
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < zones.size(); ++i) {
        const Case& c = cases[i];
        const LoginAreaItem* cell = list[i / 3]->m_vItems[i % 3];
        SCOPED_TRACE(c.state);
        // The cell keeps the state exactly as sent; only the sprite reacts to a value out of
        // range.
        ASSERT_EQ(cell->getServer().state, c.state);
        EXPECT_EQ(cell->m_pStateSprite->isVisible(), c.frame >= 0);
        if (c.frame >= 0) {
            EXPECT_EQ(cell->m_pStateSprite->GetSubIndex(), c.frame);
        }
    }
    screen.tick(3); // drawn without reading past the frames
}

// A name far wider than its cell stays one line inside the cell: the picture
// outside the cell is the same as with a short name, and the name is drawn.
TEST_F(AreaListTest, ALongZoneNameStaysOnOneLineInsideItsCell) {
    screen.setPixels(true);
    std::string longName;
    // Thirty rounds of two characters make a name of 60.
    for (int i = 0; i < 30; ++i) {
        longName += "江湖";
    }
    LoginAreaListScene* scene = nullptr;
    auto frameWith = [&](const std::string& name) {
        if (scene != nullptr) { // away first, so the next show rebuilds the list
            screen.showScene(SCENE_CITY_INFO);
            screen.tick();
        }
        // The other three zones are the same in both frames. Zone 2 sits to the right of the
        // tested cell and zone 4 below it, so text running out either way would change pixels
        // there.
        scene = loginAndShow({zone(1, name.c_str()), zone(2, "乙"), zone(3, "丙"), zone(4, "丁")}, {});
        screen.tick(2);
        return screen.readScreen();
    };
    const std::vector<uint8_t> shortFrame = frameWith("甲");
    // The long name must come second: the checks that follow read the scene's live widgets, which
    // show the last name given.
    const std::vector<uint8_t> longFrame = frameWith(longName);
    ASSERT_NE(scene, nullptr);
    LoginAreaContainer* row = rows(scene).at(0);
    LoginAreaItem* cell = row->m_vItems.at(0);
    ASSERT_EQ(std::string(cell->m_pNameLabel->getString()), "1区 " + longName);
    EXPECT_EQ(cell->m_pNameLabel->getLineCount(), 1);
    EXPECT_LE(cell->m_pNameLabel->getY() + cell->m_pNameLabel->getHeight(), cell->getHeight());

    const int left = scene->m_pZoneList->getX() + row->getX() + cell->getX();
    const int top = scene->m_pZoneList->getY() + row->getY() + cell->getY();
    // The two counts work together: outside alone would also be 0 if the name were never drawn,
    // and inside rules that out.
    int outside = 0, inside = 0;
    for (int y = 0; y < screentest::ScreenHarness::kHeight; ++y) {
        for (int x = 0; x < screentest::ScreenHarness::kWidth; ++x) {
            const int w = screentest::ScreenHarness::kWidth;
            const bool differs = screentest::ScreenHarness::rgbAt(shortFrame, w, x, y) !=
                                 screentest::ScreenHarness::rgbAt(longFrame, w, x, y);
            // The right and bottom edges are exclusive: a cell at 10 with a width of 100 covers x
            // from 10 to 109.
            const bool inCell = x >= left && x < left + cell->getWidth() && y >= top && y < top + cell->getHeight();
            (inCell ? inside : outside) += differs ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the cell at (" << left << ", " << top << ")";
    EXPECT_GT(inside, 0) << "the long name is drawn";
}

} // namespace
