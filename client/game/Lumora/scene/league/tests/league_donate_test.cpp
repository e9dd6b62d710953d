// The donation panel on the real client through a small owner scene that answers
// the donation as the panel's openers do (a success toast, then hide and show);
// the player a member of the league list world's league.
#include "league_screen.h"

#include <climits>
#include <cmath>

#include "CommonUtils.h"
#include "DonateRows.h"
#include "LeagueMsg.h"
#include "ResourceDonatePanel.h"
#include "SceneBase.h"
#include "Slider.h"

namespace leaguetest {
namespace league_donate_test {
namespace {

// The opener: makes its panel once and answers the donation.
class DonateOwnerScene : public SceneBase {
public:
    explicit DonateOwnerScene(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        m_pPanel = new ResourceDonatePanel(this);
        addToRecycleList(m_pPanel);
    }
    // The base scene sees every event first, and one it handles never reaches the donation code.
    // The code here returns false on every path of its own, even after answering, so a reply is
    // never reported as consumed.
    bool execute(int event, void* payload) override {
        if (SceneBase::execute(event, payload))
            return true;
        if (event != EVENT_NET_REPLY || payload == nullptr)
            return false;
        // The payload is untyped, so the cast relies on the check above: only EVENT_NET_REPLY with
        // a non-null payload is read as a TTransNotify.
        const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
        if (notify.cmd != CMD_DONATE)
            return false;
        // A reply with a non-zero code shows the error dialog and leaves the panel and m_nAnswered
        // as they were.
        if (notify.code != 0) {
            showErrorDialog(notify.code);
            return false;
        }
        ++m_nAnswered;
        Toast::show("捐献成功", false, 2.0f, 0.0f);
        m_pPanel->hide();
        // Showing the panel again makes its rows anew, so a row pointer taken before the reply
        // must be read again from the panel.
        m_pPanel->show();
        return false;
    }
    ResourceDonatePanel* m_pPanel;
    // Counts only successful donation replies. It restarts at 0 with each owner scene, and so with
    // each open().
    int m_nAnswered = 0;
};

// Each test calls startOwner() once, sets the holdings with LeagueListWorld::hold(), then calls
// open() for a panel that shows them. A change of holdings or membership is followed by another
// open().
class LeagueDonateTest : public LeagueScreen {
protected:
    // 00:10 and the next 00:00 at UTC+8 around kNow (12:53).
    static constexpr int64_t kJoinedToday = kNow - (12 * 3600 + 43 * 60);
    // 12:53 plus 11 h 07 min is 24:00, so kNow + 40020 seconds is the next midnight. Both
    // constants depend on kNow being 12:53 at UTC+8 and must change with it.
    static constexpr int64_t kToMidnight = 11 * 3600 + 7 * 60;

    void startOwner() {
        // A fatal assertion leaves only the function it stands in, so this helper passes the
        // failure on and its callers wrap it in the same macro.
        ASSERT_NO_FATAL_FAILURE(start());
        SceneRegistry::registerScene(SCENE_LEAGUE_MAIN,
                                     [](CProject* project) { return new DonateOwnerScene(project); });
    }
    // The player at position (0: no member record) of the world's league, the owner
    // shown anew with its panel on the tab.
    ResourceDonatePanel* open(int32_t position, int type, int64_t joinTime = 0, int32_t counted = 0) {
        // Replaces the whole league data, so nothing of the membership set by an earlier open()
        // stays. 45 is the contribution left that the panel's header shows for a member.
        data->m_stLeagueData =
            LeagueListWorld::memberLeague(uid(), position, static_cast<int32_t>(joinTime), counted, 45);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        // The old owner is cleared while the home scene is in front, so the next showScene()
        // builds a new one through the registered factory. Panel and row pointers from an earlier
        // open() must not be used after this.
        SceneManager::getInstance()->clearScene(SCENE_LEAGUE_MAIN);
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        screen.tick();
        owner = screen.currentScene<DonateOwnerScene>(SCENE_LEAGUE_MAIN);
        if (owner == nullptr) {
            // ASSERT macros need a function that returns void. This one returns a pointer, so it
            // records the failure and hands back null, which callers check.
            ADD_FAILURE() << "the owner scene is not shown";
            return nullptr;
        }
        // The type is set before show(), so the panel comes up on the wanted tab.
        owner->m_pPanel->setType(type);
        owner->m_pPanel->show();
        screen.tick();
        return owner->m_pPanel;
    }
    // A row's sprite, the row inside the panel.
    void tapRow(ResourceDonatePanel* panel, StudioWindow* row, int tag) {
        // The row's own position is relative to the panel, so the panel's position is passed as
        // the offset of the tap.
        ASSERT_NO_FATAL_FAILURE(tapSprite(row, tag, panel->getX(), panel->getY()));
    }
    // An empty string means that no dialog is up. It reads through owner, so open() must have
    // succeeded first.
    std::string dialogText() { return owner->m_pOkDialog != nullptr ? screen.joinedTexts(owner->m_pOkDialog) : ""; }
    // The row's donate button: the one 182 it sends, as the stand-in read it.
    ORVL::TLeagueContributeParamIn donate(ResourceDonatePanel* panel, StudioWindow* row, int tag) {
        // The count is taken before the tap because sent() adds up over the whole test. Comparing
        // with before + 1 catches a doubled request as well as a missing one.
        const size_t before = sent(CMD_DONATE);
        tapRow(panel, row, tag);
        EXPECT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DONATE), before + 1);
        return lastRecord<ORVL::TLeagueContributeParamIn>(CMD_DONATE);
    }
    // A row's thumb taken by the finger and dragged far past the track's right end.
    void dragToEnd(ResourceDonatePanel* panel, StudioWindow* row, Slider* slider) {
        ASSERT_NE(slider->m_pThumb, nullptr);
        // Each position is relative to its parent, so the offsets of panel, row, slider and thumb
        // are added up. Half the thumb's size then puts the finger on its centre.
        const int x =
            panel->getX() + row->getX() + slider->getX() + slider->m_pThumb->getX() + slider->m_pThumb->getWidth() / 2;
        const int y =
            panel->getY() + row->getY() + slider->getY() + slider->m_pThumb->getY() + slider->m_pThumb->getHeight() / 2;
        screen.touchDown(x, y);
        screen.tick();
        // Ten moves of 60 pixels with a tick after each, so the drag is processed step by step up
        // to x + 600, where the finger lifts.
        for (int step = 1; step <= 10; ++step) {
            screen.touchMove(x + 60 * step, y);
            screen.tick();
        }
        screen.touchUp(x + 600, y);
        screen.tick();
    }

    // Null until the first open(), then replaced by each further one.
    DonateOwnerScene* owner = nullptr;
};

TEST_F(LeagueDonateTest, PackRowsStepWithinThePacksHeld) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    // The figures after the data are vouchers, stone packs, wood packs, yuanbao and VIP level:
    // here five wood packs and 300 yuanbao.
    LeagueListWorld::hold(*data, 0, 0, 5, 300, 0);
    ResourceDonatePanel* panel = open(1, ResourceDonatePanel::kTypeStone);
    ASSERT_NE(panel, nullptr);
    {
        SCOPED_TRACE("the header: the contribution left and the yuanbao");
        EXPECT_EQ(text(panel->m_pBangGongText), "45");
        EXPECT_EQ(text(panel->m_pYuanBaoText), "300");
    }
    {
        SCOPED_TRACE("no stone pack: a slider from 1 to 1, the count 1, refused");
        DonateResource* stone = panel->m_pStoneRow;
        ASSERT_NE(stone, nullptr);
        EXPECT_TRUE(stone->isVisible());
        // The slider's limits may carry a small fraction above the whole number, so only the whole
        // part is compared.
        EXPECT_EQ(std::floor(stone->m_pSlider->m_fMin), 1.0f);
        EXPECT_EQ(std::floor(stone->m_pSlider->m_fMax), 1.0f);
        EXPECT_EQ(text(stone->m_pTexts[4]), "1");
        EXPECT_EQ(text(stone->m_pTexts[2]), "800/3000");
        tapRow(panel, stone, DonateResource::kPlusTag);
        EXPECT_EQ(stone->m_nCount, 1);
        tapRow(panel, stone, DonateResource::kDonateTag);
        EXPECT_EQ(toast(), "大侠，你的玄武石包不足");
        EXPECT_EQ(sent(CMD_DONATE), 0u);
        hideToast();
    }
    {
        SCOPED_TRACE("the tabs: exactly one row, the selected tab on frame 1");
        // The panel opens on stone (1), so each tap changes the tab: 1 to 2, 0, 1 and 2 again. The
        // last tap leaves the wood row in front for the next block.
        struct Tab {
            int tag;
            int type;
        } tabs[] = {{ResourceDonatePanel::kWoodTabTag, 2},
                    {ResourceDonatePanel::kGoldTabTag, 0},
                    {ResourceDonatePanel::kStoneTabTag, 1},
                    {ResourceDonatePanel::kWoodTabTag, 2}};
        for (const Tab& t : tabs) {
            SCOPED_TRACE(t.tag);
            tapSprite(panel, t.tag);
            EXPECT_EQ(panel->m_nType, t.type);
            EXPECT_EQ(panel->m_pGoldRow->isVisible(), t.type == 0);
            EXPECT_EQ(panel->m_pStoneRow->isVisible(), t.type == 1);
            EXPECT_EQ(panel->m_pWoodRow->isVisible(), t.type == 2);
            EXPECT_EQ(frameOf(panel, ResourceDonatePanel::kGoldTabTag), t.type == 0 ? 1 : 0);
            EXPECT_EQ(frameOf(panel, ResourceDonatePanel::kStoneTabTag), t.type == 1 ? 1 : 0);
            EXPECT_EQ(frameOf(panel, ResourceDonatePanel::kWoodTabTag), t.type == 2 ? 1 : 0);
        }
    }
    {
        SCOPED_TRACE("five wood packs: plus to 5 and no further, minus down to 1; 3 sent");
        DonateResource* wood = panel->m_pWoodRow;
        EXPECT_EQ(text(wood->m_pTexts[2]), "900/5000");
        // Six taps from 1 would give 7, so stopping at 5 shows the limit. The gain is 10 for each
        // pack, hence 50.
        for (int i = 0; i < 6; ++i)
            tapRow(panel, wood, DonateResource::kPlusTag);
        EXPECT_EQ(wood->m_nCount, 5);
        EXPECT_EQ(text(wood->m_pTexts[4]), "5");
        EXPECT_EQ(text(wood->m_pTexts[13]), "50");
        for (int i = 0; i < 6; ++i)
            tapRow(panel, wood, DonateResource::kMinusTag);
        EXPECT_EQ(wood->m_nCount, 1);
        tapRow(panel, wood, DonateResource::kPlusTag);
        tapRow(panel, wood, DonateResource::kPlusTag);
        tapRow(panel, wood, DonateResource::kDonateTag);
        // Checked before settle(), so it covers the tap alone. The same check after the reply
        // covers the owner's hide and show.
        EXPECT_LE(0, owner->getPopComponentIndexOf(panel)) << "the panel stays open";
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TLeagueContributeParamIn>(CMD_DONATE);
        EXPECT_EQ(asked.uid, uid());
        EXPECT_EQ(asked.leagueId, std::to_string(LeagueListWorld::kLeague));
        EXPECT_EQ(asked.itemId, 41);
        EXPECT_EQ(asked.count, 3);
        EXPECT_FALSE(asked.lackItem);
    }
    {
        SCOPED_TRACE("the owner's answer: the toast, the rows made anew with the counts back at 1");
        EXPECT_EQ(owner->m_nAnswered, 1);
        EXPECT_EQ(toast(), "捐献成功");
        EXPECT_LE(0, owner->getPopComponentIndexOf(panel));
        EXPECT_EQ(panel->m_pWoodRow->m_nCount, 1);
        EXPECT_TRUE(panel->m_pWoodRow->isVisible());
    }
    struct Held {
        const char* name;
        int32_t packs;
        int32_t atEnd;
    };
    // INT32_MAX has no exact float: the nearest is 2147483648, one too many. The slider's end must
    // still give a count of 2147483647 and not overflow.
    for (const Held& h : {Held{"five stone packs", 5, 5}, Held{"INT32_MAX stone packs", INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(std::string("dragged to the end and donated: ") + h.name);
        LeagueListWorld::hold(*data, 0, h.packs, 0, 300, 0);
        panel = open(1, ResourceDonatePanel::kTypeStone);
        ASSERT_NE(panel, nullptr);
        DonateResource* stone = panel->m_pStoneRow;
        ASSERT_NO_FATAL_FAILURE(dragToEnd(panel, stone, stone->m_pSlider));
        EXPECT_EQ(stone->m_nCount, h.atEnd);
        EXPECT_EQ(text(stone->m_pTexts[4]), std::to_string(h.atEnd));
        // Ten times INT32_MAX is 21474836470, past 32 bits, so the product is taken in 64.
        EXPECT_EQ(text(stone->m_pTexts[13]), std::to_string(int64_t{10} * h.atEnd));
        const auto asked = donate(panel, stone, DonateResource::kDonateTag);
        EXPECT_EQ(asked.itemId, 40);
        EXPECT_EQ(asked.count, h.atEnd);
    }
}

TEST_F(LeagueDonateTest, VoucherRangesFollowVipLeaderAllowanceAndYuanbao) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    // With vouchers, a member's slider ends at 20 minus the counted ones, and at least at 1: 20 -
    // 15 = 5, 20 - 20 gives 1. Position 6, the leader, ends at the vouchers held. Without vouchers
    // the donation is a purchase, and buy is the lackItem expected in the request.
    struct Row {
        const char* name;
        int32_t position, vip, vouchers, counted, yuanbao;
        float min, max;
        std::string countText, cost;
        bool buy;
        int32_t atEnd; // the count with the thumb dragged to the end
    } rows[] = {
        {"no VIP, 30 vouchers, 15 of 20 counted", 1, 0, 30, 15, 0, 1.0f, 5.0f, "1", "", false, 5},
        {"the allowance used up", 1, 0, 30, 20, 0, 1.0f, 1.0f, "1", "", false, 1},
        {"the leader gives every voucher", 6, 0, 30, 20, 0, 1.0f, 30.0f, "1", "", false, 30},
        {"VIP without vouchers buys up to 100", 1, 2, 0, 0, 1000, 1.00001f, 100.0001f, "1", "10", true, 100},
        {"neither vouchers nor yuanbao", 1, 0, 0, 0, 0, 1.00001f, 1.0001f, "0", "", true, 1},
        {"INT32_MIN counted: an allowance past INT32_MAX", 1, 0, 5, INT32_MIN, 0, 1.0f, 2147483668.0f, "1", "", false,
         INT32_MAX},
        {"INT32_MAX counted", 1, 0, 5, INT32_MAX, 0, 1.0f, 1.0f, "1", "", false, 1},
        {"the leader's INT32_MAX vouchers", 6, 0, INT32_MAX, 0, 0, 1.0f, 2147483648.0f, "1", "", false, INT32_MAX},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LeagueListWorld::hold(*data, r.vouchers, 0, 0, r.yuanbao, r.vip);
        ResourceDonatePanel* panel = open(r.position, ResourceDonatePanel::kTypeGold, 0, r.counted);
        ASSERT_NE(panel, nullptr);
        DonateGold* gold = panel->m_pGoldRow;
        ASSERT_NE(gold, nullptr);
        EXPECT_TRUE(gold->isVisible());
        // EXPECT_FLOAT_EQ allows 4 units in the last place, enough to tell 1.00001 from 1. Near
        // 2^31 floats lie 256 apart, so 2147483668 and 2147483648 are the same value there.
        EXPECT_FLOAT_EQ(gold->m_pSlider->m_fMin, r.min);
        EXPECT_FLOAT_EQ(gold->m_pSlider->m_fMax, r.max);
        EXPECT_EQ(text(gold->m_pCountText), r.countText);
        EXPECT_EQ(text(gold->m_pCostText), r.cost);
        EXPECT_EQ(text(gold->m_pGainText), "20");
        EXPECT_EQ(shown(gold, DonateGold::kNoVoucherTag), r.vouchers < 1);
        EXPECT_EQ(shown(gold, DonateGold::kCostPictureTag), r.vouchers == 0 && r.yuanbao > 0);
        // Only the VIP row has yuanbao. Two plus taps make 3 at 10 each, so 30; the third minus
        // tap must stop at 1.
        if (r.yuanbao > 0) {
            tapRow(panel, gold, DonateGold::kPlusTag);
            tapRow(panel, gold, DonateGold::kPlusTag);
            EXPECT_EQ(text(gold->m_pCountText), "3");
            EXPECT_EQ(text(gold->m_pCostText), "30") << "the price times the count";
            tapRow(panel, gold, DonateGold::kMinusTag);
            tapRow(panel, gold, DonateGold::kMinusTag);
            tapRow(panel, gold, DonateGold::kMinusTag);
            EXPECT_EQ(gold->count(), 1);
        }
        const auto asked = donate(panel, gold, DonateGold::kDonateTag);
        EXPECT_EQ(asked.itemId, 39);
        EXPECT_EQ(asked.count, 1);
        EXPECT_EQ(asked.lackItem, r.buy);
        SCOPED_TRACE("dragged to the end and donated");
        // The donation's reply changed the figures: the row made again from the row's own.
        LeagueListWorld::hold(*data, r.vouchers, 0, 0, r.yuanbao, r.vip);
        panel = open(r.position, ResourceDonatePanel::kTypeGold, 0, r.counted);
        ASSERT_NE(panel, nullptr);
        // The row is read again because open() has built a new scene and panel.
        gold = panel->m_pGoldRow;
        ASSERT_NO_FATAL_FAILURE(dragToEnd(panel, gold, gold->m_pSlider));
        EXPECT_EQ(gold->count(), r.atEnd);
        // With neither vouchers nor yuanbao the label shows 0 while count() is 1, so the text is
        // not compared for that row.
        if (r.vouchers >= 1 || r.yuanbao >= 1)
            EXPECT_EQ(text(gold->m_pCountText), std::to_string(r.atEnd));
        EXPECT_EQ(text(gold->m_pGainText), std::to_string(int64_t{20} * r.atEnd));
        EXPECT_EQ(donate(panel, gold, DonateGold::kDonateTag).count, r.atEnd);
    }
}

TEST_F(LeagueDonateTest, AMemberWhoJoinedTodayWaitsForMidnight) {
    ASSERT_NO_FATAL_FAILURE(startOwner());
    // Vouchers and packs of both kinds are held, so a refusal below can only come from the day of
    // joining.
    LeagueListWorld::hold(*data, 3, 5, 5, 0, 0);
    {
        SCOPED_TRACE("joined at 00:10 today: the dialog, the panel closed, nothing sent");
        ResourceDonatePanel* panel = open(1, ResourceDonatePanel::kTypeStone, kJoinedToday);
        ASSERT_NE(panel, nullptr);
        tapRow(panel, panel->m_pStoneRow, DonateResource::kDonateTag);
        ASSERT_NE(owner->m_pOkDialog, nullptr);
        EXPECT_EQ(dialogText(), "次日0点可执行操作");
        EXPECT_EQ(owner->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(owner->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        // A negative index means the panel is no longer among the owner's popups.
        EXPECT_LT(owner->getPopComponentIndexOf(panel), 0);
        // Pixels are switched on only for the screenshot and off again after it.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("ok-dialog-joined-today", "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_DONATE), 0u);
    }
    {
        SCOPED_TRACE("the leader who founded the league today donates");
        // Same join time and packs as the refused member; only the position differs. The sent
        // counts from here on run through the whole test: 1, 2, 2, 3.
        ResourceDonatePanel* panel = open(6, ResourceDonatePanel::kTypeStone, kJoinedToday);
        ASSERT_NE(panel, nullptr);
        tapRow(panel, panel->m_pStoneRow, DonateResource::kDonateTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DONATE), 1u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueContributeParamIn>(CMD_DONATE).itemId, 40);
    }
    {
        SCOPED_TRACE("a player without a member record is not refused");
        ResourceDonatePanel* panel = open(0, ResourceDonatePanel::kTypeGold);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(text(panel->m_pBangGongText), "0");
        tapRow(panel, panel->m_pGoldRow, DonateGold::kDonateTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DONATE), 2u);
    }
    {
        SCOPED_TRACE("at 00:00 at UTC+8 the next day the member's request goes out");
        // The ticks so far moved the test clock a little: the advance is to one second before midnight.
        const int64_t midnight = kNow + kToMidnight;
        ASSERT_LT(data->getServerNow(), midnight - 1);
        // advance() takes milliseconds. The assertion above keeps the difference positive, as a
        // negative one would wrap to a huge unsigned value.
        screen.advance(static_cast<uint64_t>(midnight - 1 - data->getServerNow()) * 1000);
        ResourceDonatePanel* panel = open(1, ResourceDonatePanel::kTypeStone, kJoinedToday);
        ASSERT_NE(panel, nullptr);
        tapRow(panel, panel->m_pStoneRow, DonateResource::kDonateTag);
        EXPECT_EQ(dialogText(), "次日0点可执行操作") << "23:59:59 is still the day joined";
        EXPECT_EQ(sent(CMD_DONATE), 2u);
        // One more second reaches 00:00. Only 23 h 50 min have passed since 00:10, so the wait
        // ends with the calendar day and not after 24 hours.
        screen.advance(1000);
        panel = open(1, ResourceDonatePanel::kTypeStone, kJoinedToday);
        ASSERT_NE(panel, nullptr);
        tapRow(panel, panel->m_pStoneRow, DonateResource::kDonateTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DONATE), 3u);
    }
}

} // namespace
} // namespace league_donate_test
} // namespace leaguetest
