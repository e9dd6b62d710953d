// The league's confirm panel and the city battle's status tip on the real client
// through a small owner scene, with the test clock and the device at UTC+8.
#include "league_screen.h"

#include <climits>
#include <cstdlib>

#include "CLeagueDynamicInfoPanel.h"
#include "ChatMsgItem.h"
#include "ConfTasks.h"
#include "TextItem.h"
#include "List.h"
#include "ConfLeague.h"
#include "ConfigManager.h"
#include "LFTips.h"
#include "LeagueCommon.h"
#include "LeagueDb.h"
#include "LeagueMainInfoItem.h"
#include "LeagueMsg.h"
#include "LeagueResourceItem.h"
#include "ModifyAdPanel.h"
#include "OperationConfirmPanel.h"
#include "SceneBase.h"
#include "fake_clock.h"
#include "sound_recorder.h"

namespace leaguetest {
namespace league_panels_test {
namespace {

// The panel's owner as the hall and the members scene are: its listener, the
// panel on its recycle list, the operation recorded before show.
class ConfirmOwnerScene : public SceneBase {
public:
    // Each panel is built with this scene as its owner and put on the recycle list. Of the five,
    // the strip alone is appended here, so it is on the scene from the first frame; the others
    // join it through their own show(). The scene size is fixed at 800 by 480 because the centring
    // checks below calculate with those numbers.
    explicit ConfirmOwnerScene(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        m_pConfirm = new OperationConfirmPanel(this);
        m_pConfirm->setActionListener(this);
        addToRecycleList(m_pConfirm);
        m_pTips = new LFTips(this);
        addToRecycleList(m_pTips);
        m_pAdPanel = new ModifyAdPanel(this);
        addToRecycleList(m_pAdPanel);
        m_pStrip = new LeagueMainInfoItem(this);
        // The x is negative for a strip wider than kShownWidth, so that exactly kShownWidth pixels
        // of its right end stay on the screen. This is the slid-in position the strip test expects
        // first.
        m_pStrip->setPosition(LeagueMainInfoItem::kShownWidth - m_pStrip->getWidth(), 5);
        m_pStrip->setActionListener(this);
        append(m_pStrip);
        addToRecycleList(m_pStrip);
        m_pDynamic = new CLeagueDynamicInfoPanel(project, this);
        addToRecycleList(m_pDynamic);
    }
    // As the main scene: 199 reaches the dynamics panel only while it is open.
    bool execute(int event, void* payload) override {
        // The base class sees the event first, and what it consumes ends here without reaching the
        // dynamics panel.
        if (SceneBase::execute(event, payload))
            return true;
        // The null check has to stand before the cast, since the command is read through the
        // payload. With the panel closed the reply is dropped for it, and the scene reports the
        // event as not consumed in either case.
        if (event == EVENT_NET_REPLY && payload != nullptr &&
            static_cast<TTransNotify*>(payload)->cmd == CMD_RECV_LEAGUE_EVENT_MSG && m_pDynamic->m_bShown)
            m_pDynamic->execute(event, payload);
        return false;
    }
    bool itemAction(Component* source, Component* from) override {
        if (SceneBase::itemAction(source, from))
            return true;
        auto* arrow = dynamic_cast<CSprite*>(source);
        // The sender is compared as well as the tag, because a tag is a plain number that a sprite
        // of another panel may carry too.
        if (from == m_pStrip && arrow != nullptr && arrow->m_nType == LeagueMainInfoItem::kArrowTag) {
            m_pStrip->playMoveAction();
            return true;
        }
        // From here on the event belongs to the confirm panel. It is reported as handled even when
        // the source is neither button; a source that is no sprite gets tag -1 and falls through
        // both branches.
        if (dynamic_cast<OperationConfirmPanel*>(from) == nullptr)
            return false;
        auto* sprite = dynamic_cast<CSprite*>(source);
        const int tag = sprite != nullptr ? sprite->m_nType : -1;
        if (tag == OperationConfirmPanel::kConfirmTag) {
            // The recorded operation is read before hide(), so the result does not depend on what
            // hiding resets in the panel.
            m_vDone.push_back(m_pConfirm->getIntValue(0));
            playClickSound();
            m_pConfirm->hide();
        } else if (tag == OperationConfirmPanel::kCancelTag) {
            playClickSound();
            m_pConfirm->hide();
        }
        return true;
    }
    OperationConfirmPanel* m_pConfirm;
    LFTips* m_pTips;
    ModifyAdPanel* m_pAdPanel;
    LeagueMainInfoItem* m_pStrip;
    CLeagueDynamicInfoPanel* m_pDynamic;
    // One entry for each confirm tap, in order. Cancelling adds nothing, so the tests read its
    // size as the number of operations carried out so far.
    std::vector<int> m_vDone;
};

// Tests call startOwner() first and then work through `owner`, which is null until that succeeds.
// The strip and tip tests further down use this same fixture under alias names, which gives them
// suite names of their own.
class LeaguePanelsTest : public LeagueScreen {
protected:
    // Registers the small scene under the main scene's id, shows it and ticks once before looking
    // it up. A failed ASSERT leaves only this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null owner.
    void startOwner() {
        ASSERT_NO_FATAL_FAILURE(start());
        SceneRegistry::registerScene(SCENE_LEAGUE_MAIN,
                                     [](CProject* project) { return new ConfirmOwnerScene(project); });
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        screen.tick();
        owner = screen.currentScene<ConfirmOwnerScene>(SCENE_LEAGUE_MAIN);
        ASSERT_NE(owner, nullptr);
    }
    // Frames of the test clock, each ticked.
    void run(uint64_t ms) {
        // The condition never holds, so the wait runs for its whole length instead of ending
        // early.
        screen.tickWithin(ms, [] { return false; });
    }
    // Negative while the panel is not on the pop stack, which is how the tests tell that it is
    // hidden.
    int popIndex() { return owner->getPopComponentIndexOf(owner->m_pConfirm); }
    // Counts over the whole recording, not since the last call. A test therefore takes the number
    // before an action and compares it afterwards.
    size_t clicks() {
        size_t n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n += call.path.find("click") != std::string::npos ? 1 : 0;
        return n;
    }
    void tapPanel(int tag) {
        OperationConfirmPanel* panel = owner->m_pConfirm;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, tag));
    }

    // In this POSIX form the offset is what must be added to local time to get UTC, so -8 means
    // UTC+8. As a member it is in force before the test body starts, and the weekday and hour
    // rules of the battle tip depend on it.
    lumora_test::FixedTimeZone zone{"CST-8"};
    lumora_test::SoundRecorder sounds;
    ConfirmOwnerScene* owner = nullptr;
};

// The blocks run on one panel and build on each other: m_vDone gets its single entry in the
// confirm block, and the cancel and back key blocks then prove themselves by leaving the size at
// 1.
TEST_F(LeaguePanelsTest, TheConfirmPanelStacksOnceAndLeavesTheDecisionToItsOwner) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    OperationConfirmPanel* panel = owner->m_pConfirm;
    // Set before the first tap, as the later blocks compare click counts and the back key block
    // expects no change in them.
    data->m_stSetting.soundOn = true;
    {
        SCOPED_TRACE("hide on a hidden panel leaves the stack unchanged");
        const int before = owner->getPopComponentsCount();
        panel->hide();
        EXPECT_EQ(owner->getPopComponentsCount(), before);
        EXPECT_LT(popIndex(), 0);
    }
    {
        SCOPED_TRACE("show twice: one copy on top with the second text, centred, masked");
        panel->show("确定解散帮派？");
        panel->show("确定退出帮派？");
        screen.tick();
        // Counting every position on the stack catches a second copy that an index lookup alone
        // would not reveal.
        int copies = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            copies += owner->getPopComponent(i) == panel ? 1 : 0;
        EXPECT_EQ(copies, 1);
        EXPECT_EQ(popIndex(), owner->getPopComponentsCount() - 1);
        EXPECT_EQ(text(panel->m_pMessageText), "确定退出帮派？");
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
    }
    {
        SCOPED_TRACE("a tap beside the buttons changes nothing");
        // The message text serves as a spot on the panel that is no button. Its own position is
        // relative to the panel, hence the panel's x and y as the offset.
        screen.tapComponent(panel->m_pMessageText, panel->getX(), panel->getY());
        screen.tick();
        EXPECT_GE(popIndex(), 0);
        EXPECT_TRUE(owner->m_vDone.empty());
    }
    {
        SCOPED_TRACE("confirm carries out the recorded operation, clicks and hides");
        // Slot 0 is what the owner copies to m_vDone on confirm; 7 is an arbitrary value that is
        // easy to recognise there.
        panel->setIntValue(0, 7);
        const size_t before = clicks();
        tapPanel(OperationConfirmPanel::kConfirmTag);
        EXPECT_EQ(owner->m_vDone, std::vector<int>{7});
        EXPECT_LT(popIndex(), 0);
        // Hiding also clears the message, so an old question cannot reappear with the next show.
        EXPECT_EQ(text(panel->m_pMessageText), "");
        EXPECT_EQ(clicks(), before + 1);
    }
    {
        SCOPED_TRACE("an empty text still shows both buttons; cancel does nothing else");
        panel->show("");
        screen.tick();
        EXPECT_TRUE(shown(panel, OperationConfirmPanel::kConfirmTag));
        EXPECT_TRUE(shown(panel, OperationConfirmPanel::kCancelTag));
        tapPanel(OperationConfirmPanel::kCancelTag);
        // Still the one entry from the confirm block.
        EXPECT_EQ(owner->m_vDone.size(), 1u);
        EXPECT_LT(popIndex(), 0);
    }
    {
        SCOPED_TRACE("the back key cancels without a click sound");
        panel->show("确定踢出成员？");
        screen.tick();
        const size_t before = clicks();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_LT(popIndex(), 0);
        EXPECT_EQ(owner->m_vDone.size(), 1u);
        EXPECT_EQ(clicks(), before);
    }
}

// The one event template of the dynamics cases: its text is the record's number.
const int16_t kEventTemplate = 901;

// count messages of the league (kind 1) or the members (kind 2), numbered from first.
std::vector<ORVL::TTitleRecordDb> eventMessages(int count, int first) {
    // Numbers run on from `first`: eventMessages(20, 100) gives 100 to 119. The same number goes
    // into parameter n, so with the template "${n}" a line's text identifies its record.
    std::vector<ORVL::TTitleRecordDb> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out[static_cast<size_t>(i)].msgId = first + i;
        out[static_cast<size_t>(i)].title.templateId = kEventTemplate;
        out[static_cast<size_t>(i)].title.params["n"] = std::to_string(first + i);
    }
    return out;
}
// The numbers the lines show, top to bottom.
std::vector<int32_t> rowIds(List* list) {
    // Rows of another type are skipped. atoi gives 0 for text that is no number, so a line whose
    // template was not filled in shows up as 0 instead of disappearing from the result.
    std::vector<int32_t> ids;
    for (Component* row : list->getList())
        if (auto* item = dynamic_cast<ChatMsgItem*>(row))
            ids.push_back(std::atoi(item->m_pText->getString()));
    return ids;
}

// Each source of records has its own hundred: 100 and 200 are held at the start, 300 and 400 come
// with the first reply, 500 and 600 with later ones. The first number in a list thus tells which
// data built it. The blocks share the panel and must stay in this order.
TEST_F(LeaguePanelsTest, TheDynamicsPanelShowsWhatIsHeldAndTheReplyRebuildsTheCurrentTab) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    CLeagueDynamicInfoPanel* panel = owner->m_pDynamic;
    ORVL::TTitleTemplateCF eventTemplate;
    eventTemplate.title = "${n}";
    data->m_stConfData.titleTemplates[kEventTemplate] = eventTemplate;
    using Events = std::map<int32_t, std::vector<ORVL::TTitleRecordDb>>;
    // A status of 0 makes the queued reply a success; the failure block below passes 5.
    const auto queueEvents = [&](const Events& events, int status) {
        screen.server()->scenario().queueReply(
            CMD_RECV_LEAGUE_EVENT_MSG, standin::bareReply(CMD_RECV_LEAGUE_EVENT_MSG, events, status, true).reply);
    };
    data->m_mapLeagueEventMsgs = {{MASK_LEAGUE_SYSTEM_MSG, eventMessages(20, 100)},
                                  {MASK_LEAGUE_PERSONAL_MSG, eventMessages(3, 200)}};
    // Queued before show(), because show() itself sends the request that this reply answers.
    queueEvents({{MASK_LEAGUE_SYSTEM_MSG, eventMessages(2, 300)}, {MASK_LEAGUE_PERSONAL_MSG, eventMessages(5, 400)}},
                0);
    {
        SCOPED_TRACE(
            "opening shows the held league events at once, scrolled to the end, and asks with the waiting indicator");
        panel->show();
        EXPECT_TRUE(panel->m_bShown);
        EXPECT_GE(owner->getPopComponentIndexOf(panel), 0);
        // Checked with no tick or reply since show(), so these 20 lines can only come from the
        // held records.
        EXPECT_EQ(rowIds(panel->m_pLeagueList).size(), 20u);
        EXPECT_EQ(rowIds(panel->m_pLeagueList).front(), 100);
        EXPECT_GT(panel->m_pLeagueList->m_nViewPortY, 0);
        EXPECT_EQ(panel->m_pLeagueList->m_nViewPortY, panel->m_pLeagueList->getMaxViewPortY());
        EXPECT_TRUE(panel->m_pLeagueList->isVisible());
        EXPECT_FALSE(panel->m_pMemberList->isVisible());
        EXPECT_EQ(frameOf(panel, CLeagueDynamicInfoPanel::kLeagueTabTag), 1);
        EXPECT_EQ(frameOf(panel, CLeagueDynamicInfoPanel::kMemberTabTag), 0);
        EXPECT_FLOAT_EQ(panel->getScaleX(), 0.0f) << "the opening starts from nothing";
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // The request may already be the current task or may still wait in the queue, depending on
        // what else is being sent. Both places are searched so that the check does not rely on
        // that timing.
        bool waiting = queue->m_stCurTask.cmd == CMD_RECV_LEAGUE_EVENT_MSG && queue->m_stCurTask.showWaiting;
        for (const TTransTaskParam* task : queue->m_vTasks)
            waiting = waiting || (task->cmd == CMD_RECV_LEAGUE_EVENT_MSG && task->showWaiting);
        EXPECT_TRUE(waiting);
    }
    {
        SCOPED_TRACE(
            "the reply: 50 messages of both kinds asked; only the current tab rebuilt; the opening ends at full size");
        ASSERT_TRUE(settle());
        // Time for the opening animation to finish, which was at scale 0 right after show().
        run(400);
        EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(panel->getScaleY(), 1.0f);
        const auto in = lastRecord<ORVL::TRecvLeagueEventMsgIn>(CMD_RECV_LEAGUE_EVENT_MSG);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.maxCount, 50);
        // The kinds are bits: 1 for the league and 2 for the members, so 3 asks for both in one
        // request.
        EXPECT_EQ(in.kinds, 3);
        EXPECT_EQ(rowIds(panel->m_pLeagueList), (std::vector<int32_t>{300, 301}));
        EXPECT_EQ(panel->m_pLeagueList->m_nViewPortY, 0) << "a list shorter than the view is not scrolled";
        EXPECT_TRUE(rowIds(panel->m_pMemberList).empty()) << "the other tab waits until it is chosen";
    }
    {
        SCOPED_TRACE("the member tab shows the held member events; tapping it again does nothing");
        tapSprite(panel, CLeagueDynamicInfoPanel::kMemberTabTag);
        EXPECT_TRUE(panel->m_bMemberTab);
        EXPECT_EQ(rowIds(panel->m_pMemberList), (std::vector<int32_t>{400, 401, 402, 403, 404}));
        EXPECT_TRUE(panel->m_pMemberList->isVisible());
        EXPECT_FALSE(panel->m_pLeagueList->isVisible());
        EXPECT_EQ(frameOf(panel, CLeagueDynamicInfoPanel::kMemberTabTag), 1);
        // The address of the first line stands for the whole build of the list. If the second tap
        // rebuilt the tab, a new row object would be expected here, even though its text would
        // read the same.
        const Component* first = panel->m_pMemberList->getList().front();
        tapSprite(panel, CLeagueDynamicInfoPanel::kMemberTabTag);
        EXPECT_EQ(panel->m_pMemberList->getList().front(), first);
        // The one request is the one show() sent.
        EXPECT_EQ(sent(CMD_RECV_LEAGUE_EVENT_MSG), 1u) << "switching tabs sends nothing";
    }
    {
        SCOPED_TRACE("a failed 199 changes nothing");
        const Component* first = panel->m_pMemberList->getList().front();
        // The failed reply carries an empty map on purpose: had it been applied, the five lines
        // would be gone.
        queueEvents({}, 5);
        panel->msgRequest(false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(panel->m_pMemberList->getList().front(), first);
        EXPECT_EQ(rowIds(panel->m_pMemberList).size(), 5u);
    }
    {
        SCOPED_TRACE("a reply without the current kind empties it");
        // The member tab is still the current one, so a successful reply with league events alone
        // leaves it with nothing to show. Compare the failed reply above, which kept the lines.
        queueEvents({{MASK_LEAGUE_SYSTEM_MSG, eventMessages(1, 500)}}, 0);
        panel->msgRequest(false);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(rowIds(panel->m_pMemberList).empty());
    }
    {
        SCOPED_TRACE("closed, a reply no longer reaches it");
        tapSprite(panel, CLeagueDynamicInfoPanel::kCloseTag);
        EXPECT_FALSE(panel->m_bShown);
        EXPECT_LT(owner->getPopComponentIndexOf(panel), 0);
        // The list is already empty from the block before, so a reply that did get through would
        // be seen as 600 and 601. The owner holds it back because m_bShown is false.
        queueEvents({{MASK_LEAGUE_PERSONAL_MSG, eventMessages(2, 600)}}, 0);
        panel->msgRequest(false);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(rowIds(panel->m_pMemberList).empty());
    }
}

// One panel serves both texts, and the blocks switch it between them, so each opening must replace
// the title, hint, maximum and text left by the previous one. The sent counts run through the
// whole test: 0, then 1, then 2.
TEST_F(LeaguePanelsTest, TheAnnouncementPanelSendsOnlyAChangedTextOfItsKind) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    ModifyAdPanel* panel = owner->m_pAdPanel;
    data->m_stLeagueData.leagueId = 7001;
    data->m_stLeagueData.announcement = "今晚八点集合";
    data->m_stLeagueData.declaration = "";
    const auto placeholder = [&] {
        StringItem* label = panel->m_pEditBox->getImpl()->getPlaceholderLabel();
        return text(label);
    };
    // getText() is checked for null because a std::string must not be built from a null pointer.
    const auto boxText = [&] {
        int characters = 0;
        const char* typed = panel->m_pEditBox->getText(characters);
        return std::string(typed != nullptr ? typed : "");
    };
    // The kind is set before show(), which prepares the title, limits and text for it.
    const auto open = [&](int kind) {
        panel->setType(kind);
        panel->show();
        screen.tick();
    };
    {
        SCOPED_TRACE("the declaration, empty: title frame 1, its hint, maximum 50, its placeholder");
        open(ModifyAdPanel::kKindDeclaration);
        EXPECT_EQ(frameOf(panel, ModifyAdPanel::kTitleTag), 1);
        EXPECT_EQ(text(panel->m_pLimitText), "最多输入25个字");
        // The box's maximum is twice the number named in the hint: 25 gives 50 here, and 50 gives
        // 100 for the announcement.
        EXPECT_EQ(panel->m_pEditBox->getImpl()->getMaxLength(), 50);
        EXPECT_EQ(placeholder(), "请输入帮派宣言…");
        EXPECT_EQ(boxText(), "");
        EXPECT_GE(owner->getPopComponentIndexOf(panel), 0);
    }
    {
        SCOPED_TRACE("closing sends nothing");
        tapSprite(panel, ModifyAdPanel::kCloseTag);
        EXPECT_LT(owner->getPopComponentIndexOf(panel), 0);
        EXPECT_EQ(sent(CMD_MODIFY_AD), 0u);
    }
    {
        SCOPED_TRACE("the same panel on the announcement: its text, hint and maximum");
        open(ModifyAdPanel::kKindAnnouncement);
        EXPECT_EQ(frameOf(panel, ModifyAdPanel::kTitleTag), 0);
        EXPECT_EQ(text(panel->m_pLimitText), "最多输入50个字");
        EXPECT_EQ(panel->m_pEditBox->getImpl()->getMaxLength(), 100);
        EXPECT_EQ(boxText(), "今晚八点集合");
        EXPECT_EQ(panel->m_sOldText, "今晚八点集合");
    }
    {
        SCOPED_TRACE("submitting the unchanged text closes with no request");
        // Preset to the other kind, so that the 0 found after the submit must have been written by
        // it, although no request went out.
        data->m_nPendingLeagueAd = 1;
        tapSprite(panel, ModifyAdPanel::kSubmitTag);
        EXPECT_LT(owner->getPopComponentIndexOf(panel), 0);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_MODIFY_AD), 0u);
        EXPECT_EQ(data->m_nPendingLeagueAd, 0) << "the kind is stored on every submit";
    }
    {
        SCOPED_TRACE("emptying the announcement sends 186 with kind 0 and an empty text");
        open(ModifyAdPanel::kKindAnnouncement);
        // The box's position is relative to the panel, so both are added, plus half the box's size
        // to hit its centre. The tap opens the prompt that is fetched next.
        screen.tap(panel->getX() + panel->m_pEditBox->getX() + panel->m_pEditBox->getWidth() / 2,
                   panel->getY() + panel->m_pEditBox->getY() + panel->m_pEditBox->getHeight() / 2);
        EditBoxPrompt* prompt = panel->m_pEditBox->getImpl()->getPrompt();
        ASSERT_NE(prompt, nullptr);
        // The text has 6 characters but 18 bytes in UTF-8. Twelve steps are enough when each
        // removes a character, with six more on the empty text, while removing single bytes would
        // leave some of it behind.
        for (int i = 0; i < 12; ++i)
            prompt->backspace();
        prompt->confirm();
        screen.tick();
        EXPECT_EQ(boxText(), "");
        tapSprite(panel, ModifyAdPanel::kSubmitTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_MODIFY_AD), 1u);
        const auto in = lastRecord<ORVL::TLeagueAnnoucementParamIn>(CMD_MODIFY_AD);
        EXPECT_EQ(in.uid, uid());
        // The league id is a number in the held data and travels as text in the request.
        EXPECT_EQ(in.leagueId, "7001");
        EXPECT_EQ(in.textKind, 0);
        EXPECT_EQ(in.text, "");
        EXPECT_EQ(data->m_nPendingLeagueAd, 0);
    }
    {
        SCOPED_TRACE("a typed declaration goes out as kind 1");
        open(ModifyAdPanel::kKindDeclaration);
        // The held declaration is empty, so this text counts as changed and is sent.
        ASSERT_NO_FATAL_FAILURE(typeIn(panel->getX(), panel->getY(), panel->m_pEditBox, u8"同心协力"));
        tapSprite(panel, ModifyAdPanel::kSubmitTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_MODIFY_AD), 2u);
        const auto in = lastRecord<ORVL::TLeagueAnnoucementParamIn>(CMD_MODIFY_AD);
        EXPECT_EQ(in.textKind, 1);
        EXPECT_EQ(in.text, "同心协力");
        EXPECT_EQ(data->m_nPendingLeagueAd, 1);
    }
}

// From 86400 seconds on, the text is the whole days plus one: 172800 / 86400 = 2 gives 3, and
// INT32_MAX holds 24855 whole days and gives 24856. Below that it is hours, minutes and seconds
// without leading zeros, as 3661 gives 1:1:1. A negative rest reads as zero.
TEST(LeagueMainTextsTest, TheDissolutionCountDownReadsDaysOrClock) {
    const struct {
        int64_t left;
        const char* shown;
    } counts[] = {
        {86400, "2天后"}, {172800, "3天后"}, {86399, "23:59:59"}, {3661, "1:1:1"},      {60, "0:1:0"},
        {59, "0:0:59"},   {1, "0:0:1"},      {0, "0:0:0"},        {INT32_MIN, "0:0:0"}, {INT32_MAX, "24856天后"},
    };
    for (const auto& row : counts) {
        SCOPED_TRACE(row.left);
        EXPECT_EQ(leagueDissolveText(row.left), row.shown) << "(joined)";
    }
}

// The price is the remaining time in minutes, rounded up, times the amount of the first entry of
// type 1. With the end at 1000 + 3600 = 4600, 61 seconds left are 2 begun minutes, so 2 * 10 = 20.
// Past the end, or without such an entry, it is 0.
TEST(LeagueMainTextsTest, TheSpeedUpPriceCountsBegunMinutesOfTheFirstFundsEntry) {
    const auto entry = [](int32_t type, int32_t amount) {
        ORVL::TLeagueItemInfoDb e;
        e.resourceType = type;
        e.amount = amount;
        return e;
    };
    // The entry of type 2 in front must be passed over, and the second one of type 1, with 99,
    // must not be used or added.
    const std::vector<ORVL::TLeagueItemInfoDb> funds10 = {entry(2, 7), entry(1, 10), entry(1, 99)};
    const std::vector<ORVL::TLeagueItemInfoDb> noFunds = {entry(2, 7), entry(3, 8)};
    // Sixty minutes at either extreme leave the 32-bit range, and the expected cost is the nearest
    // limit, not a wrapped number.
    const std::vector<ORVL::TLeagueItemInfoDb> dear = {entry(1, INT32_MAX)};
    const std::vector<ORVL::TLeagueItemInfoDb> negative = {entry(1, INT32_MIN)};
    // An upgrade of an hour that started at 1000, asked at `now`.
    const struct {
        int64_t now;
        const std::vector<ORVL::TLeagueItemInfoDb>* prices;
        int32_t cost;
    } rows[] = {
        {4600 - 59, &funds10, 10},
        {4600 - 60, &funds10, 10},
        {4600 - 61, &funds10, 20},
        {1000, &funds10, 600},
        {4600, &funds10, 0},
        {4600 + 59, &funds10, 0},
        {4600 + 130, &funds10, 0},
        {4600 - 61, &noFunds, 0},
        {1000, &dear, INT32_MAX},
        {1000, &negative, INT32_MIN},
        {INT32_MIN, &funds10, 357914710},
        {INT32_MAX, &funds10, 0},
    };
    // The row at INT32_MIN needs 64-bit time: 4600 + 2147483648 = 2147488248 seconds are left,
    // which is 35791471 begun minutes and at 10 each costs 357914710.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.now);
        EXPECT_EQ(leagueSpeedUpCost(1000, 3600, row.now, *row.prices), row.cost);
    }
    // Three different stocks, two of them at the limits, show that each type reads its own field
    // and that the value passes unchanged. Types 0 and 4 lie just outside the known ones and give
    // an empty name and 0.
    ORVL::TLeagueDataDb league;
    league.funds = 5;
    league.basalt = INT32_MAX;
    league.agarwood = INT32_MIN;
    const struct {
        int32_t type;
        const char* name;
        int32_t stock;
    } kinds[] = {{1, "帮派资金", 5}, {2, "玄武石", INT32_MAX}, {3, "沉香木", INT32_MIN}, {0, "", 0}, {4, "", 0}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        EXPECT_STREQ(leagueResourceName(kind.type), kind.name);
        EXPECT_EQ(leagueResourceStock(league, kind.type), kind.stock);
    }
}

// Buildings 2 and 4 show an output, 3 and 5 a stock over its capacity; 2 and 3 use picture frame
// 0, 4 and 5 frame 1. One row object is bound to all cases in turn, so every bind must replace
// both texts and the picture.
TEST_F(LeaguePanelsTest, TheResourceRowReadsAYardsOutputOrAStoresStockOverItsCapacity) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    LeagueResourceItem row(owner);
    // The first index is the building, the second its level. A level not filled in here, such as 9
    // for building 2, reads as an output of 0; a store that is not built counts as level 0 and
    // shows capacity 0 next to its real stock.
    auto& buildings = data->m_stConfData.leagueBuildings;
    buildings[2][3].outputPer10Min = 12;
    buildings[4][1].outputPer10Min = 7;
    buildings[3][3].storageLimit = 3000;
    buildings[5][2].storageLimit = INT32_MAX;
    const auto at = [](int32_t id, int32_t level) {
        ORVL::TLeagueBuildingDb b;
        b.buildingId = id;
        b.level = level;
        return b;
    };
    const struct {
        const char* what;
        int id;
        std::map<int32_t, ORVL::TLeagueBuildingDb> built;
        int32_t basalt;
        int32_t agarwood;
        const char* key;
        const char* value;
        int frame;
    } rows[] = {
        {"stone yard at level 3", 2, {{2, at(2, 3)}}, 0, 0, "玄武石产量", "12个每10分钟", 0},
        {"stone yard without its row", 2, {{2, at(2, 9)}}, 0, 0, "玄武石产量", "0个每10分钟", 0},
        {"stone store", 3, {{3, at(3, 3)}}, 800, 0, "玄武石存量", "800/3000", 0},
        {"stone store at INT32_MIN", 3, {{3, at(3, 3)}}, INT32_MIN, 0, "玄武石存量", "-2147483648/3000", 0},
        {"wood yard at level 1", 4, {{4, at(4, 1)}}, 0, 0, "沉香木产量", "7个每10分钟", 1},
        {"wood store at INT32_MAX", 5, {{5, at(5, 2)}}, 0, INT32_MAX, "沉香木存量", "2147483647/2147483647", 1},
        {"wood store not built: level 0, no row", 5, {}, 0, 40, "沉香木存量", "40/0", 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        data->m_stLeagueData.buildings = r.built;
        data->m_stLeagueData.basalt = r.basalt;
        data->m_stLeagueData.agarwood = r.agarwood;
        row.bindData(r.id);
        EXPECT_EQ(row.m_nType, r.id);
        EXPECT_EQ(text(row.m_pKeyText), r.key);
        EXPECT_EQ(text(row.m_pValueText), r.value) << "(joined)";
        EXPECT_EQ(frameOf(&row, LeagueResourceItem::kPictureTag), r.frame);
    }
    {
        SCOPED_TRACE("another building leaves both texts as they were made");
        // A fresh item is needed, since `row` still holds the texts of the last case.
        LeagueResourceItem other(owner);
        other.bindData(6);
        EXPECT_EQ(text(other.m_pKeyText), "-");
        EXPECT_EQ(text(other.m_pValueText), "-");
    }
}

using LeagueMainStripTest = LeaguePanelsTest;

// The position says where the strip is, m_bOpen where it is heading: the flag changes when a move
// starts, the x and the arrow's frame are checked once it has ended. The blocks continue from one
// another on the same clock.
TEST_F(LeagueMainStripTest, TheStripSlidesOutAndBackByItselfAndTheArrowWaitsForTheMove) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    LeagueMainInfoItem* strip = owner->m_pStrip;
    const int in = LeagueMainInfoItem::kShownWidth - strip->getWidth();
    const int out = 0;
    // Without this the slid-in x would not be below 0, and no value could lie between the two ends
    // during the move.
    ASSERT_GT(strip->getWidth(), LeagueMainInfoItem::kShownWidth);
    // The strip's position is read at each call, because the arrow moves along with it.
    const auto arrowAt = [&]() {
        return screen.tapSprite(strip, LeagueMainInfoItem::kArrowTag, strip->getX(), strip->getY());
    };
    {
        SCOPED_TRACE("the texts; a level without its row reads the members over 0");
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), 6);
        data->m_stLeagueData.leagueId = 7001;
        data->m_stLeagueData.name = "青龙会";
        // Taken from the generated league, so the expected text does not depend on how many
        // players that has.
        const std::string members = std::to_string(data->m_stLeagueData.players.size());
        strip->refresh();
        EXPECT_EQ(text(strip->m_pIdText), "7001");
        EXPECT_EQ(text(strip->m_pNameText), "青龙会");
        EXPECT_EQ(text(strip->m_pMemberText), members + "/40") << "(joined)";
        EXPECT_EQ(text(strip->m_pLevelText), "3");
        data->m_stLeagueData.level = 9;
        strip->refresh();
        EXPECT_EQ(text(strip->m_pMemberText), members + "/0") << "(joined)";
        EXPECT_EQ(text(strip->m_pLevelText), "9");
    }
    {
        SCOPED_TRACE("the arrow slides it out over 0.5 s; a tap during the move does nothing");
        EXPECT_EQ(strip->getX(), in);
        EXPECT_EQ(frameOf(strip, LeagueMainInfoItem::kArrowTag), 0);
        ASSERT_TRUE(arrowAt());
        screen.tick();
        EXPECT_TRUE(strip->m_bOpen);
        // Less than half of the 0.5 s move, so the strip must be strictly between both ends when
        // the second tap comes.
        run(200);
        const int moving = strip->getX();
        EXPECT_GT(moving, in);
        EXPECT_LT(moving, out);
        arrowAt();
        EXPECT_TRUE(strip->m_bOpen) << "the arrow takes no tap while moving";
        // Brings the total to about 600 ms, just beyond the end of the move.
        run(400);
        EXPECT_EQ(strip->getX(), out);
        EXPECT_EQ(frameOf(strip, LeagueMainInfoItem::kArrowTag), 1);
    }
    {
        SCOPED_TRACE("5 s after sliding out it slides back by itself, once");
        // The 5 s count from the start of the slide, not its end. About 600 ms have passed, so
        // this stops near 4.4 s with the strip still open, and the next 900 ms reach about 5.3 s,
        // when it has turned back.
        run(3800);
        EXPECT_TRUE(strip->m_bOpen);
        run(900);
        EXPECT_FALSE(strip->m_bOpen);
        run(600);
        EXPECT_EQ(strip->getX(), in);
        EXPECT_EQ(frameOf(strip, LeagueMainInfoItem::kArrowTag), 0);
        // Longer than another full waiting time, so a repeating timer would have moved the strip
        // again.
        run(6000);
        EXPECT_EQ(strip->getX(), in);
    }
    {
        SCOPED_TRACE("toggled again within 5 s it slides back at once, and the auto-hide is cancelled");
        strip->playMoveAction();
        run(600);
        EXPECT_EQ(strip->getX(), out);
        run(1000);
        ASSERT_TRUE(arrowAt());
        run(600);
        EXPECT_FALSE(strip->m_bOpen);
        EXPECT_EQ(strip->getX(), in);
        // The strip was opened about 2.2 s ago, so this passes the old 5 s mark. A timer left
        // running would slide it out there, and it would still be out at the check, before a
        // further 5 s were over.
        run(6000);
        EXPECT_EQ(strip->getX(), in);
        EXPECT_FALSE(strip->m_bOpen);
    }
}

// The battle on the given weekday from hour:00: sign-in, layout and bouts an hour each.
void battleDay(CommData& data, int weekday, int hour) {
    // The configuration holds its values as text, hence to_string. Starting at 10:00, sign-in
    // lasts until 11:00, layout until 12:00 and the bouts follow.
    auto& conf = data.m_stConfData.commConf;
    conf["city_battle_begin_time_weekday"] = std::to_string(weekday);
    conf["city_battle_begin_time_hour"] = std::to_string(hour);
    conf["city_battle_begin_time_minute"] = "0";
    conf["city_battle_sign_duration"] = "3600";
    conf["city_battle_final_layout_duration"] = "3600";
    conf["city_battle_result_duration"] = "3600";
}

using LFTipsTest = LeaguePanelsTest;

// The marker written on hiding is month * 10000 + day * 100 + phase: 15 March in phase 3 gives
// 30000 + 1500 + 3 = 31503, and 1 December in phase 1 gives 120101. It is kept separately for each
// zone id.
TEST_F(LFTipsTest, TheTipFollowsThePhaseAndHidingRecordsTheDayAndPhase) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    LFTips* tips = owner->m_pTips;
    data->m_nZoneId = 31;
    // Gives -1 when this zone has no marker; the zone is looked up with count() first, so asking
    // does not create an entry for it.
    const auto marker = [&]() -> int64_t {
        auto& map = data->m_mapLocalConfig[LFTips::kMarkerKey];
        return map.count(data->m_nZoneId) != 0 ? map[data->m_nZoneId] : -1;
    };
    // The map in memory is emptied first, so the value returned can only come from the stored
    // configuration. A failed load gives -2, distinct from the -1 for a missing marker.
    const auto saved = [&]() -> int64_t {
        data->m_mapLocalConfig.clear();
        if (!screen.root()->getConfigManager()->loadLocConfig())
            return -2;
        return marker();
    };
    EXPECT_EQ(tips->getX(), LFTips::kX);
    EXPECT_EQ(tips->getY(), LFTips::kY);
    // Noon at UTC+8: 15 March 2026 a Sunday, 1 December 2026 a Tuesday.
    const struct {
        const char* what;
        int64_t now;
        int weekday;
        int beginHour;
        int phase;
        const char* text;
        int64_t written;
    } rows[] = {
        {"15 March in the first bout", 1773547200, 0, 10, 3, "夺城战进行中！", 31503},
        {"1 December in sign-in", 1796097600, 2, 12, 1, "战斗在即，快来签到！", 120101},
        {"1 December in layout", 1796097600, 2, 11, 2, "准备夺城战！", 120102},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Removes the marker of the row before, which would otherwise be there even if this hide()
        // wrote none.
        data->m_mapLocalConfig.clear();
        setServerNow(row.now);
        battleDay(*data, row.weekday, row.beginHour);
        tips->show();
        tips->show();
        EXPECT_EQ(tips->m_nPhase, row.phase);
        EXPECT_EQ(text(tips->m_pTextLabel), row.text);
        int onOwner = 0;
        for (int i = 0; i < owner->getComponentsCount(); ++i)
            onOwner += owner->getComponent(i) == tips ? 1 : 0;
        EXPECT_EQ(onOwner, 1) << "shown twice, one tip";
        EXPECT_EQ(owner->getLastComponent(), tips);
        tips->hide();
        EXPECT_LT(owner->getComponentIndexOf(tips), 0);
        // Read before saved(), which clears the map in memory and loads it again.
        EXPECT_EQ(marker(), row.written);
        EXPECT_EQ(saved(), row.written) << "saved to the local configuration";
    }
    {
        SCOPED_TRACE("shown in sign-in, the text stays while the phase moves on");
        setServerNow(1796097600);
        battleDay(*data, 2, 12);
        tips->show();
        // Two hours after the noon start both sign-in and layout are over, so the phase is now the
        // bouts. The text is chosen in show(), which is why passing time leaves it and the second
        // show() changes it.
        setServerNow(1796097600 + 2 * 3600);
        screen.advance(1000);
        EXPECT_EQ(text(tips->m_pTextLabel), "战斗在即，快来签到！");
        tips->show();
        EXPECT_EQ(text(tips->m_pTextLabel), "夺城战进行中！");
        tips->hide();
    }
    {
        SCOPED_TRACE("phase 0: off the owner, and hiding writes nothing");
        // The block before has just written a marker by hiding, so the map must be emptied for the
        // -1 below to mean anything.
        data->m_mapLocalConfig.clear();
        // The battle is on a Friday at 17:00 while the clock stands at Tuesday noon, so no phase
        // is running.
        battleDay(*data, 5, 17);
        setServerNow(1796097600);
        tips->show();
        EXPECT_EQ(tips->m_nPhase, 0);
        EXPECT_LT(owner->getComponentIndexOf(tips), 0);
        tips->hide();
        EXPECT_EQ(marker(), -1);
    }
}

} // namespace
} // namespace league_panels_test
} // namespace leaguetest
