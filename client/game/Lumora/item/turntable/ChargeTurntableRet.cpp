/*
 * Fills one reusable result panel: the constructor lays the fixed texts and the labels, show
 * writes the amount to charge and has loadPanelInfo swap the icon and name, then puts the panel on
 * the parent's pop-ups. The labels are on the recycle list, whereas the icon changes with the
 * prize and is held through m_pIcon alone.
 */
#include "ChargeTurntableRet.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace chargeturntableret {
const int kCentre = 1;
const int kRight = 2;
} // namespace chargeturntableret

ChargeTurntableRet::ChargeTurntableRet(SceneBase* parent) : CommonPopPanel(parent), m_pParentScene(parent) {
    if (parent != nullptr)
        setProject(parent->getProject());
    loadMapScene(kStudioScene);
    m_pNameText =
        turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, chargeturntableret::kCentre);
    turntableparts::keyLabel(*this, kStudioScene, kKeyElement, "再充值", kFactory, chargeturntableret::kRight);
    turntableparts::valueLabel(*this, kStudioScene, kTailElement, "可获1次抽奖机会", chargeturntableret::kCentre);
    // Built directly, not through valueLabel, so no alignment is set on it; the text stays empty
    // until show.
    m_pNeedText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNeedElement), "");
    m_pNeedText->setFocusable(false);
    append(m_pNeedText);
    addToRecycleList(m_pNeedText);
    if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleSprite)))
        title->setFocusable(false);
}

ChargeTurntableRet::~ChargeTurntableRet() {
    // The icon is not on the recycle list, so it is detached and deleted here.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
    }
}

void ChargeTurntableRet::show(const ORVL::TConsumeActiveGiftCF& gift, int need) {
    if (m_pParentScene == nullptr)
        return;
    m_pNeedText->setString(std::to_string(need).c_str());
    // Set before loadPanelInfo, which reads m_nCount for the name text.
    m_nCount = gift.count;
    ORVL::TAwardCF award;
    award.type = gift.awardType;
    award.id = gift.awardId;
    loadPanelInfo(award);
    showCentredOn(*this, *m_pParentScene);
}

void ChargeTurntableRet::loadPanelInfo(const ORVL::TAwardCF& award) {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
    }
    // Overwrites the pointer just deleted, with null when no icon can be made, so a later show or
    // the destructor does not delete it twice.
    m_pIcon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award);
    std::string name;
    if (ConfigManager* config = panelConfig())
        name = config->getCommItemName(award.type, award.id);
    // A count of 1 is written too, as " x1", where a cell would show the bare name.
    m_pNameText->setString(turntableparts::resultText(name, m_nCount).c_str());
}

void ChargeTurntableRet::hide() {
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        m_pParentScene->removePopComponent(this);
}

void ChargeTurntableRet::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool ChargeTurntableRet::itemAction(Component*, Component*) {
    return false;
}

bool ChargeTurntableRet::execute(int, void*) {
    return false;
}

} // namespace tessel
