/*
 * Draws one stage from three inputs: its kind and state, the configuration row, and the selection
 * flag. bindData copies the row and makes the name label; updateItem then applies the selection
 * and, through createItemHeadAction, rebuilds the head if its state has changed. The head is
 * costly enough to be guarded by m_bHeadDirty, so repeated updateItem calls while the circle turns
 * reuse it. A tap only sets the flag and posts the notice; redrawing is left to a later
 * updateItem.
 */
#include "CPveLevelItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kStageNameFont = 18;
const int kStageNamePriority = 11;
const uint32_t kStageWhite = 0xFFFFFFFF;
const int kStageHeadBase = 0;
const int kStageNameBase = 1;
const float kStageSelectedScale = 1.2f;
const int kStageHeadScaleCentre = 32;
const int kStagePortraitKind = 2;
const int kStagePortraitPicture = 3;
const char* const kStageRefreshNotice = "PVE_REFRESH_PANEL";

} // namespace

CPveLevelItem::CPveLevelItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    CScene* scene = getScene();
    m_pBaseSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, 0));
    m_pSelSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, 1));
    (void)scene;
    for (CSprite* s : {m_pBaseSprite, m_pSelSprite})
        if (s != nullptr)
            s->setFocusable(false);
    m_bHeadDirty = true;
}

CPveLevelItem::~CPveLevelItem() {
    if (m_pHeadAction != nullptr) {
        remove(m_pHeadAction);
        delete m_pHeadAction;
        m_pHeadAction = nullptr;
    }
    if (m_pNameLabel != nullptr) {
        remove(m_pNameLabel);
        delete m_pNameLabel;
        m_pNameLabel = nullptr;
    }
}

// Only a real change marks the head, so setting the same state again keeps the picture. The new
// head appears at the next updateItem.
void CPveLevelItem::setLevelStatus(Level_Status status) {
    if (status != m_eLevelStatus)
        m_bHeadDirty = true;
    m_eLevelStatus = status;
}

// May be called again: the old label is removed and freed before a new one is made, because text
// and colour both depend on the row. The name follows the row's lvlType, while isChest follows the
// kind set by setLevelType.
void CPveLevelItem::bindData(ORVL::THeroLvlCF& row) {
    m_stLevelData = row;
    if (m_pNameLabel != nullptr) {
        remove(m_pNameLabel);
        delete m_pNameLabel;
        m_pNameLabel = nullptr;
    }
    std::string name;
    uint32_t colour = kStageWhite;
    switch (row.lvlType) {
    case LEVEL_COPPER_BOX:
        name = "铜宝箱";
        break;
    case LEVEL_SILVER_BOX:
        name = "银宝箱";
        break;
    case LEVEL_GOLD_BOX:
        name = "金宝箱";
        break;
    case LEVEL_FIGHT:
        if (ConfigManager* config = panelConfig(); config != nullptr && !row.monsterIds.empty()) {
            // The last monster of the row is the boss, so for ids {11, 12, 40} the label names
            // monster 40. If its row is missing the name stays empty.
            const int32_t boss = row.monsterIds.back();
            ORVL::TMonsterInfoCF monster;
            if (config->getMonsterInfoCF(boss, monster) == 0)
                name = monster.name;
            else
                appLog("elite stage %d: no monster row %d\n", row.id, boss);
            colour = static_cast<uint32_t>(config->getPetNameColor(boss, 0));
        }
        break;
    default:
        break; // any other kind is shown as a chest without a name
    }
    m_pNameLabel = newStringItem(panelLayoutBase(*this, kStudioScene, 0, kStageNameBase), kStageNameFont, colour, name);
    m_pNameLabel->setShowPriority(kStageNamePriority);
    append(m_pNameLabel);
    sortSubComponent();
}

void CPveLevelItem::createItemHeadAction() {
    if (!m_bHeadDirty)
        return;
    // Cleared before the picture is made, so a head that cannot be built is not tried, or logged,
    // again until the state changes.
    m_bHeadDirty = false;
    if (m_pHeadAction != nullptr) {
        remove(m_pHeadAction);
        delete m_pHeadAction;
        m_pHeadAction = nullptr;
    }
    CAction* head = nullptr;
    if (isChest()) {
        // Only an opened chest shows action 0; current and locked chests both show the closed one.
        head = copyProjectAction(getProject(), kChestHeadSprite, m_eLevelStatus == LEVEL_BOX_OPENED ? 0 : 1);
    } else if (m_eLevelStatus > LEVEL_CURRENT) {
        // For fights, any state above LEVEL_CURRENT (1) gets the lock; passed (0) and current (1)
        // fights go on to show the boss.
        head = copyProjectAction(getProject(), kLockedHeadSprite, 0);
    } else if (ConfigManager* config = panelConfig(); config != nullptr && !m_stLevelData.monsterIds.empty()) {
        const int32_t boss = m_stLevelData.monsterIds.back();
        head = getPetAction(*config, config->getBossPiceId(boss), kStagePortraitKind, true, kStagePortraitPicture);
        if (head == nullptr)
            appLog("elite stage %d: no picture of boss %d\n", m_nItemIndex, boss);
    }
    if (head == nullptr)
        return;
    CABase* base = panelLayoutBase(*this, kStudioScene, 0, kStageHeadBase);
    if (base != nullptr)
        head->setPosition(base->getX(), base->getY());
    head->resetAction();
    head->setFocusable(false);
    m_pHeadAction = head;
    append(head);
}

void CPveLevelItem::updateItem() {
    createItemHeadAction();
    // The label exists only after bindData, so before that the head is built but the selection is
    // not shown.
    if (m_pNameLabel == nullptr)
        return;
    if (m_pHeadAction != nullptr) {
        // Scaling about (32, 32) rather than the corner makes the selected head grow to 1.2 in all
        // directions.
        m_pHeadAction->setScaleCenter(kStageHeadScaleCentre, kStageHeadScaleCentre);
        m_pHeadAction->setScale(m_bSelected ? kStageSelectedScale : 1.0f);
    }
    m_pNameLabel->setVisible(m_bSelected);
    if (m_pSelSprite != nullptr)
        m_pSelSprite->setVisible(m_bSelected);
    if (m_pBaseSprite != nullptr)
        m_pBaseSprite->SetSubIndex(m_bSelected ? 1 : 0);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

bool CPveLevelItem::touchEventUp(int x, int y) {
    (void)x;
    (void)y;
    // Only LEVEL_LOCKED (2) refuses the tap. A locked chest is LEVEL_BOX_LOCKED (5) and can still
    // be selected. The flag is set before the notice goes out, so receivers already see the item
    // as selected.
    if (m_eLevelStatus != LEVEL_LOCKED) {
        m_bSelected = true;
        NotificationCenter::sharedNotificationCenter()->postNotification(kStageRefreshNotice, this);
    }
    return true;
}

bool CPveLevelItem::itemAction(Component* source, Component* item) {
    (void)source;
    (void)item;
    return true;
}

} // namespace tessel
