// The map treasure scene on "play" with the treasure campaign: its layout, the
// markers of every chest state, the glow and the chip count, the clicks on
// markers and cards, replies 10 and 11, the back button, the chapter kept
// across showings (and the chapter of a fresh client), the tutorial on its
// story groups, and its screenshot.
#include <functional>

#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfBuilder.h"
#include "EquipInfoPanel.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "StoryDialogPanel.h"
#include "WorldMapTreasurePannel.h"
#include "map_treasure_screen.h"

namespace treasuretest {

// Adds a position check and a builder of chest cards to the campaign fixture. The tests change
// configuration, profile and login data in place and then show the scene again, since the markers
// and counts are checked after a fresh showing.
class MapTreasureTest : public MapTreasureScreenTest {
protected:
    // A null component gives false, so a missing part fails its check instead of crashing the
    // test.
    static bool at(Component* c, int x, int y) { return c != nullptr && c->getX() == x && c->getY() == y; }
    // Builds one chest entry; unless taken is passed, the card is still to be claimed.
    ORVL::TPveMapAward card(int type, int id, int count, bool taken = false) {
        ORVL::TPveMapAward a;
        a.award.type = type;
        a.award.id = id;
        a.award.count = count;
        a.taken = taken;
        return a;
    }
};

TEST_F(MapTreasureTest, LayoutStandsWhereTheSceneDrawsIt) {
    ASSERT_TRUE(enterWithCampaign());
    // Chapter 2 holds maps 9 to 15, seven in all. The campaign gives chips for maps 1 to 8 only,
    // which is why the chip text below reads 0/7.
    CMapTreasureScene* t = showTreasure(2);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(at(t->m_pShovelIcon, 44, 25));
    EXPECT_TRUE(at(t->m_pShovelNameText, 40, 35));
    EXPECT_EQ(text(t->m_pShovelNameText), kShovelName);
    EXPECT_TRUE(at(t->m_pShovelCountText, 150, 35));
    EXPECT_EQ(text(t->m_pShovelCountText), "X2");
    EXPECT_TRUE(at(t->m_pBackBtn, 732, 6));
    EXPECT_TRUE(at(t->m_pHelpBtn, 220, 25));
    // The title's sub-images count from 0, so chapter 2 uses 1, and chapter 3 uses 2 in a later
    // test.
    EXPECT_EQ(t->m_pSectionTitle->GetSubIndex(), 1);
    EXPECT_TRUE(at(t->m_pXunBaoSprite, 650, 380));
    EXPECT_EQ(t->m_pXunBaoSprite->GetSubIndex(), 1);
    EXPECT_TRUE(at(t->m_pChipCountText, 666, 430));
    EXPECT_EQ(text(t->m_pChipCountText), "碎片0/7");
    EXPECT_TRUE(at(t->m_pTreasureReadyAction, 743, 384));
    // Chapter 2's art (studio scene 25): the markers stand on its map places.
    for (int i = 0; i < 7; ++i) {
        CLevelMapTreasureEntry* e = marker(t, 9 + i);
        ASSERT_NE(e, nullptr) << i;
        // The expected place comes from the layout of the scene, index 0 for map 9 up to index 6
        // for map 15.
        CABase* place = t->getBaseInLayout(0, i);
        EXPECT_TRUE(at(e, place->getX(), place->getY())) << i;
    }

    // A chapter of more than eight maps: the ninth has no place and no marker (one log line).
    data()->m_stConfData.pveMapIdsBySection[2].push_back(1);
    // With seven maps before them, map 1 gets place 7, the last, and map 2 gets place 8, which
    // does not exist. Both have records, so a missing record cannot be what keeps map 2 away.
    data()->m_stConfData.pveMapIdsBySection[2].push_back(2);
    // The capture covers just this showing, so the count of one line belongs to it.
    testing::internal::CaptureStderr();
    t = showTreasure(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(marker(t, 1), nullptr) << "the eighth place";
    EXPECT_EQ(marker(t, 2), nullptr);
    EXPECT_EQ(lineCount(log, "has no place 8 for map 2"), 1) << log;

    // The help button opens the shovel tips.
    tapComponent(t->m_pHelpBtn);
    ASSERT_NE(t->m_pTreasureTipPanel, nullptr);
    EXPECT_TRUE(t->hasPopComponent(t->m_pTreasureTipPanel));
    // Hidden before the next tap, so the pop-up does not stand between the tap and the treasure
    // button.
    t->m_pTreasureTipPanel->hide();
    // The treasure button opens the chapter's chips.
    tapComponent(t->m_pXunBaoSprite);
    EXPECT_TRUE(t->hasPopComponent(t->m_pTreasurePannel));
    EXPECT_EQ(t->m_pTreasurePannel->m_nWorldMapId, 2);
    t->m_pTreasurePannel->hide();
}

// Each row starts from the full campaign, changes one thing and shows the scene anew. Status 1
// goes with cards left to claim, 0 with none left or an empty chest, 2 with a map not cleared. The
// highlight needs status 1 and a shovel: map 1 has cards 0 and 1 taken of six, so it reads 2/6 and
// lights up until item 16 is erased.
TEST_F(MapTreasureTest, MarkersReadEachMapsChest) {
    screen.setPixels(true);
    ASSERT_TRUE(enterWithCampaign());
    const struct {
        const char* name;
        int map;
        std::function<void()> setUp;
        std::string text; // empty: no marker
        int status, frame;
        bool highlight;
    } rows[] = {
        {"two of six claimed", 1, [] {}, "2/6", 1, 0, true},
        {"two of six claimed, no shovel", 1, [&] { data()->m_stLoginData.items.erase(16); }, "2/6", 1, 0, false},
        {"all claimed", 2, [] {}, "6/6", 0, 0, false},
        {"an empty chest", 3, [] {}, "0/0", 0, 0, false},
        {"a map not cleared", 8, [] {}, "未通关", 2, 1, false},
        {"a map without a record", 7, [] {}, "", 0, 0, false},
        {"a map without configuration", 6, [&] { data()->m_stConfData.pveMaps.erase(6); }, "", 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes the change of the row before; without it the erased shovel would also be missing
        // for the rows that follow.
        useCampaign();
        row.setUp();
        CMapTreasureScene* t = showTreasure(1);
        ASSERT_NE(t, nullptr);
        CLevelMapTreasureEntry* e = marker(t, row.map);
        // Rows with an empty text expect no marker at all, so there is nothing further to read.
        if (row.text.empty()) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(text(e->m_pProgressText), row.text);
        EXPECT_EQ(e->m_nStatus, row.status);
        EXPECT_EQ(e->m_pFrameSprite->GetSubIndex(), row.frame);
        EXPECT_EQ(e->m_pHighlight != nullptr, row.highlight);
    }

    // The last row erased map 6 from the configuration, so the campaign is rebuilt before the
    // picture is taken.
    useCampaign();
    CMapTreasureScene* t = showTreasure(1);
    const ScreenHarness::Shot shot = screen.shoot("map-treasure-markers", "treasure");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    for (int map : {1, 2, 3, 8}) {
        CLevelMapTreasureEntry* e = marker(t, map);
        // Any light inside the marker's bounds is enough; the wording itself was checked through
        // the labels above.
        EXPECT_GT(shot.lightIn(e->getX(), e->getY(), e->getWidth(), e->getHeight()), 0) << "the text of map " << map;
    }

    // All claimed: the panel still opens.
    tapMarker(t, 2);
    EXPECT_TRUE(t->hasPopComponent(t->m_pMapAwardPanel));
}

// The glow needs both all chips of the chapter and a treasure not yet taken. With eight chips and
// mapTreasures[1] set, the count stays 8/8 while the glow goes out; with the chip of map 5 gone
// the count is 7/8 and the glow is out too.
TEST_F(MapTreasureTest, GlowAndChipCountFollowTheChapterChips) {
    ASSERT_TRUE(enterWithCampaign());
    const struct {
        const char* name;
        std::function<void()> setUp;
        bool glow;
        std::string chips;
    } rows[] = {
        {"eight chips, treasure not taken", [] {}, true, "碎片8/8"},
        {"eight chips, treasure taken", [&] { data()->m_stLoginData.mapTreasures[1] = 1; }, false, "碎片8/8"},
        {"one chip missing", [&] { data()->m_stLoginData.items.erase(CampaignBuilder::chipOf(5)); }, false, "碎片7/8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        useCampaign();
        row.setUp();
        CMapTreasureScene* t = showTreasure(1);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_pTreasureReadyAction->isVisible(), row.glow);
        EXPECT_EQ(text(t->m_pChipCountText), row.chips);
        // The scene's own check must agree with the visible glow, since both answer the same
        // question.
        EXPECT_EQ(t->CheckMapTreaStatus(), row.glow);
    }
}

// What a card tap does depends on m_nMapAwardStatus: while the awards are shown it opens a detail
// panel picked by the award's type, and while choosing it sends a claim. The test walks through
// both on the same panel.
TEST_F(MapTreasureTest, ClicksShowTheCardOrClaimIt) {
    ASSERT_TRUE(enterWithCampaign());
    ORVL::TEquipmentCF sword;
    sword.id = 3;
    sword.name = "青锋剑";
    // Cards 0 and 1 both lead to this row: 5003 mod 5000 and 10003 mod 5000 are each 3.
    data()->m_stConfData.equipments[3] = sword;
    // One card for each kind of detail panel comes first: type 9 equipment, 24 equipment chip, 8
    // general, 1 item. Card 4 is left unclaimed for the claim at the end, and card 5 is already
    // taken.
    record(1).chests = {card(9, 5003, 1), card(24, 10003, 2), card(8, 20002, 1),
                        card(1, 700, 4),  card(1, 701, 5),    card(1, 702, 6, true)};
    CMapTreasureScene* t = showTreasure(1);
    ASSERT_NE(t, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;

    // Clears an older toast, so the text read next comes from this tap.
    Toast::hide();
    // Map 3 has a record of 10 but an empty chest; its tap gives the toast and no panel, unlike
    // map 2, whose fully claimed chest still opens.
    tapMarker(t, 3);
    EXPECT_EQ(toastText(), "请大侠通关此关再来吧");
    EXPECT_FALSE(t->hasPopComponent(p));

    tapMarker(t, 1);
    ASSERT_TRUE(t->hasPopComponent(p));
    EXPECT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_SHOW);
    EXPECT_FALSE(t->m_pEquipInfoPanel->isOpen());
    tapCard(p, 0);
    EXPECT_TRUE(t->m_pEquipInfoPanel->isOpen());
    EXPECT_EQ(t->m_pEquipInfoPanel->m_stInfo.equipId, 3) << "equipment 5003 mod 5000";
    t->m_pEquipInfoPanel->hide();
    // Both cards resolve to equipment 3, so the info is reset here; otherwise the second check
    // could pass on what the first tap left.
    t->m_pEquipInfoPanel->m_stInfo = ORVL::TEquipmentInfo();
    tapCard(p, 1);
    EXPECT_TRUE(t->m_pEquipInfoPanel->isOpen()) << "an equipment chip, 10003 mod 5000";
    EXPECT_EQ(t->m_pEquipInfoPanel->m_stInfo.equipId, 3);
    t->m_pEquipInfoPanel->hide();
    tapCard(p, 2);
    EXPECT_TRUE(t->hasPopComponent(t->m_pGeneralInfoPanel)) << "a general";
    t->m_pGeneralInfoPanel->hide();
    EXPECT_FALSE(t->hasPopComponent(t->m_pItemDetailPanel));
    tapCard(p, 3);
    EXPECT_TRUE(t->hasPopComponent(t->m_pItemDetailPanel)) << "any other award";
    EXPECT_EQ(text(t->m_pItemDetailPanel->m_pNameLabel), "奖品700");
    t->m_pItemDetailPanel->hide();
    EXPECT_FALSE(t->m_pEquipInfoPanel->isOpen());

    // Card choosing: a tap claims the card.
    const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
    tapPanelSprite(p, MapAwardPanel::kGetButton);
    ASSERT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
    // The cards turn over in an animation, and a claim needs them face down. The extra ticks after
    // it give them time to come to rest before the tap.
    ASSERT_TRUE(screen.tickWithin(3000, [&] { return p->m_pContainer->getAwardItem(4)->m_bBack; }));
    screen.tick(20);
    // The answer is queued before the tap that sends the request. Its code is a refusal, which is
    // enough here because only the request's fields are checked.
    answerNext(CMD_PVE_MAP_AWARD, 1234);
    tapCard(p, 4);
    EXPECT_EQ(t->m_nMapAwardIndex, 4);
    ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, before));
    const auto in = recordOf<ORVL::TPveMapAwardParamIn>(requestsOf(CMD_PVE_MAP_AWARD).back());
    EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
    EXPECT_EQ(in.mapId, 1);
    EXPECT_EQ(in.chestIndex, 4);
    EXPECT_FALSE(t->hasPopComponent(t->m_pItemDetailPanel)) << "no details while choosing";
}

// Follows one claim through a refusal and then a success on the same card, and after that sends
// command 11 for the chapter treasure. The blocks depend on each other: the refusal must leave the
// panel choosing, or the second tap would not claim.
TEST_F(MapTreasureTest, RepliesTurnTheCardsUpOrKeepThemDown) {
    ASSERT_TRUE(enterWithCampaign());
    CMapTreasureScene* t = showTreasure(1);
    ASSERT_NE(t, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;
    tapMarker(t, 1);
    tapPanelSprite(p, MapAwardPanel::kGetButton);
    ASSERT_TRUE(screen.tickWithin(3000, [&] { return p->m_pContainer->getAwardItem(5)->m_bBack; }));
    screen.tick(20);

    {
        SCOPED_TRACE("a refused claim");
        const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
        answerNext(CMD_PVE_MAP_AWARD, 1234);
        tapCard(p, 3);
        ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, before));
        ASSERT_NE(t->m_pOkDialog, nullptr);
        EXPECT_EQ(t->m_nOkDialogValue, 11001);
        EXPECT_EQ(t->m_pOkDialog->getIntValue(0), 12009);
        // The expected text is taken from the same message lookup by code, so the check does not
        // depend on the wording.
        std::string error;
        getErrMsg(1234, error);
        EXPECT_EQ(dialogText(t->m_pOkDialog), error);
        EXPECT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
        EXPECT_TRUE(p->m_pContainer->getAwardItem(3)->m_bBack) << "still face down";
        EXPECT_EQ(text(marker(t, 1)->m_pProgressText), "2/6");
        // The dialog has to go before the next block taps the card again.
        dropOkDialog(t);
    }
    {
        SCOPED_TRACE("a claim granted");
        // The server names what the chosen card yields: card 3 now holds item 705.
        std::vector<ORVL::TPveMapAward> chest = record(1).chests;
        // The reply carries the whole chest, with card 3 both changed and marked as taken. Item
        // 705 gets a configuration row so that its name can appear in the toast.
        chest[3] = card(1, 705, 9, true);
        data()->m_stConfData.itemInfos[705] = confItem(705, "夜明珠");
        const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
        answerNext(CMD_PVE_MAP_AWARD, 0, chest);
        Toast::hide();
        tapCard(p, 3);
        ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, before));
        EXPECT_EQ(toastText(), "获得夜明珠") << "the award now at the claimed index, not the first";
        EXPECT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_SHOW);
        EXPECT_EQ(record(1).chests.size(), 6u);
        EXPECT_TRUE(record(1).chests[3].taken);
        // Success turns up all six cards, not just the claimed one, and the panel is back to
        // showing.
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(p->m_pContainer->getAwardItem(i)->m_bBack) << i;
        EXPECT_TRUE(p->m_pContainer->getAwardItem(3)->m_pTakenMark->isVisible());
        EXPECT_TRUE(p->m_pGetButton->isVisible());
        // Cards 0 and 1 were taken before and card 3 is now, so the marker goes from 2/6 to 3/6
        // without a new showing.
        EXPECT_EQ(text(marker(t, 1)->m_pProgressText), "3/6");
    }
    {
        SCOPED_TRACE("the chapter treasure opened");
        p->hide();
        ORVL::TWorldMapAwardParamIn in;
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        in.mapId = 1;
        // The request goes straight to the protocol transfer instead of through a button, so this
        // block tests how the scene handles the reply and not how the request comes about.
        auto send = [&] {
            root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_WORLD_MAP_AWARD, in),
                                                 CMD_WORLD_MAP_AWARD, true, false);
        };
        size_t before = requestsOf(CMD_WORLD_MAP_AWARD).size();
        answerNext(CMD_WORLD_MAP_AWARD, 1234);
        send();
        ASSERT_TRUE(pumpAnswer(CMD_WORLD_MAP_AWARD, before));
        ASSERT_NE(t->m_pOkDialog, nullptr);
        std::string error;
        getErrMsg(1234, error);
        EXPECT_EQ(dialogText(t->m_pOkDialog), error);
        // count is used because operator[] would insert the entry whose absence is being checked.
        EXPECT_EQ(data()->m_stLoginData.mapTreasures.count(1), 0u) << "a refusal marks nothing";
        EXPECT_TRUE(t->m_pTreasureReadyAction->isVisible());
        dropOkDialog(t);

        before = requestsOf(CMD_WORLD_MAP_AWARD).size();
        answerNext(CMD_WORLD_MAP_AWARD, 0);
        send();
        ASSERT_TRUE(pumpAnswer(CMD_WORLD_MAP_AWARD, before));
        // The success marks chapter 1 as taken, which is also what puts out the glow although all
        // eight chips are still there.
        EXPECT_EQ(data()->m_stLoginData.mapTreasures[1], 1);
        ASSERT_NE(t->m_pOkDialog, nullptr);
        EXPECT_EQ(dialogText(t->m_pOkDialog), "恭喜你，获得奖励成功");
        EXPECT_EQ(t->m_nOkDialogValue, 11001);
        EXPECT_EQ(t->m_pOkDialog->getIntValue(0), 12009);
        EXPECT_FALSE(t->m_pTreasureReadyAction->isVisible());
    }
}

// The rows run in order on one client. The third shows the scene in tutorial mode, and the fourth,
// with mode 0, still expects home because that run has left its mark on the scene.
TEST_F(MapTreasureTest, BackLeadsToTheWorldMapOrHomeAfterTheTutorial) {
    ASSERT_TRUE(enterWithCampaign());
    // Placeholders stand in for both target scenes, so the landing can be read without building
    // the real ones.
    placeholderFor(SCENE_WORLD_MAP);
    placeholderFor(SCENE_HOME);
    const struct {
        const char* name;
        int chapter, mode;
        Landing expected;
        bool withPara;
    } rows[] = {
        {"chapter 2", 2, 0, {SCENE_WORLD_MAP, 0, 0, 9, true}, true},
        {"a chapter without maps", 4, 0, {SCENE_WORLD_MAP, 0, 0, 0, true}, false},
        {"after a tutorial run", 1, CMapTreasureScene::kTutorialMode, {SCENE_HOME, 20, 0, 9, true}, true},
        {"a later visit of the same scene", 2, 0, {SCENE_HOME, 20, 0, 9, true}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CMapTreasureScene* t = showTreasure(row.chapter, row.mode);
        ASSERT_NE(t, nullptr);
        // Clears pop-ups that a showing may have opened, the tutorial row's above all, so the tap
        // reaches the back button.
        t->removeAllPopComponent();
        tapComponent(t->m_pBackBtn);
        screen.tick();
        const Landing l = landing();
        EXPECT_EQ(l.index, row.expected.index);
        EXPECT_EQ(l.arg, row.expected.arg);
        EXPECT_EQ(l.mode, row.expected.mode);
        EXPECT_TRUE(l.pushed);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->hasShownPara(), row.withPara);
    }
}

TEST_F(MapTreasureTest, TheChapterIsKeptAcrossShowingsAndSceneObjects) {
    ASSERT_TRUE(enterWithCampaign());
    CMapTreasureScene* t = showTreasure(3);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(marker(t, 16), nullptr);
    // A negative chapter makes the helper pass no parameter, so chapter 3 can come from nothing
    // but the kept m_WorldMapID. Map 16 is the first map of chapter 3 and stands for it in the
    // checks.
    t = showTreasure(-1);
    EXPECT_EQ(CMapTreasureScene::m_WorldMapID, 3);
    EXPECT_NE(marker(t, 16), nullptr);
    EXPECT_EQ(t->m_pSectionTitle->GetSubIndex(), 2);
    // Another scene is shown first so that the treasure scene is not the current one when its
    // object is cleared.
    showAfresh(kNeutralScene, nullptr, false);
    SceneManager::getInstance()->clearScene(SCENE_MAP_TREASURE);
    t = showTreasure(-1);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(marker(t, 16), nullptr) << "a new scene object shows chapter 3 too";
}

TEST_F(MapTreasureTest, AFreshClientWithoutAChapterShowsTheCurrentMapsChapter) {
    ASSERT_TRUE(enterWithCampaign());
    // This holds because the case runs in its own process: the chapter is a static member, and any
    // earlier showing would have set it.
    ASSERT_EQ(CMapTreasureScene::m_WorldMapID, -1);
    // The furthest open map is map 12 of chapter 2.
    record(8).passedCount = 10;
    // Map 8 was raised to 10 above, so map 12 with 3 is now the one record below 10.
    record(12).passedCount = 3;
    testing::internal::CaptureStderr();
    CMapTreasureScene* t = showTreasure(-1);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CMapTreasureScene::m_WorldMapID, 2);
    EXPECT_NE(marker(t, 12), nullptr);
    EXPECT_EQ(lineCount(log, "CMapTreasureScene: shown without a chapter"), 1) << log;
}

// Each step of the tutorial acts when its story line is closed: step 3 opens map 4, step 4 starts
// choosing, step 5 claims card 0 and step 6 opens the chips. The test closes the lines one by one
// and reads the story keys to see which step was asked for next.
TEST_F(MapTreasureTest, TutorialOpensMapFourClaimsItsFirstCardAndEndsOnTheChips) {
    ASSERT_TRUE(enterWithCampaign());
    CampaignBuilder b(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
    const int kGuide = ORVL::GUIDE_TYPE_RANDOMGENERATE; // the guide type MapTreasureStoryPlay reads
    for (int step = 3; step <= 6; ++step)
        b.dialog(CampaignBuilder::line(9600 + step, "寻宝" + std::to_string(step)))
            .storyGroup(9500 + step, SCENE_MAP_TREASURE, step, 1, {9600 + step}, kGuide);
    data()->m_stConfData = b.conf();
    data()->m_stProfile.masterId = 0;
    record(4).passedCount = 3; // the tutorial's claim skips the map check

    CMapTreasureScene* t = showTreasure(1, CMapTreasureScene::kTutorialMode);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->m_pStoryPlay, nullptr);
    EXPECT_FALSE(t->m_bStoryFinished);
    EXPECT_EQ(storyKeys(t), std::make_pair(3, 1));
    MapAwardPanel* p = t->m_pMapAwardPanel;
    // An ASSERT inside a lambda leaves the lambda and not the test, so after a failed close the
    // steps below still run and fail in turn.
    auto closeLine = [&] {
        StoryDialogPanel* line = t->m_pStoryPlay->m_pDialogPanel;
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(t->hasPopComponent(line));
        screen.tap(790, 470);
        screen.tick();
    };

    closeLine(); // step 3
    EXPECT_TRUE(t->hasPopComponent(p));
    EXPECT_EQ(p->m_nMapId, 4);
    EXPECT_EQ(t->m_nMapId, 4);
    EXPECT_EQ(storyKeys(t), std::make_pair(4, 1));

    closeLine(); // step 4
    EXPECT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE) << "no map check";
    // Step 5 is not asked for when choosing starts but once the cards have finished turning, hence
    // the wait on the keys.
    ASSERT_TRUE(screen.tickWithin(3000, [&] { return storyKeys(t) == std::make_pair(5, 1); }))
        << "the cards back in place ask step 5";
    EXPECT_TRUE(p->m_pContainer->getAwardItem(0)->m_bBack);

    // Cards 1 to 5 of map 4 are claimed already, so card 0 is the one left to take.
    std::vector<ORVL::TPveMapAward> chest = record(4).chests;
    chest[0].taken = true;
    const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
    // Queued before the line is closed, because closing it sends the claim without any tap on a
    // card.
    answerNext(CMD_PVE_MAP_AWARD, 0, chest);
    closeLine(); // step 5
    ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, before));
    const auto in = recordOf<ORVL::TPveMapAwardParamIn>(requestsOf(CMD_PVE_MAP_AWARD).back());
    EXPECT_EQ(in.mapId, 4);
    EXPECT_EQ(in.chestIndex, 0);
    EXPECT_TRUE(record(4).chests[0].taken);

    tapPanelSprite(p, MapAwardPanel::kCloseButton); // before step 6
    EXPECT_EQ(storyKeys(t), std::make_pair(6, 1));
    closeLine(); // step 6
    EXPECT_TRUE(t->hasPopComponent(t->m_pTreasurePannel));
    EXPECT_EQ(t->m_pTreasurePannel->m_nWorldMapId, 1);
    EXPECT_TRUE(t->m_bStoryFinished);
    t->m_pTreasurePannel->hide();

    // The keys still read 6 and 1 from the last step. Resetting them to values no story uses makes
    // a new request visible, and here shows that none was made.
    idleStory(t);
    tapMarker(t, 4);
    tapPanelSprite(p, MapAwardPanel::kCloseButton);
    EXPECT_EQ(storyKeys(t), std::make_pair(kNoKey, kNoKey)) << "after the tutorial, closing asks nothing";

    // Step 5 without a card asks step 6.
    record(4).chests.clear();
    // Shows the panel for map 4 again now that its chest is empty, so that the step below finds no
    // card to claim.
    p->show(4, AWARD_STATUS_SHOW);
    p->hide();
    t->m_bStoryFinished = true;
    // Comes after the hide, so that keys set by showing or closing the panel do not reach the
    // check at the end.
    idleStory(t);
    ORVL::TStoryGroupCF five;
    five.triggerType = 5;
    five.triggerCode = 1;
    // Reports the end of step 5 directly, with its keys 5 and 1, instead of playing the line. With
    // nothing to claim no reply will come to carry the tutorial on, so step 6 must be asked for at
    // once.
    t->storyEndNotify(five);
    EXPECT_EQ(storyKeys(t), std::make_pair(6, 1));
}

} // namespace treasuretest
