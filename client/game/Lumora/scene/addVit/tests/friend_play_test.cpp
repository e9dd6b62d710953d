// Play with friends on "play", the hub's tab 4: the points, the demeanor bar with
// its claim button or hint, the cards with the add-friends tile and the scroll
// offset they keep, the injury count-down and the visit it blocks, the visit's
// reply opening the interaction, the team button, the claim and the error dialog.
#include "sermons_screen.h"

#include <climits>
#include <string>

#include "BeautyMsg.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "EnergyBar.h"
#include "FriendItem.h"
#include "FriendPlayScene.h"
#include "GiftMsg.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "ScrollList.h"
#include "StandinChatScenario.h"
#include "StandinFriendPlayScenario.h"
#include "StringItem.h"
#include "Toast.h"

namespace sermonstest {
namespace {

// The hint is three runs with their own colours, and the test compares the whole markup. A change
// of size or colour in the screen's text therefore fails it just as a changed word does.
const char kHint[] = "[meta fontSize=\"16\" fontColor=\"4294962587\" /]风流度满必得[meta fontSize=\"16\" "
                     "fontColor=\"4281558783\" /]三星以上[meta fontSize=\"16\" fontColor=\"4294962587\" /]异宝";
const char kHurtToast[] = "不久前因调戏好友红颜被打得落花流水，需疗伤一段时间";

class FriendPlay : public SermonsScreen {
protected:
    void SetUp() override {
        SermonsScreen::SetUp();
        // The interaction's and the friend list's parameters are read from their placeholders.
        SceneRegistry::registerScene(SCENE_FRIEND_INTERACT, {});
        SceneRegistry::registerScene(SCENE_FRIEND_MAIN, {});
    }
    // Gives null both when the hub is not the current scene and when another tab's sub-scene is
    // on, because the cast of a different type yields null. Tests assert the result before they
    // use it.
    FriendPlayScene* play() {
        return hub() != nullptr ? dynamic_cast<FriendPlayScene*>(hub()->getCurSubScene()) : nullptr;
    }
    // Opens the hub afresh with the tab number in arg2 and waits until no request is pending. The
    // tick afterwards lets the screen draw what the answers brought.
    FriendPlayScene* showPlay() {
        TScenePara para;
        para.arg2 = SUB_SCENE_FRIEND_PLAY;
        showAfresh(SCENE_CHUANG_DANG, &para, true);
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        return play();
    }
    // Reads the list anew at each call. refreshInfo changes the number of cards, so a card taken
    // before a refresh must not be used after it.
    std::vector<Component*> cards(FriendPlayScene* s) { return s->m_pFriendList->getList(); }
    // A card's sprite tapped where the player sees it on the hub.
    void tapCard(FriendPlayScene* s, size_t index, int sprite) {
        auto* card = static_cast<StudioWindow*>(cards(s).at(index));
        ScrollList* list = s->m_pFriendList;
        // The tap point is built from the nested origins: scene, then list, then card, less the
        // scroll offset. With the offset at 10, a card at x 200 in the list is tapped as if it
        // stood at 190.
        tapSprite(card, sprite, s->getX() + list->getX() + card->getX() - list->m_nViewPortX,
                  s->getY() + list->getY() + card->getY());
        screen.tick();
    }
    // A card's "点击查看", tapped where the player reads it.
    void tapCaption(FriendPlayScene* s, size_t index) {
        auto* card = static_cast<FriendItem*>(cards(s).at(index));
        ScrollList* list = s->m_pFriendList;
        tapComponent(card->m_pViewText, s->getX() + list->getX() + card->getX() - list->m_nViewPortX,
                     s->getY() + list->getY() + card->getY());
        screen.tick();
    }
    // The count is the total of this command since the test began, so callers pass the number seen
    // before plus one. A fatal assertion leaves only this helper, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        screen.tick(2);
    }
    // A null component counts as hidden. A check for "not shown" therefore also passes when the
    // component does not exist, so a test that needs it to exist must assert that separately.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // The count-down's frame, which stands only with it.
    static Component* hurtFrame(FriendPlayScene* s) { return s->getBaseInLayout(0, FriendPlayScene::kHurtTextBase); }
    // Server now becomes seconds at the start of a local second, so the next ticks stay in it.
    void setServerSecond(int64_t seconds) {
        // Moves on to the next whole local second: at 12340 ms it advances 660 ms. On an exact
        // second it advances a full 1000 ms, not 0.
        screen.advance(1000 - screen.now() % 1000);
        setServerNow(seconds);
    }
    // Taps the centre of the dialog's button through the screen, as a player would. Both pointers
    // are asserted first, since the dialog exists only once an error has been shown.
    void closeOk(SceneBase* s) {
        ASSERT_NE(s->m_pOkDialog, nullptr);
        CABase* button = s->m_pOkDialog->getBaseInLayout(1, 1);
        ASSERT_NE(button, nullptr);
        screen.tap(s->m_pOkDialog->getX() + button->getX() + button->getWidth() / 2,
                   s->m_pOkDialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick();
    }
};

// The claim button shows when the demeanor has reached the configured maximum, and the hint shows
// in the opposite case, so one of the two is always on screen in these rows.
TEST_F(FriendPlay, PointsBarAndClaimButtonFollowTheDemeanorAndItsMaximum) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    FriendPlayScene* s = showPlay();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->m_pPointsText), "(3/10)");
    EXPECT_EQ(text(s->m_pHintText), kHint);
    EXPECT_NE(screen.joinedTexts(s).find("0点恢复"), std::string::npos);
    EXPECT_FALSE(shown(s->m_pClaimButton)) << "play's 40 of 50";
    EXPECT_TRUE(shown(s->m_pHintText));
    EXPECT_EQ(s->m_pDemeanorBar->m_llMaxVal, 50);
    EXPECT_EQ(s->m_pDemeanorBar->m_llCurVal, 40);

    // The rows sit on the edges of "demeanor >= maximum". An empty maximum counts as 0, so
    // demeanor 0 may claim and -1 may not. INT32_MAX - 1 of INT32_MAX is one short and keeps the
    // hint. The points are printed as they come, without clamping, even when the first number
    // exceeds the second.
    const struct {
        const char* name;
        const char* max;
        int32_t demeanor;
        int32_t points, pointsMax;
        bool claim;
        const char* pointsText;
    } rows[] = {
        {"40 of 50", "50", 40, 3, 10, false, "(3/10)"},
        {"50 of 50", "50", 50, 0, 10, true, "(0/10)"},
        {"no maximum, any demeanor", "", 0, 10, 10, true, "(10/10)"},
        {"no maximum, negative demeanor", "", -1, 1, 1, false, "(1/1)"},
        {"INT32_MIN of INT32_MIN", "-2147483648", INT32_MIN, INT32_MIN, INT32_MAX, true, "(-2147483648/2147483647)"},
        {"INT32_MAX - 1 of INT32_MAX", "2147483647", INT32_MAX - 1, INT32_MAX, INT32_MIN, false,
         "(2147483647/-2147483648)"},
        {"INT32_MAX of INT32_MAX", "2147483647", INT32_MAX, 3, 10, true, "(3/10)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        standin::setDemeanorMax(data()->m_stConfData, row.max);
        data()->m_stProfile.dissolute.demeanor = row.demeanor;
        data()->m_stProfile.dissolute.playCount = row.points;
        data()->m_stProfile.dissolute.playMax = row.pointsMax;
        // Changing the data alone does not redraw the screen. refreshInfo reads the configuration
        // and the profile again, so it has to follow all four assignments.
        s->refreshInfo();
        screen.tick();
        EXPECT_EQ(shown(s->m_pClaimButton), row.claim);
        EXPECT_EQ(shown(s->m_pHintText), !row.claim);
        EXPECT_EQ(text(s->m_pPointsText), row.pointsText);
    }
}

// The row of cards is one per friend plus the add tile. Each refresh rebuilds it from the friend
// list, and the scroll offset has to survive that as far as the new width allows.
TEST_F(FriendPlay, CardsEndWithTheAddTileAndKeepTheirOffset) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    FriendPlayScene* s = showPlay();
    ASSERT_NE(s, nullptr);
    const size_t friends = data()->m_vFriends.size();
    ASSERT_EQ(friends, standin::playFriends().size());
    ASSERT_EQ(cards(s).size(), friends + 1);
    for (size_t i = 0; i < friends; ++i) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<FriendItem*>(cards(s)[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_nMode, FriendItem::kModePlayWithFriends);
        // Value 0 of a card is its index in the friend list, which is how a tap finds its friend.
        // The tile carries kAddTileObject there instead, so the two can be told apart.
        EXPECT_EQ(card->getIntValue(0), static_cast<int>(i));
        EXPECT_EQ(card->m_stHotData.uid, data()->m_vFriends[i].uid);
    }
    EXPECT_EQ(cards(s).back()->getIntValue(0), FriendPlayScene::kAddTileObject);

    // The row is wider than the list: an offset past the end of a shorter row is
    // pulled back to its last full view, a smaller one stays.
    int64_t width = 0;
    for (Component* c : cards(s))
        width += c->getWidth();
    // The largest offset once one friend is gone. With five cards of 200 in a list 700 wide, the
    // full row ends at 300 and the shorter one at 100, so the offset must fall from 300 to 100.
    // The first card's width stands for the removed one's, which relies on equal card widths.
    const int64_t oneLess = width - cards(s).front()->getWidth() - s->m_pFriendList->getWidth();
    // The margin has to exceed 10 because offset 10 is used below as one that is still valid and
    // must stay.
    ASSERT_GT(oneLess, 10) << "the fixture's row must be wider than the list";
    s->m_pFriendList->setViewPortX(static_cast<int>(width - s->m_pFriendList->getWidth()));
    data()->m_vFriends.pop_back();
    s->refreshInfo();
    screen.tick();
    EXPECT_EQ(s->m_pFriendList->m_nViewPortX, oneLess);
    s->m_pFriendList->setViewPortX(10);
    s->refreshInfo();
    EXPECT_EQ(s->m_pFriendList->m_nViewPortX, 10);

    // No friends: only the tile, which opens the friend list pushed, back to the hub.
    data()->m_vFriends.clear();
    s->refreshInfo();
    screen.tick();
    ASSERT_EQ(cards(s).size(), 1u);
    Component* tile = cards(s).front();
    // The tile itself is tapped, not something inside it, so the origin passed is the list's less
    // its scroll, without the tile's own x.
    tapComponent(tile, s->getX() + s->m_pFriendList->getX() - s->m_pFriendList->m_nViewPortX,
                 s->getY() + s->m_pFriendList->getY());
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_MAIN);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_CHUANG_DANG);
    EXPECT_EQ(history().back(), SCENE_FRIEND_MAIN) << "pushed";
}

// An injury lasts 180 seconds from the loss time. While it lasts, the mark, the text and its frame
// stand together and a visit is answered by a toast instead of a request.
TEST_F(FriendPlay, TheInjuryCountsDownBlocksAVisitAndEndsByItself) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    FriendPlayScene* s = showPlay();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->m_pHurtMark)) << "play's loss a day ago";
    EXPECT_FALSE(shown(s->m_pHurtText));
    // Asserted on its own because shown() would also report a null frame as hidden.
    ASSERT_NE(hurtFrame(s), nullptr);
    EXPECT_FALSE(shown(hurtFrame(s))) << "no empty frame";

    const int64_t now = at(12, 0, 0);
    // The remaining time is loss time + 180 - now. A loss 30 s ago leaves 150 s, "02:30"; 179 s
    // ago leaves 1 s, "00:01"; 180 s ago leaves nothing and ends the injury. A loss time of
    // INT32_MAX lies ahead and still counts as hurt, which a sum wrapped in 32 bits would turn
    // into a long-past date.
    const struct {
        const char* name;
        int64_t lossTime;
        bool hurt;
        const char* text; // null: not checked
    } rows[] = {
        {"30 s ago", now - 30, true, "02:30后伤愈"}, {"179 s ago", now - 179, true, "00:01后伤愈"},
        {"180 s ago", now - 180, false, nullptr},    {"INT32_MIN", INT32_MIN, false, nullptr},
        {"INT32_MAX", INT32_MAX, true, nullptr},
    };
    int32_t second = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        data()->m_stProfile.dissolute.lossTime = static_cast<int32_t>(row.lossTime);
        // A new server second each row, so the count-down runs again.
        setServerSecond(now);
        // Every row sets the same server time, so the scene would see no new second and keep the
        // previous row's drawing. The last second seen is overwritten with 1 to 5, which cannot
        // equal the real one.
        s->m_nLastSecond = second++;
        screen.tick();
        EXPECT_EQ(shown(s->m_pHurtMark), row.hurt);
        EXPECT_EQ(shown(s->m_pHurtText), row.hurt);
        EXPECT_EQ(shown(hurtFrame(s)), row.hurt);
        if (row.text != nullptr)
            EXPECT_EQ(text(s->m_pHurtText), row.text);
        // The count-down must never be seen at zero: the second in which nothing remains is the
        // one that hides it.
        if (row.hurt)
            EXPECT_NE(text(s->m_pHurtText), "00:00后伤愈");
    }

    // Injured 30 s ago: the text changes with the server second only, and a visit toasts.
    data()->m_stProfile.dissolute.lossTime = static_cast<int32_t>(now - 30);
    screen.tick();
    // Taken before the blocked tap, as the base for both later checks: no request while injured,
    // exactly one more after healing.
    const size_t visits = requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).size();
    screen.advance(400);
    screen.tick();
    const std::string first = text(s->m_pHurtText);
    screen.advance(400);
    screen.tick();
    const bool sameSecond = data()->getServerNow() == s->m_nLastSecond;
    if (sameSecond)
        EXPECT_EQ(text(s->m_pHurtText), first);
    screen.advance(1000);
    screen.tick();
    EXPECT_NE(text(s->m_pHurtText), first) << "a second later";
    tapCard(s, 0, FriendItem::kBeautiesTag);
    EXPECT_EQ(toastText(), kHurtToast);
    // Waiting for idle before counting gives a request sent by the tap the time to be recorded, so
    // an unchanged count really means that none went out.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).size(), visits) << "nothing sent while injured";

    // At loss time + 180 the mark hides by itself and the second card's visit goes out.
    setServerNow(now - 30 + FriendPlayScene::kHurtSeconds);
    screen.tick();
    EXPECT_FALSE(shown(s->m_pHurtMark));
    EXPECT_FALSE(shown(s->m_pHurtText));
    EXPECT_FALSE(shown(hurtFrame(s)));
    tapCard(s, 1, FriendItem::kBeautiesTag);
    ASSERT_NO_FATAL_FAILURE(answered(CMD_QUERY_FRIEND_BEAUTY_LIST, visits + 1));
    const auto in =
        recordOf<ORVL::TQueryBeautyInfoWithDissoluteParamIn>(requestsOf(CMD_QUERY_FRIEND_BEAUTY_LIST).back());
    EXPECT_EQ(in.uid, "10001");
    EXPECT_EQ(in.friendUid, data()->m_vFriends[1].uid);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_INTERACT);
    EXPECT_EQ(placeholder()->getShownPara().arg, 0);
    EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
    EXPECT_EQ(placeholder()->getShownPara().returnScene, 0);
    EXPECT_EQ(placeholder()->getShownPara().mode, 1);
    // The extra is the address of the scene's own record, not a copy. That record must stay in
    // place and keep the chosen friend while the opened screen uses it.
    EXPECT_EQ(placeholder()->getShownPara().extra, &s->m_stSelFriend);
    EXPECT_EQ(s->m_stSelFriend.uid, data()->m_vFriends[1].uid);
    EXPECT_EQ(history().back(), SCENE_FRIEND_INTERACT) << "pushed";
}

TEST_F(FriendPlay, ClaimTeamAndErrors) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    // Set before the scene is shown, so the claim button already stands at the first drawing
    // without a refresh.
    data()->m_stProfile.dissolute.demeanor = standin::kPlayDemeanorMax;
    FriendPlayScene* s = showPlay();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(shown(s->m_pClaimButton));

    // The claim (236 {uid}) with awards opens the award panel and empties the awards.
    tapSprite(s, FriendPlayScene::kClaimTag, s->getX(), s->getY());
    ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_REWARD_DEMEANOR, 1));
    EXPECT_EQ(recordOf<ORVL::TGetRewardDemeanorParamIn>(requestsOf(CMD_GET_REWARD_DEMEANOR).back()).uid, "10001");
    EXPECT_TRUE(hub()->hasPopComponent(s->m_pAwardPanel));
    EXPECT_TRUE(data()->m_vDemeanorAwards.empty());
    EXPECT_FALSE(shown(s->m_pClaimButton)) << "the reply's demeanor 0 redrawn";
    // The panel is put away so that the next check, which expects no panel, can tell whether the
    // second claim opened one.
    s->m_pAwardPanel->hide();
    screen.tick();

    // One without awards only redraws.
    data()->m_stProfile.dissolute.demeanor = standin::kPlayDemeanorMax;
    s->refreshInfo();
    ORVL::TGetRewardDemeanorParamOut none;
    // The reply's record replaces the profile's. Carrying over the current one keeps the demeanor
    // at its maximum, so the button must still be there after the redraw.
    none.dissolute = data()->m_stProfile.dissolute;
    queueAnswer(CMD_GET_REWARD_DEMEANOR, none);
    tapSprite(s, FriendPlayScene::kClaimTag, s->getX(), s->getY());
    ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_REWARD_DEMEANOR, 2));
    EXPECT_FALSE(hub()->hasPopComponent(s->m_pAwardPanel));
    EXPECT_TRUE(shown(s->m_pClaimButton));

    // Non-zero codes: the OK dialog with the server's text, nothing else.
    const struct {
        const char* name;
        uint32_t cmd;
        int sprite; // -1: the claim button
    } rows[] = {
        {"75", CMD_QUERY_FRIEND_BEAUTY_LIST, FriendItem::kBeautiesTag},
        {"75 from the card's 点击查看", CMD_QUERY_FRIEND_BEAUTY_LIST, FriendItem::kViewTag},
        {"60", CMD_QUERY_ALL_INFO_TEAM, FriendItem::kTeamTag},
        {"236", CMD_GET_REWARD_DEMEANOR, -1},
    };
    data()->m_stConfData.errorMessages[1234] = "好友不在线";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Earlier steps have already sent some of these commands, so the expected number is
        // relative to what is recorded now.
        const size_t before = requestsOf(row.cmd).size();
        if (row.cmd == CMD_GET_REWARD_DEMEANOR)
            queueAnswer(row.cmd, ORVL::TGetRewardDemeanorParamOut{}, 1234);
        else
            queueBare(row.cmd, int32_t{0}, 1234);
        // The caption is a component of its own and not a sprite of the card's layout, so it needs
        // tapCaption. The claim button belongs to the scene and not to a card, which is why its
        // row has no sprite.
        if (row.sprite < 0)
            tapSprite(s, FriendPlayScene::kClaimTag, s->getX(), s->getY());
        else if (row.sprite == FriendItem::kViewTag)
            tapCaption(s, 2);
        else
            tapCard(s, 2, row.sprite);
        ASSERT_NO_FATAL_FAILURE(answered(row.cmd, before + 1));
        EXPECT_EQ(screen.current(), hub());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("好友不在线"), std::string::npos);

        // The dialog is closed before the next row so that the following tap reaches the hub
        // underneath.
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
    }

    // The team button with no cached team asks for it (60) and shows the team view.
    const size_t teams = requestsOf(CMD_QUERY_ALL_INFO_TEAM).size();
    // With the team cached, a tap may open the view without asking. Emptying the cache forces the
    // request that is counted next.
    data()->m_mapTeamInfoByUin.clear();
    tapCard(s, 0, FriendItem::kTeamTag);
    ASSERT_NO_FATAL_FAILURE(answered(CMD_QUERY_ALL_INFO_TEAM, teams + 1));
    EXPECT_EQ(recordOf<ORVL::TQueryAllInfoTeamParamIn>(requestsOf(CMD_QUERY_ALL_INFO_TEAM).back()).targetUid,
              data()->m_vFriends[0].uid);
    EXPECT_NE(screen.current(), hub()) << "the team view";
}

} // namespace
} // namespace sermonstest
