// Another player's beauty houses (20046) against the stand-in: the visit's query
// and the map it fills by status, the return from the interaction that asks
// nothing, the bar by relation with its add and team buttons and their replies,
// what the screen shows of the hall's layout and of the bar's frames, the tiles
// and the back button by relation, and the error dialog.
#include "friend_screen.h"

#include <climits>
#include <map>
#include <string>

#include "BeautyMsg.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "FriendBeautyBar.h"
#include "FriendBeautyScene.h"
#include "FriendScenes.h"
#include "HotDataKeys.h"
#include "HouseItem.h"
#include "SlippingMap.h"
#include "StudioFormat.h"

namespace friendtest {
namespace {

// Each block queues the server's reply, shows the houses through visit(), lets the reply arrive
// with settle(), and then reads the scene's widgets, the records sent and the placeholder that
// took its place. Queueing comes first because showing the scene or tapping its bar already sends
// the request. Checks placed between visit() and settle() see the screen before its reply. The
// blocks of a case share the player's data, so friends, cached teams and stored beauties carry
// over until a block sets or clears them.
const char kVisitedUid[] = "20077";

class FriendBeauties : public FriendScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        SceneRegistry::registerScene(SCENE_FRIEND_BEAUTY, [](CProject* p) { return new FriendBeautyScene(p); });
        // The neighbouring scenes get an empty factory, so arriving at one yields a placeholder
        // whose index and shown parameters the cases can read.
        for (ESceneIndex index : {SCENE_FRIEND_INTERACT, SCENE_FRIEND_MAIN, SCENE_FRIEND_REQUESTER})
            SceneRegistry::registerScene(index, {});
        // These two give the "3/10" expected in the bar. queueBeauties() sends the same counters
        // back in its reply, so a reply that replaces the profile's record leaves the text
        // unchanged.
        data->m_stProfile.dissolute.playCount = 3;
        data->m_stProfile.dissolute.playMax = 10;
    }
    static ORVL::THotDataInfo visited(bool withNick = true) {
        ORVL::THotDataInfo info;
        info.uid = kVisitedUid;
        // Without a nickname the key is left out altogether, not stored as an empty text; the
        // nameless cases depend on that difference.
        if (withNick)
            info.values[ORVL::HOT_DATA_NICK] = "柳如烟";
        info.values[ORVL::HOT_DATA_HEAD_PIC] = "1003";
        return info;
    }
    // Rows are pairs of beauty id and state. The map sorts them by id, so {1008, 2}, {1001, 3}
    // comes out as 1001, 1008 whatever the order written; of two rows with one id the later state
    // wins.
    static std::map<int32_t, ORVL::TBeautyInfo> beauties(std::initializer_list<std::pair<int16_t, int16_t>> rows) {
        std::map<int32_t, ORVL::TBeautyInfo> out;
        for (const auto& [id, state] : rows) {
            out[id].beauty.beautyId = id;
            out[id].beauty.state = state;
        }
        return out;
    }
    // A nonzero status makes the reply a refusal, though the record is still filled and sent with
    // it.
    void queueBeauties(const std::map<int32_t, ORVL::TBeautyInfo>& list, int status = 0) {
        ORVL::TQueryBeautyInfoWithDissoluteParamOut out;
        out.beauties = list;
        out.dissolute = data->m_stProfile.dissolute;
        queueRecord(CMD_QUERY_FRIEND_BEAUTY_LIST, out, status);
    }
    // Shown from the team view with the relation; the record is the caller's.
    FriendBeautyScene* visit(int relation, const ORVL::THotDataInfo& who, int returnScene = 0) {
        TScenePara para;
        para.arg = relation;
        // The parameters take a plain pointer, hence the cast. The record has to live until this
        // method returns, and no longer, because the scene works from a copy of its own.
        para.extra = const_cast<ORVL::THotDataInfo*>(&who);
        para.returnScene = returnScene;
        // When the houses are already on show, home is shown in between, so that the scene is
        // really left and entered again with the new parameters.
        if (screen.current() == SceneManager::getInstance()->getScene(SCENE_FRIEND_BEAUTY)) {
            screen.showScene(SCENE_HOME, nullptr, false);
            screen.tick();
        }
        screen.showScene(SCENE_FRIEND_BEAUTY, &para, false);
        screen.tick();
        return screen.currentScene<FriendBeautyScene>(SCENE_FRIEND_BEAUTY);
    }
    std::vector<int> tileIds(FriendBeautyScene* s) {
        std::vector<int> ids;
        for (HouseItem* tile : s->m_vHouseItems)
            ids.push_back(tile->getIntValue(0));
        return ids;
    }
    // The content's width in eighths of the visible width, rounded down: 8 is exactly one
    // screenful, 5 is less than one, and 35 is a little over four. With a map 800 wide, content of
    // 500 gives 500 * 8 / 800 = 5.
    int columns(FriendBeautyScene* s) { return s->m_pHouseMap->m_nContentWidth * 8 / s->m_pHouseMap->getWidth(); }
    // The tile's place is added to the map's without any scroll offset, so this hits a tile only
    // while the map stands at its start and the tile lies in the first screenful.
    void tapTile(FriendBeautyScene* s, HouseItem* tile) {
        SlippingMap* map = s->m_pHouseMap;
        screen.tap(map->getX() + tile->getX() + tile->getWidth() / 2,
                   map->getY() + tile->getY() + tile->getHeight() / 2);
        screen.tick();
    }
    void tapBar(FriendBeautyScene* s, int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pTopBar, tag, s->m_pTopBar->getX(), s->m_pTopBar->getY()));
    }
    // The beauty hall's own parts of a studio scene 179 that are visible: its
    // buttons (layer 1) and the places of its back button, stunt entrance and
    // event label. None do anything on a visited player's houses.
    static std::vector<std::string> hallPartsShown(CScene* studio) {
        // Entries carry the layer and type, so a failed comparison names the part. A null scene or
        // layer also gives an empty list; the friend case therefore reads the hall's own scene
        // too, where five parts have to be found.
        std::vector<std::string> shown;
        if (CMap* buttons = studio != nullptr ? studio->GetLayoutMap(1) : nullptr) {
            for (CABase* sprite : buttons->m_vPlaced)
                if (sprite != nullptr && sprite->isVisible())
                    shown.push_back("button " + std::to_string(sprite->m_nType));
        }
        if (CMap* places = studio != nullptr ? studio->GetLayoutMap(0) : nullptr) {
            // kMapBase is passed over, so that place may stay visible on a visit without counting
            // as a part of the hall.
            for (CABase* place : places->m_vPlaced)
                if (place != nullptr && place->m_nType != FriendBeautyScene::kMapBase && place->isVisible())
                    shown.push_back("place " + std::to_string(place->m_nType));
        }
        return shown;
    }
    // Whether the frames of the points caption and of the points show: with them, never alone.
    static std::vector<bool> pointsFramesShown(FriendBeautyBar* bar) {
        std::vector<bool> shown;
        for (int place : {FriendBeautyBar::kPointsLabelBase, FriendBeautyBar::kPointsBase}) {
            CABase* frame = bar->getBaseInLayout(0, place);
            // A frame that is absent from the layout counts as not shown, so {true, true} also
            // proves that both frames exist.
            shown.push_back(frame != nullptr && frame->isVisible());
        }
        return shown;
    }
};

TEST_F(FriendBeauties, TheQueryFillsTheMapByStatusAndTheReturnAsksNothing) {
    const ORVL::THotDataInfo who = visited();
    std::map<int32_t, ORVL::TBeautyInfo> forty;
    for (int16_t id = 1001; id <= 1040; ++id)
        forty[id] = beauties({{id, 3}}).at(id);
    // Tiles are expected for states 2 and 3 and not for 1: of 1008, 1001 and 1005 the last drops
    // out. Three records in state 1 give no tile yet widen the map from 5 to 8, so the width does
    // not follow from the tiles alone. The row of 40 leaves its tiles empty because just their
    // number is compared.
    const struct {
        const char* name;
        std::map<int32_t, ORVL::TBeautyInfo> list;
        std::vector<int> tiles;
        int columns;
    } rows[] = {
        {"none", {}, {}, 5},
        {"only met in status 1", beauties({{1001, 1}, {1002, 1}, {1003, 1}}), {}, 8},
        {"met and conquered in ascending id", beauties({{1008, 2}, {1001, 3}, {1005, 1}}), {1001, 1008}, 8},
        {"40 records", forty, {}, 35},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Stale beauties of another visit are emptied before the query.
        data->m_mapFriendBeauties = beauties({{1099, 3}});
        // Counts of sent commands run on through the whole case, so the check is made against the
        // count before this visit.
        const size_t before = sent(CMD_QUERY_FRIEND_BEAUTY_LIST);
        queueBeauties(row.list);
        FriendBeautyScene* s = visit(RELATION_OTHER, who);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(data->m_sVisitedUin, kVisitedUid);
        EXPECT_EQ(data->m_nVisitedHeadPic, 1003);
        EXPECT_EQ(data->m_sVisitedNick, "柳如烟");
        // Still before the reply: had the stale beauty 1099 survived, her tile would show here.
        EXPECT_TRUE(s->m_vHouseItems.empty()) << "the empty map first";
        EXPECT_EQ(columns(s), 5);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_QUERY_FRIEND_BEAUTY_LIST), before + 1);
        const auto in = lastRecord<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(CMD_QUERY_FRIEND_BEAUTY_LIST);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.friendUid, kVisitedUid);
        EXPECT_EQ(columns(s), row.columns);
        if (row.list.size() == 40) {
            EXPECT_EQ(s->m_vHouseItems.size(), 40u);
        } else {
            EXPECT_EQ(tileIds(s), row.tiles);
        }
        // Value 1 of a tile is its position in the list, counted from 0; value 0 is the beauty's
        // id.
        for (size_t i = 0; i < s->m_vHouseItems.size(); ++i)
            EXPECT_EQ(s->m_vHouseItems[i]->getIntValue(1), static_cast<int>(i));
        EXPECT_EQ(data->m_sViewedUin, kVisitedUid);
    }

    // Back from the interaction: no query, the stored beauties shown again.
    data->m_mapFriendBeauties = beauties({{1002, 3}, {1004, 2}});
    const size_t before = sent(CMD_QUERY_FRIEND_BEAUTY_LIST);
    // The return scene is what tells this visit from a first one. Settling before the count is
    // compared gives a query sent late the chance to show up.
    FriendBeautyScene* s = visit(RELATION_OTHER, who, SCENE_FRIEND_INTERACT);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_QUERY_FRIEND_BEAUTY_LIST), before);
    // Neither state nor number matches the 40 records of the last row, so these tiles can come
    // only from the map as it was set just above.
    EXPECT_EQ(tileIds(s), (std::vector<int>{1002, 1004}));

    // A record without a nickname: the stored nickname is empty.
    queueBeauties({});
    // The record is a temporary that is gone once this statement ends, before the reply is
    // handled, so whatever the scene needs later must come from its copy.
    s = visit(RELATION_OTHER, visited(false));
    ASSERT_TRUE(settle());
    // The earlier visits stored a nickname, so the empty text shows that it was overwritten and
    // not merely left alone.
    EXPECT_EQ(data->m_sVisitedNick, "");

    // A failed query shows the server's text and keeps the screen.
    data->m_stConfData.errorMessages[1234] = "对方不在江湖";
    queueBeauties({}, 1234);
    s = visit(RELATION_OTHER, who);
    ASSERT_TRUE(settle());
    ASSERT_NE(s->m_pOkDialog, nullptr);
    EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("对方不在江湖"), std::string::npos);
    EXPECT_EQ(screen.current(), s);
}

TEST_F(FriendBeauties, TheBarTilesAndBackFollowTheRelation) {
    const ORVL::THotDataInfo who = visited();
    const ORVL::THotDataInfo nameless = visited(false);
    {
        SCOPED_TRACE("a friend: the points, no buttons; a tile opens her pushed; back shows the friend list");
        data->m_vFriends = {who};
        queueBeauties(beauties({{1001, 3}, {1008, 2}}));
        FriendBeautyScene* s = visit(RELATION_FRIEND, who);
        ASSERT_TRUE(settle());
        FriendBeautyBar* bar = s->m_pTopBar;
        EXPECT_EQ(text(bar->m_pNickText), "柳如烟");
        EXPECT_EQ(text(bar->m_pPointsText), "3/10");
        EXPECT_TRUE(bar->m_pPointsText->isVisible());
        EXPECT_TRUE(bar->m_pPointsLabel->isVisible());
        EXPECT_FALSE(bar->m_pTeamButton->isVisible());
        EXPECT_FALSE(bar->m_pAddButton->isVisible());
        EXPECT_EQ(pointsFramesShown(bar), (std::vector<bool>{true, true}));
        // The hall's buttons and places are not shown here; the hall's own scene keeps them.
        EXPECT_EQ(hallPartsShown(s->getScene()), std::vector<std::string>{});
        // The visit hides the hall's parts on a scene object of its own. Hiding them on the
        // project's shared object would strip the beauty hall as well, so the two must differ and
        // the shared one must keep its five parts.
        auto* hall = dynamic_cast<CScene*>(s->getProject()->GetObject(FriendBeautyScene::kStudioScene, TYPE_SCENE));
        ASSERT_NE(hall, nullptr);
        EXPECT_NE(hall, s->getScene());
        EXPECT_EQ(hallPartsShown(hall),
                  (std::vector<std::string>{"button 0", "button 2", "place 3", "place 4", "place 6"}));
        ASSERT_EQ(s->m_vHouseItems.size(), 2u);
        // The scene's own copy of the record goes to the interaction.
        const ORVL::THotDataInfo* copy = s->m_pVisited;
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &who);
        EXPECT_EQ(copy->uid, kVisitedUid);
        // Tiles stand in ascending id, so index 1 is 1008, who is in state 2: her tile opens the
        // interaction just as a conquered beauty's would.
        tapTile(s, s->m_vHouseItems[1]);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_INTERACT);
        EXPECT_EQ(placeholder()->getShownPara().arg, 1008);
        EXPECT_EQ(placeholder()->getShownPara().arg2, RELATION_FRIEND);
        // The same address is handed on, not a second copy, so the scene's record has to outlive
        // its leaving the screen.
        EXPECT_EQ(placeholder()->getShownPara().extra, copy);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_FRIEND_INTERACT) << "pushed";
        // Shown as a return from the interaction, this visit needs no queued reply before the back
        // key is pressed.
        s = visit(RELATION_FRIEND, who, SCENE_FRIEND_INTERACT);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_MAIN);
        data->m_vFriends.clear();
    }
    {
        SCOPED_TRACE("a stranger: the buttons, no points; add applies, its reply toasts");
        queueBeauties({});
        FriendBeautyScene* s = visit(RELATION_OTHER, who);
        ASSERT_TRUE(settle());
        FriendBeautyBar* bar = s->m_pTopBar;
        EXPECT_TRUE(bar->m_pTeamButton->isVisible());
        EXPECT_TRUE(bar->m_pAddButton->isVisible());
        EXPECT_FALSE(bar->m_pPointsText->isVisible());
        EXPECT_FALSE(bar->m_pPointsLabel->isVisible());
        EXPECT_EQ(pointsFramesShown(bar), (std::vector<bool>{false, false})) << "no empty frames";
        EXPECT_EQ(hallPartsShown(s->getScene()), std::vector<std::string>{});
        queueFriends({}, {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapBar(s, FriendBeautyBar::kAddTag));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST);
        EXPECT_EQ(in.uid, uid());
        // The one command serves both buttons: mode is true for an application to a stranger and
        // false when a request is accepted, as the requester's block checks.
        EXPECT_TRUE(in.mode);
        EXPECT_EQ(in.targets, (std::map<std::string, bool>{{kVisitedUid, true}}));
        EXPECT_EQ(toast(), "好友申请已经成功发送");
        EXPECT_EQ(screen.current(), s);

        // No cached team: the team button and the back key do nothing.
        data->m_mapTeamInfoByUin.clear();
        ASSERT_NO_FATAL_FAILURE(tapBar(s, FriendBeautyBar::kTeamTag));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(screen.current(), s);
        // A cached one: the team view, pushed, in mode 3 from the bar and the relation from back.
        cacheTeam(kVisitedUid);
        ASSERT_NO_FATAL_FAILURE(tapBar(s, FriendBeautyBar::kTeamTag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg, 0);
        // For a stranger the bar's mode and the relation are both 3, so this value alone cannot
        // tell them apart. The requester's back button further down, which passes 2, shows that
        // back hands over the relation.
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
        EXPECT_EQ(placeholder()->getShownPara().extra, &data->m_mapTeamInfoByUin[kVisitedUid]);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_PET_MAIN) << "pushed";
    }
    for (const bool withNick : {true, false}) {
        SCOPED_TRACE(withNick ? "a requester: add accepts, its reply opens the requests with the text"
                              : "a requester without a nickname: \"-\" in the text");
        queueBeauties({});
        // A missing nickname is stored as an empty text, yet the message has "-" in its place, so
        // the replacement belongs to building the message and not to the stored value.
        FriendBeautyScene* s = visit(RELATION_REQUESTER, withNick ? who : nameless);
        ASSERT_TRUE(settle());
        queueFriends({}, {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapBar(s, FriendBeautyBar::kAddTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST).mode);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_REQUESTER);
        ASSERT_NE(placeholder()->getShownPara().extra, nullptr);
        // extra is an untyped pointer, here to the finished message as a std::string; it is
        // checked for null above because the cast reads through it at once.
        EXPECT_EQ(*static_cast<const std::string*>(placeholder()->getShownPara().extra),
                  withNick ? "成功将柳如烟加为好友" : "成功将-加为好友");
    }
    {
        SCOPED_TRACE("a requester's back with a cached team: the team view with the relation");
        cacheTeam(kVisitedUid);
        queueBeauties({});
        FriendBeautyScene* s = visit(RELATION_REQUESTER, who);
        ASSERT_TRUE(settle());
        // The refusal must leave the player on this screen with the dialog; opening the requests
        // belongs to a successful reply.
        queueFriends({}, {}, 1234, CMD_FRIEND_PROC_REQUEST);
        data->m_stConfData.errorMessages[1234] = "申请太频繁";
        ASSERT_NO_FATAL_FAILURE(tapBar(s, FriendBeautyBar::kAddTag));
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("申请太频繁"), std::string::npos);
        EXPECT_EQ(screen.current(), s);
        // The dialog is closed first, so that the tap on the back button is not made underneath
        // it.
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        ASSERT_TRUE(screen.tapComponent(s->m_pBackButton));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, RELATION_REQUESTER);
    }
}

} // namespace
} // namespace friendtest
