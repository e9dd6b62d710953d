/*
 * Opens the detail panel that fits an award, after resolving an item award to what it really
 * stands for. The caller lends its panel pointers through a struct of references, so a panel
 * created here is stored in the caller's own members and found again on the next tap. Each branch
 * builds a minimal record from the resolved id, makes the panel if needed and shows it. The same
 * struct is later used to delete the panels and reset those pointers.
 */
#include "ActiveAwardDetail.h"

#include <map>
#include <string>

#include "BookSkillPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CommData.h"
#include "ConfBeauties.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "EquipmentInfo.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "PlayerState.h"
#include "PonyRollPopPanel.h"
#include "SceneBase.h"

namespace tessel {

ORVL::TAwardCF activeCellAward(int type, int id) {
    ORVL::TAwardCF award;
    award.type = type;
    award.id = id;
    award.count = 0;
    return award;
}

// The struct is passed by value, yet its fields are references: assigning panels.item writes to
// the cell's own pointer.
void openActiveAwardDetail(SceneBase* hub, const ORVL::TAwardCF& award, ActiveAwardPanels panels) {
    if (hub == nullptr)
        return;
    // The switch must use the resolved award. An item standing for a general arrives with the item
    // type and would otherwise open the plain item panel.
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
    CommData* data = hub->m_pCommData;
    switch (real.type) {
    case ORVL::AWARD_PET: {
        if (panels.general == nullptr)
            panels.general = new CGeneralInfoPanel(hub->getProject(), hub);
        ORVL::TGeneralInfo general;
        // The award carries no general of the player's, so a bare record with one star is shown,
        // with no buttons.
        general.star = 1;
        std::map<std::string, std::string> none;
        panels.general->bindData(real.id, general, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, none,
                                 CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
        panels.general->show();
        break;
    }
    case ORVL::AWARD_EQUIP:
    case ORVL::AWARD_EQUIP_CHIP: {
        ORVL::TEquipmentDb piece;
        piece.equipId = real.id;
        piece.level = 0;
        ORVL::TEquipmentInfo info;
        // The null test comes first because the build is called on data. Breaking out before the
        // panel is created means a failed build leaves the pointer as it was; a result of 1 counts
        // as success.
        if (data == nullptr || data->buildEquipmentInfo(0, piece, info) != 1)
            break;
        if (panels.equip == nullptr)
            panels.equip = new EquipInfoPanel(hub);
        panels.equip->show(info, 0, false);
        break;
    }
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        // Without the model the record keeps its defaults, and the panel opens all the same.
        if (data != nullptr)
            data->getBeautyCF(real.id, beauty);
        if (panels.beauty == nullptr)
            panels.beauty = new PonyRollPopPanel(hub);
        panels.beauty->show(beauty);
        break;
    }
    case ORVL::AWARD_ESCOTERICA: {
        ORVL::TItemInfoCF item;
        if (data != nullptr)
            data->getItemInbfoCF(real.id, item);
        ORVL::TEscotericaLvl book;
        // The book id is taken from the looked-up item rather than from real.id, so it depends on
        // that lookup having filled the record. The book is shown at level 1 with owner 0.
        book.bookId = item.itemId;
        book.level = 1;
        book.ownerId = 0;
        if (panels.book == nullptr)
            panels.book = new BookSkillPanel(hub, false);
        panels.book->show(book, 0, 0, false);
        break;
    }
    default:
        if (panels.item == nullptr)
            panels.item = new CItemDetailPanel(hub->getProject(), hub);
        panels.item->bindData(real);
        panels.item->show();
        break;
    }
}

// Deleting a null pointer does nothing, so kinds that were never opened need no test. Resetting
// through the references leaves the owner with nulls, which makes a second call harmless and lets
// a later tap create the panels anew.
void deleteActiveAwardPanels(ActiveAwardPanels panels) {
    delete panels.item;
    panels.item = nullptr;
    delete panels.equip;
    panels.equip = nullptr;
    delete panels.general;
    panels.general = nullptr;
    delete panels.beauty;
    panels.beauty = nullptr;
    delete panels.book;
    panels.book = nullptr;
}

} // namespace tessel
