// The friend list and its cards on the real client against the stand-in: the
// count against the VIP friend limit, the stale list's one request, the badges,
// the card and scene buttons, the removal with its toast and dialog and the
// strip's offset after it, the back target; the cells' defaults, VIP digits,
// figure, modes and the landscape row's types. One started client per case.
#include "friend_screen.h"

#include <climits>
#include <iterator>
#include <memory>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FriendItem.h"
#include "FriendLandscapeItem.h"
#include "FriendMainScene.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "ScrollList.h"

namespace friendtest {
namespace {

// Helpers shared by the list cases and the cell cases: they show the friend list, read the cards
// from its strip and tap them. A case changes the model in data, queues the reply it needs, shows
// the list again and then reads the scene or the requests sent. The order matters, because a reply
// has to be queued before the action that sends its request, and a changed model is read when the
// scene is shown again.
class FriendListTest : public FriendScreen {
protected:
    FriendMainScene* scene() { return screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN); }
    // The tick runs before the scene is looked up, so the pointer is read after one frame. It is
    // null when another scene is current, so a case asserts on it before the first use.
    FriendMainScene* show(const TScenePara* para = nullptr) {
        screen.showScene(SCENE_FRIEND_MAIN, para, true);
        screen.tick();
        return scene();
    }
    // Away to the home's placeholder and back: the list drawn anew.
    FriendMainScene* showAgain() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        return show();
    }
    // The cards in the strip's order, so an index here is the card's position. A child of another
    // type would come out as null rather than be skipped, so size() counts all the strip's
    // children.
    std::vector<FriendItem*> cards() {
        std::vector<FriendItem*> out;
        for (Component* c : scene()->m_pFriendList->getList())
            out.push_back(dynamic_cast<FriendItem*>(c));
        return out;
    }
    // The cards are fetched anew on each call, since a reply or a new show may have redrawn the
    // strip since the last tap. A fatal assertion in a helper returns from the helper alone, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the case too.
    void tapCard(size_t i, int tag) {
        std::vector<FriendItem*> all = cards();
        ASSERT_LT(i, all.size());
        ASSERT_NO_FATAL_FAILURE(tapCell(scene()->m_pFriendList, all[i], tag));
    }
    bool badgeShown() { return shown(scene(), FriendMainScene::kNewReqBadgeTag); }
};

using FriendList = FriendListTest;
using FriendCells = FriendListTest;

// The blocks build on each other: stamps, message boxes and sent counts carry over from one to the
// next, so moving a block changes what the later ones see.
TEST_F(FriendList, TheCountReadsTheVipLimitTheStaleListAsksOnceAndTheBadgesShowTheNewOnes) {
    ASSERT_NO_FATAL_FAILURE(start());
    struct Row {
        const char* name;
        int friends;
        int32_t vip;
        int32_t limit; // of the VIP row of that level
        const char* want;
    };
    const Row rows[] = {
        {"no friends", 0, kVipLevel, 30, "0/30"},
        {"twelve of thirty", 12, kVipLevel, 30, "12/30"},
        {"no row for the VIP level", 12, 9, 0, "12/0"},
        {"the largest limit", 1, 4, INT32_MAX, "1/2147483647"},
        {"the smallest limit", 1, 5, INT32_MIN, "1/-2147483648"},
    };
    F::addVipFriendLimits(*data, {});
    // Levels 4 and 5 get the two ends of the 32-bit range, to show that the limit is printed as a
    // signed number without clamping. Level 9 gets no row, which must read as a limit of 0 and
    // still draw all twelve cards.
    data->m_stConfData.vipPrivileges.push_back([] {
        ORVL::TVipPrivilegeCF r;
        r.vipLevel = 4;
        r.friendLimit = INT32_MAX;
        return r;
    }());
    data->m_stConfData.vipPrivileges.push_back([] {
        ORVL::TVipPrivilegeCF r;
        r.vipLevel = 5;
        r.friendLimit = INT32_MIN;
        return r;
    }());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        data->m_vFriends = F::friends(r.friends);
        data->m_stProfile.vip.vipLvl = r.vip;
        FriendMainScene* s = showAgain();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s->m_pCountText), r.want);
        EXPECT_EQ(cards().size(), static_cast<size_t>(r.friends));
    }
    // The last row left the level at 5. The later blocks expect a limit of 30, as in "5/30" and
    // "7/30".
    data->m_stProfile.vip.vipLvl = kVipLevel;
    // The count covers everything since the start, so 0 here means that none of the five shows
    // above asked the server for the list.
    EXPECT_EQ(sent(CMD_FRIEND_GET_LIST), 0u) << "fresh lists are drawn from the model";
    EXPECT_EQ(sent(CMD_READ_MSG), 0u);
    {
        SCOPED_TRACE("no new requests nor friend messages: both badges and the icon hidden");
        data->m_vFriendRequests.clear();
        // Box 3 holds the new friend messages. Its size is the number on the message badge, and an
        // empty box hides the icon together with its text.
        data->m_vMsgRecordsByKind[3].clear();
        FriendMainScene* s = showAgain();
        EXPECT_FALSE(badgeShown());
        EXPECT_FALSE(s->m_pNewReqCountText->isVisible());
        ASSERT_NE(s->m_pMsgIcon, nullptr);
        EXPECT_FALSE(s->m_pMsgIcon->isVisible());
        EXPECT_FALSE(s->m_pMsgCountText->isVisible());
    }
    {
        SCOPED_TRACE("a stale list: only 58, with the waiting indicator; the reply redraws cards and count");
        data->m_vFriends = F::friends(5);
        FriendMainScene* s = showAgain();
        ASSERT_EQ(cards().size(), 5u);
        // A stamp of 0 makes the list stale, so the next show requests it although five friends
        // are in the model.
        data->m_nStampFriends = 0;
        queueFriends(F::friends(7), F::requests());
        showAgain();
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_GET_LIST));
        // Checked before settle(), while the request is still waiting: the old five cards and
        // "5/30" must stay on screen. After the reply the same scene object s reads seven cards
        // and "7/30".
        EXPECT_EQ(cards().size(), 5u) << "the cards stay until the reply";
        EXPECT_EQ(text(s->m_pCountText), "5/30");
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_FRIEND_GET_LIST), 1u);
        EXPECT_EQ(lastRecord<ORVL::TFriendGetListParamIn>(CMD_FRIEND_GET_LIST).uid, uid());
        EXPECT_EQ(sent(CMD_READ_MSG), 0u);
        EXPECT_EQ(cards().size(), 7u);
        EXPECT_EQ(text(s->m_pCountText), "7/30");
        SCOPED_TRACE("three unseen requesters and two new friend messages: both badges with their counts");
        EXPECT_TRUE(badgeShown());
        EXPECT_TRUE(s->m_pNewReqCountText->isVisible());
        EXPECT_EQ(text(s->m_pNewReqCountText), "3");
        EXPECT_FALSE(s->m_pMsgIcon->isVisible());
        // Default records are enough, as the badge needs just their number. The icon was still
        // hidden above because the box was empty at that time, and the list has to be shown again
        // to pick up the two.
        data->m_vMsgRecordsByKind[3].resize(2);
        showAgain();
        EXPECT_TRUE(s->m_pMsgIcon->isVisible());
        EXPECT_TRUE(s->m_pMsgCountText->isVisible());
        EXPECT_EQ(text(s->m_pMsgCountText), "2");
        EXPECT_EQ(s->m_pMsgIcon->getX(), 571);
        EXPECT_EQ(s->m_pMsgIcon->getY(), 1);
    }
    {
        SCOPED_TRACE("a failed 58 shows the server's text and keeps the cards");
        // The stamp is set to 0 again because the successful reply above made the list fresh, and
        // a fresh list would send no request that could fail.
        data->m_nStampFriends = 0;
        queueFriends({}, {}, 1003);
        FriendMainScene* s = showAgain();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(okShown(s));
        std::string want;
        // The expected text is looked up by the same error code that the reply carries, so the
        // check does not depend on the wording.
        getErrMsg(1003, want);
        EXPECT_NE(okText(s).find(want), std::string::npos) << okText(s);
        EXPECT_EQ(cards().size(), 7u);
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
    }
    {
        SCOPED_TRACE("stale messages: 94 {0, 70} without the waiting indicator, then the list");
        // The messages have a stamp of their own, apart from the friends' one. Until now it was
        // fresh, which is why the earlier blocks could expect no read request at all.
        data->m_nStampPersonalMsg = 0;
        queueRecord(CMD_READ_MSG, ORVL::TReadMsgParamOut());
        showAgain();
        EXPECT_FALSE(queuedWithWaiting(CMD_READ_MSG));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_READ_MSG), 1u);
        const auto read = lastRecord<ORVL::TReadMsgParamIn>(CMD_READ_MSG);
        EXPECT_EQ(read.count, 70);
    }
    {
        SCOPED_TRACE("friends' nicknames as typed on the cards: in the card's own size and colour, on one line");
        // A typed backslash followed by n is plain text and stays as it is. A real line break
        // becomes a space and the control character 1 is dropped, so the third name, with both, is
        // shown as two characters with one space between them.
        const struct {
            std::string nick, shown;
        } rows[] = {
            {"平常", "平常"},
            {"上\\n下", "上\\n下"},
            {"上\n下\001", "上 下"},
        };
        std::vector<ORVL::THotDataInfo> friends = F::friends(static_cast<int>(std::size(rows)));
        for (size_t i = 0; i < std::size(rows); ++i)
            friends[i].values[ORVL::HOT_DATA_NICK] = rows[i].nick;
        // The list is stale since the failed 58: the server's copy of the names.
        queueFriends(friends, {});
        showAgain();
        ASSERT_TRUE(settle());
        const std::vector<FriendItem*> all = cards();
        ASSERT_EQ(all.size(), std::size(rows));
        // The first card's font size and colour serve as the reference for all cards, so a name
        // that changed its own style would differ from them. The single expected run also fails a
        // name that is split into several runs or lines.
        const int size = all[0]->m_pNickText->getFontHeight();
        const uint32_t colour = all[0]->m_pNickText->getFrontColor();
        for (FriendItem* card : all) {
            // The cards come in the scene's order: each matched to its friend by uid.
            size_t i = 0;
            // The search ends at std::size(rows) when no friend has the card's uid. The assertion
            // after it then stops the case before rows[i] is read past its end.
            while (i < std::size(rows) && friends[i].uid != card->m_stHotData.uid)
                ++i;
            ASSERT_LT(i, std::size(rows)) << card->m_stHotData.uid;
            SCOPED_TRACE(rows[i].nick);
            const std::vector<ScreenHarness::TextRun> want{{rows[i].shown, size, colour, 1}};
            EXPECT_EQ(ScreenHarness::textRuns(card->m_pNickText), want);
        }
    }
}

TEST_F(FriendList, TheButtonsOpenTheirScenesAndTheRemovalAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(start());
    // An empty factory stands for these two scenes, and the button checks below read the target
    // scene and its parameters from the placeholder shown in their place.
    for (ESceneIndex index : {SCENE_FRIEND_RANDOM, SCENE_FRIEND_REQUESTER})
        SceneRegistry::registerScene(index, {});
    data->m_vFriends = F::friends(1);
    FriendMainScene* s = show();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("one friend: the remove button toasts and sends nothing");
        // Any earlier toast is cleared first, so the text read after the tap can come from this
        // tap alone.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapCard(0, FriendItem::kRemoveTag));
        EXPECT_EQ(toast(), "少侠，江湖危机四伏，不要孤行！");
        // This has to be checked before the next block, which opens the dialog for the first time.
        EXPECT_EQ(s->m_pOkCancelDialog, nullptr);
        EXPECT_TRUE(idle());
    }
    {
        SCOPED_TRACE(
            "a friend without a nickname: \"-\"; cancel sends nothing, OK sends 59 {uid, false, {uin: false}}");
        data->m_vFriends = F::friends(2);
        showAgain();
        // The index of the friend without a nickname is also the card's position. With two friends
        // it has to be below 2 or tapCard fails, and card 0 is the one named in the second dialog.
        ASSERT_NO_FATAL_FAILURE(tapCard(F::kBareFriend, FriendItem::kRemoveTag));
        ASSERT_NE(s->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("确定将-移出好友队列吗？"), std::string::npos);
        // Button 2 cancels and button 1 confirms. The same friend list is still shown after the
        // cancel, so the next tap can go straight to card 0.
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(s->m_pOkCancelDialog, 2));
        EXPECT_TRUE(idle());
        ASSERT_NO_FATAL_FAILURE(tapCard(0, FriendItem::kRemoveTag));
        EXPECT_NE(screen.joinedTexts(s->m_pOkCancelDialog).find("确定将段誉移出好友队列吗？"), std::string::npos);
        // The removal's reply brings the whole new list, so it is queued as a list of one friend
        // under the removal's own command.
        queueFriends(F::friends(1), {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(s->m_pOkCancelDialog, 1));
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_PROC_REQUEST));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_FRIEND_PROC_REQUEST), 1u);
        const auto removal = lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST);
        EXPECT_EQ(removal.uid, uid());
        EXPECT_FALSE(removal.mode);
        // Uids follow the card positions from 5801 on: card 0 is 5801, card 2 is 5803, card 3 is
        // 5804 and card 4 is 5805. The blocks below rely on this too.
        EXPECT_EQ(removal.targets, (std::map<std::string, bool>{{"5801", false}}));
        EXPECT_EQ(cards().size(), 1u) << "the reply's list";
        EXPECT_EQ(text(s->m_pCountText), "1/30");
    }
    {
        SCOPED_TRACE("removing the last card of a scrolled strip clamps the offset to the strip's end, or 0");
        data->m_vFriends = F::friends(12);
        showAgain();
        ScrollList* strip = s->m_pFriendList;
        const int cardWidth = cards().at(0)->getWidth();
        // The largest offset is the width of all cards less the width of the strip. With cards 200
        // wide and a strip of 900, twelve cards give 1500 and eleven give 1300, one card width
        // less. The assertion after it makes sure that the strip can scroll at all.
        const int end = 12 * cardWidth - strip->getWidth();
        ASSERT_GT(end, 0);
        strip->setViewPortX(end);
        queueFriends(F::friends(11), {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapCard(11, FriendItem::kRemoveTag));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(s->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        EXPECT_EQ(strip->m_nViewPortX, end - cardWidth);
        strip->setViewPortX(cardWidth);
        // The reply cuts the list from eleven cards to two in one removal. The strip follows the
        // reply, and as two cards are narrower than the strip, the computed end would be negative
        // and the offset has to be 0.
        queueFriends(F::friends(2), {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapCard(1, FriendItem::kRemoveTag));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(s->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        EXPECT_EQ(cards().size(), 2u);
        EXPECT_EQ(strip->m_nViewPortX, 0) << "the cards fit";
        SCOPED_TRACE("an offset inside the new strip stays");
        data->m_vFriends = F::friends(12);
        showAgain();
        strip->setViewPortX(cardWidth);
        // Showing the list again rebuilds the cards, and the offset has to survive that, not just
        // a removal.
        showAgain();
        EXPECT_EQ(strip->m_nViewPortX, cardWidth);
    }
    {
        SCOPED_TRACE("\"点击查看\": the friend's beauties with arg 1 and the friend's entry, not pushed");
        data->m_vFriends = F::friends(5);
        showAgain();
        // Taken before the tap: an unchanged history size shows that the beauties scene replaced
        // nothing and was not pushed, unlike the three button scenes further down.
        const size_t depth = SceneManager::getInstance()->getHistory().size();
        // The friend list's card hides its beauties button: the player taps the caption it shows.
        FriendItem* card = cards().at(3);
        EXPECT_FALSE(shown(card, FriendItem::kBeautiesTag));
        ASSERT_TRUE(card->m_pViewText->isVisible());
        ScrollList* strip = scene()->m_pFriendList;
        // The caption's position is relative to its card and the card's to the strip, so both
        // origins are added to reach the point on the screen.
        ASSERT_TRUE(screen.tapComponent(card->m_pViewText, strip->getX() + card->getX(), strip->getY() + card->getY()));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_BEAUTY);
        EXPECT_EQ(placeholder()->getShownPara().arg, 1);
        // The parameter points at the element inside the model's vector, not at a copy, so it
        // holds only as long as that vector is not assigned or resized.
        EXPECT_EQ(placeholder()->getShownPara().extra, &data->m_vFriends[3]);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), depth);
        EXPECT_EQ(s->m_stSelFriend.uid, "5804");
    }
    {
        SCOPED_TRACE("card 6: 60 for a team not cached, whose reply opens the team view in mode 1; cached at once");
        show();
        ORVL::TQueryAllInfoTeamParamOut team;
        team.generals.resize(1);
        team.generals[0].general.petId = 2;
        // Queued before the tap, as the team of card 2 is not in the cache and the tap sends the
        // request. The view opens after the reply, not at the tap.
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team);
        ASSERT_NO_FATAL_FAILURE(tapCard(2, FriendItem::kTeamTag));
        EXPECT_TRUE(queuedWithWaiting(CMD_QUERY_ALL_INFO_TEAM));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TQueryAllInfoTeamParamIn>(CMD_QUERY_ALL_INFO_TEAM).targetUid, "5803");
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
        show();
        cacheTeam("5805");
        ASSERT_NO_FATAL_FAILURE(tapCard(4, FriendItem::kTeamTag));
        EXPECT_TRUE(idle());
        // Still 1 from the card before: a cached team opens without a second request, and its
        // parameter points at the cache's own entry.
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 1u);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().extra, &data->m_mapTeamInfoByUin["5805"]);
    }
    // What a button must lead to. para tells whether the scene is given parameters at all; without
    // them arg and arg2 read as 0.
    struct Button {
        int tag;
        ESceneIndex to;
        int arg, arg2;
        bool para;
    };
    const Button buttons[] = {
        {FriendMainScene::kRandomTag, SCENE_FRIEND_RANDOM, 1, 1, true},
        {FriendMainScene::kRequestsTag, SCENE_FRIEND_REQUESTER, 0, 0, false},
        {FriendMainScene::kMessagesTag, SCENE_FRIEND_MSG, 0, 0, false},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.tag);
        // The previous button has left the list, so it is shown again before the next tap.
        show();
        ASSERT_NO_FATAL_FAILURE(tapScene(scene(), b.tag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), b.to);
        EXPECT_EQ(placeholder()->hasShownPara(), b.para);
        EXPECT_EQ(placeholder()->getShownPara().arg, b.arg);
        EXPECT_EQ(placeholder()->getShownPara().arg2, b.arg2);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), b.to) << "pushed";
    }
    {
        SCOPED_TRACE("shown without parameters, the back key and the back button return home");
        // Another scene is shown before the list so that home can be told from the previous scene:
        // going back one step would end in the random friends instead.
        screen.showScene(SCENE_FRIEND_RANDOM, nullptr, true);
        screen.tick();
        show();
        // 4 is Android's key code for the back key.
        screen.pressKey(4);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        screen.showScene(SCENE_FRIEND_RANDOM, nullptr, true);
        screen.tick();
        show();
        ASSERT_NO_FATAL_FAILURE(tapScene(scene(), FriendMainScene::kBackTag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    }
}

TEST_F(FriendCells, TheCellsShowTheDefaultsTheVipDigitsOneFigureAndTheirModes) {
    ASSERT_NO_FATAL_FAILURE(start());
    CProject* project = screen.mainProject();
    ConfigManager& config = *screen.root()->m_pConfigManager;
    // Finds the first action of the figure expected for a general and a style, to be compared by
    // pointer with the cell's. It gives null when the figure or its action is missing.
    auto figureOf = [&](int32_t general, int32_t style) {
        std::unique_ptr<CAction> want(getPetAction(config, general, 2, true, style));
        return want != nullptr && want->GetAction(0) != nullptr ? want->GetAction(0) : nullptr;
    };
    // Counts the figures among the cell's children. A setData that added a new figure without
    // taking the old one out would give 2.
    auto figures = [](FriendCell& cell) {
        int n = 0;
        for (int i = 0; i < cell.getComponentsCount(); ++i)
            n += dynamic_cast<CAction*>(cell.getComponent(i)) != nullptr ? 1 : 0;
        return n;
    };
    {
        SCOPED_TRACE("a record without values: the defaults, no VIP digits, badge frame 1, general 0 of style 3");
        FriendItem card(project, FriendItem::kModeFriendList);
        // Before any data is set the name is the card's initial text. The next check, after a
        // record without values, expects a different default.
        EXPECT_EQ(text(card.m_pNickText), "我的好友名");
        card.setData(F::rosterFriend(F::kBareFriend));
        EXPECT_EQ(text(card.m_pNickText), "无名大侠");
        EXPECT_EQ(text(card.m_pLevelText), "1");
        EXPECT_EQ(text(card.m_pPowerText), "0");
        EXPECT_EQ(text(card.m_pBeautyText), "0");
        ASSERT_NE(card.m_pVipDigits, nullptr);
        EXPECT_FALSE(card.m_pVipDigits->isVisible());
        EXPECT_EQ(frameOf(&card, FriendItem::kBadgeTag), 1);
        ASSERT_NE(card.m_pHeadFigure, nullptr);
        // Checked first, since a missing expected figure would otherwise equal a missing action in
        // the cell and the comparison would pass.
        ASSERT_NE(figureOf(0, 3), nullptr);
        EXPECT_EQ(card.m_pHeadFigure->GetAction(0), figureOf(0, 3));
        CABase* anchor = card.getBaseInLayout(0, FriendCell::kFigureBase);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(card.m_pHeadFigure->getX(), anchor->getX());
        EXPECT_EQ(card.m_pHeadFigure->getY(), anchor->getY());
        // A higher child index lies above a lower one. The figure is put in by setData, so it must
        // not end up over the caption or its touch area.
        EXPECT_GT(card.getComponentIndexOf(card.m_pViewText), card.getComponentIndexOf(card.m_pHeadFigure))
            << "\"点击查看\" above the figure";
        EXPECT_GT(card.getComponentIndexOf(card.m_pViewArea), card.getComponentIndexOf(card.m_pHeadFigure));
        EXPECT_EQ(text(card.m_pViewText), "点击查看");
        SCOPED_TRACE("mode 0: the remove button shown, area 0 hidden, frame 0 on areas 2 and 7");
        // The plain numbers are area tags of the layout. The other mode is checked below on the
        // same four areas with the opposite results.
        EXPECT_TRUE(shown(&card, 1));
        EXPECT_FALSE(shown(&card, 0));
        EXPECT_EQ(frameOf(&card, 2), 0);
        EXPECT_EQ(frameOf(&card, 7), 0);
    }
    {
        SCOPED_TRACE("the VIP level's text: digits from 1 on, as stored");
        struct Row {
            const char* vip;
            bool digits;
        };
        const Row rows[] = {{"0", false}, {"-1", false}, {"3", true}, {"2147483647", true}, {"-2147483648", false}};
        // One card takes all five records in turn, so digits shown for "3" have to disappear again
        // for "-2147483648", and the figure is replaced each time.
        FriendItem card(project, FriendItem::kModeFriendList);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.vip);
            ORVL::THotDataInfo hot = F::rosterFriend(0);
            // The level is stored as text under key 7. Zero and negative levels show no digits and
            // badge frame 1, positive ones show the stored text and frame 0.
            hot.values[7] = r.vip;
            card.setData(hot);
            EXPECT_EQ(card.m_pVipDigits->isVisible(), r.digits);
            EXPECT_EQ(frameOf(&card, FriendItem::kBadgeTag), r.digits ? 0 : 1);
            if (r.digits)
                EXPECT_STREQ(card.m_pVipDigits->getString(), r.vip);
            EXPECT_EQ(figures(card), 1) << "one figure after each setData";
        }
        EXPECT_EQ(text(card.m_pNickText), "段誉");
        EXPECT_EQ(text(card.m_pLevelText), "20");
        EXPECT_EQ(text(card.m_pPowerText), "50000");
        EXPECT_EQ(card.m_pHeadFigure->GetAction(0), figureOf(2, 0));
    }
    {
        SCOPED_TRACE("mode 1: area 0 shown, area 1 hidden, frame 1 on areas 2 and 7");
        FriendItem card(project, FriendItem::kModePlayWithFriends);
        EXPECT_TRUE(shown(&card, 0));
        EXPECT_FALSE(shown(&card, 1));
        EXPECT_EQ(frameOf(&card, 2), 1);
        EXPECT_EQ(frameOf(&card, 7), 1);
    }
    struct Type {
        int type;
        bool add, accept;
    };
    // The two types differ in one button: random friends can be added, requesters accepted. The
    // team button is there in both.
    for (const Type& t : {Type{FriendLandscapeItem::kTypeRandom, true, false},
                          Type{FriendLandscapeItem::kTypeRequester, false, true}}) {
        SCOPED_TRACE(t.type);
        FriendLandscapeItem row(project, t.type);
        EXPECT_EQ(text(row.m_pNickText), "");
        EXPECT_EQ(shown(&row, FriendLandscapeItem::kAddTag), t.add);
        EXPECT_EQ(shown(&row, FriendLandscapeItem::kAcceptTag), t.accept);
        EXPECT_TRUE(shown(&row, FriendLandscapeItem::kTeamTag));
        row.setData(F::rosterFriend(F::kBareFriend));
        EXPECT_EQ(text(row.m_pNickText), "无名大侠");
        EXPECT_EQ(frameOf(&row, FriendLandscapeItem::kBadgeTag), 1);
        // The second setData on the same row checks the change from badge frame 1 to 0 and that
        // the first figure is gone. The remaining figure must be the last child, unlike on the
        // card, where the caption lies above it.
        row.setData(F::rosterFriend(3));
        EXPECT_EQ(frameOf(&row, FriendLandscapeItem::kBadgeTag), 0);
        EXPECT_EQ(figures(row), 1);
        EXPECT_EQ(row.getComponentIndexOf(row.m_pHeadFigure), row.getComponentsCount() - 1) << "the top child";
    }
}

} // namespace
} // namespace friendtest
