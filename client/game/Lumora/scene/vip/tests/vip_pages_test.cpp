// The VIP scene's privileges pages on the real client after the login road on
// "play", with the VIP fixtures over play's model: which levels get pages, the
// page chosen on opening, the buttons by the player's level and the buy
// status, the free gift and the shop, the package contents, the page turns,
// the rebuild when the level rises, and the bulleted privilege lines. Also the
// text splitter the lines come from. One started client per table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BagDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommRefresh.h"
#include "ConfShop.h"
#include "FakeSdkBridge.h"
#include "NoticeMsg.h"
#include "Page.h"
#include "ReplySteps.h"
#include "ShopMsg.h"
#include "ShopScene.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "VIPScene.h"
#include "VIPWin.h"
#include "VipFixtures.h"

namespace vip_pages_test {

using namespace tessel;
using Fx = VipFixtures;
using screentest::ScreenHarness;

// Builds the VIP scene from a prepared player and compares its pages, buttons and requests with
// what the model calls for. A test sets the level and the buy status first and then calls
// openVip(), which discards the old scene so that the new one is built from those values. The
// helpers look up the window and the current page on each call, as a page turn changes which panel
// they mean. Blocks within a test share one client, so the page, the equipment and the buy status
// left by one block are the start of the next.
class VipPages : public hometest::HomeScreenTest {
protected:
    // Prepares the configuration and the replies but does not show the scene, so a test can still
    // choose the player's level before openVip(). False means that home was not reached or its
    // requests did not come to rest.
    bool enterVipPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        standin::Scenario& s = server().scenario();
        s.setReply(CMD_REFRESH_VIP_STATUS,
                   standin::recordReply(CMD_REFRESH_VIP_STATUS, TBareReply<ORVL::TDataNotify>()).reply);
        ORVL::TRefreshChargeInfoParamOut charge;
        s.setReply(CMD_REFRESH_CHARGE_INFO, standin::recordReply(CMD_REFRESH_CHARGE_INFO, charge).reply);
        updateRefreshTime(*data(), REFRESH_BUY_STATUS);
        return true;
    }
    VIPScene* vip() { return screen.currentScene<VIPScene>(SCENE_VIP); }
    VIPWin* win() { return vip()->m_pVipWin; }
    // The scene made anew on the privileges tab, with a page level when one is given.
    VIPScene* openVip(int32_t pageLevel = 0) {
        // When the VIP scene is current, another scene is shown first, so that the scene being
        // cleared is not the one on screen.
        if (vip() != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        TScenePara para;
        // The scene turns the level into a page index one lower; the default 0 therefore becomes
        // -1, which stands for no page asked for.
        para.arg2 = pageLevel;
        screen.showScene(SCENE_VIP, &para, true);
        screen.tick();
        settle();
        return vip();
    }
    // Answers the outstanding requests and then runs one more frame, so that checks see the screen
    // after the last reply. A failure here does not stop the calling test by itself.
    void settle() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    std::vector<int32_t> pageLevels() {
        std::vector<int32_t> levels;
        // The static_cast relies on the container holding VIPPanel items and nothing else; the
        // levels come out in page order.
        for (int i = 0; i < win()->m_pPage->getItemCount(); ++i)
            levels.push_back(static_cast<VIPPanel*>(win()->m_pPage->getItemByIndex(i))->getPageLevel());
        return levels;
    }
    VIPPanel* page() { return win()->getCurPanel(); }
    // The screen position of the page shown.
    int pageX() { return vip()->getX() + win()->getX() + win()->m_pPage->getX() + page()->getX(); }
    int pageY() { return vip()->getY() + win()->getY() + win()->m_pPage->getY() + page()->getY(); }
    // A tap on the page shown: the page container hands it on over the next frames.
    void tapOnPage(Component* c) {
        ASSERT_TRUE(screen.tapComponent(c, pageX(), pageY()));
        screen.tick(3);
    }
    void tapPageSprite(int number) {
        ASSERT_TRUE(screen.tapSprite(page(), number, pageX(), pageY()));
        screen.tick(3);
    }
    void turn(int tag) {
        // kPrevTag picks button 0 and any other tag button 1. The buttons belong to the window and
        // not to a page, so the tap leaves out the page offsets.
        CSprite* button = win()->m_pTurnButtons[tag == VIPWin::kPrevTag ? 0 : 1];
        ASSERT_TRUE(screen.tapComponent(button, vip()->getX() + win()->getX(), vip()->getY() + win()->getY()));
        // Sixty frames let the page turn finish before the requests it may have raised are
        // settled.
        screen.tick(60);
        settle();
    }
    static int frameOf(CABase* button) { return button->GetSubIndex(); }
    // The index operator adds an entry when the sale id has none yet.
    void setBought(int32_t saleId, int32_t count) { data()->m_mapBuyStatus[saleId].boughtCount = count; }

    FakeSdkBridge bridge{0};
};

TEST_F(VipPages, LevelsPagesButtonsAndTurns) {
    ASSERT_TRUE(enterVipPlayer());
    {
        // Pages run from level 1 to the player's level plus 4 and stop at the table's 12 rows: 0
        // gives 4 pages, 3 gives 7, and 10 would give 14 but gives 12. At INT32_MAX the plain sum
        // would overflow, and at INT32_MIN it stays below level 1, so no page is made.
        const struct {
            const char* name;
            int32_t level;
            std::vector<int32_t> pages;
        } rows[] = {
            {"VIP 0: levels 1 to 4", 0, {1, 2, 3, 4}},
            {"VIP 3: levels 1 to 7", 3, {1, 2, 3, 4, 5, 6, 7}},
            {"VIP 10: the table ends first", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {"VIP INT32_MAX: every row, no overflow", INT32_MAX, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {"VIP INT32_MIN: no page", INT32_MIN, {}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            Fx::setVip(*data(), row.level, 0);
            ASSERT_NE(openVip(), nullptr);
            EXPECT_EQ(pageLevels(), row.pages);
            EXPECT_EQ(win()->m_nBuiltVipLevel, row.level);
        }
    }
    {
        SCOPED_TRACE("VIP 0 opened without a page level: index -1 is ignored, the VIP 1 page shows");
        Fx::setVip(*data(), 0, 0);
        openVip();
        EXPECT_EQ(vip()->m_nPageIndex, -1);
        // The container's index counts from 0, whereas the page number's frame equals the level,
        // so the first page has index 0 and frame 1.
        EXPECT_EQ(win()->m_pPage->getCurPageIndex(), 0);
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->getPageLevel(), 1);
        EXPECT_EQ(win()->m_pPageNumber->GetSubIndex(), 1);
    }
    // A level 3 player has pages up to 7, so page 5 exists although its level is still out of
    // reach.
    Fx::setVip(*data(), 3, Fx::need(3));
    openVip(5);
    {
        SCOPED_TRACE("VIP 3 asked for level 5: the VIP 5 page, above the player's level, both buttons locked");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->getPageLevel(), 5);
        EXPECT_EQ(page()->getIntValue(0), 5);
        EXPECT_EQ(page()->m_pLevelBadge->GetSubIndex(), 5);
        EXPECT_EQ(win()->m_pPageNumber->GetSubIndex(), 5);
        EXPECT_EQ(frameOf(page()->m_pBuyButton), VIPPanel::kFrameLocked);
        EXPECT_EQ(frameOf(page()->m_pFreeButton), VIPPanel::kFrameLocked);
        EXPECT_FALSE(page()->m_pFreeMark->isVisible());
        // The number of requests and a copy of the scene history are taken before the taps; both
        // must be unchanged afterwards, which shows that a locked button neither buys nor leaves
        // the scene.
        const size_t buys = requestsOf(CMD_BUY_ITEM).size();
        const std::vector<ESceneIndex> road = history();
        tapPageSprite(VIPPanel::kBuySprite);
        tapPageSprite(VIPPanel::kFreeButton);
        settle();
        EXPECT_EQ(requestsOf(CMD_BUY_ITEM).size(), buys);
        EXPECT_EQ(history(), road);
        EXPECT_EQ(vip(), screen.current());
    }
    {
        SCOPED_TRACE("a locked page's icons still open the packages' contents, mode 1");
        for (bool free : {false, true}) {
            SCOPED_TRACE(free ? "free" : "paid");
            tapOnPage(free ? page()->m_pFreeGiftIcon : page()->m_pPaidGiftIcon);
            ASSERT_NE(vip()->m_pBagDetail, nullptr);
            EXPECT_TRUE(vip()->hasPopComponent(vip()->m_pBagDetail));
            EXPECT_EQ(vip()->m_pBagDetail->m_stPacket.item.itemId, free ? Fx::freePacket(5) : Fx::paidPacket(5));
            EXPECT_EQ(vip()->m_pBagDetail->m_nPacketCount, 1);
            // Hidden before the next round, so that the detail window does not stay up while the
            // other icon is tapped.
            vip()->m_pBagDetail->hide();
            screen.tick();
        }
    }
    {
        SCOPED_TRACE("the icons sit centred in their places");
        CABase* place = page()->getBaseInLayout(0, VIPPanel::kPaidIconPlace);
        CSprite* icon = page()->m_pPaidGiftIcon;
        // Half of the spare room goes before the icon: a place at x 20 and 100 wide with an icon
        // 60 wide puts it at 40.
        EXPECT_EQ(icon->getX(), place->getX() + (place->getWidth() - icon->getWidth()) / 2);
        EXPECT_EQ(icon->getY(), place->getY() + (place->getHeight() - icon->getHeight()) / 2);
    }
    {
        SCOPED_TRACE("the previous-page button: the VIP 4 page, and the scene reads its level");
        turn(VIPWin::kPrevTag);
        EXPECT_EQ(page()->getPageLevel(), 4);
        EXPECT_EQ(vip()->m_nPageIndex, 3);
        EXPECT_EQ(vip()->m_nVipPageLevel, 4);
        EXPECT_EQ(win()->m_pPageNumber->GetSubIndex(), 4);
        // The second turn ends on page 3, the player's own level, which the following blocks work
        // on.
        turn(VIPWin::kPrevTag);
        EXPECT_EQ(vip()->m_nVipPageLevel, 3);
    }
    {
        SCOPED_TRACE("the player's own level, nothing taken: both open, the free mark shown");
        EXPECT_EQ(frameOf(page()->m_pBuyButton), VIPPanel::kFrameOpen);
        EXPECT_TRUE(page()->m_pBuyButton->isFocusable());
        EXPECT_EQ(frameOf(page()->m_pFreeButton), VIPPanel::kFrameOpen);
        EXPECT_TRUE(page()->m_pFreeMark->isVisible());
    }
    {
        SCOPED_TRACE("the free button with 50 pieces of equipment: the equipment-full dialog, nothing sent");
        // Fifty pieces are refused and 49 are accepted in the next block, so the limit is tested
        // from both sides.
        data()->m_vEquipStore.resize(50);
        const size_t buys = requestsOf(CMD_BUY_ITEM).size();
        tapPageSprite(VIPPanel::kFreeButton);
        settle();
        StudioDialog* dialog = vip()->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(vip()->m_nOkDialogValue, DLG_EQUIP_FULL);
        EXPECT_EQ(requestsOf(CMD_BUY_ITEM).size(), buys);
        tapSprite(dialog, 2, dialog->getX(), dialog->getY());
        screen.tick();
        // Answering the dialog may lead to another scene; going back then restores the VIP scene
        // for the blocks that follow.
        if (vip() == nullptr) {
            SceneManager::getInstance()->backScene(nullptr);
            screen.tick();
        }
        ASSERT_NE(vip(), nullptr);
    }
    {
        SCOPED_TRACE("with 49: 81 for the level's free package");
        data()->m_vEquipStore.resize(49);
        const size_t buys = requestsOf(CMD_BUY_ITEM).size();
        tapPageSprite(VIPPanel::kFreeButton);
        settle();
        // Fatal, since the record is read from the last request and an older one would be misread
        // as this purchase.
        ASSERT_EQ(requestsOf(CMD_BUY_ITEM).size(), buys + 1);
        const auto in = recordOf<ORVL::TBuySaleItemParamIn>(requestsOf(CMD_BUY_ITEM).back());
        EXPECT_EQ(in.saleId, Fx::freeSaleId(3));
        EXPECT_EQ(in.count, 1);
        ASSERT_NE(vip()->m_pGiftAwardPanel, nullptr);
        EXPECT_TRUE(vip()->hasPopComponent(vip()->m_pGiftAwardPanel));
        // The award panel is taken off the pop-ups before the next block taps the page.
        vip()->m_pGiftAwardPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("the buy button: the shop with {arg 2, arg2 the paid sale id}, pushed");
        // The shop forgets the sale id once it lists that row: the row is kept off its list.
        data()->m_stConfData.saleItemsByZone[data()->m_nZoneId][Fx::paidSaleId(3)].endTime = 0;
        // One more entry in the history shows that the shop was pushed on top and did not replace
        // the VIP scene.
        const size_t depth = history().size();
        tapPageSprite(VIPPanel::kBuySprite);
        screen.tick();
        EXPECT_EQ(history().size(), depth + 1);
        EXPECT_EQ(history().back(), SCENE_SHOP);
        auto* shop = screen.currentScene<ShopScene>(SCENE_SHOP);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->m_nEntryTab, 2);
        EXPECT_EQ(shop->m_nFocusSaleId, Fx::paidSaleId(3));
    }
}

TEST_F(VipPages, BuyStatusRefreshRebuildAndLines) {
    ASSERT_TRUE(enterVipPlayer());
    // Level 8 puts the levels used in this test's tables within the player's reach, so the frames
    // depend on the buy status and not on a lock.
    Fx::setVip(*data(), 8, Fx::need(8));
    {
        // One purchase reaches the limit of either package. A negative count is below it and
        // leaves the button open, and a huge one is above it. The free mark goes with an open free
        // button, whatever the paid count is.
        const struct {
            const char* name;
            int32_t level, freeCount, paidCount;
            int freeFrame, buyFrame;
            bool mark;
        } rows[] = {
            {"nothing bought", 6, 0, 0, VIPPanel::kFrameOpen, VIPPanel::kFrameOpen, true},
            {"the free one at its limit", 6, 1, 0, VIPPanel::kFrameTaken, VIPPanel::kFrameOpen, false},
            {"the paid one at its limit", 6, 0, 1, VIPPanel::kFrameOpen, VIPPanel::kFrameTaken, true},
            {"counts INT32_MAX: both taken", 6, INT32_MAX, INT32_MAX, VIPPanel::kFrameTaken, VIPPanel::kFrameTaken,
             false},
            {"counts INT32_MIN: both open", 6, INT32_MIN, INT32_MIN, VIPPanel::kFrameOpen, VIPPanel::kFrameOpen, true},
            {"a level without a free package counts as taken", Fx::kNoFreeLevel, 0, 0, VIPPanel::kFrameTaken,
             VIPPanel::kFrameOpen, false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // The counts are replaced before openVip(), so a row sees its own purchases and none
            // from the row before.
            data()->m_mapBuyStatus.clear();
            setBought(Fx::freeSaleId(row.level), row.freeCount);
            setBought(Fx::paidSaleId(row.level), row.paidCount);
            openVip(row.level);
            ASSERT_EQ(page()->getPageLevel(), row.level);
            EXPECT_EQ(frameOf(page()->m_pFreeButton), row.freeFrame);
            // Only an open button can take the focus; a taken one is shown but cannot be focused.
            EXPECT_EQ(page()->m_pFreeButton->isFocusable(), row.freeFrame == VIPPanel::kFrameOpen);
            EXPECT_EQ(frameOf(page()->m_pBuyButton), row.buyFrame);
            EXPECT_EQ(page()->m_pBuyButton->isFocusable(), row.buyFrame == VIPPanel::kFrameOpen);
            EXPECT_EQ(page()->m_pFreeMark->isVisible(), row.mark);
        }
        // Page 6 must have its free package untaken again, because the next block taps that
        // button.
        data()->m_mapBuyStatus.clear();
    }
    {
        SCOPED_TRACE("a reply keeping the level refreshes in place: same pages, same page; a raised level rebuilds");
        openVip(5);
        // Moving on from the page opened makes a refresh that falls back to page 5 visible.
        turn(VIPWin::kNextTag);
        ASSERT_EQ(page()->getPageLevel(), 6);
        VIPPanel* before = page();
        const size_t count = pageLevels().size();
        // Queued ahead of the tap, because settle() sends the purchase and takes its answer.
        server().scenario().queueReply(CMD_BUY_ITEM,
                                       standin::recordReply(CMD_BUY_ITEM, ORVL::TBuySaleItemParamOut()).reply);
        // An empty store keeps the equipment-full dialog from stopping the purchase.
        data()->m_vEquipStore.clear();
        tapPageSprite(VIPPanel::kFreeButton);
        settle();
        ASSERT_NE(vip()->m_pGiftAwardPanel, nullptr) << "the reply was taken";
        vip()->m_pGiftAwardPanel->hide();
        screen.tick();
        // The same panel object is still shown, so the reply updated it without building the pages
        // again.
        EXPECT_EQ(page(), before);
        EXPECT_EQ(page()->getPageLevel(), 6);
        EXPECT_EQ(pageLevels().size(), count);
        // The level changes in the model alone; the window takes it up during the page turn below.
        Fx::setVip(*data(), 9, Fx::need(9));
        turn(VIPWin::kPrevTag);
        EXPECT_EQ(win()->m_nBuiltVipLevel, 9);
        // Level 8 already had 12 pages and level 9 is cut to 12 as well, so it is the built level
        // above that proves the rebuild.
        EXPECT_EQ(pageLevels().size(), 12u);
        EXPECT_EQ(page()->getPageLevel(), 5) << "the page turned to is kept across the rebuild";
    }
    {
        // Texts by level modulo 5 in the fixtures: one line, two, three and a newline, four, none.
        const struct {
            const char* name;
            int32_t level;
            std::vector<std::string> lines;
        } rows[] = {
            {"one line", 5, {"VIP特权一"}},
            {"two lines", 1, {"VIP特权一", "VIP特权二"}},
            {"a text ending in a newline: a last empty line", 2, {"特权一", "特权二", "特权三", ""}},
            {"four lines", 3, {"特权一", "特权二", "特权三", "特权四"}},
            {"an empty text: one bulleted empty line", 4, {""}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            openVip(row.level);
            VIPPanel* p = page();
            ASSERT_EQ(p->getPageLevel(), row.level);
            // Each line adds two components, the bullet at 2i and its text at 2i + 1, so four
            // lines make eight.
            ASSERT_EQ(p->m_vTextRows.size(), 2 * row.lines.size());
            CABase* a = p->getBaseInLayout(0, VIPPanel::kBulletPlace);
            CABase* b = p->getBaseInLayout(0, VIPPanel::kTextPlace);
            for (size_t i = 0; i < row.lines.size(); ++i) {
                SCOPED_TRACE(i);
                const int n = static_cast<int>(i);
                auto* bullet = dynamic_cast<CAction*>(p->m_vTextRows[2 * i]);
                auto* text = dynamic_cast<StringItem*>(p->m_vTextRows[2 * i + 1]);
                ASSERT_NE(bullet, nullptr);
                ASSERT_NE(text, nullptr);
                // Each line moves 10 to the left and one bullet height down: with the place at x
                // 100, y 50 and height 20, the third line's bullet is at 80, 90.
                EXPECT_EQ(bullet->getX(), a->getX() - 10 * n);
                EXPECT_EQ(bullet->getY(), a->getY() + n * a->getHeight());
                EXPECT_FALSE(bullet->isFocusable());
                EXPECT_EQ(text->getX(), b->getX() - 10 * n);
                // The text steps by the bullet place's height and not its own, which keeps it
                // level with its bullet.
                EXPECT_EQ(text->getY(), b->getY() + n * a->getHeight());
                EXPECT_EQ(ScreenHarness::labelText(text), row.lines[i]);
            }
            // A second refresh must replace the rows and not append to them, or the count would
            // double.
            p->refresh();
            EXPECT_EQ(p->m_vTextRows.size(), 2 * row.lines.size()) << "a refresh draws the lines once";
        }
    }
}

// Needs no client, as sepstr works on plain strings.
TEST(VipPagesSepstr, PiecesWithAndWithoutEmpty) {
    // Each character of the separators splits by itself, so ",;" cuts at a comma or a semicolon.
    // An empty text gives one empty piece when empties are kept and none when they are dropped; a
    // separator at either end follows the same rule.
    const struct {
        std::string text, separators;
        bool keepEmpty;
        std::vector<std::string> pieces;
    } rows[] = {
        {"a\n\nb", "\n", true, {"a", "", "b"}},
        {"a\n\nb", "\n", false, {"a", "b"}},
        {"", "\n", true, {""}},
        {"", "\n", false, {}},
        {"a\n", "\n", true, {"a", ""}},
        {"\na", "\n", true, {"", "a"}},
        {"a,b;c", ",;", true, {"a", "b", "c"}},
        {"abc", "\n", false, {"abc"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("[" + row.text + "] " + (row.keepEmpty ? "keeping empty" : "dropping empty"));
        // The old entry must be gone afterwards, which shows that sepstr clears its output before
        // filling it.
        std::vector<std::string> out = {"left over"};
        sepstr(out, row.text, row.separators, row.keepEmpty);
        EXPECT_EQ(out, row.pieces);
    }
}

} // namespace vip_pages_test
