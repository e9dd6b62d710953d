// The recharge pop-up on the real client after the login road on "play", with
// the VIP fixtures over play's model: shown through the scene base on a host
// scene of the test's own, its layout by the running activity tips, its title,
// its VIP lines, its package cells with their detail panels, and its buttons.
// One started client per table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../../scene/comm/tests/home_screen.h"
#include "CChargePanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "ConfBuilder.h"
#include "EquipInfoPanel.h"
#include "List.h"
#include "PonyRollPopPanel.h"
#include "PanelLayout.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "TurntableItem.h"
#include "VIPScene.h"
#include "VipFixtures.h"

namespace chargepaneltest {

using namespace tessel;
using Fx = VipFixtures;
using screentest::ScreenHarness;

// A plain scene of the test's own that the panel pops up on.
struct ChargeHost : SceneBase {
    // The fixed 800 by 480 size is what the centring check later divides by two.
    explicit ChargeHost(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
    }
};

class VipChargePanel : public hometest::HomeScreenTest {
protected:
    // The server time of every test here; tip end times are given relative to it.
    static constexpr int32_t kNow = 1797436800;
    // Item ids of the cells' contents: an equipment, a general and a plain item.
    static constexpr int32_t kEquipId = 77;
    // Item ids carry their kind in the range: equipment 77 is item 5077, general 12 is item 20012
    // and, further down, beauty 1007 is item 41007.
    static constexpr int32_t kEquipItem = 5000 + kEquipId;
    // Equipment 78 is not added by enterHost, so this cell stands for a piece the configuration
    // lacks.
    static constexpr int32_t kUnknownEquipItem = 5000 + 78;
    static constexpr int32_t kGeneralItem = 20000 + 12;
    static constexpr int32_t kPlainItem = 1001;

    // Past the login road, the VIP fixtures over play's model and no activity tip,
    // server now at kNow, and the host scene on show.
    bool enterHost() {
        // Waiting for idle lets the requests of the login road finish before the model is
        // overwritten below.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        data()->m_stConfData.chargeActives2.clear();
        // The builder starts from the configuration as it stands, so the VIP fixtures and the
        // emptied tip table carry over into the result.
        data()->m_stConfData = ConfBuilder(data()->m_stConfData).equipment(kEquipId, "玄铁剑", 3, 1).build();
        // VIP 3 with 350 charged is the starting state; tests that need another level set it
        // again.
        Fx::setVip(*data(), 3, 350);
        setServerNow(kNow);
        host = new ChargeHost(screen.mainProject());
        screen.show(host);
        screen.tick();
        return true;
    }
    CChargePanel* show(IRechargePanel::ChargePanelTitleShowType type, const std::string& text) {
        // The host is both the scene asked for the dialog and the one handed over as its last
        // argument; the panel is then looked up from the host.
        host->showRechargeDialog(type, text.c_str(), host);
        screen.tick();
        return CChargePanel::of(host);
    }
    // The label's markup as set: a text of several tags is laid out as one run per
    // tag, each keeping its own tag.
    static std::string markup(StringItem* label) {
        if (label == nullptr)
            return "<none>";
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        // The runs are joined in child order and other children are skipped, so the result can be
        // compared with the whole marked-up text.
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += run->getString() != nullptr ? run->getString() : "";
        return joined;
    }
    static std::string orange(const std::string& text) {
        // The colour is written in decimal as the markup expects it: 4294940979 is 0xFFFF9933.
        return "[meta fontSize=\"18\" fontColor=\"4294940979\" /]" + text;
    }
    static std::string green(const std::string& text) {
        return "[meta fontSize=\"18\" fontColor=\"4278255360\" /]" + text;
    }
    // A missing sprite gives -1, which keeps it apart from a sprite on frame 0.
    static int frameOf(CSprite* sprite) { return sprite != nullptr ? sprite->GetSubIndex() : -1; }
    // Compares addresses only and never reads through the pointer, so it may be asked about a
    // panel that has already been deleted.
    int copiesOnPopups(Component* panel) {
        int n = 0;
        for (int i = 0; i < host->getPopComponentsCount(); ++i)
            n += host->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    // The second number of each pair goes into param3, the show order by which the panel sorts a
    // package's rows.
    static ORVL::TPacketInfoCF packetOf(int32_t id, const std::vector<std::pair<int32_t, int32_t>>& itemsAndOrders) {
        ORVL::TPacketInfoCF p;
        p.item.itemId = id;
        for (const auto& io : itemsAndOrders) {
            ORVL::TPacketItemCF row;
            row.item.itemId = io.first;
            row.item.itemKind = 1;
            row.count = 1;
            row.param3 = io.second;
            p.items.push_back(row);
        }
        return p;
    }
    // The cast is not checked, so a cell of any other type would crash here instead of failing an
    // expectation.
    std::vector<int32_t> cellItems(CChargePanel* panel) {
        std::vector<int32_t> out;
        for (Component* c : panel->m_pItemList->getList())
            out.push_back(dynamic_cast<TurntableItem2*>(c)->m_stItem.itemId);
        return out;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so callers still check what
    // the tap should have opened.
    void tapCell(CChargePanel* panel, size_t index) {
        ScrollList* list = panel->m_pItemList;
        ASSERT_LT(index, list->getList().size());
        // A cell's position is relative to the list's content. The panel and list positions are
        // added and the scroll offset is taken off, otherwise a scrolled list would be tapped at
        // the wrong cell.
        ASSERT_TRUE(screen.tapComponent(list->getList()[index], panel->getX() + list->getX() - list->m_nViewPortX,
                                        panel->getY() + list->getY()));
        screen.tick(2);
    }

    ChargeHost* host = nullptr;
};

TEST_F(VipChargePanel, TheLayoutFollowsTheRunningTipsAndTheTitleType) {
    ASSERT_TRUE(enterHost());
    // This reference stays valid when m_stConfData is assigned as a whole below, because the
    // assignment changes the contents of the member and not the object itself.
    auto& tips = data()->m_stConfData.chargeActives2;
    CChargePanel* first = nullptr;
    {
        SCOPED_TRACE("no tip: scene 463 and no tip list");
        // This first call creates the panel; the rows below expect the same pointer back.
        first = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getScene()->m_nId, CChargePanel::kPlainScene);
        EXPECT_FALSE(first->m_bChargeActive);
        EXPECT_EQ(first->m_pTipList, nullptr);
    }
    const struct {
        const char* what;
        std::function<void(ConfBuilder&)> tips;
        int scene;
        std::vector<std::string> listed;
    } rows[] = {
        {"a tip ending one second after now",
         [](ConfBuilder& b) { b.chargeActiveTip("双倍返利", kNow + 1); },
         CChargePanel::kActivityScene,
         {"双倍返利"}},
        {"a tip ending at now",
         [](ConfBuilder& b) { b.chargeActiveTip("已结束", kNow); },
         CChargePanel::kPlainScene,
         {}},
        {"tips ending before, at and after now, in table order",
         [](ConfBuilder& b) { b.chargeActiveTipsAround(kNow).chargeActiveTip("later", kNow + 100); },
         CChargePanel::kActivityScene,
         {"after", "later"}},
        {"end times at the record's limits",
         [](ConfBuilder& b) { b.chargeActiveTip("min", INT32_MIN).chargeActiveTip("max", INT32_MAX); },
         CChargePanel::kActivityScene,
         {"max"}},
    };
    // A tip runs only while its end time is strictly later than now: kNow + 1 is listed, kNow is
    // not. The limits follow the same rule, so INT32_MIN is dropped and INT32_MAX stays.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Cleared before the builder copies the configuration, otherwise the tips of the previous
        // row would be carried into this one.
        tips.clear();
        ConfBuilder builder(data()->m_stConfData);
        r.tips(builder);
        data()->m_stConfData = builder.build();
        CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        EXPECT_EQ(panel, first) << "made once";
        EXPECT_EQ(copiesOnPopups(panel), 1) << "stands once";
        EXPECT_EQ(panel->getScene()->m_nId, r.scene);
        EXPECT_EQ(panel->m_vActiveTips, r.listed);
        // The row before the first empty one had a tip list, so a null pointer here also shows
        // that going back to the plain layout drops the old list.
        if (r.listed.empty()) {
            EXPECT_EQ(panel->m_pTipList, nullptr);
            continue;
        }
        ASSERT_NE(panel->m_pTipList, nullptr);
        // The expected position is read from the studio layout instead of being written out as
        // numbers.
        CABase* area = panelLayoutBase(*panel, CChargePanel::kActivityScene, 0, CChargePanel::kTipListBase);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(panel->m_pTipList->getX(), area->getX());
        EXPECT_EQ(panel->m_pTipList->getY(), area->getY());
        ASSERT_EQ(panel->m_pTipList->getList().size(), r.listed.size());
        for (size_t i = 0; i < r.listed.size(); ++i) {
            auto* line = dynamic_cast<StringItem*>(panel->m_pTipList->getList()[i]);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(markup(line), r.listed[i]);
            EXPECT_EQ(line->getWidth(), CChargePanel::kTipWidth);
            EXPECT_FALSE(line->isFocusable());
        }
    }
    {
        SCOPED_TRACE("the play tip shows in the activity layout, rich");
        tips.clear();
        ORVL::TChargeActiveCF tip;
        // Two tags in one tip make two runs in the label, which markup joins back into the
        // original text.
        tip.text = orange("首充") + green("双倍");
        tip.endTime = static_cast<int32_t>(kNow + 60);
        tips.push_back(tip);
        CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "");
        ASSERT_EQ(panel->m_pTipList->getList().size(), 1u);
        EXPECT_EQ(markup(dynamic_cast<StringItem*>(panel->m_pTipList->getList()[0])), tip.text);
        tips.clear();
    }
    // Only types 0 and 1 have a picture, whose frame equals the type. Every other value here, the
    // two extremes included, shows the given text.
    const struct {
        IRechargePanel::ChargePanelTitleShowType type;
        const char* text;
        bool picture;
        int frame;
    } titles[] = {
        {IRechargePanel::CHARGE_TITLE_0, "元宝不足", true, 0},
        {IRechargePanel::CHARGE_TITLE_1, "vip等级不够", true, 1},
        {IRechargePanel::CHARGE_TITLE_TEXT, "当前元宝数量不足，是否去充值！", false, -1},
        {static_cast<IRechargePanel::ChargePanelTitleShowType>(INT32_MAX), "最大", false, -1},
        {static_cast<IRechargePanel::ChargePanelTitleShowType>(INT32_MIN), "最小", false, -1},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.text);
        CChargePanel* panel = show(t.type, t.text);
        ASSERT_NE(panel->m_pTitleSprite, nullptr);
        EXPECT_EQ(panel->m_pTitleSprite->isVisible(), t.picture);
        // The frame is checked only when the picture shows; the -1 in the other rows is never
        // compared.
        if (t.picture)
            EXPECT_EQ(frameOf(panel->m_pTitleSprite), t.frame);
        EXPECT_EQ(markup(panel->m_pTitleText), t.picture ? "" : t.text);
        EXPECT_EQ(panel->m_eTitleType, t.type);
        EXPECT_EQ(panel->m_sTitleText, t.text);
        EXPECT_EQ(markup(panel->m_pExtraText), "");
    }
    {
        SCOPED_TRACE("centred under the mask; the close button takes it off, and so does the back key");
        // Showing the panel after the close button brings back the same object, so the pointer
        // taken here also serves for the back key check.
        CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        EXPECT_EQ(panel->getX(), (host->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (host->getHeight() - panel->getHeight()) / 2);
        EXPECT_TRUE(host->m_bPopMaskEnabled);
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        tapSprite(panel, CChargePanel::kCloseSprite, panel->getX(), panel->getY());
        screen.tick();
        EXPECT_EQ(copiesOnPopups(panel), 0);
        show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(copiesOnPopups(panel), 0);
    }
    {
        SCOPED_TRACE("built, shown in both layouts, rebuilt and destroyed while shown");
        // This panel belongs to the test and is separate from the one the host made, so the test
        // can delete it while it is on show.
        auto* own = new CChargePanel(screen.mainProject(), host);
        EXPECT_EQ(own->getScene(), nullptr) << "nothing built before show";
        own->show(IRechargePanel::CHARGE_TITLE_1, "");
        screen.tick();
        ORVL::TChargeActiveCF tip;
        tip.text = "再来";
        tip.endTime = static_cast<int32_t>(kNow + 5);
        tips.push_back(tip);
        own->show(IRechargePanel::CHARGE_TITLE_0, "");
        screen.tick();
        EXPECT_EQ(own->getScene()->m_nId, CChargePanel::kActivityScene);
        // The tap comes just before the delete, so the panel is destroyed right after one of its
        // cells was used.
        tapCell(own, 0);
        delete own;
        screen.tick(2);
        // The pointer is dangling here and serves only as an address: the destructor must have
        // taken the panel off the host's pop-ups.
        EXPECT_EQ(copiesOnPopups(own), 0);
    }
}

TEST_F(VipChargePanel, TheVipLinesReadTheLevelAndTheNextLevelsCost) {
    ASSERT_TRUE(enterHost());
    // The first line has the same text at every level; the level itself is shown by the sprite
    // beside it.
    const std::string info = orange("你当前的") + green("VIP") + orange("等级:");
    const struct {
        const char* what;
        int32_t level;
        int32_t charged;
        int32_t nextNeed; // the need set on the next row; 0 keeps the fixture's
        std::string cost;
        int levelFrame, nextFrame;
    } rows[] = {
        {"VIP 3 with 350 of 500", 3, 350, 500,
         orange("再充值") + green("150") + orange("元宝,你将成为") + green("VIP4"), 3, 4},
        {"VIP 0 with nothing charged", 0, 0, 0,
         orange("再充值") + green(std::to_string(Fx::need(1))) + orange("元宝,你将成为") + green("VIP1"), 0, 1},
        {"the top level", Fx::kTopLevel, Fx::need(Fx::kTopLevel), 0, orange("VIP等级已满"), Fx::kTopLevel,
         Fx::kTopLevel},
        {"charged INT32_MIN", 3, INT32_MIN, 500,
         orange("再充值") + green("2147484148") + orange("元宝,你将成为") + green("VIP4"), 3, 4},
        {"charged INT32_MAX", 3, INT32_MAX, 500,
         orange("再充值") + green("-2147483147") + orange("元宝,你将成为") + green("VIP4"), 3, 4},
        // Levels without a row: the level is full and the sprites, built afresh, keep their first frame.
        {"level INT32_MAX", INT32_MAX, 0, 0, orange("VIP等级已满"), 0, 0},
        {"level INT32_MIN", INT32_MIN, 0, 0, orange("VIP等级已满"), 0, 0},
    };
    auto& vipRows = data()->m_stConfData.vipPrivileges;
    // Kept because some rows below change the need of a level; each row starts again from this
    // copy.
    const std::vector<ORVL::TVipPrivilegeCF> original = vipRows;
    // The cost is the next need minus the amount charged: 500 - 350 = 150. With INT32_MIN charged
    // it is 500 + 2147483648 = 2147484148, which needs more than 32 bits. With INT32_MAX charged
    // it is -2147483147 and is shown with its sign.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        vipRows = original;
        if (r.nextNeed != 0)
            for (ORVL::TVipPrivilegeCF& row : vipRows)
                if (static_cast<int64_t>(row.vipLevel) == static_cast<int64_t>(r.level) + 1)
                    row.chargeNeeded = r.nextNeed;
        Fx::setVip(*data(), r.level, r.charged);
        CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(markup(panel->m_pVipInfoText), info);
        EXPECT_EQ(markup(panel->m_pNextLevelText), r.cost);
        // The frame number equals the level. At the top level both sprites show that level, since
        // there is no next one.
        EXPECT_EQ(frameOf(panel->m_pVipLevelSprite), r.levelFrame);
        EXPECT_EQ(frameOf(panel->m_pNextVipSprite), r.nextFrame);
        EXPECT_FALSE(panel->m_pVipLevelSprite->isFocusable());
        EXPECT_FALSE(panel->m_pNextVipSprite->isFocusable());
        EXPECT_FALSE(panel->m_pTitleSprite->isFocusable());
    }
    vipRows = original;
}

TEST_F(VipChargePanel, TheItemListShowsTheLevelsPackagesAndEachCellOpensItsDetail) {
    ASSERT_TRUE(enterHost());
    auto& lists = data()->m_stConfData.vipItemLists;
    auto& packets = data()->m_stConfData.packetInfos;
    // The orders 1, 5, 3 put the equipment first, then the general, then the plain item. In 9902
    // both orders are 0, so the rows keep their given sequence; in 9903 the order 9 goes before 2.
    packets[9901] = packetOf(9901, {{kPlainItem, 1}, {kEquipItem, 5}, {kGeneralItem, 3}});
    packets[9902] = packetOf(9902, {{kUnknownEquipItem, 0}, {kPlainItem + 1, 0}});
    packets[9903] = packetOf(9903, {{kPlainItem + 2, 2}, {kPlainItem + 3, 9}});
    const struct {
        const char* what;
        int32_t level;
        std::map<int32_t, std::vector<int32_t>> lists;
        std::vector<int32_t> cells;
        int viewport;
    } rows[] = {
        {"the entry of level + 1, each package by show order, larger first; missing packages skipped",
         3,
         {{3, {9903}}, {4, {9901, 9999, 9902}}},
         {kEquipItem, kGeneralItem, kPlainItem, kUnknownEquipItem, kPlainItem + 1},
         CChargePanel::kScrolledViewportX},
        {"no entry above: the level's own; four cells leave the viewport",
         3,
         {{3, {9902, 9903}}, {5, {9901}}},
         {kUnknownEquipItem, kPlainItem + 1, kPlainItem + 3, kPlainItem + 2},
         0},
        {"neither entry: an empty list", 3, {{2, {9901}}, {5, {9902}}}, {}, 0},
        {"level INT32_MAX: its own entry", INT32_MAX, {{INT32_MAX, {9903}}}, {kPlainItem + 3, kPlainItem + 2}, 0},
        {"level INT32_MIN: the entry above it",
         INT32_MIN,
         {{INT32_MIN + 1, {9902}}},
         {kUnknownEquipItem, kPlainItem + 1},
         0},
    };
    // In the first row package 9901 gives three cells, 9999 does not exist and 9902 gives two,
    // five in all, which scrolls the list. The rows with four cells or fewer stay at 0.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        lists = r.lists;
        Fx::setVip(*data(), r.level, 0);
        CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        EXPECT_EQ(cellItems(panel), r.cells);
        EXPECT_EQ(panel->m_pItemList->m_nViewPortX, r.viewport);
    }
    // Fixes the cell order for the taps below: 0 is the equipment, 1 the general, 2 the plain item
    // and 3 the unknown equipment.
    lists = {{4, {9901, 9902}}};
    Fx::setVip(*data(), 3, 350);
    CChargePanel* panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
    ASSERT_EQ(cellItems(panel),
              (std::vector<int32_t>{kEquipItem, kGeneralItem, kPlainItem, kUnknownEquipItem, kPlainItem + 1}));
    {
        SCOPED_TRACE("an equipment cell opens the equipment panel with the piece at level 0");
        // The other two detail pointers are still null afterwards, which shows that a detail panel
        // is built only when a cell first needs it.
        tapCell(panel, 0);
        ASSERT_NE(panel->m_pEquipInfo, nullptr);
        EXPECT_TRUE(host->hasPopComponent(panel->m_pEquipInfo));
        EXPECT_EQ(panel->m_pEquipInfo->m_stInfo.equipId, kEquipId);
        EXPECT_EQ(panel->m_pEquipInfo->m_stInfo.level, 0);
        EXPECT_EQ(panel->m_pGeneralInfo, nullptr);
        EXPECT_EQ(panel->m_pItemDetail, nullptr);
        EquipInfoPanel* equip = panel->m_pEquipInfo;
        // Hiding takes the panel off but does not delete it, so the second tap can be checked for
        // the same pointer.
        equip->hide();
        tapCell(panel, 0);
        EXPECT_EQ(panel->m_pEquipInfo, equip) << "made once";
        equip->hide();
    }
    {
        SCOPED_TRACE("an equipment the configuration lacks opens nothing");
        panel->m_pEquipInfo->hide();
        // Counted with the equipment panel hidden, so any panel opened by the tap would raise the
        // number. This block must stay ahead of the plain item's, which creates m_pItemDetail and
        // would break the null check.
        const int before = host->getPopComponentsCount();
        tapCell(panel, 3);
        EXPECT_EQ(host->getPopComponentsCount(), before);
        EXPECT_EQ(panel->m_pItemDetail, nullptr);
    }
    {
        SCOPED_TRACE("a general cell opens the general panel");
        tapCell(panel, 1);
        ASSERT_NE(panel->m_pGeneralInfo, nullptr);
        EXPECT_TRUE(host->hasPopComponent(panel->m_pGeneralInfo));
        panel->m_pGeneralInfo->hide();
    }
    {
        SCOPED_TRACE("an item cell opens the item detail panel");
        tapCell(panel, 2);
        ASSERT_NE(panel->m_pItemDetail, nullptr);
        EXPECT_TRUE(host->hasPopComponent(panel->m_pItemDetail));
        // The detail panel stays allocated after this, which is why the beauty block looks for it
        // among the pop-ups and not for a null pointer.
        panel->m_pItemDetail->hide();
    }
    {
        SCOPED_TRACE("a beauty cell opens her card");
        const int16_t kBeauty = 1007; // item 41007
        // The whole configuration is replaced, yet packets and lists still refer to its members,
        // so the next two lines change the new contents.
        data()->m_stConfData = ConfBuilder(data()->m_stConfData).beauty(kBeauty, "小昭", 3).build();
        packets[9904] = packetOf(9904, {{40000 + kBeauty, 1}});
        lists = {{4, {9904}}};
        // The cells are built when the panel is shown, so the changed list takes effect only with
        // this call.
        panel = show(IRechargePanel::CHARGE_TITLE_0, "元宝不足");
        ASSERT_EQ(cellItems(panel), std::vector<int32_t>{40000 + kBeauty});
        tapCell(panel, 0);
        auto* beauty = dynamic_cast<PonyRollPopPanel*>(panel->m_pBeautyInfo);
        ASSERT_NE(beauty, nullptr);
        EXPECT_TRUE(host->hasPopComponent(beauty));
        EXPECT_EQ(beauty->m_stBeautyCf.id, kBeauty);
        EXPECT_EQ(copiesOnPopups(panel->m_pItemDetail), 0) << "not the item detail";
        beauty->hide();
    }
    {
        SCOPED_TRACE("the charge button hides the panel and opens the VIP scene's charge tab, pushed");
        // Copied before the tap: one more entry afterwards means that the VIP scene was put on top
        // of the host and did not replace it.
        const std::vector<ESceneIndex> before = history();
        tapSprite(panel, CChargePanel::kChargeSprite, panel->getX(), panel->getY());
        screen.tick(2);
        EXPECT_EQ(copiesOnPopups(panel), 0);
        VIPScene* vip = screen.currentScene<VIPScene>(SCENE_VIP);
        ASSERT_NE(vip, nullptr);
        EXPECT_TRUE(vip->m_pChargeWin->isVisible()) << "the charge tab";
        EXPECT_EQ(history().size(), before.size() + 1) << "pushed";
        // Lets the requests started by opening the VIP scene finish before the test ends.
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    }
}

} // namespace chargepaneltest
