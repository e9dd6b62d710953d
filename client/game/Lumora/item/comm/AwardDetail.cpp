/*
 * Resolves an award to what it grants, then switches on the resulting type to pick one opener. The
 * openers share a pattern: gather the record, make the panel in the caller's slot if that slot is
 * still null, then fill and show it, so a second tap reuses the first panel. The slots are
 * references to the caller's own pointers, so ownership stays with the caller, who ends with
 * deleteAwardDetailPanels.
 */
#include "AwardDetail.h"

#include <map>
#include <string>

#include "BeautyPopMaker.h"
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
#include "PlayerState.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

namespace {

void openBeautyDetail(SceneBase& owner, int32_t beautyId, IBeautyPopPanel*& panel) {
    ORVL::TBeautyCF beauty;
    CommData* data = owner.m_pCommData;
    if (data == nullptr || data->getBeautyCF(beautyId, beauty) != 1)
        appLog("award detail: the configuration has no beauty %d\n", beautyId);
    if (panel == nullptr)
        panel = makeBeautyPopPanel(&owner);
    // The slot is still null here when the maker returned no panel; then nothing opens.
    if (panel != nullptr)
        panel->show(beauty);
}

void openBookDetail(SceneBase& owner, int32_t bookId, BookSkillPanel*& panel) {
    ORVL::TItemInfoCF item;
    if (owner.m_pCommData != nullptr)
        owner.m_pCommData->getItemInbfoCF(bookId, item);
    ORVL::TEscotericaLvl book;
    // The id comes from the item row, not from bookId. The record describes a level 1 book with
    // owner id 0, not one taken from the player's own books.
    book.bookId = item.itemId;
    book.level = 1;
    book.ownerId = 0;
    if (panel == nullptr)
        panel = new BookSkillPanel(&owner, false);
    panel->show(book, 0, 0, false);
}

} // namespace

bool openEquipmentDetail(SceneBase* owner, int32_t equipId, EquipInfoPanel*& panel) {
    if (owner == nullptr)
        return false;
    ORVL::TEquipmentDb piece;
    piece.equipId = equipId;
    piece.level = 0;
    ORVL::TEquipmentInfo info;
    // The card's data is built before the panel is made, so a failed build leaves a null slot
    // null.
    if (owner->m_pCommData == nullptr || owner->m_pCommData->buildEquipmentInfo(0, piece, info) != 1) {
        appLog("award detail: equipment %d has no configuration row; no card\n", equipId);
        return false;
    }
    if (panel == nullptr)
        panel = new EquipInfoPanel(owner);
    panel->show(info, 0, 0);
    return true;
}

void openGeneralDetail(SceneBase* owner, int32_t generalId, const ORVL::TGeneralInfo& general,
                       CGeneralInfoPanel*& panel) {
    if (owner == nullptr)
        return;
    if (panel == nullptr)
        panel = new CGeneralInfoPanel(owner->getProject(), owner);
    std::map<std::string, std::string> none;
    panel->bindData(generalId, general, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, none,
                    CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
    panel->show();
}

void openItemDetail(SceneBase* owner, const ORVL::TAwardCF& award, CItemDetailPanel*& panel) {
    if (owner == nullptr)
        return;
    if (panel == nullptr)
        panel = new CItemDetailPanel(owner->getProject(), owner);
    panel->bindData(award);
    panel->show();
}

void openAwardDetail(SceneBase* owner, const ORVL::TAwardCF& award, const AwardDetailPanels& panels) {
    if (owner == nullptr)
        return;
    // Resolving is idempotent: an award already resolved by its cell stays as it is.
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
    switch (real.type) {
    case ORVL::AWARD_PET:
        openGeneralDetail(owner, real.id, ORVL::TGeneralInfo(), panels.general);
        break;
    case ORVL::AWARD_EQUIP:
    case ORVL::AWARD_EQUIP_CHIP:
        openEquipmentDetail(owner, real.id, panels.equip);
        break;
    case ORVL::AWARD_BEAUTY:
        openBeautyDetail(*owner, real.id, panels.beauty);
        break;
    case ORVL::AWARD_ESCOTERICA:
        // A null book pointer means the screen has no book slot at all, while a pointer to a null
        // slot means the card has not been made yet.
        if (panels.book != nullptr) {
            openBookDetail(*owner, real.id, *panels.book);
            break;
        }
        openItemDetail(owner, real, panels.item);
        break;
    default:
        openItemDetail(owner, real, panels.item);
        break;
    }
}

// The struct is const but its members are references, so the assignments reach the caller's
// pointers. With the slots nulled, a second call deletes nothing and a later open makes a new
// panel.
void deleteAwardDetailPanels(const AwardDetailPanels& panels) {
    delete panels.item;
    panels.item = nullptr;
    delete panels.equip;
    panels.equip = nullptr;
    delete panels.general;
    panels.general = nullptr;
    delete panels.beauty;
    panels.beauty = nullptr;
    if (panels.book != nullptr) {
        delete *panels.book;
        *panels.book = nullptr;
    }
}

} // namespace tessel
