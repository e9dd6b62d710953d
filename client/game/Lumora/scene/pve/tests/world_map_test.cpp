// The world map on "play": construction and entry (the current map, the
// stories showMap starts, the daily profile query), the map-completion
// animation with its sound forms, paging with the next-chapter tip, the entries
// of every status, the chapter page's chips and treasure buttons, the replies
// and the story ends, read from the scene's parts, the stand-in's requests, the
// toasts, the least panels and the placeholders that stand for the targets.
#include "world_map_screen.h"

#include <algorithm>
#include <functional>

#include "BeautyMsg.h"
#include "CampaignBuilder.h"
#include "CampaignMsg.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "EnergyBar.h"
#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StudioDialog.h"
#include "TextItem.h"
#include "sound_recorder.h"

namespace worldmaptest {

namespace {

// A null dialog, or one whose item is no TextItem, gives an empty string, so a comparison with the
// expected words fails instead of crashing.
std::string dialogText(StudioDialog* dialog) {
    auto* text = dialog != nullptr ? dynamic_cast<TextItem*>(dialog->m_pDialogItem) : nullptr;
    return text != nullptr ? text->getString() : std::string();
}

// Counts occurrences of key, not lines: two on one line count twice. The search resumes one
// character further on, so overlapping matches count as well, as "aa" does twice in "aaa".
int lineCount(const std::string& log, const std::string& key) {
    int n = 0;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
        ++n;
    return n;
}

// Counts the Play calls whose path ends in "/" plus name, so a file called doubleclick.ogg does
// not pass for click.ogg. The size is compared first because the unsigned subtraction would wrap
// on a shorter path. The count covers everything recorded so far, so a caller interested in one
// step takes the difference.
int playedSounds(const std::string& name) {
    int n = 0;
    const std::string suffix = "/" + name;
    for (const lumora_test::SoundRecorder::Call& call : lumora_test::SoundRecorder::recorded()) {
        if (call.kind == lumora_test::SoundRecorder::Call::Play && call.path.size() >= suffix.size() &&
            call.path.compare(call.path.size() - suffix.size(), suffix.size(), suffix) == 0)
            ++n;
    }
    return n;
}

} // namespace

// Arranges the player's map records so that a show picks the wanted current map, and runs the
// completion animation by frames. The helpers change the client's live data, so a later block of
// the same case sees whatever an earlier one left unless it sets the records again.
class WorldMapTest : public WorldMapScreenTest {
protected:
    // Only the maps given keep their records, at these progresses.
    void onlyRecords(std::initializer_list<std::pair<int, int>> records) {
        // Emptied first, because setProgress only adds or changes the record of its own map.
        data()->m_stProfile.pveStat.maps.clear();
        for (const auto& r : records)
            setProgress(r.first, r.second);
    }
    // Maps 1 to last - 1 cleared, map last fresh, no other record.
    void freshUpTo(int last) {
        // Removes whole records, so chests, stars and boxes go along with the progress.
        // freshUpTo(5) then leaves maps 1 to 4 at 10 and map 5 at 0; with last 1 the loop writes
        // nothing and map 1 alone has a record.
        data()->m_stProfile.pveStat.maps.clear();
        for (int m = 1; m < last; ++m)
            setProgress(m, 10);
        setProgress(last, 0);
    }
    // The scene, cached and idle, ready to be shown afresh.
    WorldMapScene* idleScene() {
        // The story keys have to be reset before the show, since showing is what may start a
        // story; resetting them afterwards would wipe the very keys a test wants to read. A scene
        // of another type gives null, which is passed on.
        WorldMapScene* w = cachedWorldMap();
        if (w != nullptr)
            idleStory(w);
        return w;
    }
    // Frames until the completion animation ends (its end takes the lock back).
    bool runAnimation(WorldMapScene* w) {
        // Gives false if the lock is still held after 600 frames. An animation that never began
        // cannot be told from one that ended, so the tests look at m_pCompleteAni first.
        return screen.tickUntil([&] { return w->m_nInputLockCount == 0; }, 600);
    }
};

// Builds scenes directly on the stack rather than through the scene manager, so the table sees the
// constructor's choice of page alone. The second half goes through a real show.
TEST_F(WorldMapTest, ConstructionOpensThePageOfTheCurrentMapsChapter) {
    ASSERT_NE(enterHome(), nullptr);
    CProject* project = screen.mainProject();
    ASSERT_NE(project, nullptr);
    struct Row {
        const char* name;
        int map;
        int section; // 0: as configured
        int page;
        int logLines;
    } rows[] = {
        {"map 17 of chapter 4", 17, 0, 4, 0},     {"map 6 of chapter 2", 6, 0, 2, 0},
        {"a map without a row", 99, 0, 1, 0},     {"a row naming chapter 7", 17, 7, 1, 1},
        {"a row naming chapter 0", 17, -1, 1, 1},
    };
    // The rows overwrite map 17's chapter in the client's configuration, so the real one is kept
    // to write back.
    const int32_t section17 = data()->m_stConfData.pveMaps.at(17).sectionId;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Because 0 in the table already means the configured chapter, -1 stands for writing 0.
        // The value is set anew for every row, so the 7 of one row does not leak into the next.
        data()->m_stConfData.pveMaps[17].sectionId = row.section == 0 ? section17 : row.section == -1 ? 0 : row.section;
        data()->m_nCurrentMapId = row.map;
        // The capture spans both construction and destruction, as the scene lives only in the
        // inner block.
        testing::internal::CaptureStderr();
        {
            WorldMapScene scene(project);
            EXPECT_EQ(scene.m_nCurPage, row.page);
            EXPECT_EQ(scene.getPageCount(), 5);
            // Title frames count from 0 and pages from 1, so page 4 shows frame 3.
            EXPECT_EQ(scene.m_pChapterTitle->GetSubIndex(), row.page - 1);
            EXPECT_TRUE(scene.getPage(row.page)->isVisible());
            for (int n = 1; n <= 5; ++n)
                EXPECT_EQ(page(&scene, n)->getCurrWorldId(), n);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        // Page 1 is the fallback in two different cases: a map without a row falls back silently,
        // while a row naming chapter 0 or 7 also leaves one log line.
        EXPECT_EQ(lineCount(log, "outside 1 to 5"), row.logLines) << log;
        screen.tick();
    }
    // Map 17 must be back in chapter 4 before the show below expects page 4.
    data()->m_stConfData.pveMaps[17].sectionId = section17;

    // On show, a chapter outside the pages also puts the scene on page 1.
    WorldMapScene* w = showWorldMap(0, 0, 17);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_nCurPage, 4);
    data()->m_stConfData.pveMaps[12].sectionId = 7;
    w = showWorldMap(0, 0, 12);
    EXPECT_EQ(w->m_nCurPage, 1);
    EXPECT_EQ(w->m_pChapterTitle->GetSubIndex(), 0);
}

// Each show is judged by three things: the current map it leaves, the story keys, which stay at
// kNoKey when nothing started, and whether the guide scene is still on the history.
TEST_F(WorldMapTest, ShowMapPicksTheCurrentMapAndStartsItsStories) {
    ASSERT_NE(enterHome(), nullptr);
    // With parameters, a mode other than 0 names the current map (12) and mode 0 keeps the one
    // before (5); without parameters the furthest open map, 17, is taken. Args 2 to 6 start a
    // story with first key 7 and clear the guides, and for arg 6 arg2 decides between (7, 5) and
    // (7, 4).
    struct Row {
        const char* name;
        int before; // the current map before the show
        bool withPara;
        int arg, arg2, mode;
        int current;
        std::pair<int, int> story;
        bool clearsGuides;
    } rows[] = {
        {"no parameters: the furthest open map", 5, false, 0, 0, 0, 17, {kNoKey, kNoKey}, false},
        {"arg 0 with mode 12", 5, true, 0, 0, 12, 12, {kNoKey, kNoKey}, false},
        {"arg 0 with mode 0", 5, true, 0, 0, 0, 5, {kNoKey, kNoKey}, false},
        {"arg 2", 9, true, 2, 0, 0, 9, {7, 1}, true},
        {"arg 3", 9, true, 3, 0, 0, 9, {7, 2}, true},
        {"arg 4", 9, true, 4, 0, 0, 9, {7, 6}, true},
        {"arg 5", 9, true, 5, 0, 0, 9, {7, 3}, true},
        {"arg 6 with arg2 6", 9, true, 6, 6, 0, 9, {7, 5}, true},
        {"arg 6 with arg2 0", 9, true, 6, 0, 0, 9, {7, 4}, true},
        {"arg 9", 9, true, 9, 0, 0, 9, {kNoKey, kNoKey}, false},
    };
    // The history is held in one local so that begin and end belong to the same vector.
    auto guideInHistory = [&] {
        const std::vector<ESceneIndex> h = history();
        return std::find(h.begin(), h.end(), SCENE_WORLD_MAP_GUIDE) != h.end();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A guide scene on the history shows whether the guide scenes were cleared.
        screen.showScene(SCENE_WORLD_MAP_GUIDE, nullptr, true);
        screen.tick();
        ASSERT_TRUE(guideInHistory());
        // Written for every row, since the previous show may have changed the current map.
        data()->m_nCurrentMapId = row.before;
        WorldMapScene* w = idleScene();
        ASSERT_NE(w, nullptr);
        if (row.withPara)
            w = showWorldMap(row.arg, row.arg2, row.mode);
        else
            w = showWorldMap(nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(data()->m_nCurrentMapId, row.current);
        EXPECT_EQ(storyKeys(w), row.story);
        EXPECT_EQ(guideInHistory(), !row.clearsGuides);
        // Rows that keep the guide would otherwise hand it on, and the next row's history would
        // hold more than its own guide scene.
        SceneManager::getInstance()->clearScene(SCENE_WORLD_MAP_GUIDE);
        screen.tick();
    }

    // The map-3 story: map 3 fresh with the marker at 2, by the guide beauty's state.
    const struct {
        const char* name;
        int beautyState; // 0: not owned
        std::pair<int, int> story;
    } beautyRows[] = {
        {"beauty 1041 not owned", 0, {7, 3}},
        {"beauty 1041 not met", 1, {7, 3}},
        {"beauty 1041 being courted", 2, {kNoKey, kNoKey}},
    };
    for (const auto& row : beautyRows) {
        SCOPED_TRACE(row.name);
        freshUpTo(3);
        // One below the fresh map, so that map 3 counts as newly opened. Each row sets it again
        // because the show itself raises it to 3.
        setMarker(2);
        // Erased first so that the row with state 0 really has no beauty, whatever the login data
        // or the row before left there.
        data()->m_stLoginData.beauties.erase(1041);
        if (row.beautyState != 0) {
            ORVL::TBeautyInfo info;
            info.beauty.beautyId = 1041;
            info.beauty.state = static_cast<int16_t>(row.beautyState);
            data()->m_stLoginData.beauties[1041] = info;
        }
        idleScene();
        WorldMapScene* w = showWorldMap(nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(storyKeys(w), row.story);
        // The marker moves in all three rows, also where the beauty being courted keeps the story
        // from starting.
        EXPECT_EQ(marker(), 3);
        // Saved: a reload of the local configuration keeps it.
        setMarker(1);
        // The 1 just set exists only in memory, so reading 3 after the reload means that the show
        // had written the file.
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(marker(), 3);
    }

    // The new-map story: once for a fresh map from 4 on, with the completion animation.
    freshUpTo(5);
    // Marker 4 under fresh map 5 makes this the first visit. The show raises the marker to 5, and
    // that is why the second show below finds nothing new.
    setMarker(4);
    idleScene();
    WorldMapScene* w = showWorldMap(nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(storyKeys(w), std::make_pair(6, 5));
    EXPECT_EQ(marker(), 5);
    EXPECT_NE(w->m_pCompleteAni, nullptr) << "the completion flag was set and the animation started";
    EXPECT_EQ(w->m_nInputLockCount, 1);
    // The animation is played to its end before the second visit, so an animation seen there could
    // only be a new one.
    ASSERT_TRUE(runAnimation(w));
    idleScene();
    w = showWorldMap(nullptr);
    // int(kNoKey) passes a temporary. make_pair takes its arguments by reference, and before C++17
    // a static constexpr member bound that way would need a definition outside the class.
    EXPECT_EQ(storyKeys(w), std::make_pair(int(kNoKey), int(kNoKey))) << "the next visit starts nothing";
    EXPECT_EQ(w->m_pCompleteAni, nullptr);
    EXPECT_FALSE(w->m_bShowCompleteAni);
}

// The comparison is by calendar day, not by elapsed time, and the query must stay invisible to the
// player whether it succeeds or fails.
TEST_F(WorldMapTest, TheProfileIsQueriedSilentlyOnceTheServersDayHasTurned) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    setServerNow(at(12, 0, 0));

    // Half past midnight against a server time of noon: eleven and a half hours apart, yet the
    // same day.
    data()->m_stProfile.dayStamp = static_cast<int32_t>(at(0, 30, 0));
    ASSERT_NE(showWorldMap(nullptr), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_TRUE(requestsOf(CMD_PROFILE_DB).empty()) << "the same day: no query";

    // Answered, refused by HTTP 500 on every send, or never answered (the time-out):
    // whatever comes of it, the map shows no waiting dialog and no error.
    const struct {
        const char* name;
        standin::Fault fault; // None: the scenario's answer
    } rows[] = {{"answered", standin::Fault::None},
                {"HTTP 500", standin::Fault::Http500},
                {"no answer", standin::Fault::NoAnswer}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The server's list grows over the rows, so each row works with the difference from here.
        const size_t before = requestsOf(CMD_PROFILE_DB).size();
        // HTTP 500 is sent again until the retries are used up: with a maximum of 2 that makes 3
        // sends, and 3 faults have to be queued. A request without any answer is sent only once.
        const size_t sends = row.fault == standin::Fault::Http500
                                 ? static_cast<size_t>(root()->m_pProtocolTransfer->m_nMaxRetry) + 1
                                 : 1;
        if (row.fault != standin::Fault::None) {
            standin::Reply lost;
            lost.fault = row.fault;
            for (size_t i = 0; i < sends; ++i)
                server().scenario().queueReply(CMD_PROFILE_DB, lost);
        }
        // Yesterday at 23:00 is only thirteen hours before the server's noon, but the date
        // differs, so the query goes out.
        data()->m_stProfile.dayStamp = static_cast<int32_t>(at(23, 0, 0) - 86400);
        WorldMapScene* w = showWorldMap(nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_pWaitingDialog, nullptr) << "no waiting dialog";
        // The limit lies two seconds beyond the transfer's time-out, because the row without an
        // answer ends only when that has run out. Both conditions are needed: all sends made, and
        // nothing left under way.
        ASSERT_TRUE(screen.tickWithin(static_cast<uint64_t>(ProtocolTransfer::kTimeoutMs) + 2000, [&] {
            return requestsOf(CMD_PROFILE_DB).size() == before + sends && idle();
        })) << "the task ends";
        // before is the number of earlier queries and therefore the index of this row's first one.
        const auto query = recordOf<ORVL::TQueryUserProfileParamIn>(requestsOf(CMD_PROFILE_DB).at(before));
        EXPECT_EQ(query.uid, std::to_string(data()->m_stLoginParam.uid));
        screen.tick(2);
        EXPECT_EQ(worldMap(), w);
        EXPECT_EQ(w->m_pOkDialog, nullptr) << "its event reaches no handler";
        EXPECT_EQ(w->m_pWaitingDialog, nullptr);
        // Two further frames must not bring another send.
        EXPECT_EQ(requestsOf(CMD_PROFILE_DB).size(), before + sends);
    }
}

// Follows the animation from the show to its end: the new map's marker and the guide story are
// held back while input is locked, and both appear when the lock is released. Further blocks cover
// leaving early and maps that have no ordinary entry.
TEST_F(WorldMapTest, TheCompletionAnimationLocksInputAndEndsWithTheMarkerAndStory) {
    ASSERT_NE(enterHome(), nullptr);
    {
        SCOPED_TRACE("map 2 just opened, with guide story 1");
        freshUpTo(2);
        idleScene();
        // arg 1 asks for the animation, and arg2 1 names the guide story that waits for its end.
        WorldMapScene* w = showWorldMap(1, 1, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_nCurPage, 1);
        LevelMapEntry* two = entry(w, 2);
        LevelMapEntry* one = entry(w, 1);
        ASSERT_NE(two, nullptr);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(two->m_eStatus, LEVEL_STATUS_NEW);
        EXPECT_FALSE(two->m_pMarkSprite->isVisible()) << "no marker while it plays";
        ASSERT_NE(w->m_pCompleteAni, nullptr);
        EXPECT_EQ(w->m_pCompleteAni->m_nId, WorldMapScene::kCompleteAniSprite);
        // The sprite is placed relative to the new map's entry: an entry at (200, 100) would put
        // it at (135, 115).
        EXPECT_EQ(w->m_pCompleteAni->getX(), two->getX() - 65);
        EXPECT_EQ(w->m_pCompleteAni->getY(), two->getY() + 15);
        EXPECT_EQ(w->m_nInputLockCount, 1);
        EXPECT_EQ(one->m_eStatus, LEVEL_STATUS_CLEARED);
        // The story must not start yet; its keys change only after the animation.
        EXPECT_EQ(storyKeys(w), std::make_pair(int(kNoKey), int(kNoKey)));
        // Taps are swallowed while it plays.
        const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
        // The same entry would send the enter command if input were free, so an unchanged request
        // count shows that the lock swallowed the tap.
        tapOnPage(two);
        screen.tick(2);
        EXPECT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), sent);

        ASSERT_TRUE(runAnimation(w));
        EXPECT_EQ(w->m_nInputLockCount, 0);
        EXPECT_TRUE(two->m_pMarkSprite->isVisible());
        EXPECT_EQ(storyKeys(w), std::make_pair(7, 1));
        // The waiting story is used up, so a later animation does not start it again.
        EXPECT_EQ(w->m_nPendingGuideStory, 0);
    }
    // The end's chapter story when the marker went below the map before the end.
    const struct {
        const char* name;
        int map;
        // Only a chest that exists and is not taken starts story (6, 5) for map 5. A taken chest
        // and a missing one both give no story, and map 6 gets its story without any chest.
        int chestTaken; // map 4's first chest: -1 none, 0 not taken, 1 taken
        std::pair<int, int> story;
    } rows[] = {
        {"map 6", 6, -1, {6, 6}},
        {"map 5, map 4's first chest not taken", 5, 0, {6, 5}},
        {"map 5, map 4's first chest taken", 5, 1, {kNoKey, kNoKey}},
        {"map 5, map 4 without chests", 5, -1, {kNoKey, kNoKey}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        freshUpTo(row.map);
        // The record itself stays; -1 leaves the list empty, and the other values add a single
        // chest in the wanted state.
        record(4).chests.clear();
        if (row.chestTaken >= 0) {
            ORVL::TPveMapAward chest;
            chest.taken = row.chestTaken == 1;
            record(4).chests.push_back(chest);
        }
        setMarker(row.map - 1);
        idleScene();
        WorldMapScene* w = showWorldMap(nullptr);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->m_pCompleteAni, nullptr);
        // The show has already raised the marker and may have started a story of its own. Both are
        // put back so that what is read after the animation comes from its end alone.
        setMarker(row.map - 1);
        idleStory(w);
        ASSERT_TRUE(runAnimation(w));
        EXPECT_EQ(storyKeys(w), row.story);
        EXPECT_EQ(marker(), row.map);
        // Changes the value in memory only; the reload must bring back what the animation's end
        // saved.
        setMarker(0);
        ASSERT_TRUE(root()->m_pConfigManager->loadLocConfig());
        EXPECT_EQ(marker(), row.map) << "saved";
    }
    {
        SCOPED_TRACE("leaving while it plays");
        freshUpTo(2);
        WorldMapScene* w = showWorldMap(1, 0, 0);
        ASSERT_NE(w->m_pCompleteAni, nullptr);
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        // Leaving the scene must drop the animation at once, not wait for its last frame.
        EXPECT_EQ(w->m_pCompleteAni, nullptr);
        screen.tick(3);
        w = showWorldMap(nullptr);
        // The lock has to be returned as well, or the map would take no taps after coming back.
        EXPECT_EQ(w->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("the first map of chapter 2 leaves chapter 1's last entry alone");
        freshUpTo(6);
        // Page 1 loaded first, with map 5 cleared and map 6 fresh.
        WorldMapScene* w = showWorldMap(0, 0, 3);
        LevelMapEntry* five = page(w, 1)->getLvlMapEntry(5);
        ASSERT_NE(five, nullptr);
        // A deliberately wrong status: map 5 is cleared in the records, so any refresh of this
        // entry would turn it to cleared and give itself away.
        five->setLevelStatus(LEVEL_STATUS_IN_PROGRESS, true);
        // Map 5 is behind the player and map 6 is fresh, which makes the first map of chapter 2
        // the new one.
        setMarker(5);
        w = showWorldMap(1, 0, 0);
        EXPECT_EQ(w->m_nCurPage, 2);
        ASSERT_NE(w->m_pCompleteAni, nullptr);
        EXPECT_EQ(five->m_eStatus, LEVEL_STATUS_IN_PROGRESS) << "not on this page: untouched";
        ASSERT_TRUE(runAnimation(w));
    }
    {
        SCOPED_TRACE("a current map without an entry slot");
        // A ninth map in chapter 1, the one the player is on.
        ORVL::TPveMapCF row = data()->m_stConfData.pveMaps.at(1);
        row.id = 26;
        row.sectionId = 1;
        data()->m_stConfData.pveMaps[26] = row;
        // A reference into the client's live configuration; the copy taken next is written back at
        // the end of the block.
        std::vector<int32_t>& chapter = data()->m_stConfData.pveMapIdsBySection[1];
        const std::vector<int32_t> before = chapter;
        chapter = {1, 2, 3, 4, 5, 21, 22, 23, 26};
        // The configuration rows must agree with the chapter list, since the page is found from
        // the row's chapter.
        for (int32_t m : {21, 22, 23})
            data()->m_stConfData.pveMaps[m].sectionId = 1;
        data()->m_stProfile.pveStat.maps.clear();
        for (int32_t m : {1, 2, 3, 4, 5, 21, 22, 23})
            setProgress(m, 10);
        // A page has slots for eight maps and 26 is the ninth, so the current map gets no entry.
        // The animation must start all the same, and map 23 before it must show as cleared.
        setProgress(26, 0);
        WorldMapScene* w = showWorldMap(1, 0, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(data()->m_nCurrentMapId, 26);
        EXPECT_EQ(w->m_nCurPage, 1);
        EXPECT_EQ(entry(w, 26), nullptr);
        EXPECT_NE(w->m_pCompleteAni, nullptr);
        ASSERT_NE(entry(w, 23), nullptr);
        EXPECT_EQ(entry(w, 23)->m_eStatus, LEVEL_STATUS_CLEARED);
        ASSERT_TRUE(runAnimation(w));
        chapter = before;
    }
    // The two ends of the int32 range: id + 300 would overflow for INT32_MAX and id - 1 for
    // INT32_MIN, so the scene has to manage without either number.
    for (const int32_t id : {INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(testing::Message() << "the current map " << id << ", first of chapter 1");
        // Neither its chip (id + 300) nor the map before it (id - 1) exists.
        ORVL::TPveMapCF row = data()->m_stConfData.pveMaps.at(1);
        row.id = id;
        row.sectionId = 1;
        data()->m_stConfData.pveMaps[id] = row;
        std::vector<int32_t>& chapter = data()->m_stConfData.pveMapIdsBySection[1];
        const std::vector<int32_t> before = chapter;
        chapter = {id, 1, 2};
        data()->m_stProfile.pveStat.maps.clear();
        setProgress(id, 0);
        testing::internal::CaptureStderr();
        WorldMapScene* w = showWorldMap(1, 0, 0);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(data()->m_nCurrentMapId, id);
        EXPECT_EQ(w->m_nCurPage, 1);
        ASSERT_NE(entry(w, id), nullptr);
        EXPECT_NE(w->m_pCompleteAni, nullptr);
        // The extreme map counts towards the total but never as an owned chip. With the chips of
        // maps 1 and 2 both owned, the text reads 2/3.
        EXPECT_EQ(std::string(w->getCurrPage()->m_pChipsText->getString()),
                  "碎片" +
                      std::to_string(int(data()->getItemCount(CampaignBuilder::chipOf(1)) > 0) +
                                     int(data()->getItemCount(CampaignBuilder::chipOf(2)) > 0)) +
                      "/3");
        // INT32_MIN + 300 is still a valid int32, -2147483348, so only INT32_MAX is reported.
        EXPECT_EQ(lineCount(log, "has no chip item") > 0, id == INT32_MAX) << log;
        ASSERT_TRUE(runAnimation(w));
        // The chapter list and the extra row both go back, so the next id starts from the real
        // chapter.
        chapter = before;
        data()->m_stConfData.pveMaps.erase(id);
    }
}

TEST_F(WorldMapTest, TheAnimatedSceneIsDestroyedCleanly) {
    ASSERT_NE(enterHome(), nullptr);
    freshUpTo(2);
    {
        // This scene dies in the middle of its animation, with the next-chapter tip and the chips
        // pop-up both opened, so destruction has to release all three.
        WorldMapScene scene(screen.mainProject());
        TScenePara para;
        para.arg = 1;
        para.arg2 = 1;
        scene.showMap(&para);
        scene.showNotify();
        ASSERT_NE(scene.m_pCompleteAni, nullptr);
        scene.showNextSectionOpenTip();
        page(&scene, 1)->xunBaoItemAction(nullptr, nullptr);
    }
    // Frames after the scope let anything that still refers to the dead scene run and show itself.
    screen.tick(2);
    {
        WorldMapScene scene(screen.mainProject());
        scene.showMap(nullptr);
        scene.showNotify();
        // The second scene is hidden before it is destroyed, the order an ordinary scene change
        // follows.
        scene.hideNotify();
    }
    screen.tick(2);
}

// The steps run on one scene, each starting on the page where the last one ended, so their order
// is part of the test. Every step is checked for its page, title, toast, tip and click sound.
TEST_F(WorldMapTest, ChaptersPageByButtonAndDragWithTheirEndsAndTheClosedChaptersTip) {
    ASSERT_NE(enterHome(), nullptr);
    lumora_test::SoundRecorder sounds;
    data()->m_stSetting.soundOn = true;
    WorldMapScene* w = showWorldMap(nullptr);
    ASSERT_NE(w, nullptr);
    // The furthest open map is 17, in chapter 4, which makes chapter 5 the closed one.
    ASSERT_EQ(w->m_nCurPage, 4);
    struct Step {
        const char* name;
        std::function<void()> act;
        int page;
        std::string toast;
        int tipShows; // shows of the tip so far (it keeps the lines of its last show)
        bool tipUp;
    } steps[] = {
        {"previous button", [&] { tapComponent(w->m_pPrevBtn); }, 3, "", 0, false},
        {"next button", [&] { tapComponent(w->m_pNextBtn); }, 4, "", 0, false},
        {"next button into the closed chapter 5", [&] { tapComponent(w->m_pNextBtn); }, 5, "", 1, true},
        {"the tip's close slides back", [&] { closeTip(w); }, 4, "", 1, false},
        {"right drag", [&] { dragRight(); }, 3, "", 1, false},
        {"left drag", [&] { dragLeft(); }, 4, "", 1, false},
        {"left drag into chapter 5", [&] { dragLeft(); }, 5, "", 2, true},
        {"next button on the last page",
         [&] {
             // The tip opened by the step before takes the taps, so it is hidden to let the button
             // be reached.
             w->m_pNextSectionTip->hide();
             tapComponent(w->m_pNextBtn);
         },
         5, "已到最后一张地图", 2, false},
        {"left drag on the last page", [&] { dragLeft(); }, 5, "已到最后一张地图", 2, false},
        {"back to page 1",
         [&] {
             // Four presses lead from page 5 to page 1; each move ends before the next press.
             for (int i = 0; i < 4; ++i) {
                 tapComponent(w->m_pPrevBtn);
                 settle();
             }
         },
         1, "", 2, false},
        {"previous button on the first page", [&] { tapComponent(w->m_pPrevBtn); }, 1, "已到第一张地图", 2, false},
        {"right drag on the first page", [&] { dragRight(); }, 1, "已到第一张地图", 2, false},
    };
    int clicks = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // A toast left over from the step before would otherwise be read as this step's.
        Toast::hide();
        const int before = playedSounds("click.ogg");
        const int from = w->m_nCurPage;
        step.act();
        // The button steps need these frames for their move to end; the drag helpers have already
        // waited and pass through quickly.
        settle();
        EXPECT_EQ(w->m_nCurPage, step.page);
        EXPECT_EQ(w->m_pChapterTitle->GetSubIndex(), step.page - 1);
        EXPECT_EQ(toastText(), step.toast);
        // The tip for chapter 5 names the last map of chapter 4. Its lines outlive its closing, so
        // this holds from the first show onwards, and whether it is up now is asked separately.
        EXPECT_EQ(tipFor(w, 4), step.tipShows > 0);
        EXPECT_EQ(tipOpen(w), step.tipUp);
        // A step that stays on its page is not held to a click, and the return to page 1 is left
        // out because it moves four pages and not one.
        if (step.page != from && std::string(step.name).find("back to") == std::string::npos) {
            EXPECT_EQ(playedSounds("click.ogg") - before, 1);
            ++clicks;
        }
    }
    // Guards against the condition above having skipped every step.
    EXPECT_GT(clicks, 0);

    // A page loaded during this show keeps its entries when it slides in again.
    w = showWorldMap(nullptr);
    tapComponent(w->m_pPrevBtn);
    settle();
    ASSERT_EQ(w->m_nCurPage, 3);
    LevelMapEntry* eleven = entry(w, 11);
    ASSERT_NE(eleven, nullptr);
    ASSERT_EQ(eleven->m_eStatus, LEVEL_STATUS_CLEARED);
    // Changed after the page was loaded, so the entry and the record now disagree; which of them
    // is shown tells whether the page was loaded again.
    setProgress(11, 0);
    tapComponent(w->m_pNextBtn);
    settle();
    // Map 11 begun again makes it the current map, so chapter 4 reads closed: its
    // tip stands over the page and takes the taps, and its close slides back.
    ASSERT_TRUE(tipOpen(w));
    closeTip(w);
    settle();
    ASSERT_EQ(w->m_nCurPage, 3);
    // The same entry object with its old status: sliding in did not rebuild the page.
    EXPECT_EQ(entry(w, 11), eleven);
    EXPECT_EQ(eleven->m_eStatus, LEVEL_STATUS_CLEARED) << "not reloaded";
    w = showWorldMap(0, 0, 11);
    EXPECT_EQ(entry(w, 11)->m_eStatus, LEVEL_STATUS_NEW) << "a new show reloads";
}

// Compares every part of an entry with a table of chapter 4, which holds cleared, begun, new and
// locked maps side by side, then varies the star boxes and the configuration.
TEST_F(WorldMapTest, EntriesShowTheirMapsStatus) {
    ASSERT_NE(enterHome(), nullptr);
    // A progress of 5 draws the bar at 4 of 9 in the table, one less than the stored number.
    setProgress(17, 5);
    WorldMapScene* w = showWorldMap(nullptr);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->m_nCurPage, 4);
    // "play"'s map 17: five stars earned on stages 1 to 4, nineteen offered.
    const std::string stars17 = "5/19";
    // badgeFrame, the bar's numbers and stars count only where badge, bar or starText is true;
    // elsewhere they are fillers and the checks pass over them.
    struct Row {
        int map;
        enLevelStatus status;
        int picture;
        bool badge;
        int badgeFrame;
        bool mark;
        bool bar;
        int barValue, barMax;
        bool starText;
        std::string stars;
        bool starFlag;
        bool fight;
    } rows[] = {
        {16, LEVEL_STATUS_CLEARED, 0, true, 1, false, false, 0, 0, true, "12/17", true, false},
        {17, LEVEL_STATUS_IN_PROGRESS, 0, false, 0, false, true, 4, 9, true, stars17, false, true},
        {18, LEVEL_STATUS_NEW, 1, false, 0, true, true, 0, 9, true, "1/10", false, true},
        {19, LEVEL_STATUS_LOCKED, 0, true, 0, false, false, 0, 0, false, "", false, false},
        {20, LEVEL_STATUS_LOCKED, 0, true, 0, false, false, 0, 0, false, "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.map);
        LevelMapEntry* e = entry(w, row.map);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_eStatus, row.status);
        EXPECT_EQ(e->m_pMapSprite->GetSubIndex(), row.picture);
        EXPECT_EQ(e->m_pBadgeSprite->isVisible(), row.badge);
        if (row.badge)
            EXPECT_EQ(e->m_pBadgeSprite->GetSubIndex(), row.badgeFrame);
        EXPECT_EQ(e->m_pMarkSprite->isVisible(), row.mark);
        EXPECT_EQ(e->m_pProgressBar->isVisible(), row.bar);
        if (row.bar) {
            EXPECT_EQ(e->m_pProgressBar->m_llCurVal, row.barValue);
            EXPECT_EQ(e->m_pProgressBar->m_llMaxVal, row.barMax);
        }
        EXPECT_EQ(e->m_pStarText->isVisible(), row.starText);
        EXPECT_EQ(e->m_pStarBgSprite->isVisible(), row.starText);
        if (row.starText)
            EXPECT_EQ(std::string(e->m_pStarText->getString()), row.stars);
        EXPECT_EQ(e->m_pStarFlagSprite->isVisible(), row.starFlag);
        // The fight sprite is attached to or left out of the entry rather than shown and hidden,
        // so its index as a child is asked instead of its visibility.
        const bool fight = e->getComponentIndexOf(e->m_pFightSprite) >= 0;
        EXPECT_EQ(fight, row.fight);
        if (fight) {
            EXPECT_EQ(e->m_pFightSprite->getX(), 63);
            EXPECT_EQ(e->m_pFightSprite->getY(), 0);
        }
        // A locked entry is told from the others by not being focusable, which is why the tap
        // below does nothing.
        EXPECT_EQ(e->isFocusable(), row.status != LEVEL_STATUS_LOCKED);
    }
    {
        SCOPED_TRACE("a locked entry takes no tap");
        const size_t sent = requestsOf(CMD_ENTER_PVE_MAP).size();
        tapOnPage(entry(w, 19));
        screen.tick(2);
        EXPECT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), sent);
        EXPECT_EQ(worldMap(), w);
    }
    {
        SCOPED_TRACE("the star-award flag by the boxes taken");
        // Box 2 (12 stars) reached; box 1 taken.
        record(17).stars = 12;
        // The key alone marks a box as taken; its value here is 0. At 12 stars box 2 is reached
        // and still waiting, so the flag shows.
        record(17).boxesTaken = {{1, 0}};
        w = showWorldMap(nullptr);
        EXPECT_TRUE(entry(w, 17)->m_pStarFlagSprite->isVisible());
        // Both boxes within reach of 12 stars are now taken, and the flag must go although a
        // further box exists.
        record(17).boxesTaken = {{1, 0}, {2, 0}};
        record(16).boxesTaken = {{1, 0}, {2, 0}};
        w = showWorldMap(nullptr);
        EXPECT_FALSE(entry(w, 17)->m_pStarFlagSprite->isVisible()) << "box 3 (17) not reached";
        EXPECT_FALSE(entry(w, 16)->m_pStarFlagSprite->isVisible());
    }
    {
        SCOPED_TRACE("a map missing from the configuration and a ninth map of the chapter");
        // Only the configuration row goes; map 3 stays in the chapter's list, so the page meets an
        // id it cannot look up.
        data()->m_stConfData.pveMaps.erase(3);
        std::vector<int32_t>& chapter = data()->m_stConfData.pveMapIdsBySection[1];
        chapter = {1, 2, 3, 4, 5, 21, 22, 23, 24};
        testing::internal::CaptureStderr();
        w = showWorldMap(0, 0, 1);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(w->m_nCurPage, 1);
        WorldMapPannel* p = w->getCurrPage();
        EXPECT_EQ(p->getLvlMapEntry(3), nullptr);
        ASSERT_NE(p->getLvlMapEntry(4), nullptr);
        // Slots count from 0, so index 3 belongs to the fourth map. Map 3 leaves its slot empty
        // instead of moving the later maps forward.
        CABase* slot3 = p->getBaseInLayout(0, 3);
        ASSERT_NE(slot3, nullptr);
        EXPECT_EQ(p->getLvlMapEntry(4)->getX(), slot3->getX()) << "map 4 keeps its slot";
        EXPECT_EQ(p->getLvlMapEntry(4)->getY(), slot3->getY());
        for (int m : {21, 22, 23})
            EXPECT_NE(p->getLvlMapEntry(m), nullptr) << m;
        // Eight slots are used up by the first eight ids, the missing map 3 included, so map 24 as
        // the ninth gets no entry and is logged once.
        EXPECT_EQ(p->getLvlMapEntry(24), nullptr);
        EXPECT_EQ(lineCount(log, "no slot for map 24"), 1) << log;
    }
}

// The chips text counts owned chips, while the dot compares them with those recorded as seen. Both
// belong to a finished chapter, as the last part shows by setting its last map back.
TEST_F(WorldMapTest, ThePageCountsChipsAndOpensTheTreasures) {
    ASSERT_NE(enterHome(), nullptr);
    // Chapter 1 of four maps, chips of maps 1 and 2 recorded as seen.
    data()->m_stConfData.pveMapIdsBySection[1] = {1, 2, 3, 4};
    // Without map 3's chip the chapter counts 2 of 4, and the two owned ones are exactly those
    // recorded as seen.
    data()->m_stLoginData.items.erase(CampaignBuilder::chipOf(3));
    data()->m_mapLocalConfig["mapchips"] = {{1, 1}, {2, 1}};
    WorldMapScene* w = showWorldMap(0, 0, 1);
    ASSERT_NE(w, nullptr);
    WorldMapPannel* p = w->getCurrPage();
    ASSERT_EQ(p->getCurrWorldId(), 1);
    EXPECT_EQ(std::string(p->m_pChipsText->getString()), "碎片2/4");
    EXPECT_TRUE(p->m_pChipsText->isVisible());
    EXPECT_TRUE(p->m_pXunBaoBtn->isVisible());
    EXPECT_EQ(p->m_pXunBaoBtn->GetSubIndex(), 0);
    EXPECT_FALSE(p->m_pChipsTip->isVisible()) << "every chip seen";

    // A chip gained after the local configuration was loaded.
    data()->m_stLoginData.items[CampaignBuilder::chipOf(3)] = 1;
    // Map 3's chip is owned but not in the seen list, so the count rises to 3 and the dot appears.
    w = showWorldMap(0, 0, 1);
    p = w->getCurrPage();
    EXPECT_EQ(std::string(p->m_pChipsText->getString()), "碎片3/4");
    EXPECT_TRUE(p->m_pChipsTip->isVisible());
    tapComponent(p->m_pXunBaoBtn);
    screen.tick();
    EXPECT_FALSE(p->m_pChipsTip->isVisible()) << "the button hides the dot";
    EXPECT_TRUE(w->hasPopComponent(p->m_pTreasurePannel));
    EXPECT_EQ(p->m_pTreasurePannel->m_nWorldMapId, 1);
    p->m_pTreasurePannel->hide();

    // The treasure scene button of the chapter art, by the progress on map 4.
    CSprite* treasure = nullptr;
    // Found once and tapped after two later shows, which works because those shows keep the page's
    // art.
    for (int i = 0; treasure == nullptr && p->getScene() != nullptr && i < 32; ++i) {
        CSprite* s = ScreenHarness::spriteOf(p, i);
        if (s != nullptr && s->m_nId == WorldMapPannel::kTreasureSprite)
            treasure = s;
    }
    ASSERT_NE(treasure, nullptr);
    // Map 4 is now the chapter's last. At 8 it is unfinished: chips and button are hidden and the
    // treasure answers with a toast; at 9, set further down, the treasure opens.
    setProgress(4, 8);
    w = showWorldMap(0, 0, 1);
    p = w->getCurrPage();
    EXPECT_FALSE(p->m_pXunBaoBtn->isVisible());
    EXPECT_FALSE(p->m_pChipsText->isVisible());
    EXPECT_FALSE(p->m_pChipsTip->isVisible());
    Toast::hide();
    tapComponent(treasure);
    screen.tick();
    EXPECT_EQ(toastText(), "通关聚圣庄开启，寻宝可获得大量银两、付费道具、装备等物品");
    EXPECT_EQ(worldMap(), w);

    // Registered before the tap, so the switch lands on a placeholder that keeps the parameters it
    // was shown with.
    placeholderFor(SCENE_MAP_TREASURE);
    setProgress(4, 9);
    w = showWorldMap(0, 0, 1);
    Toast::hide();
    tapComponent(treasure);
    screen.tick();
    const Landing l = landing();
    EXPECT_EQ(l.index, SCENE_MAP_TREASURE);
    // The treasure scene gets the chapter number in arg2, not a map id.
    EXPECT_EQ(l.arg2, 1);
    EXPECT_TRUE(l.pushed);
}

// Covers a successful entry, refused and lost answers, and the chapter award, which has no tap
// here and is queued directly for the scene.
TEST_F(WorldMapTest, RepliesOpenTheRoadOrTellWhyNot) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    placeholderFor(SCENE_POINTS);
    WorldMapScene* w = showWorldMap(nullptr);
    ASSERT_NE(w, nullptr);
    {
        SCOPED_TRACE("a tap on an open map");
        // Set to another map so that the change to 18 is visible, and it must be there before the
        // server has answered.
        data()->m_nCurrentMapId = 5;
        tapOnPage(entry(w, 18));
        EXPECT_EQ(data()->m_nCurrentMapId, 18) << "current at once";
        ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP));
        const auto sent = recordOf<ORVL::TEnterPveMapParamIn>(requestsOf(CMD_ENTER_PVE_MAP).back());
        EXPECT_EQ(sent.mapId, 18);
        screen.tick();
        const Landing l = landing();
        EXPECT_EQ(l.index, SCENE_POINTS);
        EXPECT_EQ(l.arg, 18);
        EXPECT_TRUE(l.pushed);
    }
    // Lambdas called on the spot build the replies, so the table can stay constant. Status 1234
    // has no text of its own and is shown as a number; a lost request ends as -1, for which the
    // configuration has a text.
    const struct {
        const char* name;
        int cmd;
        standin::Reply reply;
        std::string text;
    } failures[] = {
        {"command 7 refused", CMD_ENTER_PVE_MAP,
         [] {
             standin::Reply r;
             r.status = 1234;
             return r;
         }(),
         "操作失败，错误码：1234"},
        {"command 7 lost", CMD_ENTER_PVE_MAP,
         [] {
             standin::Reply r;
             r.fault = standin::Fault::Http500;
             return r;
         }(),
         "操作失败"}, // the configuration's text for -1
        {"command 11 refused", CMD_WORLD_MAP_AWARD,
         [] {
             standin::Reply r;
             r.status = 1234;
             return r;
         }(),
         "操作失败，错误码：1234"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        w = showWorldMap(nullptr);
        // One-shot answers, one for each of the queue's sends.
        const int sends = f.reply.fault == standin::Fault::Http500 ? root()->m_pProtocolTransfer->m_nMaxRetry + 1 : 1;
        for (int i = 0; i < sends; ++i)
            server().scenario().queueReply(f.cmd, f.reply);
        const size_t before = requestsOf(f.cmd).size();
        if (f.cmd == CMD_ENTER_PVE_MAP) {
            tapOnPage(entry(w, 17));
        } else {
            ORVL::TWorldMapAwardParamIn in;
            in.mapId = 4;
            // Queued in the scene's name, so the answer comes back to the same handler that a
            // tap's request would reach.
            ASSERT_TRUE(queueSceneRequest(*w, CMD_WORLD_MAP_AWARD, in, true, false));
        }
        // The count makes sure that every retry has gone out, and idle that the last one has
        // ended; only then is the dialog due.
        ASSERT_TRUE(screen.pumpRequestsUntil(
            [&] { return requestsOf(f.cmd).size() >= before + static_cast<size_t>(sends) && idle(); }));
        screen.tick();
        EXPECT_EQ(worldMap(), w) << "the scene stays";
        ASSERT_NE(w->m_pOkDialog, nullptr);
        EXPECT_EQ(dialogText(w->m_pOkDialog), f.text);
        EXPECT_EQ(w->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(w->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        tapDialogButton(w->m_pOkDialog, 1);
        EXPECT_EQ(w->m_pOkDialog, nullptr) << "its button closes it";
    }
    {
        SCOPED_TRACE("command 11 taken");
        w = showWorldMap(nullptr);
        // Erased so that the 1 found afterwards can only come from the answer.
        data()->m_stLoginData.mapTreasures.erase(4);
        ORVL::TWorldMapAwardParamIn in;
        in.mapId = 4;
        ASSERT_TRUE(queueSceneRequest(*w, CMD_WORLD_MAP_AWARD, in, true, false));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(data()->m_stLoginData.mapTreasures[4], 1);
        ASSERT_NE(w->m_pOkDialog, nullptr);
        EXPECT_EQ(dialogText(w->m_pOkDialog), "恭喜你，获得奖励成功");
        EXPECT_EQ(w->m_nOkDialogValue, DLG_NOTICE);
    }
    TTransNotify notify;
    notify.cmd = CMD_WORLD_MAP_AWARD;
    // Calls the handler directly to read its result: it returns false for an award reply and also
    // for an enter reply with an error code.
    EXPECT_FALSE(w->execute(EVENT_NET_REPLY, &notify));
    notify.cmd = CMD_ENTER_PVE_MAP;
    notify.code = 5;
    EXPECT_FALSE(w->execute(EVENT_NET_REPLY, &notify));
}

// Hands finished story groups straight to the scene, so the table needs no story to be played. A
// group's two trigger keys decide what follows: entering a map, going home, opening the chips, or
// nothing.
TEST_F(WorldMapTest, StoryEndsEnterMapsOrGoHome) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The home and the road as placeholders, made while the world map is shown.
    ASSERT_NE(showWorldMap(nullptr), nullptr);
    placeholderFor(SCENE_HOME);
    placeholderFor(SCENE_POINTS);
    // For example (7, 2) enters map 3, while (7, 5) goes home with arg 25. nextStep marks the two
    // rows whose switch home waits for the scheduler instead of happening within the call.
    const struct {
        int kind, code;
        int enters;  // the map entered, else 0
        int homeArg; // the home's arg (mode 9), else -1
        bool nextStep;
        bool chips;
    } rows[] = {
        {6, 1, 1, -1, false, false}, {7, 1, 2, -1, false, false}, {7, 2, 3, -1, false, false},
        {7, 6, 4, -1, false, false}, {6, 4, 0, 9, false, false},  {7, 5, 0, 25, false, false},
        {7, 3, 0, 1, true, false},   {7, 4, 0, 5, true, false},   {6, 5, 0, -1, false, true},
        {6, 2, 0, -1, false, false}, {8, 1, 0, -1, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "(" << row.kind << ", " << row.code << ")");
        WorldMapScene* w = showWorldMap(nullptr);
        ASSERT_NE(w, nullptr);
        const size_t before = requestsOf(CMD_ENTER_PVE_MAP).size();
        ORVL::TStoryGroupCF group;
        group.triggerType = row.kind;
        group.triggerCode = row.code;
        w->storyEndNotify(group);
        if (row.enters != 0) {
            // Waits for one request more than before this row, so an earlier row's answer cannot
            // satisfy it.
            ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP, before + 1));
            EXPECT_EQ(recordOf<ORVL::TEnterPveMapParamIn>(requestsOf(CMD_ENTER_PVE_MAP).back()).mapId, row.enters);
            screen.tick();
            EXPECT_EQ(landing().index, SCENE_POINTS);
            EXPECT_EQ(landing().arg, row.enters);
            continue;
        }
        if (row.homeArg >= 0) {
            // Read before any frame has run, so the map must still be the scene on show.
            if (row.nextStep)
                EXPECT_EQ(worldMap(), w) << "not before the next scheduler step";
            screen.tick(2);
            const Landing l = landing();
            EXPECT_EQ(l.index, SCENE_HOME);
            EXPECT_EQ(l.arg, row.homeArg);
            EXPECT_EQ(l.mode, 9);
            EXPECT_TRUE(l.pushed);
            continue;
        }
        screen.tick(2);
        EXPECT_EQ(worldMap(), w);
        // The remaining rows must neither leave the map nor send anything; (6, 5) alone opens the
        // pop-up, for the chapter of the page on show, 4.
        EXPECT_EQ(requestsOf(CMD_ENTER_PVE_MAP).size(), before);
        WorldMapTreasurePannel* chips = w->getCurrPage()->m_pTreasurePannel;
        EXPECT_EQ(w->hasPopComponent(chips), row.chips);
        if (row.chips) {
            EXPECT_EQ(chips->m_nWorldMapId, 4);
            // Closed so that the next row does not find it open.
            chips->hide();
        }
    }

    // A story dialogue that closes continues the story: its end opens the chips pop-up.
    data()->m_stConfData = ConfBuilder(data()->m_stConfData)
                               .dialog(confDialog(9701, 0, 1, {"world map line"}))
                               .storyGroup(9700, SCENE_WORLD_MAP, {{2, 9701}}, 6, 5)
                               .triggerStory(ORVL::GUIDE_TYPE_WORLDMAP, 6, 30, 9700)
                               .build();
    data()->m_stProfile.masterId = 0; // the first table of lines
    WorldMapScene* w = showWorldMap(nullptr);
    idleStory(w);
    // Keys (6, 30) only find group 9700; the group itself carries (6, 5), and those are the keys
    // its end reports, which is why the chips open.
    w->m_pStoryPlay->doStory(6, 30);
    StoryDialogPanel* line = w->m_pStoryPlay->m_pDialogPanel;
    ASSERT_TRUE(w->hasPopComponent(line));
    // The group has a single line, so one tap closes the dialogue and brings the story to its end.
    screen.tap(790, 470);
    screen.tick();
    EXPECT_FALSE(w->hasPopComponent(line));
    EXPECT_TRUE(w->hasPopComponent(w->getCurrPage()->m_pTreasurePannel)) << "the story went on with (0, 0) and ended";
    w->getCurrPage()->m_pTreasurePannel->hide();

    // The home button.
    lumora_test::SoundRecorder sounds;
    data()->m_stSetting.soundOn = true;
    tapComponent(w->m_pHomeBtn);
    screen.tick();
    const Landing l = landing();
    EXPECT_EQ(l.index, SCENE_HOME);
    EXPECT_EQ(l.arg, 0);
    // Mode 0 tells the button's way home from the stories' way, which uses mode 9.
    EXPECT_EQ(l.mode, 0);
    EXPECT_TRUE(l.pushed);
    // The recorder was made just before the tap, so the whole count is this one click.
    EXPECT_EQ(playedSounds("click.ogg"), 1);
}

} // namespace worldmaptest
