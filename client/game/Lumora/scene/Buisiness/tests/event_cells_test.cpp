// The events' cells on the real client, placed on the hub's page with the hub as
// grand-father: the award cell's counts and its empty state before the hub is
// set, the detail each kind of award opens on the hub (one panel a kind, kept),
// the general cell's owned mark as bound, and the exchange event's item cell
// with its kind marks and resolved award.
#include "events_hub_screen.h"

#include <climits>
#include <utility>

#include "ActiveCollectItem.h"
#include "ActiveOfficerItem.h"
#include "AwardIcons.h"
#include "BeautyActiveItem.h"
#include "BookSkillPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CProject.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "EventsChainFixtures.h"
#include "PonyRollPopPanel.h"

namespace eventstest {
namespace {

using Fx = EventsChainFixtures;

// Places single event cells on the page the hub opens with and checks what they show and what a
// tap on them opens. The config and the player are filled before the hub is shown, and a cell gets
// the hub as its grand-father before its data is bound, because binding without it leaves the cell
// empty. Taps go to the cell's icon, and the resulting panel is looked for among the hub's pop-ups
// and in the cell's own members. The collect cell is the exception: it takes the hub in its
// constructor and is appended to the hub directly.
class EventCells : public EventsHubScreen {
protected:
    void SetUp() override {
        EventsHubScreen::SetUp();
        Fx::addConf(data->m_stConfData);
        Fx::addPlayer(*data);
        h = showHub();
        ASSERT_NE(h, nullptr);
        // Whichever sub-scene the hub opens on will do; it only serves as the place that holds the
        // cells.
        page = h->m_pCurSubScene;
        ASSERT_NE(page, nullptr);
    }
    static ORVL::TPacketItemCF entry(int32_t itemId, int32_t count) {
        ORVL::TPacketItemCF e;
        e.item.itemId = itemId;
        e.count = count;
        return e;
    }
    // A cell on the page at (100, 100), bound with the hub as grand-father.
    template <class Cell, class Row> Cell* place(const Row& row, bool withHub = true) {
        auto* cell = new Cell(page->getProject(), page);
        // Must come before bindData(). Passing false for withHub leaves it out to show the empty
        // state.
        if (withHub)
            cell->setGrandFather(h);
        cell->bindData(row);
        // All cells share this position, so a new one lies over the earlier ones and takes the
        // taps.
        cell->setPosition(100, 100);
        page->append(cell);
        page->addToRecycleList(cell);
        return cell;
    }
    // The asserts leave only this helper, so the calling test goes on and has to check for the
    // panel itself. The tap's origin is the sum of the hub, page and cell positions.
    void tapIcon(StudioWindow* cell, Component* icon) {
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(screen.tapComponent(icon, h->getX() + page->getX() + cell->getX(),
                                        h->getY() + page->getY() + cell->getY()));
        screen.tick();
    }
    // Compares action ids, because the mark on the cell is its own object and not the project's
    // action itself. A missing object or action gives false.
    bool sameAction(Component* c, int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* source = o != nullptr ? o->GetAction(action) : nullptr;
        auto* a = dynamic_cast<CAction*>(c);
        return a != nullptr && source != nullptr && a->m_nId == source->m_nId;
    }
    // A missing component gives false rather than a crash, so a label or icon that was not created
    // fails the check.
    static bool sameRect(Component* c, Component* base) {
        return c != nullptr && base != nullptr && c->getX() == base->getX() && c->getY() == base->getY() &&
               c->getWidth() == base->getWidth() && c->getHeight() == base->getHeight();
    }

    CBuisinessScene* h = nullptr;
    SceneBase* page = nullptr;
};

// From 10000 on, the count is cut down to whole ten-thousands: 123456 gives 12 and INT32_MAX gives
// 214748, with the remainder dropped. Smaller values are written in full, and so is INT32_MIN, as
// it lies below the limit.
TEST_F(EventCells, AwardCellsWriteLargeCountsInTenThousandsAndStayEmptyWithoutTheHub) {
    const struct {
        int32_t count;
        const char* text;
    } rows[] = {{0, "0"},
                {9999, "9999"},
                {10000, "1万"},
                {123456, "12万"},
                {INT32_MIN, "-2147483648"},
                {INT32_MAX, "214748万"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        auto* cell = place<BeautyActiveItem>(entry(Fx::kPlainItem, row.count));
        ASSERT_NE(cell->m_pCountLabel, nullptr);
        EXPECT_EQ(ScreenHarness::labelText(cell->m_pCountLabel), row.text);
        EXPECT_EQ(cell->m_pCountLabel->getFontHeight(), 16);
        EXPECT_TRUE(sameRect(cell->m_pCountLabel, cell->getBaseInLayout(0, BeautyActiveItem::kCountBase)));
        EXPECT_TRUE(sameRect(cell->m_pIcon, cell->getBaseInLayout(0, BeautyActiveItem::kIconBase)));
    }
    {
        SCOPED_TRACE("bound before the hub is set: nothing");
        // Not even the item info is stored, so its id is still 0 after the bind.
        auto* cell = place<BeautyActiveItem>(entry(Fx::kPlainItem, 5), false);
        EXPECT_EQ(cell->m_pIcon, nullptr);
        EXPECT_EQ(cell->m_pCountLabel, nullptr);
        EXPECT_EQ(cell->getComponentsCount(), 0);
        EXPECT_EQ(cell->m_stItemInfo.itemId, 0);
    }
    {
        SCOPED_TRACE("a second bind replaces the icon and the count");
        auto* cell = place<BeautyActiveItem>(entry(Fx::kPlainItem, 5));
        // Two children after the second bind means the old icon and label were taken off. The
        // count of 20000 also shows that the new label is shortened like a first one.
        cell->bindData(entry(Fx::kPlainItem + 1, 20000));
        EXPECT_EQ(cell->getComponentsCount(), 2);
        EXPECT_EQ(cell->m_stItemInfo.itemId, Fx::kPlainItem + 1);
        EXPECT_EQ(ScreenHarness::labelText(cell->m_pCountLabel), "2万");
        EXPECT_NE(cell->m_pIcon, nullptr);
        EXPECT_TRUE(cell->getComponentIndexOf(cell->m_pIcon) >= 0);
    }
}

// Each kind of award opens its own panel, held in a member of the cell and shown on the hub. The
// panels are hidden after their checks so that they do not cover the next icon.
TEST_F(EventCells, TheIconOpensWhatTheItemStandsForOnTheHubOnePanelAKind) {
    // Indexing creates the entry if there is none, so the book's own id has an item row before its
    // icon is tapped.
    data->m_stConfData.itemInfos[Fx::kBook].itemId = Fx::kBook;
    auto* general = place<BeautyActiveItem>(entry(Fx::kGeneralItem, 1));
    tapIcon(general, general->m_pIcon);
    CGeneralInfoPanel* card = general->m_pGeneralInfoPanel;
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(h->hasPopComponent(card)) << "on the hub, not the page";
    EXPECT_FALSE(page->hasPopComponent(card));
    EXPECT_EQ(ScreenHarness::labelText(card->m_pNameLabel), "黄蓉");
    EXPECT_EQ(general->m_pItemDetailPanel, nullptr) << "not the item's panel";
    // Hidden but kept by the cell. The next tap must show this same panel again instead of
    // building another.
    card->hide();
    tapIcon(general, general->m_pIcon);
    EXPECT_EQ(general->m_pGeneralInfoPanel, card) << "the second tap reuses the panel";
    EXPECT_TRUE(h->hasPopComponent(card));
    card->hide();

    auto* book = place<BeautyActiveItem>(entry(Fx::kBookItem, 1));
    tapIcon(book, book->m_pIcon);
    ASSERT_NE(book->m_pBookSkillPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(book->m_pBookSkillPanel));
    // The panel shows a sample of the book and not one the player has: level 1, no owner and no
    // buttons.
    EXPECT_EQ(book->m_pBookSkillPanel->m_stBook.bookId, Fx::kBook);
    EXPECT_EQ(book->m_pBookSkillPanel->m_stBook.level, 1);
    EXPECT_EQ(book->m_pBookSkillPanel->m_stBook.ownerId, 0);
    EXPECT_FALSE(book->m_pBookSkillPanel->m_bShowButtons);
    book->m_pBookSkillPanel->hide();

    auto* beauty = place<BeautyActiveItem>(entry(Fx::kBeautyItem, 1));
    tapIcon(beauty, beauty->m_pIcon);
    // The cell holds this panel through a more general type, so it is cast to reach the beauty it
    // shows.
    auto* beautyCard = dynamic_cast<tessel::PonyRollPopPanel*>(beauty->m_pBeautyPanel);
    ASSERT_NE(beautyCard, nullptr);
    EXPECT_TRUE(h->hasPopComponent(beautyCard));
    EXPECT_EQ(beautyCard->m_stBeautyCf.id, Fx::kBeauty);
    beautyCard->hide();

    // Whole equipment and fragments open the same kind of panel. Each pair is the award item and
    // the equipment id that the panel must show for it.
    for (const std::pair<int32_t, int32_t>& row :
         {std::make_pair(Fx::kEquipItem, Fx::kEquip), std::make_pair(Fx::kChipItem, Fx::kChip)}) {
        SCOPED_TRACE(row.first);
        auto* equip = place<BeautyActiveItem>(entry(row.first, 1));
        tapIcon(equip, equip->m_pIcon);
        ASSERT_NE(equip->m_pEquipInfoPanel, nullptr);
        EXPECT_TRUE(equip->m_pEquipInfoPanel->isOpen());
        EXPECT_TRUE(h->hasPopComponent(equip->m_pEquipInfoPanel));
        EXPECT_EQ(equip->m_pEquipInfoPanel->m_stInfo.equipId, row.second) << "the equipment it stands for";
        equip->m_pEquipInfoPanel->hide();
    }

    // An equipment item without an equipment row does not fall back to the plain item panel; the
    // tap has no effect.
    auto* lost = place<BeautyActiveItem>(entry(Fx::kLostEquipItem, 1));
    tapIcon(lost, lost->m_pIcon);
    EXPECT_EQ(lost->m_pEquipInfoPanel, nullptr) << "no row to build: nothing opens";
    EXPECT_EQ(lost->m_pItemDetailPanel, nullptr);

    // An item that stands for nothing else opens the item detail panel.
    auto* plain = place<BeautyActiveItem>(entry(Fx::kPlainItem, 3));
    tapIcon(plain, plain->m_pIcon);
    ASSERT_NE(plain->m_pItemDetailPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(plain->m_pItemDetailPanel));
    EXPECT_EQ(ScreenHarness::labelText(plain->m_pItemDetailPanel->m_pNameLabel), Fx::itemName(Fx::kPlainItem));
    plain->m_pItemDetailPanel->hide();
}

// Whether the general is owned is decided when the cell is bound. Later changes to the player's
// generals do not reach the mark until the next bind.
TEST_F(EventCells, TheGeneralCellMarksAnOwnedGeneralAsBoundAndOpensItsCard) {
    // Both rows are copied out of the config, and at() throws if the fixture did not add them.
    ORVL::TSpeciesInfoCF owned = data->m_stConfData.speciesInfos.at(Fx::kOwnedSpecies);
    ORVL::TSpeciesInfoCF other = data->m_stConfData.speciesInfos.at(Fx::kGeneral);
    auto* cell = place<ActiveOfficerItem>(owned);
    ASSERT_NE(cell->m_pOwnedMark, nullptr);
    EXPECT_TRUE(cell->m_pOwnedMark->isVisible());
    EXPECT_TRUE(cell->getComponentIndexOf(cell->m_pOwnedMark) >= 0);
    CABase* markBase = cell->getBaseInLayout(0, ActiveOfficerItem::kMarkBase);
    ASSERT_NE(markBase, nullptr);
    EXPECT_EQ(cell->m_pOwnedMark->getX(), markBase->getX());
    // The mark sits 20 below its base in the layout, not exactly on it.
    EXPECT_EQ(cell->m_pOwnedMark->getY(), markBase->getY() + 20);
    EXPECT_EQ(ScreenHarness::labelText(cell->m_pNameLabel), "郭靖");
    EXPECT_TRUE(sameRect(cell->m_pNameLabel, cell->getBaseInLayout(0, ActiveOfficerItem::kNameBase)));
    // The mark comes after the icon among the children, so it lies over the icon.
    EXPECT_GT(cell->getComponentIndexOf(cell->m_pOwnedMark), cell->getComponentIndexOf(cell->m_pIcon));

    // Takes the general away from the player after the bind; a tick alone must not hide the mark.
    data->m_stLoginData.generals.clear();
    screen.tick();
    EXPECT_TRUE(cell->m_pOwnedMark->isVisible()) << "ownership as it was at binding";
    cell->bindData(other);
    // The mark is hidden rather than removed, so the member can still be read after binding a
    // general who is not owned.
    EXPECT_FALSE(cell->m_pOwnedMark->isVisible());
    EXPECT_EQ(ScreenHarness::labelText(cell->m_pNameLabel), "黄蓉");

    tapIcon(cell, cell->m_pIcon);
    ASSERT_NE(cell->m_pGeneralInfoPanel, nullptr);
    EXPECT_TRUE(h->hasPopComponent(cell->m_pGeneralInfoPanel));
    EXPECT_EQ(ScreenHarness::labelText(cell->m_pGeneralInfoPanel->m_pNameLabel), "黄蓉");

    auto* unbound = place<ActiveOfficerItem>(owned, false); // over the first: taps are done
    EXPECT_EQ(unbound->m_pIcon, nullptr);
    EXPECT_EQ(unbound->m_pNameLabel, nullptr);
    EXPECT_EQ(unbound->getComponentsCount(), 0);
}

// One cell is bound five times in a row, so each bind must also clear what the previous one left.
TEST_F(EventCells, TheCollectCellMarksGeneralsAndFragmentsAndKeepsTheResolvedAward) {
    auto* cell = new CActiveCollectItem(h);
    h->append(cell);
    h->addToRecycleList(cell);
    EXPECT_EQ(cell->getWidth(), 74);
    EXPECT_EQ(cell->getAwardData()->param4, 10000) << "a default award before the first bind";
    ASSERT_NE(cell->m_pNamePlate, nullptr);
    EXPECT_EQ(cell->m_pNamePlate->getX(), -7);
    EXPECT_EQ(cell->m_pNamePlate->getY(), 57);
    EXPECT_EQ(cell->m_pNameLabel->getX(), -17);
    EXPECT_EQ(cell->m_pNameLabel->getY(), 61);
    // The label is as wide as its plate but starts 10 further left, at -17 against -7.
    EXPECT_EQ(cell->m_pNameLabel->getWidth(), cell->m_pNamePlate->getWidth());
    EXPECT_GT(cell->m_pNamePlate->getWidth(), 0) << "the plate of object 1750";

    // The order matters: a mark is replaced by another kind, then removed by the plain item, then
    // made again for the general, and finally removed by the beauty.
    const struct {
        int32_t item;
        int32_t type;
        int32_t id;
        int markAction; // -1: none
        // Used for both x and y: a general's mark sits at (0, 0) and a fragment's at (4, 4).
        int markAt;
    } rows[] = {
        {Fx::kGeneralItem, ORVL::AWARD_PET, Fx::kGeneral, 1, 0},
        {Fx::kChipItem, ORVL::AWARD_EQUIP_CHIP, Fx::kChip, 0, 4},
        {Fx::kPlainItem, ORVL::AWARD_ITEM, Fx::kPlainItem, -1, 0},
        {Fx::kGeneralItem, ORVL::AWARD_PET, Fx::kGeneral, 1, 0},
        {Fx::kBeautyItem, ORVL::AWARD_BEAUTY, Fx::kBeauty, -1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        // Saved before the bind replaces it, then used only to check that it is no longer among
        // the cell's children.
        Component* previousMark = cell->m_pKindMark;
        cell->bindData(data->m_stConfData.itemInfos.at(row.item));
        EXPECT_EQ(ScreenHarness::labelText(cell->m_pNameLabel), Fx::itemName(row.item));
        // The award is resolved to what the item stands for: the general's item gives AWARD_PET
        // with the general's id, while a plain item stays AWARD_ITEM with its own id.
        EXPECT_EQ(cell->getAwardData()->type, row.type);
        EXPECT_EQ(cell->getAwardData()->id, row.id);
        ASSERT_NE(cell->m_pIcon, nullptr);
        EXPECT_EQ(cell->m_pIcon->getX(), 8);
        EXPECT_EQ(cell->m_pIcon->getY(), 8);
        // Asks for the icon of the item as a plain item, whatever it resolves to. The cell must
        // show this one, even where its award data names a general or a beauty.
        ORVL::TAwardCF asItem;
        asItem.type = ORVL::AWARD_ITEM;
        asItem.id = row.item;
        CAction* own = getAwardAction(*h->m_pConfigManager, asItem);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(dynamic_cast<CAction*>(cell->m_pIcon)->m_nId, own->m_nId) << "the item's own icon";
        // The action was made for this comparison and belongs to the test, so it is freed here
        // once its id has been read.
        delete own;
        if (previousMark != nullptr)
            EXPECT_LT(cell->getComponentIndexOf(previousMark), 0) << "the earlier mark is gone";
        if (row.markAction < 0) {
            EXPECT_EQ(cell->m_pKindMark, nullptr);
        } else {
            ASSERT_NE(cell->m_pKindMark, nullptr);
            // The general and fragment marks are two actions of the same sprite object, 1 and 0,
            // so the action tells them apart.
            EXPECT_TRUE(sameAction(cell->m_pKindMark, CActiveCollectItem::kMarkObject, row.markAction));
            EXPECT_EQ(cell->m_pKindMark->getX(), row.markAt);
            EXPECT_EQ(cell->m_pKindMark->getY(), row.markAt);
            EXPECT_GE(cell->getComponentIndexOf(cell->m_pKindMark), 0);
        }
    }
}

} // namespace
} // namespace eventstest
