// The shop's side panels on the real client, headless through the screen
// harness, over a screen of the test's own: the world message list, the honour
// help's go buttons, and the package contents with the detail pop-ups its cells
// open. Each case runs in a process of its own (one root per process).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BagDetail.h"
#include "BagItem.h"
#include "BagItemContainer.h"
#include "BaseList.h"
#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "IntegralPromptPanel.h"
#include "LMGameSystem.h"
#include "PlaceholderScene.h"
#include "PonyRollPopPanel.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "ConfDefs.h"
#include "ShopOpenBoxRetPanel.h"
#include "ShopPanelsFixtures.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"

namespace shoppanels {
namespace {

using namespace tessel;
using screentest::ScreenHarness;
using Fix = ShopPanelsFixtures;

// A screen of the real client owning the panels: scene 0 of the main project.
struct OwnerScene : SceneBase {
    explicit OwnerScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        // Scene 0 is the engine demo's; its buttons are no part of the shop.
        if (CMap* buttons = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr)
            for (CABase* sprite : buttons->m_vPlaced)
                sprite->setVisible(false);
        setSize(ScreenHarness::kWidth, ScreenHarness::kHeight);
        m_nBackMode = BACK_MODE_HOME;
    }
};

class ShopPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenHarness::Options options;
        options.standin = true;
        ASSERT_TRUE(screen.start(options)) << screen.error();
        screen.setPixels(false);
        data = screen.root()->m_pCommData;
        config = screen.root()->m_pConfigManager;
        Fix::fill(*data);
        owner = new OwnerScene(screen.mainProject());
        screen.show(owner);
        screen.tick();
    }

    int copiesOnPopups(Component* panel) {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    // Stacked once, on top, under the owner's mask, centred on the owner.
    void expectShownModal(Component* panel) {
        EXPECT_EQ(copiesOnPopups(panel), 1);
        EXPECT_EQ(owner->getPopComponent(), panel) << "on top";
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (ScreenHarness::kWidth - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (ScreenHarness::kHeight - panel->getHeight()) / 2);
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    static std::string toastText() {
        return Toast::hasInstance() ? ScreenHarness::labelText(Toast::getInstance()->m_pLabel) : "";
    }
    // The cell of a shown package: row, then cell in the row.
    static BagItem* cellOf(BagDetail* detail, size_t row, size_t cell) {
        std::vector<Component*>& rows = detail->m_pContentList->getList();
        if (row >= rows.size())
            return nullptr;
        auto* r = dynamic_cast<BagItemContainer*>(rows[row]);
        return r != nullptr && cell < r->m_vItems.size() ? r->m_vItems[cell] : nullptr;
    }
    // Taps a cell of the shown package where the panel shows it.
    void tapCell(BagDetail* detail, size_t row, size_t cell) {
        BagItem* item = cellOf(detail, row, cell);
        ASSERT_NE(item, nullptr);
        Component* r = detail->m_pContentList->getList()[row];
        BaseList* list = detail->m_pContentList;
        ASSERT_TRUE(screen.tapComponent(item, detail->getX() + list->getX() + r->getX(),
                                        detail->getY() + list->getY() + r->getY() - list->m_nViewPortY));
    }

    ScreenHarness screen;
    CommData* data = nullptr;
    ConfigManager* config = nullptr;
    OwnerScene* owner = nullptr;
};

TEST_F(ShopPanelsTest, TheBoxMessagePanelListsItsLinesLastFirstAndOpensAtTheEnd) {
    auto* panel = new ShopOpenBoxRetPanel(owner);
    std::unique_ptr<ShopOpenBoxRetPanel> keep(panel);
    BaseList* list = panel->m_pMsgList;
    auto lines = [&] {
        std::vector<std::string> out;
        for (Component* row : list->getList())
            out.push_back(text(dynamic_cast<StringItem*>(row)));
        return out;
    };

    panel->setMsg({"甲", "乙", "丙"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"丙", "乙", "甲"}));
    EXPECT_EQ(list->m_nViewPortY, 0) << "shorter than the list";

    // Taller than the list: scrolled to its end, where the first given line is.
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("第" + std::to_string(i) + "条");
    panel->setMsg(many);
    ASSERT_EQ(list->getList().size(), 40u);
    int total = 0;
    for (Component* row : list->getList())
        total += row->getHeight();
    ASSERT_GT(total, list->getHeight());
    EXPECT_EQ(list->m_nViewPortY, total - list->getHeight());
    EXPECT_EQ(lines().back(), "第0条");
    EXPECT_EQ(lines().front(), "第39条");

    panel->setMsg({});
    EXPECT_TRUE(list->getList().empty());
    EXPECT_EQ(list->m_nViewPortY, 0);

    // Shown twice it stands once; its OK button and the back key close it.
    panel->setMsg({"[meta fontSize=18 fontColor=4278255360 /]绿字", "乙"});
    EXPECT_EQ(list->getList().size(), 2u);
    panel->show();
    panel->show();
    screen.tick();
    expectShownModal(panel);
    ASSERT_TRUE(screen.tapSprite(panel, ShopOpenBoxRetPanel::kOkSprite, panel->getX(), panel->getY()));
    EXPECT_EQ(copiesOnPopups(panel), 0);
    panel->show();
    screen.tick();
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_EQ(screen.current(), owner);
}

// The contest button below map 8's first stage toasts that stage; past it the
// sect choice or the contest on the player's sect opens; the tournament opens
// without a check. Sprite 3 closes the panel.
TEST_F(ShopPanelsTest, TheHonourHelpLeadsToTheContestOrSaysWhenItOpens) {
    for (ESceneIndex index : {SCENE_RANK_CONTEST, SCENE_PVP_RANK_SELECT, SCENE_SYMPOSIUM})
        SceneRegistry::registerScene(index, {});
    auto* panel = new IntegralPromptPanel(owner);
    std::unique_ptr<IntegralPromptPanel> keep(panel);
    EXPECT_EQ(text(panel->m_pTitleText), "如何获得荣誉");
    EXPECT_EQ(text(panel->m_pContestText), "掌门之争挑战胜利");
    EXPECT_EQ(text(panel->m_pTournamentText), "武林大会获胜");
    ASSERT_NE(panel->m_pContestButton, nullptr);
    ASSERT_NE(panel->m_pTournamentButton, nullptr);
    EXPECT_NE(panel->m_pContestButton->getY(), panel->m_pTournamentButton->getY());

    const std::string opens = "-1开启，可争夺各门派掌门之位";
    const struct {
        const char* what;
        int32_t passed; // map 8's passed count: stage 1 is passed from 2 on
        int32_t sect;
        bool mapRow;
        bool tournament;
        ESceneIndex scene; // 0: the panel's screen stays
        int32_t arg2;
        std::string toast;
    } cases[] = {
        {"on map 8's first stage", 1, 3, true, false, ESceneIndex(0), 0, Fix::kContestMapName + opens},
        {"map 8 not reached, no map row", 0, 3, false, false, ESceneIndex(0), 0, opens},
        {"past it without a sect", 2, 0, true, false, SCENE_PVP_RANK_SELECT, 0, ""},
        {"past it, pushed out of sect 3", 2, -3, true, false, SCENE_PVP_RANK_SELECT, 0, ""},
        {"past it in sect 3", 2, 3, true, false, SCENE_RANK_CONTEST, 3, ""},
        {"the tournament", 0, 0, true, true, SCENE_SYMPOSIUM, 0, ""},
    };
    const ORVL::TConfData full = data->m_stConfData;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen.show(owner);
        data->m_stConfData = full;
        if (!c.mapRow)
            data->m_stConfData.pveMaps.erase(Fix::kContestMap);
        data->m_stProfile.pveStat.maps[Fix::kContestMap].passedCount = c.passed;
        data->m_stProfile.rank.sectId = c.sect;
        Toast::hide();
        panel->show();
        screen.tick();
        expectShownModal(panel);
        CSprite* button = c.tournament ? panel->m_pTournamentButton : panel->m_pContestButton;
        ASSERT_TRUE(screen.tapComponent(button, panel->getX(), panel->getY()));
        screen.tick();
        if (c.scene == 0) {
            EXPECT_EQ(screen.current(), owner);
            EXPECT_EQ(toastText(), c.toast);
            continue;
        }
        auto* shown = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(shown, nullptr) << "toast: " << toastText();
        EXPECT_EQ(shown->getSceneIndex(), c.scene);
        EXPECT_EQ(shown->getShownPara().arg, 0);
        EXPECT_EQ(shown->getShownPara().arg2, c.arg2);
    }

    screen.show(owner);
    panel->show();
    screen.tick();
    ASSERT_TRUE(screen.tapSprite(panel, IntegralPromptPanel::kCloseSprite, panel->getX(), panel->getY()));
    EXPECT_EQ(copiesOnPopups(panel), 0);
    EXPECT_EQ(screen.current(), owner);
}

// Rows of two cells; names coloured and framed by the content's kind; the
// quantities stand for the packages shown; the title frame stays inside the
// sprite's frames.
TEST_F(ShopPanelsTest, APackageListsItsContentsTwoToARowForThePackagesShown) {
    auto* detail = new BagDetail(owner);
    std::unique_ptr<BagDetail> keep(detail);
    detail->show(Fix::packet({Fix::kGeneralItem, Fix::kFragmentItem, Fix::kEquipItem}, Fix::kContentCount), 3);
    screen.tick();
    EXPECT_EQ(detail->m_nPacketCount, 3);
    EXPECT_EQ(detail->m_stPacket.item.itemId, Fix::kPacket);
    ASSERT_EQ(detail->m_pContentList->getList().size(), 2u) << "three contents make two rows";
    auto* second = dynamic_cast<BagItemContainer*>(detail->m_pContentList->getList()[1]);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->m_vItems.size(), 1u);
    EXPECT_EQ(second->m_vItems[0]->getX(), cellOf(detail, 0, 0)->getX()) << "its cell in the first place";
    EXPECT_NE(cellOf(detail, 0, 1)->getX(), cellOf(detail, 0, 0)->getX());

    const struct {
        size_t row, cell;
        int32_t item;
        std::string name;
        uint32_t colour;
        int frameObject, dx, dy;
    } cells[] = {
        {0, 0, Fix::kGeneralItem, "燕五", static_cast<uint32_t>(config->getPetNameColor(Fix::kGeneral, 0)), 827, 8, 7},
        {0, 1, Fix::kFragmentItem, std::string(Fix::kFragmentName) + "碎片",
         static_cast<uint32_t>(config->getEquipmentChipColor(Fix::kFragmentItem)), 334, 4, 4},
        {1, 0, Fix::kEquipItem, "玄铁甲", static_cast<uint32_t>(config->getEquipmentColor(Fix::kEquipItem)), 334, 4, 4},
    };
    EXPECT_NE(cells[0].colour, BagItem::kItemColour) << "the general's colour is its own";
    EXPECT_NE(cells[0].colour, static_cast<uint32_t>(config->getPetNameColor(Fix::kGeneralItem, 0)))
        << "by the general's id, not the item's";
    EXPECT_NE(cells[1].colour, cells[2].colour);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.item);
        BagItem* cell = cellOf(detail, c.row, c.cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_stItem.itemId, c.item);
        EXPECT_EQ(text(cell->m_pNameText), c.name);
        EXPECT_EQ(cell->m_pNameText->m_nFrontColor, c.colour);
        EXPECT_EQ(text(cell->m_pCountText), "  x15");
        ASSERT_NE(cell->m_pIcon, nullptr);
        ASSERT_NE(cell->m_pFrame, nullptr);
        EXPECT_EQ(cell->m_pFrame->m_nId, c.frameObject);
        EXPECT_EQ(cell->m_pFrame->getX(), cell->m_pIcon->getX() - c.dx);
        EXPECT_EQ(cell->m_pFrame->getY(), cell->m_pIcon->getY() - c.dy);
        EXPECT_LT(cell->getComponentIndexOf(cell->m_pFrame), cell->getComponentIndexOf(cell->m_pIcon))
            << "the icon on top of its frame";
    }

    // A plain item in the item colour; a kind-4 content at 30000 itself is no fragment.
    ORVL::TPacketInfoCF plain = Fix::packet({Fix::kPlainItem, Fix::kPlainItem}, 2);
    plain.items[1].item.itemKind = 4;
    plain.items[1].item.itemId = 30000;
    plain.items[1].item.name = "残片";
    detail->show(plain, 1);
    EXPECT_EQ(cellOf(detail, 0, 0)->m_pNameText->m_nFrontColor, BagItem::kItemColour);
    EXPECT_EQ(text(cellOf(detail, 0, 1)->m_pNameText), "残片");

    // Quantities: the content's count times the packages shown, clamped to the int range.
    const struct {
        int32_t count, packets;
        const char* want;
    } counts[] = {
        {5, 3, "  x15"},
        {0, 3, "  x0"},
        {INT32_MAX, 3, "  x2147483647"},
        {INT32_MIN, 3, "  x-2147483648"},
        {INT32_MIN, -1, "  x2147483647"},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.want);
        detail->show(Fix::packet({Fix::kPlainItem}, c.count), c.packets);
        EXPECT_EQ(text(cellOf(detail, 0, 0)->m_pCountText), c.want);
    }

    detail->show(Fix::packet({}, 1), 1);
    EXPECT_TRUE(detail->m_pContentList->getList().empty());

    // Shown again while shown: once on the pop-ups, on top, masked and centred.
    detail->show(Fix::packet({Fix::kPlainItem}, 1), 1);
    screen.tick();
    expectShownModal(detail);

    CSprite* title = ScreenHarness::spriteOf(detail, BagDetail::kTitleSprite);
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->GetActionCount(), 3);
    EXPECT_EQ(title->GetSubIndex(), 0) << "the default title";
    const struct {
        int frame, answer, shown;
    } titles[] = {{1, 1, 1}, {-1, 0, 1}, {3, 0, 1}, {2, 1, 2}, {INT32_MAX, 0, 2}, {INT32_MIN, 0, 2}, {0, 1, 0}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.frame);
        EXPECT_EQ(detail->setTitle(t.frame), t.answer);
        EXPECT_EQ(title->GetSubIndex(), t.shown);
    }

    for (int close : {BagDetail::kCloseSprite, BagDetail::kCornerCloseSprite}) {
        SCOPED_TRACE(close);
        detail->show(Fix::packet({Fix::kPlainItem}, 1), 1);
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(detail, close, detail->getX(), detail->getY()));
        EXPECT_EQ(copiesOnPopups(detail), 0);
        EXPECT_EQ(detail->m_pContentList->getList().size(), 1u) << "hiding deletes nothing";
    }

    // As a player sees two rows of it.
    detail->show(Fix::packet({Fix::kGeneralItem, Fix::kFragmentItem, Fix::kEquipItem, Fix::kPlainItem}, 2), 3);
    ASSERT_EQ(detail->m_pContentList->getList().size(), 2u);
    screen.setPixels(true);
    screen.tick(3);
    const ScreenHarness::Shot shot = screen.shoot("package-detail", "shop");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

// A cell's tap opens the pop-up of what its content grants, made on first use
// after a showing and gone at the next; equipment without a row opens nothing.
TEST_F(ShopPanelsTest, ACellTapOpensThePanelOfWhatItGrants) {
    auto* detail = new BagDetail(owner);
    std::unique_ptr<BagDetail> keep(detail);
    const int32_t rowlessEquip = 5009;
    ORVL::TPacketInfoCF first = Fix::packet({Fix::kGeneralItem, Fix::kEquipItem, Fix::kBeautyItem, Fix::kPlainItem}, 1);
    detail->show(first, 1);
    screen.tick();
    ASSERT_EQ(detail->m_pContentList->getList().size(), 2u);

    // Each tap, then the back key closes the detail pop-up it opened.
    auto tapThenClose = [&](size_t row, size_t cell, CommonPopPanel* (*opened)(BagDetail*)) {
        tapCell(detail, row, cell);
        screen.tick();
        CommonPopPanel* panel = opened(detail);
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr)
            return;
        EXPECT_EQ(owner->getPopComponent(), panel) << "over the package";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(owner->getPopComponent(), detail);
    };
    tapThenClose(0, 0, [](BagDetail* d) -> CommonPopPanel* { return d->m_pGeneralInfoPanel; });
    ASSERT_NE(detail->m_pGeneralInfoPanel, nullptr);
    EXPECT_EQ(text(detail->m_pGeneralInfoPanel->m_pNameLabel), "燕五");
    tapThenClose(0, 1, [](BagDetail* d) -> CommonPopPanel* { return d->m_pEquipInfoPanel; });
    ASSERT_NE(detail->m_pEquipInfoPanel, nullptr);
    EXPECT_EQ(detail->m_pEquipInfoPanel->m_stInfo.equipId, 3);
    tapThenClose(
        1, 0, [](BagDetail* d) -> CommonPopPanel* { return dynamic_cast<PonyRollPopPanel*>(d->m_pPonyRollPopPanel); });
    auto* beauty = dynamic_cast<PonyRollPopPanel*>(detail->m_pPonyRollPopPanel);
    ASSERT_NE(beauty, nullptr);
    EXPECT_EQ(text(beauty->m_pNameText), "小翠");
    tapThenClose(1, 1, [](BagDetail* d) -> CommonPopPanel* { return d->m_pItemDetailPanel; });
    ASSERT_NE(detail->m_pItemDetailPanel, nullptr);
    EXPECT_EQ(text(detail->m_pItemDetailPanel->m_pNameLabel), "回春丹");

    // The next showing drops them; an equipment content without its row opens none.
    ORVL::TPacketInfoCF second = Fix::packet({rowlessEquip}, 1);
    detail->show(second, 1);
    screen.tick();
    EXPECT_EQ(detail->m_pGeneralInfoPanel, nullptr);
    EXPECT_EQ(detail->m_pEquipInfoPanel, nullptr);
    EXPECT_EQ(detail->m_pPonyRollPopPanel, nullptr);
    EXPECT_EQ(detail->m_pItemDetailPanel, nullptr);
    EXPECT_EQ(cellOf(detail, 0, 0)->getAwardData().type, ORVL::AWARD_EQUIP);
    tapCell(detail, 0, 0);
    screen.tick();
    EXPECT_EQ(detail->m_pEquipInfoPanel, nullptr);
    EXPECT_EQ(owner->getPopComponent(), detail);

    // Deleted while a detail pop-up is up: both leave the owner's pop-ups.
    detail->show(first, 1);
    screen.tick();
    tapCell(detail, 0, 0);
    screen.tick();
    ASSERT_NE(detail->m_pGeneralInfoPanel, nullptr);
    EXPECT_EQ(owner->getPopComponentsCount(), 2);
    keep.reset();
    EXPECT_EQ(owner->getPopComponentsCount(), 0);
    screen.tick(2);

    // A screen that keeps its package panel on its recycle list goes with every detail
    // pop-up made: none touches the screen after it went (the sanitizers watch).
    auto* screenWithBag = new OwnerScene(screen.mainProject());
    auto* kept = new BagDetail(screenWithBag);
    screenWithBag->addToRecycleList(kept);
    SystemManager::show(screenWithBag); // not the harness's: deleted here, as a scene change does
    kept->show(first, 1);
    screen.tick();
    for (size_t i = 0; i < 4; ++i) {
        tapCell(kept, i / 2, i % 2);
        screen.tick();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
    }
    EXPECT_NE(kept->m_pGeneralInfoPanel, nullptr);
    EXPECT_NE(kept->m_pEquipInfoPanel, nullptr);
    EXPECT_NE(kept->m_pPonyRollPopPanel, nullptr);
    EXPECT_NE(kept->m_pItemDetailPanel, nullptr);
    kept->show(first, 1);
    screen.tick();
    tapCell(kept, 1, 1);
    ASSERT_NE(kept->m_pItemDetailPanel, nullptr);
    EXPECT_TRUE(screenWithBag->hasPopComponent(kept->m_pItemDetailPanel));
    screen.show(owner);
    screen.tick();
    SystemManager::deleteGC(screenWithBag);
    screen.tick(2);
}

} // namespace
} // namespace shoppanels
