// The league hall and its quick-apply panel on the real client against the
// stand-in's league answers, with the test clock and the device at UTC+8: the
// panel's steps, bounds, modes, reset and save; the hall's rights by position,
// its texts, the application mark, the leave and dissolve confirmations, the
// count-down and the replies it takes. The scenes the hall opens stay
// placeholders. One started client per case.
#include "league_screen.h"

#include <climits>
#include <functional>

#include "HallScene.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "LeagueQASetPanel.h"
#include "ModifyAdPanel.h"
#include "OperationConfirmPanel.h"
#include "PlaceholderScene.h"
#include "ResourceDonatePanel.h"
#include "StudioModel.h"
#include "fake_clock.h"

namespace leaguetest {
namespace league_hall_test {
namespace {

using ORVL::fixtures::leagueMember;

// The notice text handed to the hall's canned replies. It differs from what the announcement case
// types in, so finding it in the league afterwards shows that the hall stores the text of the
// reply and not the player's own input.
const char kHallText[] = "招贤纳士";

// Base fixture for the hall cases. startHall comes first in each case, since the other helpers
// work on the screen, data and server it prepares. State is changed straight in data and then
// drawn with refresh() or showAgain(); server answers are queued before the tap that asks for
// them, and settle() waits for them before anything is checked.
class LeagueHallTest : public LeagueScreen {
protected:
    // The real hall over the league world's league with the player at position
    // (0: not in the list), the scenes it opens as placeholders, pixels off.
    void startHall(int32_t position, const std::function<void(ORVL::TLeagueDataDb&)>& edit = {},
                   ScreenHarness::Options options = {}) {
        // An ASSERT inside a helper returns from that helper only. The wrapper makes startHall
        // stop too, so nothing below runs on a client that failed to start.
        ASSERT_NO_FATAL_FAILURE(start(options));
        ORVL::fixtures::addLeagueWorldConf(data->m_stConfData);
        standin::addEntries(screen.server()->scenario(), standin::leagueMainReplies(uid()));
        // The time passed is one day past kNow, in seconds, cast to the 32 bits the dissolve
        // moments have in the league data.
        standin::addEntries(screen.server()->scenario(),
                            standin::leagueHallReplies(static_cast<int32_t>(kNow + 86400), kHallText));
        for (ESceneIndex index :
             {SCENE_LEAGUE_MAIN, SCENE_LEAGUE_LIST, SCENE_LEAGUE_MEM, SCENE_LEAGUE_BUILD, SCENE_APPLY_MANAGER})
            SceneRegistry::registerScene(index, {});
        // The league has to be in place before the hall is shown, because the hall takes the
        // player's position on being shown and not on refresh().
        setLeague(position, edit);
        screen.showScene(SCENE_HALL, nullptr, true);
        screen.tick();
        ASSERT_NE(hall(), nullptr);
    }
    // Builds a new league and replaces the whole of the old one, so changes made by an earlier
    // block are gone. It draws nothing: a caller who changes the position follows it with
    // showAgain(). Pointers from own() do not outlive this call.
    void setLeague(int32_t position, const std::function<void(ORVL::TLeagueDataDb&)>& edit = {}) {
        ORVL::TLeagueDataDb league =
            ORVL::fixtures::leagueWorldLeague(static_cast<int32_t>(kNow), uid(), position, false);
        // The edit works on the local copy, before it is stored, and may be left out; an empty
        // std::function would throw if it were called.
        if (edit)
            edit(league);
        data->m_stLeagueData = league;
        // The profile holds the league id a second time. Writing both keeps them equal, also after
        // the leave case has set the profile's id to 0.
        data->m_stProfile.leagueSelf.leagueId = league.leagueId;
    }
    // Away to the home's placeholder and back: the hall takes the position again.
    void showAgain() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_HALL, nullptr, true);
        screen.tick();
    }
    // Gives null while another scene is current, which the cases use to tell that the player has
    // moved. The cases take the pointer again after showAgain() instead of relying on the old one.
    HallScene* hall() { return screen.currentScene<HallScene>(SCENE_HALL); }
    void back() {
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
    }
    void tapHall(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(hall(), tag)); }
    // Finds the player's own entry inside the stored list, so writing through the pointer changes
    // the league itself. Null at position 0, where the player is not in the list; the leave cases
    // use it unchecked because they start at position 1.
    ORVL::TLeaguePlayersDb* own() {
        for (ORVL::TLeaguePlayersDb& member : data->m_stLeagueData.players)
            if (member.uid == uid())
                return &member;
        return nullptr;
    }
    // Text of the error dialog, or an empty string when there is no hall or no dialog. A missing
    // dialog therefore shows up as a failed text comparison and not as a crash.
    std::string okText() {
        HallScene* h = hall();
        return h != nullptr && h->m_pOkDialog != nullptr ? screen.joinedTexts(h->m_pOkDialog) : "";
    }
    void closeOk() {
        ASSERT_NE(hall()->m_pOkDialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(hall()->m_pOkDialog, 1));
    }
    bool inPopups(Component* c) { return hall()->getPopComponentIndexOf(c) >= 0; }
    // Queues one refusal for the next request of this command. Requests after it get the
    // scenario's standing answer again, as the leave case shows by being refused once and then
    // succeeding.
    template <typename T> void errorOnce(uint32_t cmd, int code, const T& value) {
        screen.server()->scenario().queueReply(cmd, standin::bareReply(cmd, value, code).reply);
    }
    // The same for a command whose answer is built as a record with recordReply, as for leaving
    // the league.
    template <typename T> void errorRecordOnce(uint32_t cmd, int code, const T& record) {
        screen.server()->scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    int64_t serverNow() const { return data->getServerNow(); }
    // Lets the given time pass on the client. The condition is never true, so it cannot end the
    // wait early, and count-down steps due in that time get their turn.
    void run(uint64_t ms) {
        screen.tickWithin(ms, [] { return false; });
    }

    // In a POSIX zone string the sign is reversed: CST-8 is eight hours ahead of UTC. As a member
    // it is set before the case body starts the client and stays until the case ends, so the
    // calendar texts do not depend on the machine.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

// Adds the quick-apply panel. Two settings must be kept apart: quickApplySetting in the league
// data is the saved one, while m_stLeagueQuickSetting is the edit copy that steps, boxes and reset
// change. Opening fills the copy from the saved setting, and only a successful save carries it
// back.
class LeagueHallQuickApplyTest : public LeagueHallTest {
protected:
    LeagueQASetPanel* panel() { return hall()->m_pQASetPanel; }
    // The panel opened afresh from the hall over the saved setting.
    void open(bool direct, int32_t level, int32_t power, int32_t vip) {
        // The saved setting is written before the panel opens, because opening is the moment it is
        // read. The values are stored unchecked, so a case may start far outside the panel's
        // bounds.
        ORVL::TLeagueQuickApplySetting& saved = data->m_stLeagueData.quickApplySetting;
        saved.directJoin = direct;
        saved.minLevel = level;
        saved.minPower = power;
        saved.minVipLevel = vip;
        // Closes a panel left open by the previous row, so that the tap on the hall really opens
        // it again. The player needs position 5 or 6, or the tap gives only a refusal toast and
        // the check below fails.
        panel()->hide();
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kQuickApplyTag));
        ASSERT_TRUE(inPopups(panel()));
    }
    // Looks a step button up by the tag it keeps as its first int value. Tags 3 to 6 change the
    // level by -10, -1, +1, +10; 7 to 10 the power by -10000, -1000, +1000, +10000; 11 and 12 the
    // VIP level by -1, +1. Null entries are skipped, since a button is null when its layout is
    // absent.
    CSprite* stepButton(int tag) {
        for (CSprite* button : panel()->m_pStepButtons)
            if (button != nullptr && button->getIntValue(0) == tag)
                return button;
        return nullptr;
    }
    void tapStep(int tag) {
        CSprite* button = stepButton(tag);
        ASSERT_NE(button, nullptr) << "no step button " << tag;
        // The button's place is relative to the panel, so the panel's own position is passed as
        // the offset of the tap.
        ASSERT_TRUE(screen.tapComponent(button, panel()->getX(), panel()->getY()));
        screen.tick();
    }
    void tapPanel(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(panel(), tag)); }
    // The three labels as level, power and VIP level, in the order of open()'s arguments, so one
    // string compares them all.
    std::string shownValues() {
        return text(panel()->m_pLevelText) + "," + text(panel()->m_pPowerText) + "," + text(panel()->m_pVipText);
    }
};

TEST_F(LeagueHallQuickApplyTest, StepsKeepTheirBoundsAndTheModeReset) {
    ASSERT_NO_FATAL_FAILURE(startHall(6));
    // The bounds are 1 to 45 for the level, 0 to 200000 for the power and 0 to 13 for VIP. A step
    // past a bound stops at it silently: 41 + 10 gives 45. Only a step that starts at or beyond
    // the bound it moves towards is refused with a toast. A step the other way is not pulled into
    // range: INT32_MAX - 10 stays 2147483637. At INT32_MAX, +10 must be refused before adding, or
    // the sum would overflow.
    const struct {
        const char* what;
        int32_t level, power, vip;
        int tag;
        const char* shown;
        const char* toast;
    } rows[] = {
        {"level 41 +10", 41, 0, 0, 6, "45,0,0", ""},
        {"level 45 +1", 45, 0, 0, 5, "45,0,0", "已经达到设置最大值"},
        {"level 44 +1", 44, 0, 0, 5, "45,0,0", ""},
        {"level 5 -10", 5, 0, 0, 3, "1,0,0", ""},
        {"level 1 -1", 1, 0, 0, 4, "1,0,0", "已经达到设置最小值"},
        {"level 2 -1", 2, 0, 0, 4, "1,0,0", ""},
        {"power 195000 +10000", 1, 195000, 0, 10, "1,200000,0", ""},
        {"power 200000 +1000", 1, 200000, 0, 9, "1,200000,0", "已经达到设置最大值"},
        {"power 500 -1000", 1, 500, 0, 8, "1,0,0", ""},
        {"power 0 -10000", 1, 0, 0, 7, "1,0,0", "已经达到设置最小值"},
        {"power 20000 -10000", 1, 20000, 0, 7, "1,10000,0", ""},
        {"VIP 13 +1", 1, 0, 13, 12, "1,0,13", "已经达到设置最大值"},
        {"VIP 0 -1", 1, 0, 0, 11, "1,0,0", "已经达到设置最小值"},
        {"VIP 12 +1", 1, 0, 12, 12, "1,0,13", ""},
        {"level INT32_MAX -10", INT32_MAX, 0, 0, 3, "2147483637,0,0", ""},
        {"level INT32_MAX +10", INT32_MAX, 0, 0, 6, "2147483647,0,0", "已经达到设置最大值"},
        {"level INT32_MIN -1", INT32_MIN, 0, 0, 4, "-2147483648,0,0", "已经达到设置最小值"},
        {"power INT32_MIN +10000", 1, INT32_MIN, 0, 10, "1,-2147473648,0", ""},
        {"VIP INT32_MAX -1", 1, 0, INT32_MAX, 11, "1,0,2147483646", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(open(true, row.level, row.power, row.vip));
        // Clears the toast of the row before, which would otherwise fail a row that expects none,
        // or satisfy one whose own toast is missing.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapStep(row.tag));
        EXPECT_EQ(shownValues(), row.shown);
        EXPECT_EQ(toast(), row.toast);
    }
    {
        // The second step must start from the clamped 45 and not from 51, so this covers the value
        // kept between taps as well as the label.
        SCOPED_TRACE("a second +1 at 45 after +10 from 41");
        ASSERT_NO_FATAL_FAILURE(open(true, 41, 0, 0));
        ASSERT_NO_FATAL_FAILURE(tapStep(6));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapStep(5));
        EXPECT_EQ(text(panel()->m_pLevelText), "45");
        EXPECT_EQ(toast(), "已经达到设置最大值");
    }
    {
        SCOPED_TRACE("the apply mode: the step buttons greyed and taking no tap; reset gives 1, 0, 0");
        ASSERT_NO_FATAL_FAILURE(open(false, 20, 5000, 3));
        // Frame 1 marks the chosen mode box and frame 0 the other. For the step buttons, frame 2
        // is the greyed look and frame 0 the usable one.
        EXPECT_EQ(panel()->m_pApplyModeBox->GetSubIndex(), 1);
        EXPECT_EQ(panel()->m_pDirectModeBox->GetSubIndex(), 0);
        for (CSprite* button : panel()->m_pStepButtons) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetSubIndex(), 2);
        }
        // In apply mode +10 would turn 20 into 30 if the panel judged by the frame alone and still
        // took the tap.
        ASSERT_NO_FATAL_FAILURE(tapStep(6));
        EXPECT_EQ(shownValues(), "20,5000,3") << "a greyed step is not taken";
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kResetTag));
        EXPECT_EQ(shownValues(), "1,0,0");
        EXPECT_FALSE(data->m_stLeagueQuickSetting.enabled) << "the mode stays";
        // Reset changes the three values but not the mode, so the buttons have to be grey still; a
        // reset that redrew them as usable would contradict the mode.
        for (CSprite* button : panel()->m_pStepButtons)
            EXPECT_EQ(button->GetSubIndex(), 2);
        EXPECT_EQ(data->m_stLeagueData.quickApplySetting.minLevel, 20) << "the league's own setting is untouched";
    }
    {
        SCOPED_TRACE("either box flips the mode");
        ASSERT_NO_FATAL_FAILURE(open(false, 1, 0, 0));
        // Starts in apply mode. The first tap on the direct box turns direct joining on and a
        // second tap on the same box turns it off, so the boxes act as one toggle and not as two
        // separate choices.
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kDirectBoxTag));
        EXPECT_TRUE(data->m_stLeagueQuickSetting.enabled);
        EXPECT_EQ(panel()->m_pDirectModeBox->GetSubIndex(), 1);
        EXPECT_EQ(panel()->m_pApplyModeBox->GetSubIndex(), 0);
        EXPECT_EQ(stepButton(3)->GetSubIndex(), 0);
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kDirectBoxTag));
        EXPECT_FALSE(data->m_stLeagueQuickSetting.enabled) << "the chosen box chooses the other mode";
        EXPECT_EQ(panel()->m_pApplyModeBox->GetSubIndex(), 1);
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kApplyBoxTag));
        EXPECT_TRUE(data->m_stLeagueQuickSetting.enabled);
        EXPECT_EQ(stepButton(12)->GetSubIndex(), 0);
    }
    {
        SCOPED_TRACE("closed without saving, opened again: the saved setting");
        ASSERT_NO_FATAL_FAILURE(open(true, 30, 1000, 2));
        // From 30 and 2 the taps lead to 40 and 3 in the edit copy alone; the saved setting keeps
        // 30 and 2.
        ASSERT_NO_FATAL_FAILURE(tapStep(6));
        ASSERT_NO_FATAL_FAILURE(tapStep(12));
        EXPECT_EQ(shownValues(), "40,1000,3");
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kCloseTag));
        EXPECT_FALSE(inPopups(panel()));
        // Tapped directly and not through open(), which would write the saved setting itself and
        // so hide a close that had leaked the edits into it.
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kQuickApplyTag));
        EXPECT_EQ(shownValues(), "30,1000,2");
    }
    // Holds for the whole case: steps, modes, reset and closing are local, and a request goes out
    // only on save.
    EXPECT_EQ(sent(CMD_LEAGUE_QUICK_APPLY_SETTING), 0u);
}

TEST_F(LeagueHallQuickApplyTest, SavingSendsTheEditCopyAndTheReplyStoresIt) {
    // Position 5 is the lowest that may open this panel, so saving is covered for an officer who
    // is not the leader.
    ASSERT_NO_FATAL_FAILURE(startHall(5));
    {
        SCOPED_TRACE("the defaults reach the stand-in as the setting's four defaults");
        ASSERT_NO_FATAL_FAILURE(open(false, 1, 0, 0));
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kSaveTag));
        EXPECT_TRUE(inPopups(panel())) << "the panel stays open";
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_LEAGUE_QUICK_APPLY_SETTING), 1u);
        const auto in = lastRecord<ORVL::TLeagueQuickApplySettingParamIn>(CMD_LEAGUE_QUICK_APPLY_SETTING);
        EXPECT_EQ(in.uid, uid());
        // The league id travels as a string although the league data holds it as a number, hence
        // the conversion here and in the other request checks.
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_FALSE(in.setting.directJoin);
        EXPECT_EQ(in.setting.minLevel, 1);
        EXPECT_EQ(in.setting.minPower, 0);
        EXPECT_EQ(in.setting.minVipLevel, 0);
        EXPECT_EQ(toast(), "修改成功！");
    }
    {
        SCOPED_TRACE("a success copies the edit copy into the league; the hall does not redraw");
        ASSERT_NO_FATAL_FAILURE(open(false, 1, 0, 0));
        // The apply box is already the chosen one, so tapping it switches to direct joining, and
        // the step buttons become usable. The three taps then lead from 1, 0, 0 to 11, 10000, 1.
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kApplyBoxTag));
        ASSERT_NO_FATAL_FAILURE(tapStep(6));
        ASSERT_NO_FATAL_FAILURE(tapStep(10));
        ASSERT_NO_FATAL_FAILURE(tapStep(12));
        const std::string funds = text(hall()->m_pFundsText);
        // Changes the funds behind the hall's back. Any redraw caused by the reply would show the
        // new sum, so an unchanged label proves that the hall was not drawn again.
        data->m_stLeagueData.funds += 77;
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kSaveTag));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TLeagueQuickApplySettingParamIn>(CMD_LEAGUE_QUICK_APPLY_SETTING);
        EXPECT_TRUE(in.setting.directJoin);
        EXPECT_EQ(in.setting.minLevel, 11);
        EXPECT_EQ(in.setting.minPower, 10000);
        EXPECT_EQ(in.setting.minVipLevel, 1);
        const ORVL::TLeagueQuickApplySetting& saved = data->m_stLeagueData.quickApplySetting;
        EXPECT_TRUE(saved.directJoin);
        EXPECT_EQ(saved.minLevel, 11);
        EXPECT_EQ(saved.minPower, 10000);
        EXPECT_EQ(saved.minVipLevel, 1);
        EXPECT_EQ(toast(), "修改成功！");
        EXPECT_EQ(text(hall()->m_pFundsText), funds) << "no redraw";
    }
    {
        SCOPED_TRACE("a refusal: the error text, the league's setting kept, the edits too");
        ASSERT_NO_FATAL_FAILURE(open(true, 20, 0, 0));
        ASSERT_NO_FATAL_FAILURE(tapStep(6));
        // The refusal is queued after the step and before the save, so the save is the request
        // that uses it up.
        errorOnce(CMD_LEAGUE_QUICK_APPLY_SETTING, 1205, ORVL::TDataNotify());
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(LeagueQASetPanel::kSaveTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(), "操作失败，错误码：1205");
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(data->m_stLeagueData.quickApplySetting.minLevel, 20);
        // value1 is the level in the edit copy: 20 + 10. It survives the refusal, so the player
        // can save again without repeating the steps, while the saved level stays at 20.
        EXPECT_EQ(data->m_stLeagueQuickSetting.value1, 30);
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
}

using LeagueHallSceneTest = LeagueHallTest;

TEST_F(LeagueHallSceneTest, EachPositionSeesItsButtonsAndHasItsRights) {
    ASSERT_NO_FATAL_FAILURE(startHall(6));
    // Frame 2 greys a button and frame 0 leaves it normal. The look is not the right: at position
    // 0 the four office buttons look normal and still refuse. The leader alone may dissolve and is
    // the one member who cannot leave.
    const struct {
        int32_t position;
        bool leave, dissolve, list;
        int officeFrame, applyFrame;
        const char* name;
    } rows[] = {
        {0, false, false, false, 0, 0, "未知"}, {1, true, false, true, 2, 2, "帮众"},
        {2, true, false, true, 2, 2, "精英"},   {3, true, false, true, 2, 0, "长老"},
        {4, true, false, true, 2, 0, "护法"},   {5, true, false, true, 0, 0, "副帮主"},
        {6, false, true, true, 0, 0, "帮主"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("position " + std::to_string(row.position));
        setLeague(row.position);
        // Position 0 has no entry to fill in, which is why its row expects 0/0 and the others
        // 7/30.
        if (ORVL::TLeaguePlayersDb* me = own()) {
            me->contribution = 7;
            me->totalContribution = 30;
        }
        // A refresh would not be enough here, as the hall keeps the position it took when it was
        // shown.
        ASSERT_NO_FATAL_FAILURE(showAgain());
        HallScene* h = hall();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->m_nMyPosition, row.position);
        EXPECT_EQ(shown(h, HallScene::kLeaveTag), row.leave);
        EXPECT_EQ(shown(h, HallScene::kDissolveTag), row.dissolve);
        EXPECT_FALSE(shown(h, HallScene::kUndoTag));
        EXPECT_EQ(shown(h, HallScene::kListTag), row.list);
        EXPECT_FALSE(h->m_pDissolveText->isVisible());
        for (int tag : {HallScene::kNoticeTag, HallScene::kDeclarationTag, HallScene::kQuickApplyTag})
            EXPECT_EQ(frameOf(h, tag), row.officeFrame) << tag;
        EXPECT_EQ(frameOf(h, HallScene::kApplicationsTag), row.applyFrame);
        EXPECT_EQ(text(h->m_pPositionText), row.name);
        EXPECT_EQ(text(h->m_pContributionText), row.position == 0 ? "0/0" : "7/30") << "(joined)";
        // The mark needs both an application waiting and the right to handle it, which starts at
        // position 3.
        EXPECT_EQ(h->m_pApplyMark != nullptr, row.position >= 3) << "two applications wait";
        if (h->m_pApplyMark != nullptr) {
            CSprite* button = ScreenHarness::spriteOf(h, HallScene::kApplicationsTag);
            // The mark starts 10 pixels before the button's right end: with a button at x 100 and
            // 60 wide it sits at 150.
            EXPECT_EQ(h->m_pApplyMark->getX(), button->getX() + button->getWidth() - 10);
            EXPECT_EQ(h->m_pApplyMark->getY(), button->getY());
        }
        // The officers' buttons: the rights column, "无此权限" otherwise.
        const struct {
            int tag;
            int lowest;
        } rights[] = {{HallScene::kNoticeTag, 5},
                      {HallScene::kDeclarationTag, 5},
                      {HallScene::kQuickApplyTag, 5},
                      {HallScene::kApplicationsTag, 3}};
        // Each button is really tapped, because the right is checked on the tap and not only in
        // the drawing. Positions 3 and 4 are the ones that split the table: they may open the
        // applications but none of the other three.
        for (const auto& right : rights) {
            SCOPED_TRACE("tag " + std::to_string(right.tag));
            hideToast();
            // Taken before the tap, so that one more entry shows the scene was pushed on top of
            // the hall. That is what lets back() return to it.
            const size_t history = SceneManager::getInstance()->getHistory().size();
            ASSERT_NO_FATAL_FAILURE(tapHall(right.tag));
            const bool allowed = row.position >= right.lowest;
            EXPECT_EQ(toast(), allowed ? "" : "无此权限");
            if (right.tag == HallScene::kApplicationsTag) {
                EXPECT_EQ(placeholder() != nullptr, allowed);
                if (allowed) {
                    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_APPLY_MANAGER);
                    EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history + 1);
                    back();
                    ASSERT_NE(hall(), nullptr);
                }
            } else if (right.tag == HallScene::kQuickApplyTag) {
                EXPECT_EQ(inPopups(h->m_pQASetPanel), allowed);
                // Hidden whether it opened or not, so that no panel is left in the popups for the
                // next tap and the count below can be 0.
                h->m_pQASetPanel->hide();
            } else {
                // One panel serves two buttons. Its type tells them apart, 0 for the notice and 1
                // for the declaration, so a wrong type would edit the wrong text.
                EXPECT_EQ(inPopups(h->m_pModifyAdPanel), allowed);
                if (allowed)
                    EXPECT_EQ(h->m_pModifyAdPanel->m_nType, right.tag == HallScene::kNoticeTag ? 0 : 1);
                h->m_pModifyAdPanel->hide();
            }
            EXPECT_EQ(hall()->getPopComponentsCount(), 0);
        }
    }
    EXPECT_TRUE(idle());
    {
        SCOPED_TRACE("the buttons every member has");
        // Position 1 is the lowest one in the member list, so what works here needs no office.
        setLeague(1);
        ASSERT_NO_FATAL_FAILURE(showAgain());
        const struct {
            int tag;
            ESceneIndex pushed;
        } moves[] = {{HallScene::kMainTag, SCENE_LEAGUE_MAIN},
                     {HallScene::kBuildTag, SCENE_LEAGUE_BUILD},
                     {HallScene::kListTag, SCENE_LEAGUE_LIST},
                     {HallScene::kMembersTag, SCENE_LEAGUE_MEM}};
        for (const auto& move : moves) {
            SCOPED_TRACE(move.tag);
            ASSERT_NO_FATAL_FAILURE(tapHall(move.tag));
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), move.pushed);
            back();
            ASSERT_NE(hall(), nullptr);
        }
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kDonateTag));
        EXPECT_TRUE(inPopups(hall()->m_pDonatePanel));
        EXPECT_EQ(hall()->m_pDonatePanel->m_nType, ResourceDonatePanel::kTypeGold);
        hall()->m_pDonatePanel->hide();
        // These taps must do nothing. Only the hall's own tag has to hit a sprite; tags 1 and 12
        // may hit nothing at all, which the condition below allows.
        for (int tag : {HallScene::kHallTag, 1, 12}) {
            hideToast();
            ASSERT_TRUE(screen.tapSprite(hall(), tag) || tag != HallScene::kHallTag);
            screen.tick();
            EXPECT_EQ(toast(), "");
            EXPECT_EQ(hall()->getPopComponentsCount(), 0);
            EXPECT_NE(hall(), nullptr);
        }
        EXPECT_TRUE(idle()) << "nothing sent";
    }
    {
        SCOPED_TRACE("the leader's name, the announcement, the member count");
        HallScene* h = hall();
        ORVL::TLeagueDataDb& league = data->m_stLeagueData;
        // The first uid of the fixture belongs to the leader. The hall takes the leader's name
        // from the cached player summaries, so erasing that entry leaves a dash.
        const std::string leader = ORVL::fixtures::leagueWorldMemberUids()[0];
        data->m_mapHotDataByUin.erase(leader);
        league.announcement = "";
        h->refresh();
        EXPECT_EQ(text(h->m_pLeaderText), "-") << "no cached summary";
        EXPECT_EQ(text(h->m_pNoticeText), "本帮派暂无公告");
        // getLeagueCF gives 1 when it finds the row for the level; the limit shown after the slash
        // comes from that row.
        ORVL::TLeagueCF row;
        ASSERT_EQ(data->getLeagueCF(league.level, row), 1);
        EXPECT_EQ(text(h->m_pMembersText),
                  std::to_string(league.players.size()) + "/" + std::to_string(row.memberLimit))
            << "(joined)";
        data->m_mapHotDataByUin[leader].values[2] = "铁掌";
        league.announcement = "今晚议事";
        h->refresh();
        EXPECT_EQ(text(h->m_pLeaderText), "铁掌");
        EXPECT_EQ(text(h->m_pNoticeText), "今晚议事");
        // What the leader typed shows as typed: no line break of theirs, in the label's own run.
        data->m_mapHotDataByUin[leader].values[2] = "铁\\n掌";
        // In C++ source the doubled backslash is a backslash followed by the letter n, which must
        // stay visible as two characters. The single one is a real line break and is drawn as a
        // space. The bracketed tag must appear as plain text.
        league.announcement = "今晚\\n议事\n[meta fontSize=\"9\" /]";
        h->refresh();
        const std::vector<ScreenHarness::TextRun> leaderRuns = ScreenHarness::textRuns(h->m_pLeaderText);
        ASSERT_EQ(leaderRuns.size(), 1u);
        EXPECT_EQ(leaderRuns[0].text, "铁\\n掌");
        EXPECT_EQ(leaderRuns[0].lines, 1);
        const std::vector<ScreenHarness::TextRun> noticeRuns = ScreenHarness::textRuns(h->m_pNoticeText);
        // A tag that took effect would split the text into several runs or give a run the size 9,
        // so one run in the label's own size shows that the input was not read as markup.
        ASSERT_EQ(noticeRuns.size(), 1u);
        EXPECT_EQ(noticeRuns[0].text, "今晚\\n议事 [meta fontSize=\"9\" /]");
        EXPECT_EQ(noticeRuns[0].size, h->m_pNoticeText->getFontHeight());
        // The hall finds the leader by looking for position 6 among the members. With that member
        // moved to 5 the name becomes a dash, although the summary is still cached.
        for (ORVL::TLeaguePlayersDb& member : league.players)
            if (member.position == 6)
                member.position = 5;
        // No configuration row exists for this level, and the limit then shows as 0 while the
        // member count stays right.
        league.level = 99;
        h->refresh();
        EXPECT_EQ(text(h->m_pLeaderText), "-") << "no leader";
        EXPECT_EQ(text(h->m_pMembersText), std::to_string(league.players.size()) + "/0") << "(joined)";
        // The amounts are printed in full with their sign, neither shortened nor raised to 0, at
        // both ends of the 32-bit range.
        league.funds = INT32_MAX;
        league.basalt = INT32_MIN;
        league.agarwood = 0;
        h->refresh();
        EXPECT_EQ(text(h->m_pFundsText), "2147483647");
        EXPECT_EQ(text(h->m_pStoneText), "-2147483648");
        EXPECT_EQ(text(h->m_pWoodText), "0");
    }
    {
        SCOPED_TRACE("the application mark goes with the last application");
        // Builds the league anew, since the block before left it without a leader and with a false
        // level.
        setLeague(3);
        ASSERT_NO_FATAL_FAILURE(showAgain());
        EXPECT_NE(hall()->m_pApplyMark, nullptr);
        data->m_stLeagueData.applies.clear();
        hall()->refresh();
        EXPECT_EQ(hall()->m_pApplyMark, nullptr);
    }
    {
        SCOPED_TRACE(
            "182 with code 0: the toast, the donation panel drawn again and the hall too; a failure, its text");
        HallScene* h = hall();
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kDonateTag));
        ASSERT_TRUE(inPopups(h->m_pDonatePanel));
        data->m_stLeagueData.funds = 6100;
        hideToast();
        // The notification is handed to the hall directly, with no request sent. The funds are
        // changed before each one, so the label tells whether the hall was drawn again: 6100
        // appears, 6200 does not.
        TTransNotify n;
        n.cmd = CMD_DONATE;
        n.code = 0;
        h->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), "捐赠成功");
        EXPECT_TRUE(inPopups(h->m_pDonatePanel));
        EXPECT_EQ(text(h->m_pFundsText), "6100");
        h->m_pDonatePanel->hide();
        data->m_stLeagueData.funds = 6200;
        n.code = 1205;
        h->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(okText(), "操作失败，错误码：1205");
        EXPECT_FALSE(inPopups(h->m_pDonatePanel));
        EXPECT_EQ(text(h->m_pFundsText), "6100") << "no redraw after a failure";
        ASSERT_NO_FATAL_FAILURE(closeOk());
        n.cmd = 69; // any command's failure that reaches the hall shows its text
        n.code = 1206;
        h->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(okText(), "操作失败，错误码：1206");
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
}

TEST_F(LeagueHallSceneTest, LeavingDissolvingTheCountDownAndTheReplies) {
    constexpr int64_t kMarch = 1773540000; // 2026-03-15 10:00:00 at UTC+8
    ASSERT_NO_FATAL_FAILURE(startHall(1));
    OperationConfirmPanel* confirm = hall()->m_pConfirmPanel;
    {
        SCOPED_TRACE("the leave texts; cancel sends nothing");
        // The contribution picks the wording: 0 gives the plain warning, any rest such as 12 is
        // named in front of it.
        own()->contribution = 0;
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kLeaveTag));
        EXPECT_TRUE(inPopups(confirm));
        EXPECT_EQ(text(confirm->m_pMessageText), "退帮过程不可逆转。");
        // Leaving and dissolving share one confirmation panel, and its first int value says which
        // of the two questions is being asked.
        EXPECT_EQ(confirm->getIntValue(0), HallScene::kModeLeave);
        ASSERT_NO_FATAL_FAILURE(tapSprite(confirm, OperationConfirmPanel::kCancelTag));
        EXPECT_FALSE(inPopups(confirm));
        own()->contribution = 12;
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kLeaveTag));
        EXPECT_EQ(text(confirm->m_pMessageText), "您还有12帮贡未使用，退帮过程不可逆转。") << "(joined)";
        ASSERT_NO_FATAL_FAILURE(tapSprite(confirm, OperationConfirmPanel::kCancelTag));
        EXPECT_EQ(sent(CMD_CANCEL_LEAGUE), 0u);
    }
    {
        SCOPED_TRACE("a refused leave: the error text, still in the league");
        // Used up by the first confirmation below. The second one, in the next block, gets the
        // standing success, and that is why two requests are counted there.
        errorRecordOnce(CMD_CANCEL_LEAGUE, 1201, ORVL::TLeagueCancelParamOut());
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kLeaveTag));
        ASSERT_NO_FATAL_FAILURE(tapSprite(confirm, OperationConfirmPanel::kConfirmTag));
        EXPECT_FALSE(inPopups(confirm));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(), "操作失败，错误码：1201");
        EXPECT_EQ(data->m_stLeagueData.leagueId, ORVL::fixtures::kLeagueWorldId);
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("confirmed, 184 leaves the league and goes home");
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kLeaveTag));
        ASSERT_NO_FATAL_FAILURE(tapSprite(confirm, OperationConfirmPanel::kConfirmTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_CANCEL_LEAGUE), 2u);
        const auto in = lastRecord<ORVL::TLeagueCancelParamIn>(CMD_CANCEL_LEAGUE);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(toast(), "你已经退出帮派");
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        EXPECT_EQ(data->m_stProfile.leagueSelf.leagueId, 0);
    }
    // The player is out of the league and at home by now. The clock is set before the hall
    // returns, so every moment from here on is counted from kMarch.
    setServerNow(kMarch);
    setLeague(6);
    ASSERT_NO_FATAL_FAILURE(showAgain());
    HallScene* h = hall();
    // Taken again together with the hall, since the confirmation panel belongs to the hall that
    // was shown before.
    confirm = h->m_pConfirmPanel;
    {
        SCOPED_TRACE("the dissolve text in the device's calendar; confirm sends 185");
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kDissolveTag));
        // The moment named is one day after the server's time, written in the device's calendar:
        // from 10:00 on the 15th to 10 o'clock on the 16th. Month and hour carry no leading zeros.
        EXPECT_EQ(text(confirm->m_pMessageText), "确认后帮派将在2026年3月16日10时解散") << "(joined)";
        EXPECT_EQ(confirm->getIntValue(0), HallScene::kModeDissolve);
        // Pixels are needed for the picture only. They go off again right after it, as startHall
        // left them.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("hall-dissolve-confirm", "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        // The reply carries the moment of dissolution and not a duration. Set 59 seconds after
        // kMarch, it makes the count-down below read 0:0:59.
        screen.server()->scenario().queueReply(
            CMD_DISS_LEAGUE, standin::bareReply(CMD_DISS_LEAGUE, static_cast<int32_t>(kMarch + 59)).reply);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapSprite(confirm, OperationConfirmPanel::kConfirmTag));
        EXPECT_FALSE(inPopups(confirm));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TLeagueDissolutionParamIn>(CMD_DISS_LEAGUE);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(toast(), "帮派解散中...");
        EXPECT_TRUE(h->m_pDissolveText->isVisible());
        EXPECT_EQ(text(h->m_pDissolveText), "0天0:0:59后\n帮派将解散") << "(joined)";
        EXPECT_FALSE(shown(h, HallScene::kDissolveTag));
        EXPECT_TRUE(shown(h, HallScene::kUndoTag));
        // The declaration button goes for as long as the dissolution is pending, even for the
        // leader, while the undo button takes the place of the dissolve button.
        EXPECT_FALSE(shown(h, HallScene::kDeclarationTag));
        EXPECT_FALSE(shown(h, HallScene::kLeaveTag));
    }
    {
        SCOPED_TRACE("the leader's hall while the league dissolves");
        // Gives the leader a cached name, so that the picture shows it and not the dash.
        data->m_mapHotDataByUin[uid()].values[2] = "铁掌";
        h->refresh();
        hideToast();
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("hall-dissolving", "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("a 185 whose moment is behind: no toast, no count-down");
        screen.server()->scenario().queueReply(
            CMD_DISS_LEAGUE, standin::bareReply(CMD_DISS_LEAGUE, static_cast<int32_t>(kMarch - 5)).reply);
        hideToast();
        // Called directly because the dissolve button is hidden while the earlier dissolution is
        // still pending, so there is nothing to tap.
        h->onRequestDissLeague();
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "");
        EXPECT_FALSE(h->m_pDissolveText->isVisible());
        EXPECT_TRUE(shown(h, HallScene::kDissolveTag));
    }
    // Hours, minutes and seconds are the rest after whole days: 90061 = 86400 + 3600 + 60 + 1
    // reads as 1 day 1:1:1. Exactly one day must give 1 day 0:0:0 and not 24 hours, and the day
    // count has no upper limit of two digits.
    const struct {
        const char* what;
        int64_t left;
        const char* shown;
    } counts[] = {
        {"59 s", 59, "0天0:0:59后\n帮派将解散"},
        {"90061 s", 90061, "1天1:1:1后\n帮派将解散"},
        {"a day", 86400, "1天0:0:0后\n帮派将解散"},
        {"100 days", 8640000, "100天0:0:0后\n帮派将解散"},
    };
    for (const auto& row : counts) {
        SCOPED_TRACE(row.what);
        data->m_stLeagueData.dissolveTime = static_cast<int32_t>(serverNow() + row.left);
        h->refresh();
        EXPECT_EQ(text(h->m_pDissolveText), row.shown) << "(joined)";
    }
    // INT32_MAX lies 373943647 seconds after kMarch, which is 4328 days and 4447 seconds, or
    // 1:14:7. INT32_MIN lies 3921023648 seconds before it, too far for 32 bits: a wrapped
    // difference would be positive and show a count-down. A moment equal to now leaves 0 seconds
    // and counts as nothing pending.
    const struct {
        const char* what;
        int32_t at;
        const char* shown; // null: nothing pending
    } moments[] = {
        {"INT32_MAX", INT32_MAX, "4328天1:14:7后\n帮派将解散"},
        {"INT32_MIN", INT32_MIN, nullptr},
        {"now", static_cast<int32_t>(kMarch), nullptr},
    };
    for (const auto& row : moments) {
        SCOPED_TRACE(row.what);
        // Set for each row, so that time passing in the row before cannot shift the seconds
        // expected here.
        setServerNow(kMarch);
        data->m_stLeagueData.dissolveTime = row.at;
        h->refresh();
        EXPECT_EQ(h->m_pDissolveText->isVisible(), row.shown != nullptr);
        EXPECT_EQ(shown(h, HallScene::kUndoTag), row.shown != nullptr);
        if (row.shown != nullptr)
            EXPECT_EQ(text(h->m_pDissolveText), row.shown) << "(joined)";
    }
    {
        SCOPED_TRACE("a member sees the count-down without the declaration or undo");
        // Position 2 may still leave while the league dissolves; the pending dissolution removes
        // only the leader's choices and the declaration.
        setLeague(2, [&](ORVL::TLeagueDataDb& l) { l.dissolveTime = static_cast<int32_t>(kMarch + 600); });
        ASSERT_NO_FATAL_FAILURE(showAgain());
        h = hall();
        EXPECT_TRUE(h->m_pDissolveText->isVisible());
        EXPECT_FALSE(shown(h, HallScene::kDeclarationTag));
        EXPECT_FALSE(shown(h, HallScene::kUndoTag));
        EXPECT_FALSE(shown(h, HallScene::kDissolveTag));
        EXPECT_TRUE(shown(h, HallScene::kLeaveTag));
    }
    {
        SCOPED_TRACE("undo: 195 at once; a reply still ahead shows no toast and counts on");
        setLeague(6, [&](ORVL::TLeagueDataDb& l) { l.dissolveTime = static_cast<int32_t>(kMarch + 600); });
        ASSERT_NO_FATAL_FAILURE(showAgain());
        h = hall();
        // Code 0 alone does not mean the undo worked: the hall goes by the moment in the reply.
        // This one is 300 seconds ahead, so it replaces the 600 and the count-down continues from
        // 0:5:0.
        screen.server()->scenario().queueReply(
            CMD_CANCEL_DISSOLUTION,
            standin::bareReply(CMD_CANCEL_DISSOLUTION, static_cast<int32_t>(serverNow() + 300)).reply);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kUndoTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_CANCEL_DISSOLUTION), 1u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueDissolutionParamIn>(CMD_CANCEL_DISSOLUTION).leagueId,
                  std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(toast(), "");
        EXPECT_TRUE(h->m_pDissolveText->isVisible());
        EXPECT_EQ(text(h->m_pDissolveText), "0天0:5:0后\n帮派将解散");
        // The queued answer is used up, so this tap gets the standing one, whose moment is 0. That
        // lies in the past, and the dissolution is gone.
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kUndoTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "取消解散帮派成功") << "the stand-in's 0 lies behind";
        EXPECT_FALSE(h->m_pDissolveText->isVisible());
        EXPECT_TRUE(shown(h, HallScene::kDissolveTag));
        EXPECT_TRUE(shown(h, HallScene::kDeclarationTag)) << "the declaration comes back with the dissolution gone";
        // Three seconds would take three steps off a running count-down, so an equal value shows
        // that it stopped and was not merely hidden.
        const int32_t left = h->m_nDissolveLeft;
        run(3000);
        EXPECT_EQ(h->m_nDissolveLeft, left) << "the count-down stopped";
    }
    {
        SCOPED_TRACE("a refused undo: the error text, the count-down runs on");
        data->m_stLeagueData.dissolveTime = static_cast<int32_t>(kMarch + 600);
        h->refresh();
        // The refusal carries the moment 0, which would end the dissolution if it were stored. The
        // visible count-down shows that the code is looked at first.
        errorOnce(CMD_CANCEL_DISSOLUTION, 1207, int32_t(0));
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kUndoTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(), "操作失败，错误码：1207");
        EXPECT_TRUE(h->m_pDissolveText->isVisible());
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("186 from the announcement panel: the toast and the reply's text");
        ModifyAdPanel* ad = h->m_pModifyAdPanel;
        ASSERT_NO_FATAL_FAILURE(tapHall(HallScene::kNoticeTag));
        ASSERT_TRUE(inPopups(ad));
        // The edit box lies relative to the panel, hence the panel's position. The typed text
        // differs from the one in the reply, which is the text that must end up in the league and
        // on the label.
        ASSERT_NO_FATAL_FAILURE(typeIn(ad->getX(), ad->getY(), ad->m_pEditBox, u8"明日集合"));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapSprite(ad, ModifyAdPanel::kSubmitTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_MODIFY_AD), 1u);
        EXPECT_EQ(toast(), "修改成功！");
        EXPECT_EQ(data->m_stLeagueData.announcement, kHallText);
        EXPECT_EQ(text(h->m_pNoticeText), kHallText);
    }
    {
        SCOPED_TRACE("the step after the one that shows 1 s sends the player home");
        // Two seconds are the shortest start that shows one ordinary step, down to 1, before the
        // step that ends the league.
        data->m_stLeagueData.dissolveTime = static_cast<int32_t>(serverNow() + 2);
        h->refresh();
        EXPECT_EQ(text(h->m_pDissolveText), "0天0:0:2后\n帮派将解散");
        // Slightly more than one second, so that the first step has surely happened but the second
        // has not; the next second then brings the second step.
        run(1050);
        EXPECT_EQ(text(h->m_pDissolveText), "0天0:0:1后\n帮派将解散");
        ASSERT_EQ(hall(), h);
        hideToast();
        run(1000);
        // The hall is no longer current here, so the checks use the placeholder and leave h alone.
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        EXPECT_EQ(toast(), "帮派已经解散");
    }
}

TEST_F(LeagueHallSceneTest, WithoutItsLayoutsAndMarksTheHallAndPanelShowTheirTextsAndSendNothing) {
    ScreenHarness::Options options;
    // The edit travels in the start options because it has to change the project before the hall
    // and its panels are built from it.
    options.editDemoProject = [](StudioProject& project) {
        // The size checks keep a smaller project from being indexed past its end; such an entry is
        // simply left as it is.
        for (size_t id : {406u, 408u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        // The sprites stay in the project with no actions, so a lookup by id still finds them but
        // there is nothing in them to draw.
        for (size_t id : {1757u, 1940u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startHall(
        6, [](ORVL::TLeagueDataDb& l) { l.dissolveTime = 0; }, options));
    HallScene* h = hall();
    EXPECT_EQ(h->m_pApplicationsBtn, nullptr);
    EXPECT_EQ(h->m_pDissolveBtn, nullptr);
    EXPECT_EQ(h->m_pApplyMark, nullptr) << "no button to mark";
    EXPECT_EQ(text(h->m_pPositionText), "帮主");
    EXPECT_EQ(text(h->m_pNoticeText), data->m_stLeagueData.announcement);
    // The count-down is started without the dissolve and undo buttons, so the hall has to skip the
    // missing buttons and still set the text.
    data->m_stLeagueData.dissolveTime = static_cast<int32_t>(data->getServerNow() + 59);
    h->refresh();
    EXPECT_EQ(text(h->m_pDissolveText), "0天0:0:59后\n帮派将解散") << "the count-down runs without its buttons";
    LeagueQASetPanel* qa = h->m_pQASetPanel;
    for (CSprite* button : qa->m_pStepButtons)
        EXPECT_EQ(button, nullptr);
    EXPECT_EQ(qa->m_pApplyModeBox, nullptr);
    // Written to the saved setting before show(), which is called directly because there is no
    // button to tap. The label reading 30 shows that the panel fills its edit copy even with its
    // boxes and step buttons absent.
    data->m_stLeagueData.quickApplySetting.minLevel = 30;
    qa->show();
    EXPECT_TRUE(inPopups(qa));
    EXPECT_EQ(text(qa->m_pLevelText), "30");
    qa->hide();
    // Two seconds of the 59 let the count-down take its steps without its buttons and end well
    // before the step that would send the player home.
    run(2000);
    EXPECT_TRUE(idle()) << "nothing sent";
}

} // namespace
} // namespace league_hall_test
} // namespace leaguetest
