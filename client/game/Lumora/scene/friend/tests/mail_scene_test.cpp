// The mail on the real client against the stand-in: opening on fresh and stale
// mail, the read replies and their failure, the tabs' filters and badges, the
// back button's moves; the gift rows' expiry and level texts, the view and take
// buttons with their bags, the claim (98) and its reply, and a take still
// pending when a read reply rebuilds the rows. One started client per case.
#include "friend_screen.h"

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "CCommAwardPanel.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "List.h"
#include "MailFixtures.h"
#include "PersonalMsg.h"
#include "PersonalMsgItem.h"
#include "fake_clock.h"

namespace friendtest {
namespace {

using M = MailFixtures;

// Both the scene and its rows can be replaced under a test: open() may return a new scene, and a
// read reply deletes the old rows. The helpers therefore look a row up by message id when it is
// needed, and a pointer kept across a reopening or a rebuild must be fetched again.
class MailSceneTest : public FriendScreen {
protected:
    // The mail config is written into the started client's data, so start() has to succeed first.
    // A fatal assertion inside a helper only leaves that helper, which is why callers wrap this
    // one in ASSERT_NO_FATAL_FAILURE. Home is shown first, so that the mail scene opens over a
    // running scene.
    void startMail() {
        ASSERT_NO_FATAL_FAILURE(start());
        M::addMailConfig(*data);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
    }
    // Works for the first opening as well as for a return after leaving. The result is null when
    // the mail scene is not the current one, so callers check it before use.
    PersonalMsg* open() {
        screen.showScene(SCENE_PERSONAL_MSG, nullptr, true);
        screen.tick();
        return screen.currentScene<PersonalMsg>(SCENE_PERSONAL_MSG);
    }
    // Gives the message ids from the top row down, so one comparison checks both the filter and
    // the order of a tab. The cast is unchecked: pass only lists whose cells are PersonalMsgItem
    // rows.
    static std::vector<int32_t> ids(List* list) {
        std::vector<int32_t> out;
        for (Component* c : list->getList())
            out.push_back(static_cast<PersonalMsgItem*>(c)->m_nMsgId);
        return out;
    }
    // The first row with the id wins, and null means that the tab does not list the mail. The
    // pointer holds only until the rows are built again.
    static PersonalMsgItem* row(List* list, int32_t msgId) {
        for (Component* c : list->getList())
            if (static_cast<PersonalMsgItem*>(c)->m_nMsgId == msgId)
                return static_cast<PersonalMsgItem*>(c);
        return nullptr;
    }
    // The count texts of the badges, in the order they were made (messages, then gifts).
    static std::vector<std::string> badges(PersonalMsg* s) {
        // m_vBadges also holds components that are not texts; the dynamic_cast drops those,
        // leaving one string a badge. A tab without new mail adds no entry, so a single "1" does
        // not tell which tab it belongs to.
        std::vector<std::string> out;
        for (Component* c : s->m_vBadges)
            if (auto* label = dynamic_cast<StringItem*>(c))
                out.push_back(text(label));
        return out;
    }
    // The row is looked up at the moment of the tap, so a rebuild before the call does no harm. A
    // missing row stops here with its id in the message instead of reaching tapCell as null.
    void tapRow(List* list, int32_t msgId, int tag) {
        PersonalMsgItem* r = row(list, msgId);
        ASSERT_NE(r, nullptr) << "no row " << msgId;
        ASSERT_NO_FATAL_FAILURE(tapCell(list, r, tag));
    }
    // This is the button on the screen, not the back key. Only the button is used where the boxes
    // are to be merged or the taken gifts moved; after the key, the tests expect the boxes as they
    // were.
    void tapBack(PersonalMsg* s) {
        ASSERT_NE(s->m_pBackButton, nullptr);
        ASSERT_TRUE(screen.tapComponent(s->m_pBackButton));
        screen.tick();
    }
    bool claimShown(PersonalMsg* s) { return s->getPopComponentIndexOf(s->m_pAwardPanel) >= 0; }
    void queueRead(const std::vector<ORVL::TTitleRecordDb>& old, const std::vector<ORVL::TTitleRecordDb>& fresh,
                   int status = 0) {
        ORVL::TReadMsgParamOut out;
        out.earlierMsgs = old;
        out.newMsgs = fresh;
        queueRecord(CMD_READ_MSG, out, status);
    }
    // The reply is a default notify with no message id filled in. The client must therefore
    // remember by itself which mail the take was for, which it does in m_oPendingMsgId.
    void queueTake(int status = 0) { queueBare(CMD_HANDLE_GIFT, ORVL::TDataNotify(), status); }

    // In this POSIX notation the sign is reversed: "CST-8" is eight hours ahead of UTC. The expiry
    // texts show a device-local date, so without a fixed zone the expected days would depend on
    // the machine that runs the test.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

using MailScene = MailSceneTest;

// Old: a message (kind 6), another kind (7), a gift. New: a message, a kind 7,
// a missing template, a gift mail of gift id 0, a gift, a friend message.
constexpr int32_t kOldMsg = 7301, kOldOther = 7302, kOldGift = 7303;
constexpr int32_t kNewMsg = 7311, kNewOther = 7312, kNewMissing = 7313, kNewGiftless = 7314, kNewGift = 7315,
                  kNewFriend = 7316;

// Boxes are filled in arrival order, earliest first, while the tabs read them from the back. The
// kind 7 record gets no row once it is old, yet it stays in the box.
std::vector<ORVL::TTitleRecordDb> oldMail() {
    return {M::record(kOldMsg, M::kMessageTemplate, "老王"), M::record(kOldOther, M::kOtherTemplate, "老李"),
            M::record(kOldGift, M::kGiftTemplate, "老张", M::kBagGift)};
}
// The friend message at the end belongs to neither tab: no expected row list names 7316. It does
// stay in the box, as the check after the back button shows.
std::vector<ORVL::TTitleRecordDb> newMail() {
    return {M::record(kNewMsg, M::kMessageTemplate, "小王"),
            M::record(kNewOther, M::kOtherTemplate, "小李"),
            M::record(kNewMissing, M::kMissingTemplate, "无"),
            M::record(kNewGiftless, M::kGiftTemplate, "空"),
            M::record(kNewGift, M::kGiftTemplate, "小张", M::kExpiredGift),
            M::record(kNewFriend, M::kFriendTemplate, "友")};
}

// The blocks run on one client, and each starts from the boxes, the tab and the count of sent
// requests that the block before left behind. Moving or removing a block changes what the later
// ones must expect.
TEST_F(MailScene, OpeningTheTabsTheReadRepliesAndLeaving) {
    ASSERT_NO_FATAL_FAILURE(startMail());
    // Index 0 is the old box and index 1 the new one. They are filled before the opening because
    // the rows are built from them while the scene is being shown.
    data->m_vMsgRecordsByKind[0] = oldMail();
    data->m_vMsgRecordsByKind[1] = newMail();
    PersonalMsg* s = open();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("fresh: built from the boxes without asking, on the messages tab");
        EXPECT_EQ(sent(CMD_READ_MSG), 0u);
        EXPECT_EQ(s->m_nCurTab, PersonalMsg::kTabMessages);
        EXPECT_TRUE(s->m_pMsgList->isVisible());
        EXPECT_FALSE(s->m_pGiftList->isVisible());
        EXPECT_EQ(frameOf(s, PersonalMsg::kMsgTabTag), 1);
        EXPECT_EQ(frameOf(s, PersonalMsg::kGiftTabTag), 0);
    }
    {
        SCOPED_TRACE("new above old, later above earlier; kind 7 only while new; a missing template only while new");
        // Traced from the back of the new box: 7316 is skipped, 7315 and 7314 go to the gifts,
        // then 7313, 7312 and 7311 to the messages. The old box follows: 7303 to the gifts, 7302
        // dropped as an old kind 7, 7301 to the messages.
        EXPECT_EQ(ids(s->m_pMsgList), (std::vector<int32_t>{kNewMissing, kNewOther, kNewMsg, kOldMsg}));
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kNewGift, kNewGiftless, kOldGift}));
        // The new mail without a template still gets a row, only with an empty title, so the title
        // code has to cope with a template that is not found.
        EXPECT_EQ(text(row(s->m_pMsgList, kNewMissing)->m_pText), "");
        EXPECT_EQ(text(row(s->m_pMsgList, kNewMsg)->m_pText), "小王给你留言");
        EXPECT_TRUE(shown(row(s->m_pMsgList, kNewMsg), PersonalMsgItem::kNewTag));
        EXPECT_FALSE(shown(row(s->m_pMsgList, kOldMsg), PersonalMsgItem::kNewTag));
        EXPECT_FALSE(shown(row(s->m_pMsgList, kOldMsg), PersonalMsgItem::kTakeTag));
        EXPECT_FALSE(shown(row(s->m_pGiftList, kOldGift), PersonalMsgItem::kMessageMarkTag));
    }
    {
        SCOPED_TRACE("the badges: one new message (kind 6), one new gift (the gift id 0 and kind 7 not counted)");
        // The messages tab has three new rows but counts one: beside 7312, the mail with the
        // missing template is left out too. A badge is therefore not the number of rows marked
        // new.
        EXPECT_EQ(badges(s), (std::vector<std::string>{"1", "1"}));
    }
    {
        SCOPED_TRACE("the gifts tab");
        ASSERT_NO_FATAL_FAILURE(tapScene(s, PersonalMsg::kGiftTabTag));
        EXPECT_EQ(s->m_nCurTab, PersonalMsg::kTabGifts);
        EXPECT_TRUE(s->m_pGiftList->isVisible());
        EXPECT_FALSE(s->m_pMsgList->isVisible());
        EXPECT_EQ(frameOf(s, PersonalMsg::kGiftTabTag), 1);
    }
    {
        SCOPED_TRACE("stale: 94 {uid, 0, 70, true} without the waiting indicator, the old rows until the reply");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        // A stamp of 0 makes the mail count as stale. The age is looked at when the scene is
        // shown, so the test leaves first, clears the stamp and then opens again.
        data->m_nStampPersonalMsg = 0;
        s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(queuedWithWaiting(CMD_READ_MSG));
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kNewGift, kNewGiftless, kOldGift}));
        // The request is already waiting at this point, but no reply is handled before settle().
        // That gap lets the lines above see the old rows and the request without its waiting
        // indicator.
        queueRead({M::record(kOldMsg, M::kMessageTemplate, "老王")},
                  {M::record(kNewGift, M::kGiftTemplate, "小张", M::kExpiredGift)});
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_READ_MSG), 1u);
        const auto in = lastRecord<ORVL::TReadMsgParamIn>(CMD_READ_MSG);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.category, 0);
        EXPECT_EQ(in.count, 70);
        EXPECT_TRUE(in.mailboxOpen);
        // The gifts tab was chosen before the scene was left. The choice has to outlive the
        // leaving, the reopening and the rebuild by the reply.
        EXPECT_EQ(s->m_nCurTab, PersonalMsg::kTabGifts) << "the tab kept";
        EXPECT_TRUE(s->m_pGiftList->isVisible());
        // The reply replaces both boxes instead of adding to them: 7314 and 7303 are not in it, so
        // their rows are gone.
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kNewGift}));
        EXPECT_EQ(ids(s->m_pMsgList), (std::vector<int32_t>{kOldMsg}));
        EXPECT_EQ(badges(s), (std::vector<std::string>{"1"})) << "the gift's badge alone";
    }
    {
        SCOPED_TRACE("a failed 94: the server's text, the rows kept; within 600 s the old boxes without asking");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        data->m_nStampPersonalMsg = 0;
        s = open();
        ASSERT_NE(s, nullptr);
        queueRead({}, {}, 11001);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(okShown(s));
        // The expected text comes from the same lookup that the client uses, so a changed wording
        // in the error table does not break the test.
        std::string want;
        getErrMsg(11001, want);
        EXPECT_EQ(okText(s), want);
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kNewGift}));
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        // The clock is in milliseconds, so this is 300 s, half of the 600 s during which no new
        // read is sent. The failed read thus holds off the next one just as a good one would. The
        // count of 2 below is the answered read and the refused one.
        screen.advance(300 * 1000);
        s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_READ_MSG), 2u);
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kNewGift}));
    }
    {
        SCOPED_TRACE("the back button: the new mail among the old, last first; kind 7 no longer listed");
        // The boxes are refilled behind the open scene, whose rows still show the earlier reply.
        // The back button works on the boxes and not on the rows, so this is enough for the merge.
        data->m_vMsgRecordsByKind[0] = oldMail();
        data->m_vMsgRecordsByKind[1] = newMail();
        ASSERT_NO_FATAL_FAILURE(tapBack(s));
        EXPECT_EQ(screen.currentScene<PersonalMsg>(SCENE_PERSONAL_MSG), nullptr);
        EXPECT_TRUE(data->m_vMsgRecordsByKind[1].empty());
        std::vector<int32_t> box0;
        for (const ORVL::TTitleRecordDb& r : data->m_vMsgRecordsByKind[0])
            box0.push_back(r.msgId);
        // The new box is emptied from its end onto the end of the old one: after 7301, 7302 and
        // 7303 come 7316, 7315 and so on down to 7311.
        EXPECT_EQ(box0, (std::vector<int32_t>{kOldMsg, kOldOther, kOldGift, kNewFriend, kNewGift, kNewGiftless,
                                              kNewMissing, kNewOther, kNewMsg}));
        s = open();
        ASSERT_NE(s, nullptr);
        // Read from the back, 7311 now stands at the top and 7301 at the bottom. 7312 and 7313
        // count as old after the merge, so the kind 7 mail and the one without a template lose
        // their rows. With the new box empty there is no badge either.
        EXPECT_EQ(ids(s->m_pMsgList), (std::vector<int32_t>{kNewMsg, kOldMsg}));
        EXPECT_TRUE(badges(s).empty());
    }
    {
        SCOPED_TRACE("a sender's name as typed: no tag of theirs, no line break; escaped as the templates escape");
        // The second name holds a backslash and the letter n, not a line feed, and must come out
        // unchanged. The third holds a real line feed, which is escaped, and a control character,
        // which is dropped. An octal escape ends after three digits, so the c after \001 is a
        // letter of its own.
        const struct {
            int32_t id;
            std::string name, shown;
            int lines; // the escaped tag is wider than the title's place
        } rows[] = {
            {7321, "[meta fontSize=\"99\" /]大", "[meta fontSize=&quot;99&quot; /]大给你留言", 2},
            {7322, "小\\n王", "小\\n王给你留言", 1},
            {7323, "a\nb\001c", "a<br/>bc给你留言", 1},
        };
        data->m_vMsgRecordsByKind[0].clear();
        for (const auto& r : rows)
            data->m_vMsgRecordsByKind[0].push_back(M::record(r.id, M::kMessageTemplate, r.name));
        // The new box was emptied by the last back button, so this leaving merges nothing into the
        // three records just written. The reopening then builds its rows from them alone.
        ASSERT_NO_FATAL_FAILURE(tapBack(s));
        s = open();
        ASSERT_NE(s, nullptr);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            PersonalMsgItem* item = row(s->m_pMsgList, r.id);
            ASSERT_NE(item, nullptr);
            // Exactly one text run is expected. A tag from the name that took effect would change
            // the size or split the title into several runs, and either would fail the comparison.
            const std::vector<ScreenHarness::TextRun> want{{r.shown, 18, 0xFFFFED9Bu, r.lines}};
            EXPECT_EQ(ScreenHarness::textRuns(item->m_pText), want);
        }
    }
}

// Gifts: the bag gift (valid, level 0), the expired one (level 30), the level-1
// one and one whose gift row is missing, all old.
constexpr int32_t kBagMail = 7401, kExpiredMail = 7402, kLevelOneMail = 7403, kMissingMail = 7404;

TEST_F(MailScene, GiftRowsTheirTextsViewTakeAndAPendingTakeAcrossARebuild) {
    ASSERT_NO_FATAL_FAILURE(startMail());
    // The positions matter further down, where the blocks check handleState by index: 1 is the
    // expired gift, 2 the level-1 gift and 3 the one without a gift row.
    data->m_vMsgRecordsByKind[0] = {M::record(kBagMail, M::kGiftTemplate, "甲", M::kBagGift),
                                    M::record(kExpiredMail, M::kGiftTemplate, "乙", M::kExpiredGift),
                                    M::record(kLevelOneMail, M::kGiftTemplate, "丙", M::kLevelOneGift),
                                    M::record(kMissingMail, M::kGiftTemplate, "丁", M::kMissingGift)};
    // One level below the 30 that the second gift asks for, so that the take is refused first. A
    // later block raises it to exactly 30, which must be enough.
    data->m_stProfile.avatarLvl = 29;
    setServerNow(M::kExpiry - 1);
    PersonalMsg* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapScene(s, PersonalMsg::kGiftTabTag));
    List* gifts = s->m_pGiftList;
    EXPECT_EQ(ids(gifts), (std::vector<int32_t>{kMissingMail, kLevelOneMail, kExpiredMail, kBagMail}));
    {
        SCOPED_TRACE("the expiry one second before it: the device-local date in green");
        PersonalMsgItem* r = row(gifts, kExpiredMail);
        EXPECT_EQ(text(r->m_pExpiryText), "2026年3月5日前领取有效");
        EXPECT_EQ(r->m_pExpiryText->getFrontColor(), PersonalMsgItem::kValidColour);
        EXPECT_EQ(r->m_pExpiryText->getX(), PersonalMsgItem::kExpiryX);
        EXPECT_EQ(r->m_pExpiryText->getY(), PersonalMsgItem::kExpiryY);
        EXPECT_EQ(text(row(gifts, kMissingMail)->m_pExpiryText), "该礼包已过期") << "no gift row: expired";
    }
    {
        SCOPED_TRACE("the levels: 30 a text, 1 the take button raised by 10, 0 neither");
        // The bag gift asks for level 0 and its button is not moved, so its y serves as the zero
        // point. This avoids a fixed coordinate that a change of the layout would break.
        const int base = ScreenHarness::spriteOf(row(gifts, kBagMail), PersonalMsgItem::kTakeTag)->getY();
        EXPECT_EQ(text(row(gifts, kExpiredMail)->m_pLevelText), "镖局等级30级可领");
        EXPECT_EQ(row(gifts, kBagMail)->m_pLevelText, nullptr);
        EXPECT_EQ(row(gifts, kLevelOneMail)->m_pLevelText, nullptr);
        EXPECT_EQ(ScreenHarness::spriteOf(row(gifts, kLevelOneMail), PersonalMsgItem::kTakeTag)->getY(), base - 10);
        EXPECT_EQ(ScreenHarness::spriteOf(row(gifts, kExpiredMail), PersonalMsgItem::kTakeTag)->getY(), base);
    }
    {
        SCOPED_TRACE("view: 1000 and 4000 as they are, 1001 and 3999 opened into their items");
        ASSERT_NO_FATAL_FAILURE(tapRow(gifts, kBagMail, PersonalMsgItem::kViewTag));
        PersonalMsgItem* r = row(gifts, kBagMail);
        EXPECT_GE(s->getPopComponentIndexOf(r->m_pViewPanel), 0);
        std::vector<int32_t> awardIds;
        // A bag's items take the place of the bag in the list: the two awards kept as they are
        // remain first and last, with the opened items between them.
        for (const ORVL::TAwardCF& a : r->giftAwards())
            awardIds.push_back(a.id);
        EXPECT_EQ(awardIds, (std::vector<int32_t>{1000, M::kBagItems[0], M::kBagItems[1], M::kBagItems[2], 4000}));
        // Each cell holds two awards, so five need three cells, the last one half filled.
        EXPECT_EQ(r->m_pViewPanel->m_pList->getList().size(), 3u) << "five awards two to a row";
        r->m_pViewPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("take below the level: the toast, nothing sent");
        // An earlier toast is cleared first, so that the text read below can only come from this
        // tap.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(gifts, kExpiredMail, PersonalMsgItem::kTakeTag));
        EXPECT_EQ(toast(), "镖局等级达到30级可领取");
        EXPECT_FALSE(claimShown(s));
        EXPECT_TRUE(idle());
    }
    {
        SCOPED_TRACE("the expiry from its second on: red; an expired gift can still be taken, 98 {uid, msgId}");
        data->m_stProfile.avatarLvl = 30;
        // At the expiry second itself the gift already counts as expired, whereas one second
        // earlier it was valid. The scene is left and opened again so that the row is built with
        // the new time.
        setServerNow(M::kExpiry);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        s = open();
        gifts = s->m_pGiftList;
        ASSERT_NO_FATAL_FAILURE(tapScene(s, PersonalMsg::kGiftTabTag));
        PersonalMsgItem* r = row(gifts, kExpiredMail);
        EXPECT_EQ(text(r->m_pExpiryText), "该礼包已过期");
        EXPECT_EQ(r->m_pExpiryText->getFrontColor(), PersonalMsgItem::kExpiredColour);
        ASSERT_NO_FATAL_FAILURE(tapRow(gifts, kExpiredMail, PersonalMsgItem::kTakeTag));
        ASSERT_TRUE(claimShown(s));
        EXPECT_EQ(text(s->m_pAwardPanel->m_pTitleLabel), "礼包奖品如下");
        EXPECT_EQ(s->m_pAwardPanel->m_nCmd, CMD_HANDLE_GIFT);
        // The reply has to be in place before the claim is tapped, for settle() takes it as soon
        // as the request goes out.
        queueTake();
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pAwardPanel, 1, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY()));
        EXPECT_TRUE(queuedWithWaiting(CMD_HANDLE_GIFT));
        hideToast();
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::THandleGiftMsgParamIn>(CMD_HANDLE_GIFT);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.msgId, kExpiredMail);
        EXPECT_EQ(toast(), "恭喜你获得了礼包");
        // The row pointer from before the claim is still good here: a take reply changes the row
        // in place, and only a read reply builds the rows anew.
        CSprite* take = ScreenHarness::spriteOf(r, PersonalMsgItem::kTakeTag);
        EXPECT_EQ(take->GetSubIndex(), PersonalMsgItem::kTakenFrame);
        EXPECT_FALSE(take->isFocusable());
        // The record is marked as well as the row. Rows are built from the records, so without
        // this the gift would look untaken at the next opening.
        EXPECT_EQ(data->m_vMsgRecordsByKind[0][1].handleState, 2);
    }
    {
        SCOPED_TRACE("a missing gift row: an empty claim panel whose claim still sends 98");
        ASSERT_NO_FATAL_FAILURE(tapRow(gifts, kMissingMail, PersonalMsgItem::kTakeTag));
        ASSERT_TRUE(claimShown(s));
        EXPECT_TRUE(s->m_pAwardPanel->m_pList->getList().empty());
        // A refused take must leave the record at 0, so the gift is not shown as taken although
        // the server never gave it.
        queueTake(1003);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pAwardPanel, 1, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY()));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::THandleGiftMsgParamIn>(CMD_HANDLE_GIFT).msgId, kMissingMail);
        EXPECT_TRUE(okShown(s)) << "a refused take: the server's text";
        EXPECT_EQ(data->m_vMsgRecordsByKind[0][3].handleState, 0);
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
    }
    {
        SCOPED_TRACE(
            "a 94 reply while a take is pending: rebuilt rows; the 98 reply marks the record, shown taken next");
        ASSERT_NO_FATAL_FAILURE(tapRow(gifts, kLevelOneMail, PersonalMsgItem::kTakeTag));
        ASSERT_TRUE(claimShown(s));
        // A read goes out first, as a stale opening's would: its reply rebuilds every row
        // before the take's reply arrives.
        queueRead(data->m_vMsgRecordsByKind[0], {});
        queueTake();
        // The read goes out before the claim is tapped, and the replies come in the same order.
        // Swapping the two would let the take finish on the old rows, and the case would no longer
        // be tested.
        data->requestPersonalMsg(0, 70, true, true);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pAwardPanel, 1, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY()));
        PersonalMsgItem* before = row(gifts, kLevelOneMail);
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "恭喜你获得了礼包");
        EXPECT_EQ(lastRecord<ORVL::THandleGiftMsgParamIn>(CMD_HANDLE_GIFT).msgId, kLevelOneMail);
        EXPECT_EQ(data->m_vMsgRecordsByKind[0][2].handleState, 2);
        // The list itself outlives the rebuild, so gifts may still be used; only its cells are
        // new. The take reply finds the record by the remembered id and not through a row.
        PersonalMsgItem* rebuilt = row(gifts, kLevelOneMail);
        ASSERT_NE(rebuilt, nullptr);
        (void)before; // deleted by the rebuild; ASan holds that the reply never touched it
        // The remembered id is cleared once the reply is handled, so that a later reply cannot
        // mark this mail again.
        EXPECT_FALSE(s->m_oPendingMsgId.has_value());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        s = open();
        ASSERT_NE(s, nullptr);
        gifts = s->m_pGiftList;
        EXPECT_EQ(ScreenHarness::spriteOf(row(gifts, kLevelOneMail), PersonalMsgItem::kTakeTag)->GetSubIndex(),
                  PersonalMsgItem::kTakenFrame);
    }
    {
        SCOPED_TRACE("leaving by the back button: the taken gifts to the bottom of the gifts tab");
        data->m_vMsgRecordsByKind[0] = {M::record(kBagMail, M::kGiftTemplate, "甲", M::kBagGift),
                                        M::record(kExpiredMail, M::kGiftTemplate, "乙", M::kExpiredGift),
                                        M::record(kLevelOneMail, M::kGiftTemplate, "丙", M::kLevelOneGift)};
        data->m_vMsgRecordsByKind[0][0].handleState = 2;
        data->m_vMsgRecordsByKind[0][2].handleState = 2;
        // Each pass moves the taken gifts to the front one by one, which reverses them. Leaving
        // turns bag, expired, level-one into level-one, bag, expired; the next showing makes that
        // bag, level-one, expired. Read from the back, the untaken gift is then at the top.
        ASSERT_NO_FATAL_FAILURE(tapBack(s));
        s = open();
        ASSERT_NE(s, nullptr);
        // The back button put them first, reversed; this showing did so again.
        EXPECT_EQ(ids(s->m_pGiftList), (std::vector<int32_t>{kExpiredMail, kLevelOneMail, kBagMail}));
    }
    {
        SCOPED_TRACE("equipment full: the claim shows the dialog and sends nothing");
        ASSERT_NO_FATAL_FAILURE(tapScene(s, PersonalMsg::kGiftTabTag));
        ASSERT_NO_FATAL_FAILURE(tapRow(s->m_pGiftList, kExpiredMail, PersonalMsgItem::kTakeTag));
        ASSERT_TRUE(claimShown(s));
        const size_t before = sent(CMD_HANDLE_GIFT);
        // Fifty entries count as a full store. It is filled only after the claim panel is open,
        // which shows that the check is made on the claim and not on the take button.
        data->m_vEquipStore.resize(50);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pAwardPanel, 1, s->m_pAwardPanel->getX(), s->m_pAwardPanel->getY()));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_HANDLE_GIFT), before);
        EXPECT_TRUE(okShown(s));
        EXPECT_EQ(okText(s), "装备库满，请清理装备！");
    }
}

// The level decides between two layouts: the values below 2 tried here raise the button and show
// no text, while those from 2 up show the text and leave the button alone. Level 0 does neither
// and gives the base.
TEST_F(MailScene, GiftRowsOverTheExtremesOfTheServersNumbers) {
    ASSERT_NO_FATAL_FAILURE(startMail());
    const struct {
        const char* name;
        int32_t expiry, level;
        const char* expiryText;
        const char* levelText; // null: none
        // How many pixels the take button stands above that of a level-0 gift.
        int raise;
    } rows[] = {
        {"INT32_MIN", INT32_MIN, INT32_MIN, "该礼包已过期", nullptr, 10},
        {"INT32_MAX", INT32_MAX, INT32_MAX, "2038年1月19日前领取有效", "镖局等级2147483647级可领", 0},
        {"level 2", INT32_MAX, 2, "2038年1月19日前领取有效", "镖局等级2级可领", 0},
        {"level -1", 0, -1, "该礼包已过期", nullptr, 10},
    };
    std::vector<ORVL::TTitleRecordDb> box;
    for (size_t i = 0; i < std::size(rows); ++i) {
        ORVL::TGiftMsgCF gift;
        gift.expireTime = rows[i].expiry;
        gift.needLevel = rows[i].level;
        // Gift and mail are paired by the index: for i = 1, mail 7502 points to gift 9002. The
        // gifts must be in the config before the opening, as a mail whose gift is not found reads
        // as expired and INT32_MAX would then show no date.
        data->m_stConfData.giftMsgs[9001 + static_cast<int32_t>(i)] = gift;
        box.push_back(
            M::record(7501 + static_cast<int32_t>(i), M::kGiftTemplate, rows[i].name, 9001 + static_cast<int32_t>(i)));
    }
    // The row of a level-0 gift: where the take button stands unraised.
    box.push_back(M::record(7599, M::kGiftTemplate, "base", M::kBagGift));
    data->m_vMsgRecordsByKind[0] = box;
    data->m_stProfile.avatarLvl = 40;
    PersonalMsg* s = open();
    ASSERT_NE(s, nullptr);
    const int base = ScreenHarness::spriteOf(row(s->m_pGiftList, 7599), PersonalMsgItem::kTakeTag)->getY();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        PersonalMsgItem* r = row(s->m_pGiftList, 7501 + static_cast<int32_t>(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(text(r->m_pExpiryText), rows[i].expiryText);
        // A dash stands for a missing label on both sides, so one comparison covers a text that
        // should not be there as well as one that is absent.
        EXPECT_EQ(r->m_pLevelText != nullptr ? text(r->m_pLevelText) : "-",
                  rows[i].levelText ? rows[i].levelText : "-");
        EXPECT_EQ(ScreenHarness::spriteOf(r, PersonalMsgItem::kTakeTag)->getY(), base - rows[i].raise);
    }
    {
        SCOPED_TRACE("take with INT32_MAX as the level: the toast, nothing sent");
        // Only the INT32_MAX mail, 7502, is kept. The player's level of 40 is far below what it
        // asks for, so the tap must end in the toast, with the number written out in full.
        data->m_vMsgRecordsByKind[0] = {box[1]};
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        s = open();
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, PersonalMsg::kGiftTabTag));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(s->m_pGiftList, 7502, PersonalMsgItem::kTakeTag));
        EXPECT_EQ(toast(), "镖局等级达到2147483647级可领取");
        EXPECT_TRUE(idle());
    }
}

} // namespace
} // namespace friendtest
