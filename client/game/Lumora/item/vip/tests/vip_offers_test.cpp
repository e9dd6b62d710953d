// The VIP scene's charge tab on the real client after the login road on "play",
// with the VIP fixtures over play's model and the SDK bridge fake: the offer
// cells by the charge table and the charged amounts, and the banners above them
// by the first charge and the VIP level, with their package tiles and tip marks.
// One started client per table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../../../scene/comm/tests/home_screen.h"
#include "CABase.h"
#include "CAction.h"
#include "CItemDetailPanel.h"
#include "CItemNoNameComponent.h"
#include "CVipActiveBannerWin.h"
#include "CVipBanner.h"
#include "CVipFirstInBannerWin.h"
#include "ChargeItem.h"
#include "ChargeWin.h"
#include "FakeSdkBridge.h"
#include "ImageText.h"
#include "NoticeMsg.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "ReplySteps.h"
#include "ScrollList.h"
#include "ShopMsg.h"
#include "StandinScenarioWriter.h"
#include "StringItem.h"
#include "VIPScene.h"
#include "VipFixtures.h"

namespace vipofferstest {

using namespace tessel;
using Fx = VipFixtures;
using screentest::ScreenHarness;

// Shared fixture of both suites. A test calls enterVipPlayer first, then openChargeTab, and from
// there changes the model or the scripted replies and redraws. The helpers look the scene and its
// window up afresh on each call, so they stay usable after the scene has been made anew.
class VipChargeTab : public hometest::HomeScreenTest {
protected:
    // Past the login road, the VIP fixtures over play's model, a player who never
    // charged, and standing answers of 117 (no change) and 237 (the amounts kept).
    bool enterVipPlayer() {
        // The login requests are drained before the model is edited, so none of them is still in
        // flight when the fixtures go in.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        // Drawing to pixels stays off from here; shootTab turns it on just for its picture.
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        Fx::setCharged(data()->m_stLoginData, false);
        Fx::setVip(*data(), 0, 0);
        server().scenario().setReply(
            CMD_REFRESH_VIP_STATUS,
            standin::recordReply(CMD_REFRESH_VIP_STATUS, TBareReply<ORVL::TDataNotify>()).reply);
        // An empty map: no amount counts as charged until a test gives another answer.
        answerCharged({});
        return true;
    }
    // The standing 237: the server's charged amounts, which the scene's opening takes.
    void answerCharged(const std::map<int32_t, int32_t>& counts) {
        // Just the counts are filled in. The notify part stays as constructed, so this answer
        // leaves the first-charge time alone; the banner test builds its own reply to change it.
        ORVL::TRefreshChargeInfoParamOut out;
        out.chargeCounts = counts;
        server().scenario().setReply(CMD_REFRESH_CHARGE_INFO, standin::recordReply(CMD_REFRESH_CHARGE_INFO, out).reply);
    }
    // A null result is read by openChargeTab as the VIP scene not being the current one.
    VIPScene* vip() { return screen.currentScene<VIPScene>(SCENE_VIP); }
    // The scene made anew on its charge tab, its opening requests answered.
    VIPScene* openChargeTab() {
        // A VIP scene on show is left for the neutral scene, and a tick passes, before it is
        // cleared; on the first call of a test there is nothing to leave.
        if (vip() != nullptr) {
            screen.showScene(kNeutralScene, nullptr, false);
            screen.tick();
        }
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        TScenePara para;
        para.arg = 1;
        screen.showScene(SCENE_VIP, &para, true);
        screen.tick();
        // The requests made by the opening are answered here, so the offers and banners that a
        // caller reads already reflect the 237.
        settle();
        return vip();
    }
    void shootTab(const std::string& name) {
        screen.setPixels(true);
        // Two ticks with pixels on let the tab be drawn before the picture is taken.
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "vip");
        screen.setPixels(false);
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    void settle() {
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // The charge tab drawn again from the model: the privileges tab, then the charge tab, as a player taps them.
    void retab() {
        // No request is awaited here, so this suits changes written straight into the model. A new
        // 237 answer needs the scene shown again, as its opening is what takes it.
        tapSprite(vip(), VIPScene::kVipTabTag);
        screen.tick();
        tapSprite(vip(), VIPScene::kChargeTabTag);
        screen.tick();
    }
    std::vector<ChargeItem*> cells() {
        std::vector<ChargeItem*> out;
        // A component that is not a ChargeItem stays in the result as null, so the size and the
        // positions match the list on screen.
        for (Component* c : vip()->m_pChargeWin->m_pOfferList->getList())
            out.push_back(dynamic_cast<ChargeItem*>(c));
        return out;
    }
    CVipBanner* strip() { return vip()->m_pChargeWin->m_pBanner; }
    template <class T> T* banner(const char* name) {
        // Null stands both for a name the strip does not hold and for a banner of another class,
        // so a non-null result proves name and type together.
        auto found = strip()->m_mapBanners.find(name);
        return found == strip()->m_mapBanners.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    // The screen position of a banner's corner.
    int bannerX(StudioWindow* b) { return vip()->getX() + vip()->m_pChargeWin->getX() + strip()->getX() + b->getX(); }
    int bannerY(StudioWindow* b) { return vip()->getY() + vip()->m_pChargeWin->getY() + strip()->getY() + b->getY(); }
    static std::vector<int32_t> tileItems(ScrollList* list) {
        std::vector<int32_t> out;
        // The cast is used unchecked: the list passed in must hold CItemNoNameComponent tiles
        // alone. An empty list gives an empty vector.
        for (Component* c : list->getList())
            out.push_back(dynamic_cast<CItemNoNameComponent*>(c)->m_stItemInfo.itemId);
        return out;
    }
    // A package list's contents in show order, larger first.
    std::vector<int32_t> listedItems(int32_t key) {
        std::vector<int32_t> out;
        // Both lookups use at(), so a key or package id missing from the configuration throws
        // instead of adding an empty entry to the model.
        for (int32_t id : data()->m_stConfData.vipItemLists.at(key)) {
            std::vector<ORVL::TPacketItemCF> rows = data()->m_stConfData.packetInfos.at(id).items;
            // The sort works on a copy and within one package; packages keep the order of the
            // list. Equal param3 values keep their table order: 5, 9, 5 becomes 9, then the first
            // 5, then the second.
            std::stable_sort(rows.begin(), rows.end(), [](const ORVL::TPacketItemCF& a, const ORVL::TPacketItemCF& b) {
                return a.param3 > b.param3;
            });
            for (const ORVL::TPacketItemCF& row : rows)
                out.push_back(row.item.itemId);
        }
        return out;
    }
    // The bridge's charge calls ("doCharge ..."), in order.
    std::vector<std::string> charges() const {
        std::vector<std::string> out;
        // rfind with position 0 can match at the start alone, so this is a prefix test; other
        // bridge calls are left out.
        for (const std::string& call : bridge.calls())
            if (call.rfind("doCharge ", 0) == 0)
                out.push_back(call);
        return out;
    }
    // A missing label and a label without a string both read as "", so an expected "" does not
    // tell the two apart.
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    // A missing sprite reads as -1, which no expected frame in the tables uses; the banner table
    // therefore marks an unchecked frame with -2.
    static int frameOf(CSprite* sprite) { return sprite != nullptr ? sprite->GetSubIndex() : -1; }

    // gtest builds a new fixture for each test, so the recorded calls start empty and charges()
    // counts this test's orders alone.
    FakeSdkBridge bridge{0};
};

class VipOffers : public VipChargeTab {};

ORVL::TChargeCF offer(int32_t amount, int32_t bonus, int32_t firstBonus, int32_t picture, int32_t mark) {
    ORVL::TChargeCF row;
    row.param0 = 0;
    row.goldAmount = amount;
    row.bonus = bonus;
    row.firstBonus = firstBonus;
    row.picture = picture;
    row.doubleMark = mark;
    return row;
}

TEST_F(VipOffers, CellsFollowTheChargeTableAndTheChargedAmounts) {
    ASSERT_TRUE(enterVipPlayer());
    // The gift is firstBonus while the amount is uncharged and bonus once it is charged, whatever
    // the mark: row one has mark 0 and still shows 2. The price is the amount divided by ten, cut
    // toward zero: 6 gives 0, 648 gives 64 and INT32_MIN gives -214748364. A cell is doubled when
    // its mark is 1 and its amount is uncharged, so the charged 60 is plain.
    struct Row {
        ORVL::TChargeCF offer;
        bool charged;
        const char* gift; // the number shown
        const char* price;
        bool doubled;
    } rows[] = {
        {offer(6, 1, 2, 0, 0), false, "2", "0", false},
        {offer(60, 6, 30, 1, 1), true, "6", "6", false},
        {offer(648, 64, 300, 5, 1), false, "300", "64", true},
        {offer(INT32_MAX, INT32_MAX, INT32_MAX, 2, 1), false, "2147483647", "214748364", true},
        {offer(INT32_MIN, INT32_MIN, INT32_MIN, 3, 1), true, "-2147483648", "-214748364", false},
    };
    data()->m_stConfData.charges.clear();
    // The counts are keyed by gold amount, not by row, so the amounts in the table have to differ
    // for a row to be charged on its own.
    std::map<int32_t, int32_t> counts;
    for (const Row& r : rows) {
        data()->m_stConfData.charges.push_back(r.offer);
        if (r.charged)
            counts[r.offer.goldAmount] = 1;
    }
    // The answer has to stand before the tab is opened, because the opening requests are what
    // fetch it.
    answerCharged(counts);
    ASSERT_NE(openChargeTab(), nullptr);
    {
        SCOPED_TRACE("one offer cell per row in table order, then the free-amount cell");
        std::vector<ChargeItem*> shown = cells();
        // The loop below indexes the cells by row, so a wrong count ends the test here.
        ASSERT_EQ(shown.size(), std::size(rows) + 1);
        EXPECT_EQ(shown.back()->getChargeType(), CHARGE_ITEM_FREE_AMOUNT);
        ASSERT_NE(shown.back()->getScene(), nullptr);
        EXPECT_EQ(shown.back()->getScene()->m_nId, ChargeItem::kFreeAmountScene);
        for (size_t i = 0; i < std::size(rows); ++i) {
            const Row& r = rows[i];
            SCOPED_TRACE(r.offer.goldAmount);
            ChargeItem* cell = shown[i];
            ASSERT_EQ(cell->getChargeType(), CHARGE_ITEM_OFFER);
            EXPECT_EQ(cell->getScene()->m_nId, ChargeItem::kOfferScene);
            EXPECT_EQ(cell->m_nIndex, static_cast<int32_t>(i));
            EXPECT_EQ(cell->getChargeData().goldAmount, r.offer.goldAmount);
            EXPECT_EQ(text(cell->m_pAmountText), std::to_string(r.offer.goldAmount));
            EXPECT_EQ(cell->m_pAmountText->getFrontColor(), ChargeItem::kAmountColour);
            EXPECT_EQ(text(cell->m_pGiftNum), r.gift);
            EXPECT_EQ(text(cell->m_pPriceNum), r.price);
            EXPECT_EQ(cell->m_pOnceText->isVisible(), r.doubled);
            // The wording and colour are checked on every row, so the label is expected to be
            // filled in even where it is hidden.
            EXPECT_EQ(text(cell->m_pOnceText), "仅限一次");
            EXPECT_EQ(cell->m_pOnceText->getFrontColor(), ChargeItem::kOnceColour);
            EXPECT_EQ(spriteOf(cell, ChargeItem::kMarkSprite)->isVisible(), r.doubled);
            EXPECT_EQ(frameOf(spriteOf(cell, ChargeItem::kGiftBadgeSprite)),
                      r.doubled ? ChargeItem::kGiftBadgeDoubled : ChargeItem::kGiftBadgePlain);
            EXPECT_EQ(frameOf(spriteOf(cell, ChargeItem::kIconSprite)), r.offer.picture);
            // The two layout areas give the expected tops of the numbers. A doubled cell has its
            // gift number at the top of its area, a plain one is shifted by kPlainGiftDrop, and
            // the price is at its area's top in both cases.
            CABase* giftArea = panelLayoutBase(*cell, ChargeItem::kOfferScene, 0, ChargeItem::kGiftPlace);
            CABase* priceArea = panelLayoutBase(*cell, ChargeItem::kOfferScene, 0, ChargeItem::kPricePlace);
            ASSERT_NE(giftArea, nullptr);
            ASSERT_NE(priceArea, nullptr);
            EXPECT_EQ(cell->m_pGiftNum->m_drawRect.top,
                      giftArea->getY() + (r.doubled ? 0 : ChargeItem::kPlainGiftDrop));
            EXPECT_EQ(cell->m_pPriceNum->m_drawRect.top, priceArea->getY());
        }
    }
    {
        SCOPED_TRACE("a tap on the window between the banner and the offers orders nothing");
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        // The point lies 4 pixels in from the window's left edge and 3 above the top of the offer
        // list, so it hits the window but no cell.
        screen.tap(vip()->getX() + win->getX() + 4, vip()->getY() + win->getY() + list->getY() - 3);
        screen.tick();
        EXPECT_TRUE(charges().empty());
        EXPECT_TRUE(win->isVisible());
    }
    {
        SCOPED_TRACE("an empty charge table: the free-amount cell alone; platform 5019: nothing");
        data()->m_stConfData.charges.clear();
        // The charge table is read from the model, so a redraw is enough and no new answer is
        // needed.
        retab();
        ASSERT_EQ(cells().size(), 1u);
        EXPECT_EQ(cells().front()->getChargeType(), CHARGE_ITEM_FREE_AMOUNT);
        // The platform id is derived from this SDK id, and the assertion confirms the mapping
        // first, so the empty list below is known to come from the platform case. The charge table
        // is still empty, so dropping the free-amount cell leaves nothing.
        root()->m_nSdkPlatformId = 101;
        ASSERT_EQ(data()->getPlatformID(), ChargeWin::kNoFreeAmountPlatform);
        retab();
        EXPECT_TRUE(cells().empty());
        // Put back before the later steps, which would otherwise run on the platform without a
        // free-amount cell.
        root()->m_nSdkPlatformId = 0;
    }
    {
        SCOPED_TRACE("a cell of another type is its picture alone");
        // Built directly with the scene as its parent, outside the offer list, and destroyed at
        // the end of this block. The null amount text shows that the labels of an offer are not
        // made for it.
        ChargeItem other(vip(), 0, false, static_cast<eChargeItemType>(3));
        ASSERT_NE(other.getScene(), nullptr);
        EXPECT_EQ(other.getScene()->m_nId, ChargeItem::kOtherScene);
        EXPECT_EQ(other.m_pAmountText, nullptr);
    }
    {
        SCOPED_TRACE("the fixtures' offers as a player sees them, 300 charged");
        data()->m_stConfData.charges = Fx::charges();
        // The charged amounts reach the cells through an opening, so the scene is made anew here
        // instead of redrawn.
        answerCharged({{300, 1}});
        ASSERT_NE(openChargeTab(), nullptr);
        shootTab("charge-tab-offers");
    }
    {
        SCOPED_TRACE("a tap on an offer's icon orders that offer");
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        ChargeItem* cell = cells().at(3);
        ASSERT_EQ(cell->getChargeData().goldAmount, 3280);
        // The tap position is the sum of the offsets of the scene, the window, the list and the
        // cell, as each position is relative to its parent.
        tapSprite(cell, ChargeItem::kIconSprite, vip()->getX() + win->getX() + list->getX() + cell->getX(),
                  vip()->getY() + win->getY() + list->getY() + cell->getY());
        screen.tick();
        // Exactly one call also relies on the earlier tap between banner and offers having ordered
        // nothing.
        ASSERT_EQ(charges().size(), 1u);
        // The first 11 characters are the call name, a space and two bars, so the first two fields
        // are empty. The amount is searched with its bars, so a longer number such as 13280 would
        // not match.
        EXPECT_EQ(charges().back().substr(0, 11), "doCharge ||");
        EXPECT_NE(charges().back().find("|3280|"), std::string::npos) << charges().back();
    }
}

class VipBanners : public VipChargeTab {};

TEST_F(VipBanners, FirstChargeThenVipLevelWithTilesTipsAndTheButton) {
    ASSERT_TRUE(enterVipPlayer());
    ASSERT_NE(openChargeTab(), nullptr);
    // This pointer is kept for the whole test and compared with later lookups, which shows that
    // the banner is reused and not made again. It holds as long as the scene is not cleared, so
    // openChargeTab is not called a second time here.
    CVipFirstInBannerWin* first = banner<CVipFirstInBannerWin>("first_in");
    {
        SCOPED_TRACE("a new player: the strip with the first-charge banner alone, the key-0 packages' tiles");
        ASSERT_NE(strip(), nullptr);
        EXPECT_EQ(strip()->getX(), ChargeWin::kBannerX);
        EXPECT_EQ(strip()->getY(), ChargeWin::kBannerY);
        EXPECT_EQ(strip()->getWidth(), ChargeWin::kBannerWidth);
        EXPECT_EQ(strip()->getHeight(), ChargeWin::kBannerHeight);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(strip()->m_mapBanners.size(), 1u);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->getScene()->m_nId, CVipFirstInBannerWin::kStudioScene);
        EXPECT_EQ(tileItems(first->m_pItemList), listedItems(0));
        for (Component* tile : first->m_pItemList->getList())
            EXPECT_EQ(tile->getWidth(), CVipBannerBaseWin::kTileWidth);
        // The mark exists even when no package waits; visibility alone tells the two states apart,
        // so its place beside the button can be checked now.
        ASSERT_NE(first->m_pTipMark, nullptr);
        EXPECT_FALSE(first->m_pTipMark->isVisible()) << "VIP 0 has no free package";
        CSprite* button = spriteOf(first, CVipBannerBaseWin::kButtonSprite);
        EXPECT_EQ(first->m_pTipMark->getX(), button->getX() + CVipBannerBaseWin::kTipMarkShift);
        EXPECT_EQ(first->m_pTipMark->getY(), button->getY());
    }
    {
        SCOPED_TRACE("VIP 1 with its free package untaken: the tip mark; a tile tapped opens the item card");
        // The level rises while the first-charge time stays unset, so the first-charge banner is
        // still the one on show.
        Fx::setVip(*data(), 1, Fx::need(1));
        retab();
        EXPECT_EQ(banner<CVipFirstInBannerWin>("first_in"), first) << "no second banner of one name";
        EXPECT_TRUE(first->m_pTipMark->isVisible());
        shootTab("charge-tab-first-banner-tip");
        ScrollList* list = first->m_pItemList;
        ASSERT_FALSE(list->getList().empty());
        ASSERT_TRUE(
            screen.tapComponent(list->getList().front(), bannerX(first) + list->getX(), bannerY(first) + list->getY()));
        screen.tick(2);
        EXPECT_NE(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        // The detail panel is a static member shared by the item tiles, so it is closed here
        // before the next steps use the scene.
        CItemNoNameComponent::destroyItemPanels();
        screen.tick();
    }
    {
        SCOPED_TRACE("a 237 whose notify sets the first-charge time: the activity banner, the other hidden");
        ORVL::TRefreshChargeInfoParamOut charged;
        charged.chargeCounts[300] = 1;
        // The change travels as text under 17 and 55; the assertion after settle confirms that it
        // arrives as firstChargeTime in the login data.
        charged.notify.changes[17][55] = std::to_string(Fx::kFirstChargeTime);
        server().scenario().queueReply(CMD_REFRESH_CHARGE_INFO,
                                       standin::recordReply(CMD_REFRESH_CHARGE_INFO, charged).reply);
        // Shown again, the scene kept: its opening 237 brings the first charge.
        screen.showScene(kNeutralScene, nullptr, false);
        // openChargeTab would clear the scene and with it the banner held in first. Leaving and
        // showing the scene again keeps the object and still brings a new opening request.
        screen.tick();
        TScenePara para;
        para.arg = 1;
        screen.showScene(SCENE_VIP, &para, true);
        screen.tick();
        settle();
        // Checked before the banners, so a reply that was not applied is told apart from a wrong
        // choice of banner.
        ASSERT_EQ(data()->m_stLoginData.firstChargeTime, Fx::kFirstChargeTime);
        EXPECT_EQ(banner<CVipFirstInBannerWin>("first_in"), first);
        auto* active = banner<CVipActiveBannerWin>("normal_in");
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->isVisible());
        EXPECT_FALSE(first->isVisible());
        retab();
        // The first-charge banner is hidden but stays in the map, hence two entries; the redraw
        // adds no third.
        EXPECT_EQ(strip()->m_mapBanners.size(), 2u);
        EXPECT_EQ(banner<CVipActiveBannerWin>("normal_in"), active);
    }
    auto* active = banner<CVipActiveBannerWin>("normal_in");
    ASSERT_NE(active, nullptr);
    {
        SCOPED_TRACE("texts, sprites and tiles by the level and the next level's need");
        // The need is the next level's need minus the charged amount, held within int32: 500 - 350
        // gives 150, while INT32_MAX - INT32_MIN is 4294967295 and shows 2147483647. The tiles
        // come from the list at level + 1, so level 2 reads key 3. The top level has no next
        // level, so both texts are empty and both frames show the top level, yet it still has a
        // list at its level + 1.
        struct Row {
            int32_t level, charged, nextNeed;
            const char* need;
            const char* next;
            int levelFrame, nextFrame, stateFrame;
            int32_t listKey; // -1: no tiles
        } rows[] = {
            {2, 350, 500, "150", "VIP3", 2, 3, CVipActiveBannerWin::kStateNext, 3},
            {2, INT32_MIN, INT32_MAX, "2147483647", "VIP3", 2, 3, CVipActiveBannerWin::kStateNext, 3},
            {2, INT32_MAX, INT32_MIN, "-2147483648", "VIP3", 2, 3, CVipActiveBannerWin::kStateNext, 3},
            {Fx::kTopLevel, 1000000, 0, "", "", Fx::kTopLevel, Fx::kTopLevel, CVipActiveBannerWin::kStateTop,
             Fx::kTopLevel + 1},
            {INT32_MAX, 0, 0, "", "", -2, -2, CVipActiveBannerWin::kStateTop, -1},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(r.level) + " " + std::to_string(r.charged));
            // The whole table is reset for each row, as the line below overwrites the need of
            // level 3, the next level of the rows at level 2.
            data()->m_stConfData.vipPrivileges = Fx::vipRows();
            data()->m_stConfData.vipPrivileges[3].chargeNeeded = r.nextNeed;
            Fx::setVip(*data(), r.level, r.charged);
            retab();
            EXPECT_EQ(text(active->m_pNeedText), r.need);
            EXPECT_EQ(text(active->m_pNextVipText), r.next);
            EXPECT_EQ(active->m_pNeedText->getFrontColor(), CVipActiveBannerWin::kTextColour);
            EXPECT_EQ(frameOf(active->m_pStateSprite), r.stateFrame);
            // -2 marks frames that are not checked: the INT32_MAX row is there for the texts, the
            // state and the empty tile list, since its level + 1 does not fit in int32.
            if (r.levelFrame != -2) {
                EXPECT_EQ(frameOf(active->m_pLevelSprite), r.levelFrame);
                EXPECT_EQ(frameOf(active->m_pNextLevelSprite), r.nextFrame);
            }
            // A negative key is turned into an empty list here, because listedItems would throw on
            // it.
            EXPECT_EQ(tileItems(active->m_pItemList), r.listKey < 0 ? std::vector<int32_t>{} : listedItems(r.listKey));
        }
        // The last row left a need of 0 at level 3, so the fixture rows are put back for the steps
        // that follow.
        data()->m_stConfData.vipPrivileges = Fx::vipRows();
    }
    {
        SCOPED_TRACE(
            "the tip mark while a free package at or below the level is untaken; a level without one counts as taken");
        Fx::setVip(*data(), Fx::kNoFreeLevel, Fx::need(Fx::kNoFreeLevel));
        retab();
        EXPECT_TRUE(active->m_pTipMark->isVisible());
        shootTab("charge-tab-vip-banner-tip");
        // The loop stops below kNoFreeLevel. That level's own package is not marked as bought, and
        // the tip mark still has to go out, which proves that a level without a free package does
        // not hold it on.
        for (int32_t level = 1; level < Fx::kNoFreeLevel; ++level)
            data()->m_mapBuyStatus[Fx::freeSaleId(level)].boughtCount = 1;
        retab();
        EXPECT_FALSE(active->m_pTipMark->isVisible());
        // The static check has to agree with the mark on the banner.
        EXPECT_FALSE(CVipFirstInBannerWin::checkVipTip());
    }
    {
        SCOPED_TRACE("the activity banner as a player sees it");
        Fx::setVip(*data(), 2, 350);
        retab();
        shootTab("charge-tab-vip-banner");
    }
    {
        SCOPED_TRACE("the banner's button selects the privileges tab");
        // The banner's screen position is passed along because the sprite's own place is relative
        // to the banner.
        tapSprite(active, CVipBannerBaseWin::kButtonSprite, bannerX(active), bannerY(active));
        screen.tick();
        EXPECT_FALSE(vip()->m_pChargeWin->isVisible());
        EXPECT_EQ(frameOf(vip()->m_pTabSprite), VIPScene::kVipTabFrame);
    }
    {
        SCOPED_TRACE("a tile tapped, then the scene deleted: no detail panel is left");
        // The step before left the privileges tab selected, so the charge tab is brought back
        // before its tiles can be tapped.
        tapSprite(vip(), VIPScene::kChargeTabTag);
        screen.tick();
        ScrollList* list = active->m_pItemList;
        ASSERT_FALSE(list->getList().empty());
        ASSERT_TRUE(screen.tapComponent(list->getList().front(), bannerX(active) + list->getX(),
                                        bannerY(active) + list->getY()));
        screen.tick(2);
        // The panel must be open at this point, or the null checks after the deletion would prove
        // nothing.
        EXPECT_NE(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
        // The scene is left first and cleared afterwards, in the same order as in openChargeTab.
        // From here on first, active and list refer to deleted objects; the checks below read
        // static members alone.
        SceneManager::getInstance()->clearScene(SCENE_VIP);
        screen.tick();
        EXPECT_EQ(CItemNoNameComponent::m_pItemDetailPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pEquipInfoPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pGeneralInfoPanel, nullptr);
        EXPECT_EQ(CItemNoNameComponent::m_pBeautyPanel, nullptr);
    }
}

} // namespace vipofferstest
