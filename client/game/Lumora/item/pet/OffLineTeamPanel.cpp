/*
 * Keeps a slot list and a pager for the panel's whole life and swaps their contents on each
 * refresh. show attaches the panel to its scene and calls refresh, which clears both, then fills
 * the list from the second-team map and the pager from the battle team. The arrow sprites reach
 * the pager through itemAction.
 */
#include "OffLineTeamPanel.h"

#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "ListTeardown.h"
#include "OffTeamItem.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "TeamPetInfoPanel.h"

namespace tessel {

namespace {
const int kOtpSlotBase = 0, kOtpPageBase = 1;
} // namespace

OffLineTeamPanel::OffLineTeamPanel(SceneBase* owner) : m_pScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);

    m_pSlotList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kOtpSlotBase))
        m_pSlotList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pSlotList);
    addToRecycleList(m_pSlotList);

    orect rect{0, 0, 0, 0};
    // orect holds corners, not a size: an area at x 10 with width 200 gives right 210, and the
    // page size below gets 210 - 10 = 200 back. Without the area all four stay 0.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kOtpPageBase))
        rect = orect{area->getX(), area->getY(), area->getX() + area->getWidth(), area->getY() + area->getHeight()};
    m_pTeamPage = new Page(SLIDER_HORIZONTAL, rect);
    m_pTeamPage->setLineNumAndPageMaxSHowNum(1, 1);
    m_pTeamPage->setLRAndTBDis(0, 0, 0, 0);
    m_pTeamPage->setStartPointAndItemSize(opoint{0, 0}, osize{rect.right - rect.left, rect.bottom - rect.top});
    m_pTeamPage->setCallBackTargetComponent(this, static_cast<Page::PageCallback>(&OffLineTeamPanel::pageMoveEnd));
    append(m_pTeamPage);
    addToRecycleList(m_pTeamPage);
}

OffLineTeamPanel::~OffLineTeamPanel() {
    clearResource();
}

void OffLineTeamPanel::show() {
    if (m_pScene == nullptr)
        return;
    if (m_pScene->getComponentIndexOf(this) < 0)
        m_pScene->append(this);
    refresh();
}

void OffLineTeamPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getComponentIndexOf(this) >= 0)
        m_pScene->remove(this);
}

void OffLineTeamPanel::refresh() {
    // Read before clearResource deletes the pages, so that the player's page can be set again at
    // the end.
    const int page = m_pTeamPage->getCurPageIndex();
    clearResource();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    // Leaves after the clearing, so with no game data the panel is empty rather than stale.
    if (data == nullptr)
        return;
    const TTeamAllInfo& team = data->m_stTeamAllInfo;
    // Slots count from 1 and list rows from 0: slot 3 becomes row 2. A slot missing from the map
    // gets id 0, which OffTeamItem shows as empty.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        auto placed = team.m_mapGenerals.find(slot);
        const int id = placed != team.m_mapGenerals.end() ? placed->second.general.petId : 0;
        auto* item = new OffTeamItem(m_pScene, slot);
        item->setPetId(id);
        m_vSlots.push_back(item);
        m_pSlotList->insertListItem(item, slot - 1);
    }
    m_pSlotList->updateView();
    for (size_t i = 0; i < team.m_vTeamGenerals.size(); ++i)
        m_pTeamPage->addComponent(new TeamPetInfoPanel(getProject(), static_cast<int>(i)), -1);
    if (page >= 0)
        m_pTeamPage->setCurPageIndex(page);
}

void OffLineTeamPanel::clearResource() {
    // refresh appends to m_vSlots, so it relies on the vector being emptied along with the list
    // here.
    deleteAllListItem(*m_pSlotList, m_vSlots);
    m_pTeamPage->deleteAllPageItem();
}

void OffLineTeamPanel::pageMoveEnd(Page*) {}

bool OffLineTeamPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || getScene() == nullptr || sprite == nullptr)
        return false;
    if (sprite->m_nType == kNextTag)
        m_pTeamPage->pageNext();
    else if (sprite->m_nType == kPreviousTag)
        m_pTeamPage->pagePre();
    return true;
}

} // namespace tessel
