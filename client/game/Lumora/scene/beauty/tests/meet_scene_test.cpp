// The meet scene on the real client over the meet player: the list (known
// beauties, then at most three upcoming ones, by rank, without rank 0 and below;
// the two tabs), the view offsets and the pending scroll request, the query when
// stale, the pursue reply with its animation and its refusal, the back button,
// the entries and the story ends.
#include "meet_scene_screen.h"

#include <cstdio>
#include <tuple>
#include <sys/stat.h>

#include "BeautyCommBar.h"
#include "CharmUpdatePanel.h"
#include "CharmUpdatePanelItem.h"
#include "CSprite.h"
#include "CommRefresh.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "StoryDialogPanel.h"
#include "PonyRollPopPanel.h"
#include "StoryPlay.h"
#include "StudioModel.h"

namespace meetscenetest {
namespace {

// Takes the meet scene through one long case on a single client, then runs a shorter case against
// a project with its elements cut out. A block edits the client data, calls refreshData() or shows
// the scene again, and reads rows, pop-ups and parameters back; blocks that change ranks, progress
// or widths restore them for the next one. Server answers are queued before the action that sends
// the request, and the request count is taken beforehand so that the wait is for one more. Scenes
// opened from here are placeholders, which keep the parameters they were shown with.
class MeetBeautiesScene : public MeetSceneScreen {
protected:
    // The reply is filed under its command, so it has to be queued before the request goes out.
    void queue(const standin::ScenarioEntry& e) { screen.server()->scenario().queueReply(e.cmd, e.reply); }
    // A failing stat() counts as absent. The tests delete the file first, so its presence proves a
    // new save.
    bool fileExists(const std::string& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
    }
    // -1 for a missing tab fails the comparison instead of crashing; the tests expect 2 on the
    // chosen tab and 0 on the other.
    int frameOf(CSprite* tab) { return tab != nullptr ? tab->GetSubIndex() : -1; }
    // Enough for storyEndNotify() in these cases, which differ only by triggerType; no dialog has
    // to be played.
    ORVL::TStoryGroupCF group(int code) {
        ORVL::TStoryGroupCF g;
        g.triggerType = code;
        return g;
    }
    // The pop-up is looked up first, so the panel's beauty is read only while the scene holds it.
    bool popUpShows(PonyRollScene* scene, int16_t id) {
        return scene->hasPopComponent(scene->m_pPopPanel) && scene->m_pPopPanel->m_stBeautyCf.id == id;
    }
};

// Known rows of the meet player by rank, then the upcoming ones (kUnowned, kCharmLocked
// and 1010) among them; kRankZero has no row.
const std::vector<int> kAllRows = {1003, 1009, 1008, 1001, 1002, 1005, 1007, 1004, 1010, 1006, M::kCharmShort};
// The rows of kAllRows that are not known yet, in the same rank order.
const std::vector<int> kUpcomingRows = {1009, 1008, 1010};

TEST_F(MeetBeautiesScene, Scene) {
    ASSERT_NO_FATAL_FAILURE(startMeet());
    PonyRollScene* scene = showMeet();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_pTabAll, nullptr);
    ASSERT_NE(scene->m_pTabNotOwn, nullptr);

    {
        SCOPED_TRACE("the list: known beauties, then the three upcoming ones, by rank; rank 0 has no row");
        EXPECT_EQ(listed(), kAllRows);
        // The number follows the known beauties rather than the rows, so it can be larger than the
        // known rows on show.
        EXPECT_EQ(countText(), "已结识：" + std::to_string(M::kKnownBeauties)) << "rank 0 counted";
        EXPECT_EQ(frameOf(scene->m_pTabAll), 2);
        EXPECT_EQ(frameOf(scene->m_pTabNotOwn), 0);
        // The zigzag: odd rows lower.
        EXPECT_EQ(rowOf(1009)->m_nDrop, 30);
        EXPECT_EQ(rowOf(1003)->m_nDrop, 0);
    }
    {
        SCOPED_TRACE("the upcoming ones skip known and unconfigured beauties, stop at three, and need progress");
        std::vector<ORVL::TBeautyCF> all;
        PonyRollScene::getOnShowAllBeauty(all);
        std::vector<int> ids;
        for (const ORVL::TBeautyCF& b : all)
            ids.push_back(b.id);
        // Known in id order, then the maps' order: map 4's known kReady and map 5's
        // unconfigured beauty are passed over, map 9's fourth one is not reached.
        EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, M::kRankZero, M::kCharmShort,
                                         M::kUnowned, M::kCharmLocked, 1010}));
        // getMapBeautyId() gives the map's plain value: 1099 although she has no configuration,
        // and 0 for a map that brings no one. Passing over such ids is left to
        // getOnShowAllBeauty().
        EXPECT_EQ(PonyRollScene::getMapBeautyId(5), 1099);
        EXPECT_EQ(PonyRollScene::getMapBeautyId(9), M::kFourthUpcoming);
        EXPECT_EQ(PonyRollScene::getMapBeautyId(1), 0);

        auto progress = data->m_stProfile.pveStat.maps;
        // Without a reached map there is no place to start looking, so only the known rows remain,
        // in their old order.
        data->m_stProfile.pveStat.maps.clear();
        scene->refreshData();
        EXPECT_EQ(listed(), (std::vector<int>{1003, 1001, 1002, 1005, 1007, 1004, 1006, M::kCharmShort}));
        // The reached map is looked at first, the count of listed maps ends the walk.
        size_t listedMaps = 0;
        // The end of the walk is a count of maps, not a map id. Sections of 4 and 6 maps, say,
        // give end = 10: with map 9 reached the walk looks at 9 and stops before 10.
        for (const auto& section : data->m_stConfData.pveMapIdsBySection)
            listedMaps += section.second.size();
        const int32_t end = static_cast<int32_t>(listedMaps);
        // If no map had this id, the absence of its beauty below would prove nothing.
        ASSERT_EQ(data->m_stConfData.pveMaps.count(end), 1u) << "a listed map with the count's id";
        data->m_stConfData.pveMaps.at(end).levels.at(0).beautyId = M::kNoStage;
        // The bare operator[] inserts an empty entry, and the entry's presence is what counts as
        // having reached the map.
        data->m_stProfile.pveStat.maps[end - 1];
        scene->onShowNotOwn();
        EXPECT_EQ(listed(), std::vector<int>{M::kFourthUpcoming}) << "map " << end << " is not looked at";
        // Now the furthest map reached equals the count, so the walk ends before its first look.
        data->m_stProfile.pveStat.maps[end];
        scene->onShowNotOwn();
        EXPECT_TRUE(listed().empty()) << "map " << end << " is not below the count";
        data->m_stConfData.pveMaps.at(end).levels.at(0).beautyId = 0;
        data->m_stProfile.pveStat.maps = progress;
        scene->refreshData();
        // Confirms that the restored progress gives the starting list again before later blocks
        // build on it.
        ASSERT_EQ(listed(), kAllRows);
    }
    {
        SCOPED_TRACE("ranks below 1 have no row, the unsigned order notwithstanding");
        // Read as unsigned, -2 is a huge rank and would sort her to the end, where she already
        // stands. Her row therefore has to be dropped for its sign, which the order alone would
        // not show.
        data->m_stConfData.beauties.at(M::kCharmShort).listRank = -2;
        scene->refreshData();
        std::vector<int> want(kAllRows.begin(), kAllRows.end() - 1);
        EXPECT_EQ(listed(), want);
        // Losing her row does not lower the count.
        EXPECT_EQ(countText(), "已结识：" + std::to_string(M::kKnownBeauties));
        data->m_stConfData.beauties.at(M::kCharmShort).listRank = M::rankOf(M::kCharmShort);
        scene->refreshData();
    }
    {
        SCOPED_TRACE("the tabs: the ones not yet known alone, then all again, new rows each time");
        // Rows made so far. Switching tabs adds new items and keeps the old ones in m_vItems;
        // refreshData() is what clears them out.
        const size_t made = scene->m_vItems.size();
        ASSERT_TRUE(screen.tapSprite(scene, PonyRollScene::kTabNotOwnSprite));
        screen.tick();
        EXPECT_EQ(listed(), kUpcomingRows);
        EXPECT_EQ(frameOf(scene->m_pTabAll), 0);
        EXPECT_EQ(frameOf(scene->m_pTabNotOwn), 2);
        EXPECT_EQ(scene->m_vItems.size(), made + kUpcomingRows.size());
        ASSERT_TRUE(screen.tapSprite(scene, PonyRollScene::kTabAllSprite));
        screen.tick();
        EXPECT_EQ(listed(), kAllRows);
        EXPECT_EQ(frameOf(scene->m_pTabAll), 2);
        EXPECT_EQ(frameOf(scene->m_pTabNotOwn), 0);
        EXPECT_GT(scene->m_vItems.size(), made + kUpcomingRows.size());
        scene->refreshData();
        // 12 items for 11 rows, as many as getOnShowAllBeauty() returned above, where the rank 0
        // beauty was included.
        EXPECT_EQ(scene->m_vItems.size(), kAllRows.size() + 1) << "a refresh deletes the earlier rows";
    }
    {
        SCOPED_TRACE("offsets of rows 100 wide in a list 300 wide");
        ScrollList* list = scene->m_pList;
        const int width = list->getWidth();
        // The pointers are copied before the list is emptied; the rows outlive their removal and
        // are put back in at a known width.
        std::vector<Component*> rows(list->getList().begin(), list->getList().begin() + 10);
        list->removeAllListItem();
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->setWidth(100);
            list->insertListItem(rows[i], static_cast<int>(i));
        }
        list->setWidth(300);
        list->updateView();
        // The offsets fit x minus half the list's width, capped at the end of the content: 400 -
        // 150 = 250 and 0 - 150 = -150, while 900 - 150 = 750 is cut to 1000 - 300 = 700. There is
        // no lower cap, so early rows give negative values.
        const struct {
            size_t index;
            int x;
            int offset;
        } cases[] = {{9, 900, 700}, {4, 400, 250}, {1, 100, -50}, {0, 0, -150}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.x);
            // The mark names the row to be found; there is one at a time, so the answer belongs to
            // this row.
            data->m_mapLocalConfig["beauty"] = {{idOf(rows[c.index]), 1}};
            list->setViewPortX(0);
            // Checks the layout the expected offset is based on, with the list's client origin
            // taken off.
            ASSERT_EQ(rows[c.index]->getX() - list->m_nClientX, c.x);
            EXPECT_EQ(scene->getNewOneDistance(), c.offset);
        }
        // Ten rows of 100 now fit exactly. The answer is 0 even for row 0, where half the width
        // would otherwise give -500.
        list->setWidth(1000);
        for (size_t i : {0, 5, 9}) {
            data->m_mapLocalConfig["beauty"] = {{idOf(rows[i]), 1}};
            EXPECT_EQ(scene->getNewOneDistance(), 0) << "every row in view";
        }
        list->setWidth(width);
        data->m_mapLocalConfig.erase("beauty");
        // Also replaces the rows narrowed to 100, so the next block measures real widths.
        scene->refreshData();
    }
    {
        SCOPED_TRACE("on show the list goes to a new mark's row; a negative offset is not applied");
        ScrollList* list = scene->m_pList;
        const int n = static_cast<int>(list->getList().size());
        const int w = list->getList().front()->getWidth();
        // The rows must overflow the list, or there would be no scrolled end to compare with.
        ASSERT_GT(n * w, list->getWidth());
        data->m_mapLocalConfig["beauty"] = {{kAllRows.back(), 1}};
        scene = showMeet();
        // The furthest offset possible: 11 rows of 100 in a list of 300, for example, would end at
        // 800.
        EXPECT_EQ(scene->m_pList->m_nViewPortX, n * w - list->getWidth()) << "the last row: the list's end";
        data->m_mapLocalConfig["beauty"] = {{kAllRows.front(), 1}};
        scene = showMeet();
        // The first row's offset is negative, as in the cases above, and the view stays at the
        // start.
        EXPECT_EQ(scene->m_pList->m_nViewPortX, 0);
        data->m_mapLocalConfig.erase("beauty");
    }
    {
        SCOPED_TRACE("a scroll request for a beauty not in the list stays pending, through a mode-1 entry too");
        // In this mode arg is the beauty to scroll to. She has no row here, so the flag cannot be
        // taken yet.
        scene = showMeet(M::kNoStage, 0, PonyRollScene::kModeScrollTo);
        EXPECT_TRUE(scene->m_bScrollToBeauty);
        scene = showMeet();
        EXPECT_TRUE(scene->m_bScrollToBeauty) << "across shows";
        scene = showMeet(0, 0, PonyRollScene::kModeReturn, SCENE_WORLD_MAP);
        EXPECT_TRUE(scene->m_bScrollToBeauty);
        // The mode-1 entry came with arg 0, which must not overwrite the id still waiting.
        EXPECT_EQ(scene->m_nScrollBeautyId, M::kNoStage);
        // Once her row is there, the show takes the request.
        const int16_t last = static_cast<int16_t>(kAllRows.back());
        scene = showMeet(last, 0, PonyRollScene::kModeScrollTo);
        EXPECT_FALSE(scene->m_bScrollToBeauty);
        // She is the last row, so reaching her has to move the view.
        EXPECT_GT(scene->m_pList->m_nViewPortX, 0);
    }
    {
        SCOPED_TRACE("a stale stamp sends 72 and shows the previous build meanwhile; the reply stamps and rebuilds");
        const std::vector<Component*> before = scene->m_pList->getList();
        auto beauties = data->m_stLoginData.beauties;
        // The server's answer differs from the client's data by one known beauty, so a rebuild
        // from the reply shows in the count.
        beauties[M::kUnowned] = ORVL::fixtures::beautyInfo(M::kUnowned, 1);
        queue(standin::queryMyBeautyReply(beauties));
        // startMeet() stamped the data as fresh; zero makes the next show ask the server.
        data->m_nStampPonyRoll = 0;
        const size_t sent = screen.requestsOf(CMD_QUERY_MY_BEAUTY).size();
        scene = showMeet();
        // The row pointers are compared, not the ids: an equal list means that nothing was rebuilt
        // before the reply.
        EXPECT_EQ(scene->m_pList->getList(), before) << "the previous build";
        ASSERT_TRUE(waitForRequests(CMD_QUERY_MY_BEAUTY, sent + 1));
        screen.tick();
        EXPECT_EQ(lastRecord<ORVL::TQueryBeautyInfoAllParamIn>(CMD_QUERY_MY_BEAUTY).uid, std::to_string(kUid));
        EXPECT_FALSE(checkNeedRefresh(*data, REFRESH_PONY_ROLL, 0));
        EXPECT_EQ(countText(), "已结识：" + std::to_string(M::kKnownBeauties + 1));
        EXPECT_NE(scene->m_pList->getList(), before);
        // Takes her back to not known, since later blocks count on the original rows.
        setState(M::kUnowned, 0);
        scene->refreshData();
    }
    {
        SCOPED_TRACE("a row opens the meet pop-up with her");
        tapRow(1001);
        EXPECT_TRUE(popUpShows(scene, 1001));
        EXPECT_EQ(scene->m_stBeautyCf.id, 1001);
        scene->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a refused pursue shows the error text and leaves input open");
        queue(standin::composeBeautyRefusal(1402));
        const size_t sent = screen.requestsOf(CMD_BEAUTY_COMPOSE).size();
        // Ending a story with code 3 starts a pursue directly, without a row or a pop-up being
        // tapped.
        scene->storyEndNotify(group(3));
        ASSERT_TRUE(waitForRequests(CMD_BEAUTY_COMPOSE, sent + 1));
        screen.tick();
        // The lock is a counter, so 0 means that no lock is left over; the null layer shows that
        // no animation was started.
        EXPECT_EQ(scene->m_nInputLockCount, 0);
        EXPECT_EQ(scene->m_pComposeLayer, nullptr);
        confirmError(1402);
    }
    {
        SCOPED_TRACE("a pursue: input locked until effect B ends, the hall's stamp zeroed, the banner flies, the hall");
        // Set to a live value first, so that the zero checked below can only come from the pursue.
        data->m_nStampBeauty = data->getServerNow();
        // Her row is past the list's view: the list is moved to it, as a drag would.
        scene->m_pList->setViewPortX(scene->m_pList->m_nContentWidth - scene->m_pList->getWidth());
        const int viewX = scene->m_pList->m_nViewPortX;
        tapRow(BeautyPlayer::kKnown);
        ASSERT_TRUE(popUpShows(scene, BeautyPlayer::kKnown));
        queue(standin::composeBeautyReply(BeautyPlayer::kKnown));
        const size_t sent = screen.requestsOf(CMD_BEAUTY_COMPOSE).size();
        PonyRollPopPanel* pop = scene->m_pPopPanel;
        // The button's position is relative to the pop-up, hence the pop-up's own offset.
        tapComponent(pop->m_pPursueButton, pop->getX(), pop->getY());
        screen.tick();
        ASSERT_TRUE(waitForRequests(CMD_BEAUTY_COMPOSE, sent + 1));
        EXPECT_EQ(scene->m_stBeautyCf.id, BeautyPlayer::kKnown) << "in hand";
        EXPECT_EQ(scene->m_nRestoreViewX, viewX) << "the list's offset kept for the rebuild";
        const auto in = lastRecord<ORVL::TComposeBeautyParamIn>(CMD_BEAUTY_COMPOSE);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.beautyId, BeautyPlayer::kKnown);
        screen.tick();
        EXPECT_EQ(scene->m_nInputLockCount, 1);
        // A zero stamp makes the hall's data stale, just as a zeroed stamp made this scene query
        // above.
        EXPECT_EQ(data->m_nStampBeauty, 0);
        ASSERT_NE(scene->m_pComposeLayer, nullptr);
        EXPECT_FALSE(scene->hasPopComponent(scene->m_pPopPanel)) << "the pop-up hid itself";
        // Locked: a row's tap opens nothing and the back key goes nowhere.
        tapRow(M::kCharmShort);
        EXPECT_FALSE(scene->hasPopComponent(scene->m_pPopPanel));
        // The back key is tried apart from the tap, as input reaches the scene by both ways and
        // the lock has to stop both.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(meet(), scene);
        // The layer going null marks the end of the effects. The lock opens there, while the
        // change of scene still waits for the banner.
        ASSERT_TRUE(untilEffectsEnd(scene));
        EXPECT_EQ(scene->m_nInputLockCount, 0) << "open while the banner flies";
        ASSERT_NE(scene->m_pFlyAction, nullptr);
        EXPECT_TRUE(scene->m_pFlyAction->isVisible());
        EXPECT_EQ(meet(), scene);
        const uint64_t from = screen.now();
        ASSERT_TRUE(screen.tickUntil([&] { return placeholder() != nullptr; }, 300));
        // At least half a second has to pass, so a hall opened at once, without the banner's
        // flight, would fail.
        EXPECT_GE(screen.now() - from, 500u);
        // Read after the hall has come up: the scene object outlives its time on screen, and the
        // banner rests where its flight ended.
        EXPECT_EQ(scene->m_pFlyAction->getX(), -30);
        EXPECT_EQ(scene->m_pFlyAction->getY(), 200);
        // The values after the scene are arg, arg2 and mode, then whether it was pushed.
        expectShown(SCENE_BEAUTY, 1, BeautyPlayer::kKnown, 0, false);
        setState(BeautyPlayer::kKnown, 1);
    }
    {
        SCOPED_TRACE("after a story entry on the scene object, the pursue opens the hall with arg 2");
        // Mode 0 with an arg is a story entry. Its mark on the scene object turns the hall's arg
        // from 1 into 2 for the pursue below.
        scene = showMeet(30, 0, 0);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->m_bStoryMade);
        queue(standin::composeBeautyReply(S::kStoryFirst));
        const size_t sent = screen.requestsOf(CMD_BEAUTY_COMPOSE).size();
        scene->storyEndNotify(group(3));
        ASSERT_TRUE(waitForRequests(CMD_BEAUTY_COMPOSE, sent + 1));
        ASSERT_TRUE(screen.tickUntil([&] { return placeholder() != nullptr; }, 600));
        expectShown(SCENE_BEAUTY, 2, S::kStoryFirst, 0, false);
    }
    {
        SCOPED_TRACE("back: the marks emptied and saved even without any, then the home's return point, pushed");
        const std::string saved = screen.root()->getConfigManager()->getLocConfigPath();
        // With no guide jump stored, back has no return point and opens the home without
        // parameters.
        data->m_stGuideJump.clear();
        scene = showMeet();
        data->m_mapLocalConfig.erase("beauty");
        // Deleted just before the tap, so a file found afterwards was written by the back button.
        std::remove(saved.c_str());
        tapBack(scene);
        EXPECT_TRUE(fileExists(saved)) << "saved without a mark";
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_HOME);

        scene = showMeet();
        data->m_mapLocalConfig["beauty"] = {{1006, 1}};
        TScenePara& jump = data->m_stGuideJump;
        jump.arg = 8;
        jump.arg2 = 3;
        jump.returnScene = SCENE_HOME;
        jump.mode = 9;
        std::remove(saved.c_str());
        tapBack(scene);
        ASSERT_EQ(data->m_mapLocalConfig.count("beauty"), 1u);
        // The entry itself stays and only its marks go, which is why at() is preceded by the count
        // check.
        EXPECT_TRUE(data->m_mapLocalConfig.at("beauty").empty());
        EXPECT_TRUE(fileExists(saved));
        expectShown(SCENE_HOME, 8, 3, 9, true);
        // The stored return scene picks the target and is not handed on; arg, arg2 and mode are.
        EXPECT_EQ(placeholder()->getShownPara().returnScene, 0);
        // A jump is used once: left in place, it would steer the next back as well.
        EXPECT_EQ(jump.returnScene, 0) << "cleared";
        EXPECT_EQ(jump.arg, 0);

        // An explicit return scene decides where back leads, ahead of the home used so far.
        scene = showMeet(0, 0, PonyRollScene::kModeReturn, SCENE_WORLD_MAP);
        tapBack(scene);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_WORLD_MAP);
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_WORLD_MAP);

        // A return scene that names no screen: the home.
        scene = showMeet(0, 0, PonyRollScene::kModeReturn, 0);
        tapBack(scene);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    }
    {
        SCOPED_TRACE("a second story entry replaces the first player; the keys go on from arg");
        scene = showMeet(40, 7, 0);
        PonyRollTrigStoryPlay* first = scene->m_pStoryPlay;
        ASSERT_NE(first, nullptr);
        // Key 1 is arg + 1, here 40 + 1, and key 2 is arg2 as given.
        EXPECT_EQ(scene->m_nStoryKey1, 41);
        EXPECT_EQ(scene->m_nStoryKey2, 7);
        scene = showMeet(12, 1, 0);
        EXPECT_NE(scene->m_pStoryPlay, nullptr);
        EXPECT_NE(scene->m_pStoryPlay, first);
        EXPECT_EQ(scene->m_nStoryKey1, 13);
        EXPECT_EQ(scene->m_nStoryKey2, 1);
        // Key 2 is 1 here. A second value of 1 matches it, -1 matches regardless, and 0 does not;
        // the first value, 0 or 5, makes no difference in these calls.
        EXPECT_TRUE(scene->isStoryTrig(0, 1));
        EXPECT_TRUE(scene->isStoryTrig(5, -1));
        EXPECT_FALSE(scene->isStoryTrig(5, 0));
    }
    {
        SCOPED_TRACE("a story group plays on the scene; closing its line ends it with its code");
        // The configuration is moved into the builder and comes back only with build(), so nothing
        // may use the client's copy in between.
        ConfBuilder b(std::move(data->m_stConfData));
        b.dialog(confDialog(901, 0, 1, {"line 901"}))
            .storyGroup(900, SCENE_PONY_ROLL, {{2, 901}}, 2, 1)
            .storyGroup(910, SCENE_PONY_ROLL, {{2, 901}}, 2, 0)
            .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 60, 1, 900)
            .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 70, 1, 910);
        data->m_stConfData = b.build();
        // Arg 70 and arg2 1 select group 910, whose last value is 0; group 900 under 60 differs
        // only in having 1 there.
        scene = showMeet(70, 1, 0);
        EXPECT_EQ(scene->getPopComponentsCount(), 0) << "a second trigger value of 0 starts nothing";
        scene = showMeet(60, 1, 0);
        ASSERT_EQ(scene->getPopComponentsCount(), 1);
        ASSERT_NE(dynamic_cast<StoryDialogPanel*>(scene->getPopComponent(0)), nullptr);
        // The group has a single line, so one tap ends it. The scene then gets end code 2 by the
        // real path instead of a direct storyEndNotify() call.
        screen.tap(400, 240);
        screen.tick(2);
        EXPECT_TRUE(popUpShows(scene, S::kStoryFirst)) << "code 2";
        EXPECT_EQ(scene->m_nStoryKey2, 0);
        scene->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("story ends 2 and 12 show the pop-up and clear key 2; 3 and 13 hide it, pursue and clear the mark");
        // Show code, pursue code and the beauty both belong to.
        for (const auto& [show, compose, id] : {std::tuple<int, int, int16_t>{2, 3, S::kStoryFirst},
                                                 std::tuple<int, int, int16_t>{12, 13, S::kStorySecond}}) {
            SCOPED_TRACE(id);
            // Set to 1 so that the clearing can be seen; it may already be 0 from an earlier story
            // end.
            scene->m_nStoryKey2 = 1;
            scene->storyEndNotify(group(show));
            EXPECT_TRUE(popUpShows(scene, id));
            EXPECT_EQ(scene->m_stBeautyCf.id, id);
            EXPECT_EQ(scene->m_nStoryKey2, 0);
            data->m_mapLocalConfig["beauty"] = {{id, 1}};
            // A refusal keeps the scene on show with no animation, so the second pass can go on
            // with the same scene.
            queue(standin::composeBeautyRefusal(1402));
            const size_t sent = screen.requestsOf(CMD_BEAUTY_COMPOSE).size();
            scene->storyEndNotify(group(compose));
            // Checked before waiting for the reply: the pop-up goes when the story ends, not when
            // the server answers.
            EXPECT_FALSE(scene->hasPopComponent(scene->m_pPopPanel));
            EXPECT_EQ(data->m_mapLocalConfig.at("beauty").count(id), 0u);
            ASSERT_TRUE(waitForRequests(CMD_BEAUTY_COMPOSE, sent + 1));
            EXPECT_EQ(lastRecord<ORVL::TComposeBeautyParamIn>(CMD_BEAUTY_COMPOSE).beautyId, id);
            screen.tick();
            confirmError(1402);
        }
        // Without her row no pop-up, and the key is still cleared.
        data->m_stConfData.beauties.erase(S::kStoryFirst);
        // The key has to be cleared even when no pop-up can open, so the two must not depend on
        // each other.
        scene->m_nStoryKey2 = 1;
        scene->storyEndNotify(group(2));
        EXPECT_FALSE(scene->hasPopComponent(scene->m_pPopPanel));
        EXPECT_EQ(scene->m_nStoryKey2, 0);
        S::addStoryBeauties(data->m_stConfData);
    }
    {
        SCOPED_TRACE("story ends 4 and 14 write the beauty step and leave, not pushed; others do nothing");
        // A code without a case of its own; the scene has to stay where it is.
        scene->storyEndNotify(group(7));
        EXPECT_EQ(meet(), scene);
        scene->storyEndNotify(group(4));
        EXPECT_EQ(data->m_stProfile.beautyHouseGuideStep, 102);
        expectShown(SCENE_BEAUTY_HOUSE_GUIDE, S::kStoryFirst, 0, 0, false);
        // Code 4 left the scene, so it is shown again before code 14 can be tried on it.
        scene = showMeet();
        scene->storyEndNotify(group(14));
        EXPECT_EQ(data->m_stProfile.beautyHouseGuideStep, 202);
        expectShown(SCENE_BEAUTY, 6, 1, 0, false);
    }
}

} // namespace
} // namespace meetscenetest

namespace meetscenetest {
namespace {

// A project that lacks the meet scene's elements and sprites, the charm pop-up's
// and its heads' elements, the pursue's effects and the charm pop-up's burst.
class MeetBeautiesFaults : public MeetBeautiesScene {
protected:
    // The edit goes in with the start options, so scenes and sprites are already incomplete when
    // the client builds them. Entries are emptied rather than erased, which keeps the other ids in
    // place. The size checks skip ids the project does not have.
    static screentest::ScreenHarness::Options lacking() {
        screentest::ScreenHarness::Options options;
        options.editDemoProject = [](StudioProject& project) {
            for (int id : {PonyRollScene::kStudioScene, CharmUpdatePanel::kStudioScene,
                           CharmUpdatePanelItem::kStudioScene})
                if (project.scenes.size() > static_cast<size_t>(id))
                    for (StudioMapLayer& layer : project.scenes[id].layers)
                        layer.placements.clear();
            if (project.sprites.size() > static_cast<size_t>(PonyRollScene::kComposeObject))
                project.sprites[PonyRollScene::kComposeObject].actions.clear();
            // Keeps the actions before the burst: with the burst at index 3, actions 0 to 2 stay
            // and the lasting effects can still be shown.
            if (project.sprites.size() > static_cast<size_t>(CharmUpdatePanel::kEffectSprite))
                project.sprites[CharmUpdatePanel::kEffectSprite].actions.resize(CharmUpdatePanel::kBurstAction);
        };
        return options;
    }
};

// With the elements gone, the members made from them are expected to be null while the scene goes
// on working from the data alone.
TEST_F(MeetBeautiesFaults, SoundForms) {
    ASSERT_NO_FATAL_FAILURE(startMeet(lacking()));
    PonyRollScene* scene = showMeet();
    ASSERT_NE(scene, nullptr);
    {
        SCOPED_TRACE("the meet scene without its elements and sprites: the list with empty bounds, no tabs");
        EXPECT_EQ(scene->m_pTabAll, nullptr);
        EXPECT_EQ(scene->m_pTabNotOwn, nullptr);
        EXPECT_EQ(scene->m_pBackButton, nullptr);
        EXPECT_EQ(listed(), kAllRows);
        EXPECT_EQ(countText(), "已结识：" + std::to_string(M::kKnownBeauties));
        // Called directly, because there is no tab sprite to tap.
        scene->onShowNotOwn();
        EXPECT_EQ(listed(), kUpcomingRows);
        scene->refreshData();
        EXPECT_EQ(listed(), kAllRows);
    }
    {
        SCOPED_TRACE("a pursue without the effects ends with the figure's growth: input open, the hall");
        queue(standin::composeBeautyReply(S::kStoryFirst));
        const size_t sent = screen.requestsOf(CMD_BEAUTY_COMPOSE).size();
        scene->storyEndNotify(group(3));
        ASSERT_TRUE(waitForRequests(CMD_BEAUTY_COMPOSE, sent + 1));
        screen.tick();
        // The lock is taken even without effects and held until the figure has grown, so the
        // release has to come from the growth's end.
        EXPECT_EQ(scene->m_nInputLockCount, 1);
        ASSERT_TRUE(untilEffectsEnd(scene));
        EXPECT_EQ(scene->m_nInputLockCount, 0);
        ASSERT_TRUE(screen.tickUntil([&] { return placeholder() != nullptr; }, 300));
        // Arg is 1 here, since this client had no story entry before the pursue.
        expectShown(SCENE_BEAUTY, 1, S::kStoryFirst, 0, false);
    }
    {
        SCOPED_TRACE("the charm pop-up without its elements and burst: the texts, the heads, the effects at once");
        S::addCharmLevels(data->m_stConfData);
        // The same three fields that mark a rise in the charm test, set by hand for this fixture.
        data->m_nOldCharmLvl = S::kRiseLevel - 1;
        data->m_stProfile.charmLvl = S::kRiseLevel;
        data->m_bCharmLvlUp = true;
        host->showCharmUpdatePanel(host);
        auto* charm = dynamic_cast<CharmUpdatePanel*>(host->m_pCharmUpdatePanel);
        ASSERT_NE(charm, nullptr);
        EXPECT_TRUE(host->hasPopComponent(charm));
        EXPECT_EQ(text(charm->m_pNewLevelText), "5");
        EXPECT_EQ(charm->m_pList->getList().size(), S::atRiseLevel().size());
        // Read before any tick: with no burst to wait for, the effects have to be on from the
        // showing itself, at their usual place.
        EXPECT_TRUE(charm->m_pSpinEffect->isVisible());
        EXPECT_EQ(charm->m_pSpinEffect->getX(), 155);
        // A few frames run with the parts missing. hide() is then called directly, as the close
        // sprite was among the elements removed.
        screen.tick(3);
        charm->hide();
        EXPECT_FALSE(host->hasPopComponent(charm));
    }
}

} // namespace
} // namespace meetscenetest
