// The first-charge gift screen on the real client after the login road on
// "play", with the first-charge fixtures over play's model: opening asks for
// the charge state (237) and draws on its reply, the days' buttons and state
// pictures over first-charge times and server times at UTC+8, the takes (238)
// with their award panel, refusals and transfer failures, and the tiles'
// detail panels. One started client per table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CFirstInChargeScene.h"
#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "ChargeGiftFixtures.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "FirstChargeFixtures.h"
#include "GiftMsg.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ScrollList.h"
#include "ShopMsg.h"
#include "StandinChargeLedger.h"
#include "StandinFirstChargeScenario.h"
#include "StandinPlayChargeLedger.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"

namespace firstchargetest {

using namespace tessel;
using Fx = FirstChargeFixtures;
using Gifts = std::map<int32_t, bool>;
using screentest::ScreenHarness;

// What a day shows: its take button (at a frame, focusable or not) or its state picture.
struct DayLook {
    // True when the take button shows, false when the state picture does; frame and focusable
    // describe whichever of the two it is.
    bool button;
    int frame;
    bool focusable;
};
const DayLook kOpen{true, 0, true}, kTaken{true, 2, false};
// A state picture is expected never to be focusable, so only its frame varies.
DayLook state(int frame) {
    return {false, frame, false};
}

class FirstCharge : public hometest::HomeScreenTest {
protected:
    bool enterPlayer() {
        // Waiting for idle lets the requests of the login road finish before a test counts its
        // own.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        // Drawing stays off because the tests read component state; the one case that takes a
        // picture turns it on for itself.
        screen.setPixels(false);
        // The fixture rows go in after the login, over the model that the login road left.
        Fx::addConf(data()->m_stConfData);
        return true;
    }
    // Null while another scene is current, which the back button case uses as its proof.
    CFirstInChargeScene* scene() { return screen.currentScene<CFirstInChargeScene>(SCENE_FIRST_IN_CHARGE); }
    // A status other than 0 turns the reply into a refusal that still carries these gifts.
    void answerState(const Gifts& gifts, int status = 0) {
        const ORVL::TRefreshChargeInfoParamOut out =
            ORVL::fixtures::chargeInfoOut(ORVL::fixtures::firstChargeStates(gifts));
        server().scenario().setReply(CMD_REFRESH_CHARGE_INFO,
                                     standin::recordReply(CMD_REFRESH_CHARGE_INFO, out, status).reply);
    }
    // Shown afresh, pushed, with the first-charge time and the gifts 237 answers.
    CFirstInChargeScene* open(int32_t chargeTime, const Gifts& gifts) {
        // The time and the reply must both be in place before the scene is shown, because showing
        // it sends the 237 at once.
        data()->m_stLoginData.firstChargeTime = chargeTime;
        answerState(gifts);
        showAfresh(SCENE_FIRST_IN_CHARGE, nullptr, true);
        settle();
        return scene();
    }
    void settle() {
        // A fatal assertion in a helper leaves only the helper, so after a timeout the calling
        // test still runs on.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    static DayLook lookOf(CFirstInChargeScene* s, int day) {
        CSprite* button = s->buttonOfDay(day);
        CSprite* picture = s->stateOfDay(day);
        // Equal visibility means both show or neither does. The failure is recorded without
        // returning, so the caller still gets a look to compare.
        if (button->isVisible() == picture->isVisible())
            ADD_FAILURE() << "day " << day << ": exactly one of button and state picture shows";
        if (button->isVisible())
            return {true, button->GetSubIndex(), button->isFocusable()};
        return {false, picture->GetSubIndex(), picture->isFocusable()};
    }
    // The reference to an array of exactly three makes a list with more than three days fail to
    // compile; day 1 is element 0.
    static void expectDays(CFirstInChargeScene* s, const DayLook (&want)[3]) {
        for (int day = 1; day <= 3; ++day) {
            SCOPED_TRACE(day);
            const DayLook got = lookOf(s, day);
            EXPECT_EQ(got.button, want[day - 1].button);
            EXPECT_EQ(got.frame, want[day - 1].frame);
            EXPECT_EQ(got.focusable, want[day - 1].focusable);
        }
    }
    static std::vector<int32_t> listed(ScrollList* list) {
        std::vector<int32_t> ids;
        // The cast is to a reference, so a tile of another class throws instead of giving a null
        // pointer.
        for (Component* c : list->getList())
            ids.push_back(dynamic_cast<CItemNoNameComponent&>(*c).m_stItemInfo.itemId);
        return ids;
    }
    void tapDay(CFirstInChargeScene* s, int day) {
        // The button's position is relative to the scene, so the scene's own position is passed as
        // the offset.
        screen.tapComponent(s->buttonOfDay(day), s->getX(), s->getY());
        screen.tick();
    }
    // Counts every such request since the client started, so a case notes the number first and
    // compares the difference.
    size_t sent(uint32_t cmd) { return requestsOf(cmd).size(); }
    std::vector<ORVL::TAwardCF> panelAwards(CFirstInChargeScene* s) {
        std::vector<ORVL::TAwardCF> awards;
        // An award line holds several item slots; hidden ones carry no award and are left out. The
        // panel must exist before this is called.
        for (Component* line : s->m_pAwardPanel->m_pList->getList())
            for (CAwardItem* item : static_cast<CAwardLineItem*>(line)->m_vItems)
                if (item->isVisible())
                    awards.push_back(item->getAwardData());
        return awards;
    }
    void closeDialog(CFirstInChargeScene* s) {
        ASSERT_NE(s->m_pOkDialog, nullptr);
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
};

// The cases run in order on one client. The first opens the scene, the next ones reuse it, and the
// detail panel case deletes it, after which open() is needed again.
TEST_F(FirstCharge, OpeningDrawsOnlyOnTheStateReply) {
    ASSERT_TRUE(enterPlayer());
    // The VIP screen stays its placeholder here, so the parameters it was shown with read back.
    SceneRegistry::registerScene(SCENE_VIP, {});
    const int64_t now = at(12, 0, 0);
    setServerNow(now);
    {
        SCOPED_TRACE("showing queues 237 bound to the scene with the indicator, and draws nothing before the reply");
        data()->m_stLoginData.firstChargeTime = 0;
        answerState({});
        const size_t asked = sent(CMD_REFRESH_CHARGE_INFO);
        // Shown directly, not through open(), which would settle: the request has to be caught
        // while it still waits in the queue.
        screen.showScene(SCENE_FIRST_IN_CHARGE, nullptr, true);
        CFirstInChargeScene* s = scene();
        ASSERT_NE(s, nullptr);
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        ASSERT_EQ(queue->queuedCount(), 1u);
        EXPECT_EQ(queue->m_vTasks.back()->cmd, CMD_REFRESH_CHARGE_INFO);
        EXPECT_EQ(queue->m_vTasks.back()->scene, s);
        EXPECT_TRUE(queue->m_vTasks.back()->showWaiting);
        EXPECT_NE(s->m_pWaitingDialog, nullptr);
        // Empty lists at this point prove that the drawing waits for the reply, not for the scene
        // being shown.
        for (int day = 1; day <= 3; ++day)
            EXPECT_TRUE(s->listOfDay(day)->getList().empty());
        settle();
        EXPECT_EQ(sent(CMD_REFRESH_CHARGE_INFO), asked + 1);
        // The uid travels as decimal text, so the number is converted before comparing.
        EXPECT_EQ(recordOf<ORVL::TRefreshChargeInfoParamIn>(requestsOf(CMD_REFRESH_CHARGE_INFO).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    }
    {
        SCOPED_TRACE("never charged: the resting pictures, the go-charge button and no charged mark");
        CFirstInChargeScene* s = scene();
        // Without a charge day n rests on picture n - 1, which gives frames 0, 1 and 2.
        expectDays(s, {state(0), state(1), state(2)});
        EXPECT_TRUE(s->m_pGotoChargeButton->isVisible());
        EXPECT_FALSE(s->m_pChargedMark->isVisible());
    }
    {
        SCOPED_TRACE("contents by show order, larger first (5, 9, 1 list 9, 5, 1), sorted in the configuration too");
        CFirstInChargeScene* s = scene();
        EXPECT_EQ(listed(s->m_pDayOneList), Fx::dayOneShown());
        // Read from the configuration itself: the scene sorts the stored package, not a copy made
        // for the list.
        const auto& items = data()->m_stConfData.packetInfos[Fx::dayPacket(1)].items;
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].item.itemId, Fx::dayOneShown()[0]);
        EXPECT_EQ(listed(s->m_pDayTwoList).size(), 2u);
        EXPECT_EQ(listed(s->m_pDayThreeList).size(), 3u);
        ScrollList* list = s->m_pDayOneList;
        for (size_t k = 0; k < list->getList().size(); ++k)
            EXPECT_EQ(list->getList()[k]->getWidth(), CFirstInChargeScene::kTileWidth);
    }
    {
        SCOPED_TRACE("a second reply draws the lists anew, not twice");
        CFirstInChargeScene* s = scene();
        // Draws again without a request; lists that were not emptied first would hold six tiles
        // here.
        s->refresh();
        EXPECT_EQ(listed(s->m_pDayOneList).size(), 3u);
    }
    {
        SCOPED_TRACE("a tile tapped opens its detail panel; the scene deleted leaves none (ASan)");
        CFirstInChargeScene* s = scene();
        ScrollList* list = s->m_pDayOneList;
        Component* general = list->getList().front();
        // The tile lies in the list and the list in the scene, so both positions are added to
        // reach the screen point.
        ASSERT_TRUE(screen.tapComponent(general, s->getX() + list->getX(), s->getY() + list->getY()));
        screen.tick();
        EXPECT_NE(CItemNoNameComponent::m_pGeneralInfoPanel, nullptr);
        // Another scene is made current first, so that the one being cleared is not the one on
        // screen.
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_FIRST_IN_CHARGE);
        screen.tick(3);
        // These pointers are static and outlive the scene, so one left set would point at a
        // deleted panel.
        EXPECT_EQ(CItemNoNameComponent::m_pGeneralInfoPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pEquipInfoPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pBeautyPanel, nullptr);
    }
    {
        SCOPED_TRACE("the go-charge button opens the VIP screen's charge tab, pushed, every other field 0");
        CFirstInChargeScene* s = open(0, {});
        ASSERT_NE(s, nullptr);
        tapSprite(s, CFirstInChargeScene::kGotoChargeSprite);
        screen.tick();
        PlaceholderScene* vip = placeholder();
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->getSceneIndex(), SCENE_VIP);
        EXPECT_EQ(history().back(), SCENE_VIP);
        // The placeholder keeps the parameters it was shown with, and that is why the real VIP
        // scene was unregistered above.
        const TScenePara& para = vip->getShownPara();
        EXPECT_EQ(para.arg, 1);
        EXPECT_EQ(para.arg2, 0);
        EXPECT_EQ(para.returnScene, 0);
        EXPECT_EQ(para.mode, 0);
        EXPECT_EQ(para.extra, nullptr);
    }
    {
        SCOPED_TRACE("the back button goes back along the history");
        CFirstInChargeScene* s = open(0, {});
        // Taken after opening, so it includes this scene. One is added on the left below, since
        // subtracting from an unsigned size could wrap.
        const size_t depth = history().size();
        tapSprite(s, CFirstInChargeScene::kBackSprite);
        screen.tick(2);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_EQ(history().size() + 1, depth);
    }
}

// Days count by the calendar at UTC+8, not by 24 hours. Charged at 23:59:00, a player at 23:59:59
// has only day 1 open, yet one second later, at 24:00:00, the date has changed and day 2 opens
// too.
TEST_F(FirstCharge, DaysFollowTheFirstChargeTimeInCalendarDaysAtUtcPlus8) {
    ASSERT_TRUE(enterPlayer());
    const int64_t day = 86400;
    const Gifts open3{{1, false}, {2, false}, {3, false}};
    // Times are held in 64 bits so that sums such as at(9, 0, 0) + 2 * day are exact; only the
    // charge time is narrowed, when the scene is opened.
    struct Row {
        const char* name;
        int64_t chargeTime, now;
        Gifts gifts;
        DayLook want[3];
    } rows[] = {
        {"charged today, nothing taken", at(10, 0, 0), at(12, 0, 0), open3, {kOpen, state(3), state(2)}},
        {"one calendar day later", at(10, 0, 0), at(0, 0, 1) + day, open3, {kOpen, kOpen, state(3)}},
        {"two days later every untaken day opens", at(10, 0, 0), at(9, 0, 0) + 2 * day, open3, {kOpen, kOpen, kOpen}},
        {"charged at 23:59, a second before midnight",
         at(23, 59, 0),
         at(23, 59, 59),
         open3,
         {kOpen, state(3), state(2)}},
        {"charged at 23:59, midnight at UTC+8 a minute later",
         at(23, 59, 0),
         at(24, 0, 0),
         open3,
         {kOpen, kOpen, state(3)}},
        {"a taken day shows its button at frame 2, not focusable",
         at(10, 0, 0),
         at(12, 0, 0) + 3 * day,
         {{1, true}, {2, false}, {3, true}},
         {kTaken, kOpen, kTaken}},
        {"a day without an entry rests",
         at(10, 0, 0),
         at(12, 0, 0) + 3 * day,
         {{1, false}, {2, false}},
         {kOpen, kOpen, state(2)}},
        {"never charged, with entries", 0, at(12, 0, 0), open3, {state(0), state(1), state(2)}},
        // The days after a first charge at INT32_MAX lie past int32: counted in 64 bits, not wrapped.
        {"first charge at INT32_MAX", INT32_MAX, at(12, 0, 0), open3, {kOpen, state(3), state(2)}},
        {"first charge at INT32_MIN", INT32_MIN, at(12, 0, 0), open3, {kOpen, kOpen, kOpen}},
        {"server now at INT32_MAX", at(10, 0, 0), INT32_MAX, open3, {kOpen, kOpen, kOpen}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setServerNow(row.now);
        // Each row opens the scene again with its own time and gifts, so no row depends on what
        // the one before left drawn.
        CFirstInChargeScene* s = open(static_cast<int32_t>(row.chargeTime), row.gifts);
        ASSERT_NE(s, nullptr);
        expectDays(s, row.want);
        // The mark and the go-charge button follow the charge time alone. The row that was never
        // charged but has three entries shows the button and no mark.
        EXPECT_EQ(s->m_pChargedMark->isVisible(), row.chargeTime != 0);
        EXPECT_EQ(s->m_pGotoChargeButton->isVisible(), row.chargeTime == 0);
    }
    {
        SCOPED_TRACE("a taken day ignores taps");
        // Three days on, the date no longer holds any day back, so only the taken state can stop
        // the tap.
        setServerNow(at(12, 0, 0) + 3 * day);
        CFirstInChargeScene* s = open(static_cast<int32_t>(at(10, 0, 0)), {{1, true}, {2, false}, {3, false}});
        const size_t takes = sent(CMD_GET_CHARGE_GIFT);
        tapDay(s, 1);
        // Lets a request sent by mistake reach the server before the count is compared; without it
        // the check could pass too early.
        settle();
        EXPECT_EQ(sent(CMD_GET_CHARGE_GIFT), takes);
    }
}

TEST_F(FirstCharge, TakesSendThePacketIdAndShowThePackage) {
    ASSERT_TRUE(enterPlayer());
    // Status 7 of the refused replies below is looked up here, which gives the dialog its text.
    data()->m_stConfData.errorMessages[7] = "礼包已领取";
    const int32_t charged = static_cast<int32_t>(at(10, 0, 0));
    // Two calendar days after the charge all three days are open, as the takes below need.
    setServerNow(at(12, 0, 0) + 2 * 86400);
    const Gifts open3{{1, false}, {2, false}, {3, false}};
    CFirstInChargeScene* s = open(charged, open3);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the three days' packages, every day open, as the player sees them");
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("first-charge-days-open", "first-charge");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("day 1's take sends 238 with its packet id and the indicator; the reply redraws and shows the "
                     "package in its listed order as item awards");
        // The reply is queued before the tap, because the take goes out as soon as the button is
        // hit.
        server().scenario().queueReply(
            CMD_GET_CHARGE_GIFT,
            standin::recordReply(CMD_GET_CHARGE_GIFT, ORVL::fixtures::chargeGiftOut(
                                                          Fx::dayPacket(1), ORVL::fixtures::firstChargeStates(
                                                                                {{1, true}, {2, false}, {3, false}})))
                .reply);
        const size_t takes = sent(CMD_GET_CHARGE_GIFT);
        tapDay(s, 1);
        // tapDay() ticks but does not settle, so the indicator is seen here while the reply is
        // still outstanding.
        EXPECT_NE(s->m_pWaitingDialog, nullptr);
        settle();
        ASSERT_EQ(sent(CMD_GET_CHARGE_GIFT), takes + 1);
        const auto in = recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.giftIndex, Fx::dayPacket(1));
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        // The 237 reply set by open() still has day 1 untaken, so the taken look can only come
        // from the states in the 238 reply.
        expectDays(s, {kTaken, kOpen, kOpen});
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        EXPECT_EQ(s->m_pAwardPanel->m_eTitle, 5);
        const std::vector<ORVL::TAwardCF> awards = panelAwards(s);
        const std::vector<int32_t> counts = {1, 10, 5}; // the general, the item, the fragment
        ASSERT_EQ(awards.size(), 3u);
        for (size_t i = 0; i < awards.size(); ++i) {
            SCOPED_TRACE(i);
            // The panel shows each item award as what it stands for (a general, a fragment).
            ORVL::TAwardCF sent;
            sent.type = ORVL::AWARD_ITEM;
            sent.id = Fx::dayOneShown()[i];
            const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(sent);
            EXPECT_EQ(awards[i].type, real.type);
            EXPECT_EQ(awards[i].id, real.id);
            EXPECT_EQ(awards[i].count, counts[i]);
            EXPECT_EQ(awards[i].param2, 0);
            EXPECT_EQ(awards[i].param4, 10000);
        }
        // The panel is closed before the next case, which taps the day buttons beneath it.
        s->m_pAwardPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("days 2 and 3 send their own packets");
        // Both replies are queued up front and used in order, day 2 first. They report every day
        // as untaken, so day 3 stays open for its tap.
        for (int day = 2; day <= 3; ++day)
            server().scenario().queueReply(
                CMD_GET_CHARGE_GIFT,
                standin::recordReply(
                    CMD_GET_CHARGE_GIFT,
                    ORVL::fixtures::chargeGiftOut(Fx::dayPacket(day), ORVL::fixtures::firstChargeStates(open3)))
                    .reply);
        tapDay(s, 2);
        settle();
        EXPECT_EQ(recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back()).giftIndex,
                  Fx::dayPacket(2));
        s->m_pAwardPanel->hide();
        screen.tick();
        tapDay(s, 3);
        settle();
        EXPECT_EQ(recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back()).giftIndex,
                  Fx::dayPacket(3));
        s->m_pAwardPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("a refused take shows the server's text, keeps the days and opens no panel");
        s = open(charged, open3);
        // The body is an empty record: only the status matters, and the days must not be redrawn
        // from it.
        server().scenario().queueReply(
            CMD_GET_CHARGE_GIFT, standin::recordReply(CMD_GET_CHARGE_GIFT, ORVL::TGetChargeGiftParamOut(), 7).reply);
        tapDay(s, 2);
        settle();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("礼包已领取"), std::string::npos);
        EXPECT_FALSE(s->hasPopComponent(s->m_pAwardPanel));
        expectDays(s, {kOpen, kOpen, kOpen});
        closeDialog(s);
    }
    {
        SCOPED_TRACE("a refused state keeps what was drawn");
        // The refused reply claims all three days are taken. A scene that read the body despite
        // the status would show taken buttons and fail the check below.
        answerState({{1, true}, {2, true}, {3, true}}, 7);
        // Asked on the open scene, without showing it again, so that there is an earlier drawing
        // to keep.
        s->onRequestRefreshChargeInfo();
        settle();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        expectDays(s, {kOpen, kOpen, kOpen});
        EXPECT_EQ(listed(s->m_pDayOneList).size(), 3u);
        closeDialog(s);
    }
    {
        SCOPED_TRACE("a transfer failure shows no network dialog on this scene and changes nothing");
        // The transfer itself fails with HTTP 500, so there is no record and no status to read,
        // unlike the refusal above. The next open() replaces this reply.
        standin::Reply broken;
        broken.fault = standin::Fault::Http500;
        server().scenario().setReply(CMD_REFRESH_CHARGE_INFO, broken);
        s->onRequestRefreshChargeInfo();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick(2);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        expectDays(s, {kOpen, kOpen, kOpen});
    }
    {
        SCOPED_TRACE("two rows: day 3 lists nothing and no take sends anything");
        // The state reply still names three days, so what changes the outcome is the shorter
        // configuration alone.
        Fx::addConf(data()->m_stConfData, 2);
        s = open(charged, open3);
        EXPECT_TRUE(s->m_pDayThreeList->getList().empty());
        EXPECT_EQ(listed(s->m_pDayTwoList).size(), 2u);
        const size_t takes = sent(CMD_GET_CHARGE_GIFT);
        for (int day = 1; day <= 3; ++day)
            tapDay(s, day);
        settle();
        EXPECT_EQ(sent(CMD_GET_CHARGE_GIFT), takes);
    }
    {
        SCOPED_TRACE("a missing package lists nothing and its take shows an empty panel");
        // All rows are restored first, then only day 2 (index 1) is pointed at a packet that the
        // configuration lacks.
        Fx::addConf(data()->m_stConfData);
        data()->m_stConfData.firstChargeGifts[1].packetId = Fx::kMissingPacket;
        s = open(charged, open3);
        EXPECT_TRUE(s->m_pDayTwoList->getList().empty());
        // The take is still sent for a packet without contents, so a reply has to be waiting for
        // it.
        server().scenario().queueReply(
            CMD_GET_CHARGE_GIFT,
            standin::recordReply(CMD_GET_CHARGE_GIFT, ORVL::fixtures::chargeGiftOut(
                                                          Fx::kMissingPacket, ORVL::fixtures::firstChargeStates(open3)))
                .reply);
        tapDay(s, 2);
        settle();
        EXPECT_EQ(recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back()).giftIndex,
                  Fx::kMissingPacket);
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        EXPECT_TRUE(panelAwards(s).empty());
        s->m_pAwardPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("on play's rows and ledger: a credited first charge opens day 1, whose take the ledger answers");
        standin::Scenario& scenario = server().scenario();
        // The stand-in's server clock set where this case put the client's.
        standin::ChargeLedger ledger = standin::playChargeLedger();
        ledger.serverTime = data()->getServerNow();
        scenario.setChargeLedger(ledger);
        // The ledger deals in play's packet ids, so play's rows replace the fixture's; otherwise
        // the take would name a packet of the wrong set.
        data()->m_stConfData.firstChargeGifts = standin::playConfData().firstChargeGifts;
        // Zeroed so that the time checked below can only have arrived from the server.
        data()->m_stLoginData.firstChargeTime = 0;
        standin::PaymentNotice notice;
        std::string error;
        // The extra is itself a query string, zoneid=1&uin=<uid>, so its = and & are escaped as
        // %3D and %26; a bare & would end the field early.
        ASSERT_TRUE(standin::parsePaymentNotice("order=PZ1&extra=zoneid%3D1%26uin%3D" +
                                                    std::to_string(data()->m_stLoginParam.uid) + "&amount=60&price=6",
                                                notice, error))
            << error;
        // Read before the payment is credited, as the date the first charge is expected to carry.
        const int64_t creditedAt = scenario.serverNow();
        ASSERT_EQ(scenario.creditPayment(notice, error), standin::CreditResult::Credited) << error;
        // open() is avoided here: it would write a charge time and a fixed 237 reply, hiding what
        // the ledger answers.
        showAfresh(SCENE_FIRST_IN_CHARGE, nullptr, true);
        settle();
        s = scene();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(data()->m_stLoginData.firstChargeTime, creditedAt) << "dated by the stand-in's server clock";
        // Charged on the current day, so only day 1 opens and day 2 shows picture 3.
        expectDays(s, {kOpen, state(3), state(2)});
        tapDay(s, 1);
        settle();
        // The packets count from 0, so day 1 is element 0.
        EXPECT_EQ(recordOf<ORVL::TGetChargeGiftParamIn>(requestsOf(CMD_GET_CHARGE_GIFT).back()).giftIndex,
                  standin::kPlayFirstChargePackets[0]);
        expectDays(s, {kTaken, state(3), state(2)});
        ASSERT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        EXPECT_EQ(panelAwards(s).size(), 3u);
    }
}

} // namespace firstchargetest
