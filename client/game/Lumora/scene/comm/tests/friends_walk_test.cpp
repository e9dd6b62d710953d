// The friend list and the mail walked on the real client on "play": the home's
// more panel opens the friend list, which reads the mail of count 70 once the
// home's read is stale, with its cards and both badges, a request accepted, the
// other refused and a friend removed, the cards and requests as each left them
// (play's friend book); the adventure hub's
// friends tab with its cards and demeanor bar, a visit to a friend's beauties
// with the flirt on her conquered beauty (its guard fight won, its end's
// awards) and her team; a found player's team and her houses;
// back home, the mail with both tabs and a gift taken; every command answered
// by play.
#include "home_screen.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CCommAwardPanel.h"
#include "CHomeMorePanel.h"
#include "ChuangDangScene.h"
#include "EnergyBar.h"
#include "FriendBeautyBar.h"
#include "FriendBeautyScene.h"
#include "FriendInteractScene.h"
#include "StandinFriendFlirtScenario.h"
#include "StoryDialogPanel.h"
#include "MolestPanel.h"
#include "fight_to_result_ok.h"
#include "FriendPlayScene.h"
#include "HouseItem.h"
#include "ImageText.h"
#include "PetMainScene.h"
#include "StandinFriendPlayScenario.h"
#include "BeautyMsg.h"
#include "CommRefresh.h"
#include "FriendFindPanel.h"
#include "FriendItem.h"
#include "FriendLandscapeItem.h"
#include "FriendMainScene.h"
#include "FriendRandomScene.h"
#include "FriendRequesterScene.h"
#include "List.h"
#include "PanelLayout.h"
#include "PersonalMsg.h"
#include "PersonalMsgItem.h"
#include "ScrollList.h"
#include "SocialMsg.h"
#include "StandinFriendsScenario.h"
#include "StandinMailScenario.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "Toast.h"

namespace hometest {
namespace {

class FriendsWalkTest : public HomeScreenTest {
protected:
    void shoot(const std::string& name, const std::string& folder = "friends") {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, folder);
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // The back key, then the requests of the scene it returns to answered.
    void backAndSettle() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    void openMore(CNewHomeScene* h, int entry) {
        tapComponent(h->m_pMoreButton);
        screen.tick(6);
        ASSERT_TRUE(h->isMorePanelOpen());
        CHomeMorePanel* panel = h->m_pMorePanel;
        tapSprite(panel, entry, panel->getX(), panel->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // The story line on show, or null.
    static StoryDialogPanel* storyLine(SceneBase* s) {
        return s->getPopComponentsCount() > 0 ? dynamic_cast<StoryDialogPanel*>(s->getPopComponent(0)) : nullptr;
    }
    void closeStoryLine(SceneBase* s) {
        ASSERT_NE(storyLine(s), nullptr) << "no story line";
        screen.tap(400, 240);
        screen.tick(2);
    }
    // Slow strokes (25 pixels a frame of 0.1 s), each a reversal, on the rub panel
    // until done() or 60 strokes; the finger stays down.
    void rubUntil(MolestPanel* panel, const std::function<bool()>& done) {
        const int x = panel->getX() + 100, y = panel->getY() + 200;
        screen.touchDown(x, y);
        screen.tick();
        // Past the first 350 ms, when every move counts.
        screen.tick(4);
        for (int i = 0; i < 60 && !done(); ++i) {
            screen.touchMove(x + (i % 2 == 0 ? 25 : 0), y);
            screen.tick();
        }
    }
    void lift(MolestPanel* panel) {
        screen.touchUp(panel->getX() + 100, panel->getY() + 200);
        screen.tick();
    }
    // The flirt with the friend's conquered beauty on "play": the button (73) opens
    // the rubbing with a guard fight due; the rub reaches the guard's threshold,
    // whose story leads to the fight, played to its end and won; the rub goes on
    // (the shot with the heat bar half full) down to 0, and the end (74) shows its
    // awards and toast and marks her flirted with today.
    void flirtToItsEnd(FriendInteractScene* flirt) {
        ASSERT_EQ(flirt->m_nBeautyId, standin::kPlayFlirtBeauty) << "the conquered beauty first";
        ASSERT_EQ(flirt->m_pFlirtButton->getIntValue(0), 0) << "not flirted with today";
        const size_t starts = requestsOf(CMD_DISSOLUTE_BEAUTY).size();
        tapComponent(flirt->m_pFlirtButton);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_EQ(requestsOf(CMD_DISSOLUTE_BEAUTY).size(), starts + 1);
        const auto asked = recordOf<ORVL::TDissoluteParamIn>(requestsOf(CMD_DISSOLUTE_BEAUTY).back());
        EXPECT_EQ(asked.friendUid, data()->m_vFriends[0].uid);
        EXPECT_EQ(asked.beautyId, standin::kPlayFlirtBeauty);
        MolestPanel* panel = flirt->m_pMolestPanel;
        // The opening animation plays once; its end leaves the panel rubbing.
        ASSERT_TRUE(screen.tickUntil([&] { return panel->m_nState == MolestPanel::STATE_RUBBING; }, 600));
        ASSERT_TRUE(data()->m_bMolestNeedFight) << "play's start has a guard fight due";
        ASSERT_NE(data()->m_stMolestReport.aux7, 0);
        rubUntil(panel, [&] { return storyLine(flirt) != nullptr; });
        lift(panel);
        ASSERT_EQ(flirt->m_nStoryId, FriendInteractScene::kStoryFightTalk) << "the guard's threshold reached";
        if (storyLine(flirt) != nullptr)
            ASSERT_NO_FATAL_FAILURE(closeStoryLine(flirt));
        ASSERT_NO_FATAL_FAILURE(fighttest::playFightToResultOk(screen, SCENE_FRIEND_INTERACT));
        ASSERT_EQ(screen.currentScene<FriendInteractScene>(SCENE_FRIEND_INTERACT), flirt) << "back on the flirt";
        EXPECT_EQ(flirt->m_nStoryId, FriendInteractScene::kStoryFightWon);
        EXPECT_EQ(data()->m_stMolestReport.aux7, 0) << "the fight won";
        ASSERT_NO_FATAL_FAILURE(closeStoryLine(flirt));
        EXPECT_EQ(panel->m_nState, MolestPanel::STATE_RUBBING) << "the rubbing goes on";

        const size_t ends = requestsOf(CMD_DISSOLUTE_BEAUTY_END).size();
        rubUntil(panel, [&] { return panel->m_fProgress <= 50.0f; });
        EXPECT_TRUE(flirt->m_pHeatBar->isVisible());
        shoot("flirt-mid-rub", "friend-beauties");
        lift(panel);
        // The panel's 0.1 s step, not the stroke, finds the progress at 0 and
        // puts the panel at rest, whole again.
        bool low = false;
        rubUntil(panel, [&] {
            low = low || panel->m_fProgress <= 10.0f;
            return low && panel->m_fProgress >= 100.0f;
        });
        lift(panel);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(requestsOf(CMD_DISSOLUTE_BEAUTY_END).size(), ends + 1) << "one end";
        EXPECT_EQ(recordOf<ORVL::TDissoluteParamIn>(requestsOf(CMD_DISSOLUTE_BEAUTY_END).back()).beautyId,
                  standin::kPlayFlirtBeauty);
        ASSERT_TRUE(flirt->hasPopComponent(flirt->m_pAwardPanel)) << "the awards";
        EXPECT_EQ(data()->m_vFightAwards.size(), 2u);
        EXPECT_EQ(toastText(), "获得10魅力,5风流度");
        EXPECT_EQ(flirt->m_pFlirtButton->getIntValue(0), FriendInteractScene::kFlirtDoneToday);
        EXPECT_EQ(panel->m_nState, MolestPanel::STATE_DONE);
        CCommAwardPanel* awards = flirt->m_pAwardPanel;
        // Its opening scale runs first; a tap lands where the panel stands whole.
        screen.tick(10);
        // Awards only to see: its OK, sprite 0, closes it.
        tapSprite(awards, 0, awards->getX(), awards->getY());
        // The panel leaves with its closing animation.
        EXPECT_TRUE(screen.tickUntil([&] { return !flirt->hasPopComponent(awards); }, 60));
        if (Toast::hasInstance())
            Toast::hideToast();
    }
    static std::vector<std::string> rowUids(FriendRequesterScene* s) {
        std::vector<std::string> out;
        for (Component* c : s->m_pRowList->getList())
            out.push_back(static_cast<FriendLandscapeItem*>(c)->m_stHotData.uid);
        return out;
    }
    static std::vector<std::string> cardUids(FriendMainScene* s) {
        std::vector<std::string> out;
        for (Component* c : s->m_pFriendList->getList())
            out.push_back(static_cast<FriendItem*>(c)->m_stHotData.uid);
        return out;
    }
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(home(), nullptr);
        // The more panel closes in 0.2 s.
        screen.advance(300);
        screen.tick();
        // The home's own reads answered before the next step reads what they filed.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
};

TEST_F(FriendsWalkTest, TheFriendListAndTheMailOnPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    {
        SCOPED_TRACE("play with friends: the cards and the demeanor bar, a friend's team");
        tapSprite(h, 3);
        screen.tick(2);
        ChuangDangScene* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_NE(hub->tabAt(SUB_SCENE_FRIEND_PLAY), nullptr);
        tapComponent(hub->tabAt(SUB_SCENE_FRIEND_PLAY), hub->m_pTabList->getX(), hub->m_pTabList->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        auto* play = dynamic_cast<FriendPlayScene*>(hub->getCurSubScene());
        ASSERT_NE(play, nullptr);
        // The fourth card runs past the list's right edge, its portrait's caption too.
        screen.allowCut("无名大侠");
        screen.allowCut("点击查看");
        screen.allowCut("头像5");
        EXPECT_EQ(play->m_pFriendList->getList().size(), data()->m_vFriends.size() + 1) << "the cards, then the tile";
        EXPECT_EQ(play->m_pDemeanorBar->m_llCurVal, standin::kPlayDemeanor);
        EXPECT_EQ(play->m_pDemeanorBar->m_llMaxVal, standin::kPlayDemeanorMax);
        EXPECT_FALSE(play->m_pClaimButton->isVisible());
        EXPECT_EQ(ScreenHarness::labelText(play->m_pPointsText), "(3/10)");
        shoot("friends-tab", "friend-beauties");

        // The first card's visit: her beauties asked (75), then the flirt with her, pushed; the
        // back key returns to the hub's friends tab.
        const size_t visits = requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).size();
        auto* first = static_cast<StudioWindow*>(play->m_pFriendList->getList().at(0));
        tapSprite(first, FriendItem::kBeautiesTag, play->getX() + play->m_pFriendList->getX() + first->getX(),
                  play->getY() + play->m_pFriendList->getY() + first->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick(2);
        ASSERT_EQ(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).size(), visits + 1);
        EXPECT_EQ(recordOf<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).back())
                      .friendUid,
                  data()->m_vFriends[0].uid);
        FriendInteractScene* flirt = screen.currentScene<FriendInteractScene>(SCENE_FRIEND_INTERACT);
        ASSERT_NE(flirt, nullptr);
        ASSERT_NO_FATAL_FAILURE(flirtToItsEnd(flirt));
        ASSERT_NO_FATAL_FAILURE(backAndSettle());
        hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
        ASSERT_NE(hub, nullptr);
        play = dynamic_cast<FriendPlayScene*>(hub->getCurSubScene());
        ASSERT_NE(play, nullptr);

        // The first card's team button: the team asked (60), then the friend's team view.
        const size_t teams = requestsOf(CMD_QUERY_ALL_INFO_TEAM).size();
        auto* card = static_cast<StudioWindow*>(play->m_pFriendList->getList().at(0));
        tapSprite(card, FriendItem::kTeamTag, play->getX() + play->m_pFriendList->getX() + card->getX(),
                  play->getY() + play->m_pFriendList->getY() + card->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick(2);
        EXPECT_EQ(requestsOf(CMD_QUERY_ALL_INFO_TEAM).size(), teams + 1);
        auto* team = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(team, nullptr);

        // A friend's team view: the back key returns to the hub.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG), nullptr);
        screen.showScene(SCENE_HOME, nullptr, false);
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    // Past the 600 s of the home's read: the friend list reads again, with count 70.
    screen.advance(601 * 1000);
    screen.tick();
    const size_t reads = requestsOf(CMD_READ_MSG).size();
    {
        SCOPED_TRACE("the friend list: play's four friends, the request and message badges");
        // The scenes walked before may have made the home anew.
        h = home();
        ASSERT_NE(h, nullptr);
        ASSERT_NO_FATAL_FAILURE(openMore(h, 2));
        auto* friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
        ASSERT_NE(friends, nullptr);
        ASSERT_GT(requestsOf(CMD_READ_MSG).size(), reads);
        EXPECT_EQ(recordOf<ORVL::TReadMsgParamIn>(requestsOf(CMD_READ_MSG).back()).count, standin::kPlayMailReadCount);
        EXPECT_EQ(friends->m_pFriendList->getList().size(), 4u);
        EXPECT_TRUE(spriteOf(friends, FriendMainScene::kNewReqBadgeTag)->isVisible());
        ASSERT_NE(friends->m_pMsgIcon, nullptr);
        EXPECT_TRUE(friends->m_pMsgIcon->isVisible());
        EXPECT_STREQ(friends->m_pMsgCountText->getString(), "1") << "play's one new friend message";
        shoot("friend-list");
        // Each card's VIP digits read its level; a level of 0 shows none.
        for (Component* c : friends->m_pFriendList->getList()) {
            auto* card = static_cast<FriendItem*>(c);
            const std::string vip = CommData::getHotDataValue(card->m_stHotData, ORVL::HOT_DATA_VIP_LVL, "0");
            ImageText* digits = card->m_pVipDigits;
            ASSERT_NE(digits, nullptr);
            std::string drawn;
            for (const std::string& glyph : screen.drawnTextsIn(
                     friends->m_pFriendList->getX() + card->getX() + digits->getX(),
                     friends->m_pFriendList->getY() + card->getY() + digits->getY(), digits->getWidth(),
                     digits->getHeight()))
                drawn += glyph;
            EXPECT_EQ(drawn, vip == "0" ? "" : vip) << vip;
        }

        // A card's team button: the friend's team asked (60) or the cached one shown.
        Component* card = friends->m_pFriendList->getList().at(0);
        tapSprite(static_cast<StudioWindow*>(card), FriendItem::kTeamTag, friends->m_pFriendList->getX() + card->getX(),
                  friends->m_pFriendList->getY() + card->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_FALSE(requestsOf(CMD_QUERY_ALL_INFO_TEAM).empty());
        if (screen.current() != friends) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        ASSERT_EQ(screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN), friends);

        // The random players (64), searched by id (69).
        tapSprite(friends, FriendMainScene::kRandomTag);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        auto* random = screen.currentScene<FriendRandomScene>(SCENE_FRIEND_RANDOM);
        ASSERT_NE(random, nullptr);
        EXPECT_EQ(random->m_pRowList->getList().size(), 5u);
        tapSprite(random, FriendRandomScene::kFindTag);
        screen.tick();
        FriendFindPanel* find = random->m_pFindPanel;
        ASSERT_TRUE(screen.typeInto(find->m_pIdEdit, standin::kPlaySearchableUid, find->getX(), find->getY()))
            << screen.error();
        screen.tick();
        tapSprite(find, FriendFindPanel::kFindTag, find->getX(), find->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(random->m_pRowList->getList().size(), 1u);
        EXPECT_EQ(static_cast<FriendLandscapeItem*>(random->m_pRowList->getList()[0])->m_stHotData.uid,
                  standin::kPlaySearchableUid);

        // The found player's team (60), then her beauty houses (75): a stranger's bar.
        auto* found = static_cast<FriendLandscapeItem*>(random->m_pRowList->getList()[0]);
        tapSprite(found, FriendLandscapeItem::kTeamTag, random->m_pRowList->getX() + found->getX(),
                  random->m_pRowList->getY() + found->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick(2);
        auto* team = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(team, nullptr);
        tapSprite(team, 6);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick(2);
        auto* houses = screen.currentScene<FriendBeautyScene>(SCENE_FRIEND_BEAUTY);
        ASSERT_NE(houses, nullptr) << ScreenHarness::className(screen.current());
        EXPECT_EQ(recordOf<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).back())
                      .friendUid,
                  standin::kPlaySearchableUid);
        std::vector<int> ids;
        for (HouseItem* tile : houses->m_vHouseItems)
            ids.push_back(tile->getIntValue(0));
        EXPECT_EQ(ids, (std::vector<int>{standin::kPlayFriendConquered, standin::kPlayFriendFlirted,
                                         standin::kPlayFriendMet}));
        // Every one of her beauties is one play configures: each tile names her.
        for (HouseItem* tile : houses->m_vHouseItems) {
            ASSERT_NE(tile->m_pNameText, nullptr) << tile->getIntValue(0);
            EXPECT_NE(ScreenHarness::labelText(tile->m_pNameText), "") << tile->getIntValue(0);
        }
        EXPECT_TRUE(houses->m_pTopBar->m_pAddButton->isVisible()) << "not a friend";
        EXPECT_FALSE(houses->m_pTopBar->m_pPointsText->isVisible());
        shoot("houses", "friend-beauties");
        // The back key: the team view again, then the random players.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(screen.currentScene<FriendRandomScene>(SCENE_FRIEND_RANDOM), random);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // The scenes walked since may have pushed the friend list out of the scene cache.
        friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
        ASSERT_NE(friends, nullptr);

        // The requests, the first accepted (59): the other still asks, the first among the friends.
        tapSprite(friends, FriendMainScene::kRequestsTag);
        screen.tick();
        auto* requests = screen.currentScene<FriendRequesterScene>(SCENE_FRIEND_REQUESTER);
        ASSERT_NE(requests, nullptr);
        ASSERT_EQ(rowUids(requests), (std::vector<std::string>{standin::kPlayFriendRequesterUids[0],
                                                               standin::kPlayFriendRequesterUids[1]}));
        auto* first = static_cast<FriendLandscapeItem*>(requests->m_pRowList->getList()[0]);
        tapSprite(first, FriendLandscapeItem::kAcceptTag, requests->m_pRowList->getX() + first->getX(),
                  requests->m_pRowList->getY() + first->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_FALSE(requestsOf(CMD_FRIEND_PROC_REQUEST).empty());
        EXPECT_FALSE(recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back()).mode);
        EXPECT_EQ(rowUids(requests), std::vector<std::string>{standin::kPlayFriendRequesterUids[1]})
            << "the other request stays";
        // Back on the list, its own requests (the messages, maybe the list) answered before it is read.
        ASSERT_NO_FATAL_FAILURE(backAndSettle());
        friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
        ASSERT_NE(friends, nullptr);
        std::vector<std::string> cards = cardUids(friends);
        ASSERT_EQ(cards.size(), 5u) << "play's four friends and the one accepted";
        EXPECT_EQ(std::count(cards.begin(), cards.end(), standin::kPlayFriendRequesterUids[0]), 1);

        // The other refused (59 with mode true): no request left, no badge.
        tapSprite(friends, FriendMainScene::kRequestsTag);
        screen.tick();
        requests = screen.currentScene<FriendRequesterScene>(SCENE_FRIEND_REQUESTER);
        ASSERT_NE(requests, nullptr);
        tapSprite(requests, FriendRequesterScene::kRefuseAllTag);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        const auto refused = recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back());
        EXPECT_TRUE(refused.mode);
        EXPECT_EQ(refused.targets, (std::map<std::string, bool>{{standin::kPlayFriendRequesterUids[1], false}}));
        EXPECT_TRUE(rowUids(requests).empty());
        ASSERT_NO_FATAL_FAILURE(backAndSettle());
        friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
        ASSERT_NE(friends, nullptr);
        EXPECT_EQ(cardUids(friends), cards) << "the friends as they were";

        // A friend removed (59 with mode false and false) after its question: the cards without it.
        auto* card0 = static_cast<FriendItem*>(friends->m_pFriendList->getList().at(0));
        const std::string removed = card0->m_stHotData.uid;
        tapSprite(card0, FriendItem::kRemoveTag, friends->m_pFriendList->getX() + card0->getX(),
                  friends->m_pFriendList->getY() + card0->getY());
        screen.tick();
        ASSERT_NE(friends->m_pOkCancelDialog, nullptr);
        ASSERT_TRUE(screen.tapLayoutBase(friends->m_pOkCancelDialog, 1, 1));
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_EQ(recordOf<ORVL::TFriendProcRequestParamIn>(requestsOf(CMD_FRIEND_PROC_REQUEST).back()).targets,
                  (std::map<std::string, bool>{{removed, false}}));
        cards.erase(std::find(cards.begin(), cards.end(), removed));
        EXPECT_EQ(cardUids(friends), cards) << "the others stay";
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    {
        SCOPED_TRACE("the mail: both tabs from play's read, a gift taken");
        // The scenes walked before may have made the home anew.
        h = home();
        ASSERT_NE(h, nullptr);
        ASSERT_NO_FATAL_FAILURE(openMore(h, 3));
        auto* mail = screen.currentScene<PersonalMsg>(SCENE_PERSONAL_MSG);
        ASSERT_NE(mail, nullptr);
        EXPECT_EQ(mail->m_nCurTab, PersonalMsg::kTabMessages);
        EXPECT_EQ(mail->m_pMsgList->getList().size(), 2u) << "a new and an old message";
        tapSprite(mail, PersonalMsg::kGiftTabTag);
        screen.tick();
        ASSERT_EQ(mail->m_nCurTab, PersonalMsg::kTabGifts);
        ASSERT_EQ(mail->m_pGiftList->getList().size(), 4u);
        auto* takeable = static_cast<PersonalMsgItem*>(mail->m_pGiftList->getList()[2]);
        ASSERT_EQ(takeable->m_nMsgId, standin::kPlayMailTakeableMsg);
        tapSprite(takeable, PersonalMsgItem::kTakeTag, mail->m_pGiftList->getX() + takeable->getX(),
                  mail->m_pGiftList->getY() + takeable->getY());
        screen.tick();
        ASSERT_GE(mail->getPopComponentIndexOf(mail->m_pAwardPanel), 0);
        tapSprite(mail->m_pAwardPanel, 1, mail->m_pAwardPanel->getX(), mail->m_pAwardPanel->getY());
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_FALSE(requestsOf(CMD_HANDLE_GIFT).empty());
        EXPECT_EQ(recordOf<ORVL::THandleGiftMsgParamIn>(requestsOf(CMD_HANDLE_GIFT).back()).msgId,
                  standin::kPlayMailTakeableMsg);
        EXPECT_EQ(spriteOf(takeable, PersonalMsgItem::kTakeTag)->GetSubIndex(), PersonalMsgItem::kTakenFrame);
        // The take's toast taken down before the shot, so the rows read whole.
        if (Toast::hasInstance())
            Toast::hideToast();
        // Scrolled to the end: the taken gift, the expired one and one asking a higher level;
        // the row before stands half under the list's top edge, its take button cut.
        mail->m_pGiftList->setViewPortY(mail->m_pGiftList->getMaxViewPortY());
        screen.tick();
        screen.allowCut("领取");
        shoot("mail-gifts");
        // The very long sender's title keeps to its place, cut with its mark.
        PersonalMsgItem* longNick = nullptr;
        for (Component* c : mail->m_pGiftList->getList())
            if (static_cast<PersonalMsgItem*>(c)->m_nMsgId == standin::kPlayMailLongNickMsg)
                longNick = static_cast<PersonalMsgItem*>(c);
        ASSERT_NE(longNick, nullptr);
        CABase* place = panelLayoutBase(*longNick, PersonalMsgItem::kStudioScene, 0, PersonalMsgItem::kTextBase);
        ASSERT_NE(place, nullptr);
        EXPECT_LE(longNick->m_pText->getY() + longNick->m_pText->getHeight(), place->getY() + place->getHeight());
        const std::string title = ScreenHarness::labelText(longNick->m_pText);
        EXPECT_EQ(title.substr(0, 6), std::string(standin::kPlayMailLongNick).substr(0, 6));
        EXPECT_EQ(title.substr(title.size() - std::string("…").size()), "…");
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace hometest
