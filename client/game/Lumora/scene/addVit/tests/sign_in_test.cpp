// The daily sign-in on the real client after the login road on "play", in the
// adventure hub's tab 1: the date button by the server's UTC+8 day (whatever
// the device clock says) with the dot check and the hub's tab mark, the date's
// request, and its reply by code: the dates left in a toast, the awards of a
// date that reaches the target, the stored streak of code 1130 with the
// server's text, and the error dialog of any other code.
#include "../../comm/tests/home_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "ChuangDangScene.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "DatingQueenScene.h"
#include "GiftMsg.h"
#include "List.h"
#include "MessageFixtures.h"
#include "SignInFixtures.h"
#include "StudioDialog.h"

namespace signintest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;

// The lookups below ask the harness for the current scene on each call and keep no pointer, so
// they follow whatever the hub shows at that moment.
class SignInTest : public HomeScreenTest {
protected:
    ChuangDangScene* hub() { return screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG); }
    // Null both when the hub is not the current scene and when its current sub scene is of another
    // type.
    DatingQueenScene* dating() {
        return hub() != nullptr ? dynamic_cast<DatingQueenScene*>(hub()->getCurSubScene()) : nullptr;
    }
    // arg2 picks the hub's tab. The result is null if the tab did not come up, so the caller
    // asserts on it before use.
    DatingQueenScene* openTab() {
        TScenePara para;
        para.arg2 = SUB_SCENE_DATING_QUEEN;
        showAfresh(SCENE_CHUANG_DANG, &para, true);
        return dating();
    }
    // Writes the streak straight into the profile without a request. The screen does not follow by
    // itself: the rows call showNotify afterwards to have the button, the status and the tab mark
    // drawn from it.
    void keep(int32_t last, int32_t days, int32_t target) {
        data()->m_stProfile.continueSignIn = ORVL::fixtures::signInStreak(last, days, target);
    }
    // Has to run before the tap it answers. A status other than 0 becomes the reply's code, and
    // the streak in the record still travels with it.
    void queueAnswer(const ORVL::TDailySignInParamOut& out, int status = 0) {
        const standin::ScenarioEntry e = standin::recordReply(CMD_DATING_QUEEN, out, status);
        server().scenario().queueReply(e.cmd, e.reply);
    }
    // The date button tapped where it shows on the hub; the reply drawn.
    void tapDate(DatingQueenScene* d, size_t count) {
        tapSprite(d, DatingQueenScene::kDateSprite, d->getX(), d->getY());
        // The count is the running total of date requests answered in the whole test, not those of
        // this tap. An ASSERT in a helper leaves just the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(pumpUntilAnswered(CMD_DATING_QUEEN, count)) << "date " << count;
        screen.tick(2);
    }
    // The toast of an earlier row gone.
    void toastGone() {
        // Needed before a row that checks the toast: otherwise the text of the row before could
        // still be up and be read as this row's.
        screen.advance(3000);
        screen.tick(2);
    }
    bool tabMarked() { return hub()->tabAt(SUB_SCENE_DATING_QUEEN)->m_pRedDot->isVisible(); }
    static std::string text(StringItem* label) { return label != nullptr ? std::string(label->getString()) : ""; }
    // Goes through the panel's rows in list order and leaves out invisible items, so the result is
    // what the player sees, in order.
    static std::vector<ORVL::TAwardCF> shownAwards(CCommAwardPanel* panel) {
        std::vector<ORVL::TAwardCF> out;
        for (Component* row : panel->m_pList->getList())
            for (CAwardItem* item : dynamic_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->isVisible())
                    out.push_back(item->getAwardData());
        return out;
    }
};

// The blocks share one scene, one server clock and one request count, so they depend on their
// order: each sets the streak it needs, but the later ones rely on the server time set by the
// second.
TEST_F(SignInTest, TheDateFollowsTheServerDayAndEachReplyRedraws) {
    ASSERT_NE(enterHome(), nullptr);
    // The requests of the login road are let out first, so that later idle checks speak of this
    // tab alone.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // Server times are in seconds: midnight - 60 is 23:59 of the day before and midnight + 600 is
    // 00:10.
    const int64_t midnight = at(0, 0, 0);
    setServerNow(midnight);
    keep(static_cast<int32_t>(midnight - 60), 2, 7);
    DatingQueenScene* d = openTab();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->m_pDateButton, nullptr);
    EXPECT_EQ(d->m_pParentScene, hub());
    EXPECT_EQ(text(d->m_pInviteText), "少侠若能连续邀小女出来赏月谈心，小女必有谢礼");
    EXPECT_EQ(text(d->m_pStatusText), "已赴约2/7");
    {
        // Pixels are on just for the picture; the checks that follow read the components and need
        // no drawing.
        screen.setPixels(true);
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot = screen.shoot("sign-in", "sign-in");
        screen.setPixels(false);
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    {
        SCOPED_TRACE("the button, the dot check and the tab mark by the server's UTC+8 day");
        // last and now are seconds while deviceShift is milliseconds, so 86400000 is one day. The
        // INT32_MAX row expects an open button for a last date far ahead: the rule is another day,
        // not an earlier one.
        const struct {
            const char* name;
            int64_t last;
            int64_t now;
            int64_t deviceShift; // ms the device clock moves on; the server time stays
            bool open;
        } rows[] = {
            {"yesterday 23:59, now 00:00", midnight - 60, midnight, 0, true},
            {"kept at 00:00, now 23:59:59", midnight, at(23, 59, 59), 0, false},
            {"kept today, the device clock a day on", midnight + 60, midnight + 3600, 86400000, false},
            {"kept yesterday, the device clock a day on", midnight - 3600, midnight + 60, 86400000, true},
            {"last date INT32_MIN", INT32_MIN, midnight, 0, true},
            {"last date INT32_MAX", INT32_MAX, midnight, 0, true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // The device clock moves first and the server time is set after it, so the shift
            // cannot leak into row.now. The shifts add up: after the fourth row the device clock
            // stays two days ahead for the rest of the test.
            screen.advance(row.deviceShift);
            setServerNow(row.now);
            keep(static_cast<int32_t>(row.last), 2, 7);
            d->showNotify();
            // One rule has to give the same answer in four places: the button's frame, whether it
            // takes a tap, the static check and the hub's tab mark.
            EXPECT_EQ(d->m_pDateButton->GetSubIndex(),
                      row.open ? DatingQueenScene::kFrameOpen : DatingQueenScene::kFrameKept);
            EXPECT_EQ(d->m_pDateButton->isFocusable(), row.open);
            EXPECT_EQ(DatingQueenScene::checkDatingQueenNeedTip(), row.open);
            EXPECT_EQ(tabMarked(), row.open);
        }
    }
    // Raised by one before each wait, since every tap that gets through adds one request.
    size_t dates = 0;
    {
        SCOPED_TRACE("a date short of the target: 121 {uid} with the waiting indicator, the dates left in a toast");
        setServerNow(midnight + 600);
        // 23:50 against 00:10 is twenty minutes apart but on two days, so the button is open.
        keep(static_cast<int32_t>(midnight - 600), 2, 7);
        d->showNotify();
        queueAnswer(
            ORVL::fixtures::signInReply(ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 600), 3, 7)));
        // tapDate is not used here because the task has to be looked at while it is still queued,
        // before pumping brings the reply.
        tapSprite(d, DatingQueenScene::kDateSprite, d->getX(), d->getY());
        const TTransTaskParam* task = nullptr;
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        // The task may already be the current one or still wait in line, so both places are
        // searched.
        if (queue->isBusy() && queue->m_stCurTask.cmd == CMD_DATING_QUEEN)
            task = &queue->m_stCurTask;
        for (const TTransTaskParam* t : queue->m_vTasks)
            if (t->cmd == CMD_DATING_QUEEN)
                task = t;
        ASSERT_NE(task, nullptr) << "the tap queues 121";
        EXPECT_TRUE(task->showWaiting);
        EXPECT_EQ(task->scene, nullptr) << "unbound: the hub passes the reply on";
        ASSERT_TRUE(pumpUntilAnswered(CMD_DATING_QUEEN, ++dates));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TDailySignInParamIn>(requestsOf(CMD_DATING_QUEEN).back()).uid, "10001");
        EXPECT_EQ(text(d->m_pStatusText), "已赴约3/7");
        // Target 7 less 3 days kept leaves 4.
        EXPECT_EQ(toastText(), "再约会4天就有机会获得异宝");
        EXPECT_EQ(d->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameKept);
        EXPECT_FALSE(tabMarked());
        EXPECT_FALSE(hub()->hasPopComponent(d->m_pAwardPanel));
        // Kept: the button no longer takes a tap.
        tapSprite(d, DatingQueenScene::kDateSprite, d->getX(), d->getY());
        screen.tick(2);
        // Both checks are needed: idle shows nothing is under way, and the unchanged count shows
        // that nothing was sent and answered in between.
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_DATING_QUEEN).size(), dates);
    }
    {
        SCOPED_TRACE("the dates left from the reply's counts, held to the int32 range");
        // INT32_MAX less INT32_MIN is 4294967295 and is held to 2147483647; the reverse is held to
        // -2147483648. Within the range nothing is cut off: 5 less 7 shows as -2, not 0.
        const struct {
            int32_t days, target;
            const char* status;
            const char* toast;
        } rows[] = {
            {INT32_MIN, INT32_MAX, "已赴约-2147483648/2147483647", "再约会2147483647天就有机会获得异宝"},
            {INT32_MAX, INT32_MIN, "已赴约2147483647/-2147483648", "再约会-2147483648天就有机会获得异宝"},
            {7, 5, "已赴约7/5", "再约会-2天就有机会获得异宝"},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.status);
            toastGone();
            // The reply of the row before dated the streak today, which closes the button, so
            // yesterday's date is put back before each tap.
            keep(static_cast<int32_t>(midnight - 600), 1, 7);
            d->showNotify();
            queueAnswer(ORVL::fixtures::signInReply(
                ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 600), row.days, row.target)));
            ASSERT_NO_FATAL_FAILURE(tapDate(d, ++dates));
            EXPECT_EQ(text(d->m_pStatusText), row.status);
            EXPECT_EQ(toastText(), row.toast);
        }
    }
    {
        SCOPED_TRACE("the date that reaches the target: the hub's award panel with the reply's awards, no toast");
        toastGone();
        keep(static_cast<int32_t>(midnight - 600), 6, 7);
        d->showNotify();
        const std::vector<ORVL::TAwardCF> awards = {ORVL::fixtures::award(ORVL::AWARD_ITEM, 1, 3),
                                                    ORVL::fixtures::award(ORVL::AWARD_MONEY, 0, 5000)};
        queueAnswer(ORVL::fixtures::signInReply(
            ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 600), 7, 7), awards));
        ASSERT_NO_FATAL_FAILURE(tapDate(d, ++dates));
        EXPECT_EQ(text(d->m_pStatusText), "已赴约7/7");
        // Means something only because toastGone ran at the start of this block.
        EXPECT_EQ(toastText(), "");
        CCommAwardPanel* panel = d->m_pAwardPanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(hub()->hasPopComponent(panel)) << "the panel lies over the hub";
        EXPECT_EQ(panel->m_eTitle, 1);
        const std::vector<ORVL::TAwardCF> shown = shownAwards(panel);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].id, 1);
        EXPECT_EQ(shown[0].count, 3);
        EXPECT_EQ(shown[1].type, ORVL::AWARD_MONEY);
        EXPECT_EQ(shown[1].count, 5000);
        // A second showing lists the new reply's awards alone.
        panel->hide();
        keep(static_cast<int32_t>(midnight - 600), 6, 7);
        d->showNotify();
        queueAnswer(ORVL::fixtures::signInReply(
            ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 600), 7, 7), {awards[1]}));
        ASSERT_NO_FATAL_FAILURE(tapDate(d, ++dates));
        // The pointer from the first showing is checked again, so the scene is expected to reuse
        // its panel and not build another.
        ASSERT_TRUE(hub()->hasPopComponent(panel));
        // Rows left from the first showing would make this 3.
        EXPECT_EQ(shownAwards(panel).size(), 1u);
        tapSprite(panel, 0, panel->getX(), panel->getY());
        screen.tick(2);
        EXPECT_FALSE(hub()->hasPopComponent(panel));
    }
    {
        SCOPED_TRACE("code 1130: the streak the reply carried and the server's text in a toast");
        keep(static_cast<int32_t>(midnight - 600), 4, 7);
        d->showNotify();
        // The reply says 5 where the profile holds 4, so the status text shows which was used. Its
        // date, 00:01, is on the server's current day and therefore closes the button.
        queueAnswer(
            ORVL::fixtures::signInReply(ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 60), 5, 7)),
            DatingQueenScene::kStoredStateCode);
        ASSERT_NO_FATAL_FAILURE(tapDate(d, ++dates));
        EXPECT_EQ(text(d->m_pStatusText), "已赴约5/7");
        EXPECT_EQ(d->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameKept);
        EXPECT_FALSE(tabMarked());
        std::string want;
        // The expected text comes from the same lookup the client has, so the check does not
        // depend on the wording.
        getErrMsg(DatingQueenScene::kStoredStateCode, want);
        EXPECT_EQ(toastText(), want);
        EXPECT_EQ(d->m_pOkDialog, nullptr);
    }
    {
        SCOPED_TRACE("another code: the server's text in the OK dialog, the streak kept");
        toastGone();
        keep(static_cast<int32_t>(midnight - 600), 4, 7);
        d->showNotify();
        // The reply again carries 5 and today's date, so that a streak wrongly taken from it would
        // show: the status has to stay at 4/7 and the button open.
        queueAnswer(
            ORVL::fixtures::signInReply(ORVL::fixtures::signInStreak(static_cast<int32_t>(midnight + 60), 5, 7)), 1131);
        ASSERT_NO_FATAL_FAILURE(tapDate(d, ++dates));
        EXPECT_EQ(text(d->m_pStatusText), "已赴约4/7");
        EXPECT_EQ(d->m_pDateButton->GetSubIndex(), DatingQueenScene::kFrameOpen);
        EXPECT_TRUE(tabMarked());
        EXPECT_EQ(toastText(), "");
        StudioDialog* dialog = d->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        std::string want;
        getErrMsg(1131, want);
        // joinedTexts returns the dialog's texts together, so the message is searched for within
        // them and not compared whole.
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        EXPECT_EQ(d->m_nOkDialogValue, DLG_NOTICE);
        tapSprite(dialog, 1, dialog->getX(), dialog->getY());
        screen.tick();
        // Closing must also clear the scene's pointer, not just take the dialog off the screen.
        EXPECT_EQ(d->m_pOkDialog, nullptr);
    }
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace
} // namespace signintest
