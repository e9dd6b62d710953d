/*
 * Shows one forgeable piece in the picker and reports when it is picked. The constructor makes the
 * lasting labels and finds the material icon; loadData then sets the piece, swapping its picture
 * and filling in name, cost and icon. Presses take two paths: the picture calls
 * ShowEquipInfoAction, while the pick button arrives through itemAction. Both end at the host
 * scene, reached through drawHostOf.
 */
#include "SelEquipItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "DrawHost.h"
#include "ForgeCost.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

const char kSelMakeEquipNotice[] = "SELMAKEEQUIPID";

namespace sel_equip_item {
const int kCountBase = 2;
const int kNameBase = 3;
const int kPictureBase = 0;
const int kMaterialIcon = 1;
} // namespace sel_equip_item

SelEquipItem::SelEquipItem(SceneBase* host) : m_pHostScene(host) {
    setProject(host != nullptr ? host->getProject() : nullptr);
    // A copy of its own: the list holds one row per piece.
    loadMapScene(kStudioScene, true);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, sel_equip_item::kNameBase), "");
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, sel_equip_item::kCountBase), "");
    for (StringItem* label : {m_pNameText, m_pCountText}) {
        append(label);
        addToRecycleList(label);
    }
    m_pMaterialIcon = panelLayoutBase(*this, kStudioScene, 1, sel_equip_item::kMaterialIcon);
    if (m_pMaterialIcon != nullptr)
        m_pMaterialIcon->setFocusable(false);
}

// The picture is not on the recycle list, because loadData replaces it, so it is deleted here once
// removeAll has detached it.
SelEquipItem::~SelEquipItem() {
    removeAll();
    delete m_pEquipPicture;
}

void SelEquipItem::loadData(uint32_t equipId) {
    m_nEquipId = static_cast<int32_t>(equipId);
    // The old picture must leave the children before it is deleted, or the row would keep a
    // dangling child.
    if (m_pEquipPicture != nullptr) {
        remove(m_pEquipPicture);
        delete m_pEquipPicture;
        m_pEquipPicture = nullptr;
    }
    ConfigManager* config = panelConfig();
    const int32_t picture = config != nullptr ? config->getEquipPicId(m_nEquipId) : 0;
    m_pEquipPicture = copyProjectAction(getProject(), kEquipPictures, picture);
    if (m_pEquipPicture != nullptr) {
        m_pEquipPicture->setVisible(true);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, sel_equip_item::kPictureBase))
            m_pEquipPicture->setPosition(place->getX(), place->getY());
        append(m_pEquipPicture);
        m_pEquipPicture->setIntValue(0, m_nEquipId);
        // The host is the action listener, but the registered callback runs on this row, which
        // knows the equipment id.
        m_pEquipPicture->setActionListener(m_pHostScene);
        m_pEquipPicture->Component::m_bClickable = true;
        m_pEquipPicture->registerItemActionCallback(this, itemaction_selector(SelEquipItem::ShowEquipInfoAction));
    }
    if (config != nullptr) {
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(m_nEquipId)));
        m_pNameText->setString(config->getCommItemName(9, m_nEquipId).c_str());
        m_pNameText->setAlign(1);
    }
    const ForgeCost cost = forgeCostOf(config, m_nEquipId);
    if (cost.found) {
        // The count stays blank when both pairs name the common material, since no special
        // material is spent then.
        m_pCountText->setString(cost.bothCommon ? "" : std::to_string(cost.specialCount).c_str());
        // Frame 0 is the icon for quality 4 and frame 1 serves the rest; the picker lists nothing
        // below quality 4, so in its list frame 1 means quality 5.
        if (m_pMaterialIcon != nullptr)
            m_pMaterialIcon->SetSubIndex(cost.quality == 4 ? 0 : 1);
    }
    Component::m_bClickable = true;
}

bool SelEquipItem::itemAction(Component* source, Component* item) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this && sprite != nullptr && sprite->m_nType == kPickSprite) {
        // The notice goes out before the picker is hidden, because hiding empties the equipment
        // list and deletes its rows, and observers receive this row as the object.
        NotificationCenter::sharedNotificationCenter()->postNotification(kSelMakeEquipNotice, this);
        if (DrawHost* host = drawHostOf(m_pHostScene, "hideSelEquipPanel"))
            host->hideSelEquipPanel();
    }
    return true;
}

bool SelEquipItem::ShowEquipInfoAction(XAPPNode*, XAPPNode*) {
    if (DrawHost* host = drawHostOf(m_pHostScene, "ShowEquipInfoAction"))
        host->ShowEquipInfoAction(m_nEquipId);
    return true;
}

} // namespace tessel
