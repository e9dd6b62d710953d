/*
 * Turns a list of gift awards into rows of cells on a pop-up. show copies the list, and
 * loadPanelInfo deals it out: it starts a new line whenever the previous one is full, and the line
 * makes one cell for each award handed to it. A cell keeps its award in two forms, as received for
 * the tap and resolved for the picture. Lines own their cells and delete them in clear.
 */
#include "OneKeyBeautyAwardPanel.h"

#include <string>

#include "AwardIcons.h"
#include "BaseList.h"
#include "BeautyHallCalls.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "CommUtil.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kOneKeyCountFontHeight = 14;

} // namespace

// ---- OneKeyBeautyAwardItem

OneKeyBeautyAwardItem::OneKeyBeautyAwardItem(StudioWindow* owner) : AwardCell(owner, kStudioScene) {}

// The face is only forgotten here: bindData put it in the inherited m_vChildren beside the other
// parts.
void OneKeyBeautyAwardItem::clear() {
    AwardCell::clear();
    m_pFace = nullptr;
}

void OneKeyBeautyAwardItem::bindData(const TBeautAward& award) {
    clear();
    m_nBeautyId = award.m_nBeautyId;
    m_stAward = award.m_stAward;
    m_stShown = ConfigManager::getRealAwardWithAwardItem(award.m_stAward);
    // The count of the resolved award is overwritten, so the cell shows what was received.
    m_stShown.count = award.m_stAward.count;

    // Beauty ids start at 1000: the face is that action of the face object.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 1, kFaceSprite)) {
        // Beauty 1000 takes action 0 and beauty 1007 takes action 7.
        m_pFace = copyProjectAction(getProject(), kFaceObject, m_nBeautyId - 1000);
        if (m_pFace != nullptr) {
            m_pFace->setPosition(place->getX() + kFaceOffset, place->getY() + kFaceOffset);
            m_pFace->setFocusable(false);
            append(m_pFace);
            m_vChildren.push_back(m_pFace);
        }
    }

    addParts(m_stShown, kIconElement, kFrameSprite, kCountElement, kOneKeyCountFontHeight,
             itemaction_selector(OneKeyBeautyAwardItem::onClickItemAction));
}

bool OneKeyBeautyAwardItem::onClickItemAction(XAPPNode*, XAPPNode*) {
    hallShowItemInfoPanel(m_pOwner, m_stAward);
    return true;
}

// ---- OneKeyBeautyAwardLine

OneKeyBeautyAwardLine::OneKeyBeautyAwardLine(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
}

OneKeyBeautyAwardLine::~OneKeyBeautyAwardLine() {
    clear();
}

void OneKeyBeautyAwardLine::clear() {
    // Each cell leaves the child list before it is deleted, so the window keeps no pointer to a
    // dead child.
    for (OneKeyBeautyAwardItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void OneKeyBeautyAwardLine::bindData(const TBeautAward& award) {
    m_stAward = award;
    // loadPanelInfo opens a new line every kCells awards, so this stops only other callers.
    if (m_vItems.size() >= kCells) {
        appLog("open-all row: a fourth award (beauty %d) is not shown\n", award.m_nBeautyId);
        return;
    }
    auto* item = new OneKeyBeautyAwardItem(m_pOwner);
    // The number of cells so far is also the layout element of the next one: 0, 1, then 2.
    if (CABase* slot = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vItems.size())))
        item->initBound(slot->getX(), slot->getY(), slot->getWidth(), slot->getHeight());
    item->bindData(m_stAward);
    append(item);
    m_vItems.push_back(item);
}

// ---- OneKeyBeautyAwardPanel

OneKeyBeautyAwardPanel::OneKeyBeautyAwardPanel(SceneBase* scene)
    : BeautyAwardListPanel(scene, kStudioScene, kListElement, kCloseSprite) {}

void OneKeyBeautyAwardPanel::show(const std::vector<TBeautAward>& awards) {
    if (m_pScene == nullptr)
        return;
    m_vAwards = awards;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void OneKeyBeautyAwardPanel::loadPanelInfo() {
    clear();
    OneKeyBeautyAwardLine* line = nullptr;
    for (size_t i = 0; i < m_vAwards.size(); ++i) {
        // Seven awards start lines at indexes 0, 3 and 6, and the last line holds a single cell.
        if (i % OneKeyBeautyAwardLine::kCells == 0) {
            line = new OneKeyBeautyAwardLine(m_pScene);
            // Inserting at the current size appends, which keeps the rows in award order.
            m_pList->insertListItem(line, static_cast<int>(m_pList->getList().size()));
        }
        line->bindData(m_vAwards[i]);
    }
    m_pList->updateView();
}

} // namespace tessel
