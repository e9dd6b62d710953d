// The award detail switch over a screen of the real client: which panel an award
// opens on its owner once resolved, the equipment the configuration cannot build
// opening nothing, the book card only where the screen has one, and the panels
// deleted and their slots cleared.
#include "game_panels.h"

#include <climits>

#include "AwardDetail.h"
#include "BeautyPopMaker.h"
#include "BookSkillPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "ConfAwards.h"
#include "EquipInfoPanel.h"
#include "PonyRollPopPanel.h"

namespace panels {
namespace {

using tessel::PanelPlayer;
using tessel::conf::makeAward;

// The kind of panel a case expects; Nothing stands for an award that must leave every slot null.
enum class Opens { Nothing, Item, General, Equipment, Beauty, Book };

// One row of the table below. name is compared for Item and General, shownId for Equipment, Beauty
// and Book; the field a kind does not use is left 0 or empty.
struct DetailCase {
    const char* what;
    int32_t type;
    int32_t id;
    bool bookCard; // the screen has a book card
    Opens opens;
    int32_t shownId;  // the equipment, beauty or book shown
    const char* name; // the item detail's or the general card's name
};

class AwardDetailScreen : public PanelScreen {
protected:
    struct Slots {
        tessel::CItemDetailPanel* item = nullptr;
        tessel::EquipInfoPanel* equip = nullptr;
        tessel::CGeneralInfoPanel* general = nullptr;
        tessel::IBeautyPopPanel* beauty = nullptr;
        tessel::BookSkillPanel* book = nullptr;
        // The slots are handed over so that opening and deleting write back into this struct. The
        // book goes as a pointer to its slot, and null tells the switch that the screen has no
        // book card.
        tessel::AwardDetailPanels panels(bool bookCard) {
            return {item, equip, general, beauty, bookCard ? &book : nullptr};
        }
    };

    // The kinds whose panel was made and sits on the owner's pop-ups.
    std::vector<Opens> open(Slots& s) {
        // Collects every kind on show instead of stopping at the first, so a second panel opened
        // by mistake makes the comparison fail.
        std::vector<Opens> shown;
        if (s.item != nullptr && copiesOnPopups(s.item) == 1)
            shown.push_back(Opens::Item);
        if (s.general != nullptr && copiesOnPopups(s.general) == 1)
            shown.push_back(Opens::General);
        // The equipment card is asked through isOpen, where the others are counted on the pop-ups.
        if (s.equip != nullptr && s.equip->isOpen())
            shown.push_back(Opens::Equipment);
        // The slot holds the interface type, so the cast reaches the concrete panel and gives null
        // for an empty slot.
        auto* beauty = dynamic_cast<tessel::PonyRollPopPanel*>(s.beauty);
        if (beauty != nullptr && copiesOnPopups(beauty) == 1)
            shown.push_back(Opens::Beauty);
        if (s.book != nullptr && copiesOnPopups(s.book) == 1)
            shown.push_back(Opens::Book);
        return shown;
    }
};

TEST_F(AwardDetailScreen, EachResolvedTypeOpensItsOwnPanelOnTheOwner) {
    data->m_stConfData.itemInfos[PanelPlayer::kBookTwelve].itemId = PanelPlayer::kBookTwelve;
    const int32_t kNoEquipment = 4999;
    // Guards the case below: if the configuration had a row for 4999, the card would open and the
    // case would test something else.
    ASSERT_EQ(data->m_stConfData.equipments.count(kNoEquipment), 0u);
    // Offsets turn plain items into other kinds: 20000 plus a general's id opens the general, 5000
    // plus an equipment id opens the equipment. The INT32_MIN and INT32_MAX rows put the id at the
    // ends of its range, where subtracting or adding such an offset would overflow.
    const DetailCase cases[] = {
        {"silver", 2, 0, false, Opens::Item, 0, "银两"},
        {"a plain item", 1, 57, false, Opens::Item, 0, "招募令"},
        {"a general", 8, PanelPlayer::kCardGeneral, false, Opens::General, 0, "萧峰"},
        {"an item standing for a general", 1, 20000 + PanelPlayer::kCardGeneral, false, Opens::General, 0, "萧峰"},
        {"equipment", 9, PanelPlayer::kSwordId, false, Opens::Equipment, PanelPlayer::kSwordId, ""},
        {"an equipment fragment", 24, PanelPlayer::kSwordId, false, Opens::Equipment, PanelPlayer::kSwordId, ""},
        {"an item standing for equipment", 1, 5000 + PanelPlayer::kSwordId, false, Opens::Equipment,
         PanelPlayer::kSwordId, ""},
        {"equipment the configuration lacks", 9, kNoEquipment, false, Opens::Nothing, 0, ""},
        {"equipment of id INT32_MIN", 9, INT32_MIN, false, Opens::Nothing, 0, ""},
        {"a beauty", 21, PanelPlayer::kBeautyGreen, false, Opens::Beauty, PanelPlayer::kBeautyGreen, ""},
        {"a book where the screen has a book card", 23, PanelPlayer::kBookTwelve, true, Opens::Book,
         PanelPlayer::kBookTwelve, ""},
        {"a book where it has none", 23, PanelPlayer::kBookTwelve, false, Opens::Item, 0, "六脉神剑谱"},
        {"an unknown type", 99, 57, true, Opens::Item, 0, "神秘物品"},
        {"an item of id INT32_MAX", 1, INT32_MAX, false, Opens::Item, 0, "神秘物品"},
    };
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh slots for each case, so a panel made by an earlier row cannot be taken for this
        // one's.
        Slots s;
        const ORVL::TAwardCF award = makeAward(c.type, c.id, 3);
        // Captured around the opening alone, so the log searched below holds what this award
        // caused.
        testing::internal::CaptureStderr();
        tessel::openAwardDetail(owner, award, s.panels(c.bookCard));
        const std::string log = testing::internal::GetCapturedStderr();
        const std::vector<Opens> shown = open(s);
        if (c.opens == Opens::Nothing) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(s.equip, nullptr) << "no card is made for what cannot be built";
            EXPECT_NE(log.find("has no configuration row"), std::string::npos) << log;
        } else {
            // An assertion, not an expectation, because the switch below dereferences the slot of
            // the expected kind. Comparing whole vectors demands exactly one open panel.
            ASSERT_EQ(shown, std::vector<Opens>{c.opens});
        }
        switch (c.opens) {
        case Opens::Item:
            EXPECT_EQ(text(s.item->m_pNameLabel), c.name);
            break;
        case Opens::General:
            EXPECT_EQ(text(s.general->m_pNameLabel), c.name);
            break;
        case Opens::Equipment:
            // For the fragment and the item standing for equipment this proves that the id was
            // resolved to the sword's own id.
            EXPECT_EQ(s.equip->m_stInfo.equipId, c.shownId);
            EXPECT_FALSE(s.equip->m_bShowButtons);
            break;
        case Opens::Beauty:
            EXPECT_EQ(dynamic_cast<tessel::PonyRollPopPanel*>(s.beauty)->m_stBeautyCf.id, c.shownId);
            break;
        case Opens::Book:
            EXPECT_EQ(s.book->m_stBook.bookId, c.shownId);
            // The award's count is 3, yet the card shows level 1: the count is not taken for a
            // level.
            EXPECT_EQ(s.book->m_stBook.level, 1);
            EXPECT_FALSE(s.book->m_bShowButtons);
            break;
        case Opens::Nothing:
            break;
        }
        // Passes true even where the case had no book card, so that the book slot is covered by
        // the deletion as well.
        tessel::deleteAwardDetailPanels(s.panels(true));
        EXPECT_EQ(s.item, nullptr);
        EXPECT_EQ(s.general, nullptr);
        EXPECT_EQ(s.equip, nullptr);
        EXPECT_EQ(s.beauty, nullptr);
        EXPECT_EQ(s.book, nullptr);
        EXPECT_EQ(owner->getPopComponentsCount(), 0) << "every panel went off the owner with its deletion";
    }
}

// Opens an item, then a general, then another item with the same slots. The second item must reuse
// the first panel and leave one copy of it on the pop-ups, not two.
TEST_F(AwardDetailScreen, PanelsAreMadeOnceAndWithoutAnOwnerNothingOpens) {
    Slots s;
    tessel::openAwardDetail(nullptr, makeAward(2, 0, 1), s.panels(true));
    EXPECT_EQ(s.item, nullptr);
    tessel::openAwardDetail(owner, makeAward(2, 0, 1), s.panels(true));
    tessel::CItemDetailPanel* first = s.item;
    ASSERT_NE(first, nullptr);
    tessel::openAwardDetail(owner, makeAward(8, PanelPlayer::kCardGeneral, 1), s.panels(true));
    tessel::openAwardDetail(owner, makeAward(1, PanelPlayer::kItemIcon, 1), s.panels(true));
    EXPECT_EQ(s.item, first) << "kept for the next tap";
    EXPECT_EQ(copiesOnPopups(first), 1);
    // Slots has no destructor, so the panels made here are deleted by hand.
    tessel::deleteAwardDetailPanels(s.panels(true));
}

} // namespace
} // namespace panels
