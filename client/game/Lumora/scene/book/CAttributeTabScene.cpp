/*
 * Builds the sect's bonus cards from the prestige rows in the configuration and lays them out in a
 * paged grid. The constructor creates an empty grid and the hint; refresh fills the grid and marks
 * one card using the owner's prestige level, so the owner has to work out that level before it
 * calls refresh.
 */
#include "CAttributeTabScene.h"

#include <vector>

#include "CAttributeItem.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "GroupDetailScene.h"
#include "Page.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

CAttributeTabScene::CAttributeTabScene(CProject* project, GroupDetailScene* owner) : m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CAttributeTabScene::~CAttributeTabScene() {
    if (m_pPage != nullptr) {
        remove(m_pPage);
        // The list is copied so that the cards can still be reached for deletion after the page
        // has let go of them.
        std::vector<Component*> cards = m_pPage->m_vItems;
        m_pPage->removeAllPageItem();
        for (Component* c : cards)
            delete c;
        delete m_pPage;
        m_pPage = nullptr;
    }
    removeAll();
}

void CAttributeTabScene::init() {
    orect area(0, 0, 0, 0);
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kGridBase))
        area = orect(base->getX(), base->getY(), base->getX() + base->getWidth(), base->getY() + base->getHeight());
    m_pPage = new Page(SLIDER_NONE, area);
    m_pPage->setLineNumAndPageMaxSHowNum(kGridLines, kGridPerPage);
    m_pPage->setLRAndTBDis(kGridGapX, kGridGapY, 0, 0);
    m_pPage->setStartPointAndItemSize(opoint(kGridStartX, kGridStartY), osize(kCardWidth, kCardHeight));
    m_pPage->setCallBackTargetComponent(this, nullptr);
    append(m_pPage);

    m_pHintText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kHintBase), "友好度越高加成越高");
    append(m_pHintText);
    addToRecycleList(m_pHintText);
}

void CAttributeTabScene::refresh(int32_t sectId) {
    m_nSectId = sectId;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& levels = data->m_stConfData.prestigeLvlsBySect;
    auto rows = levels.find(sectId);
    if (rows == levels.end())
        return;
    m_pPage->deleteAllPageItem();
    // The owner's level counts the rows reached, so the last one reached is one lower: level 2
    // marks card 1. Level 0, or no owner, gives -1, which matches no card.
    const int32_t current = m_pOwner != nullptr ? m_pOwner->m_nPrestigeLvl - 1 : -1;
    for (size_t i = 0; i < rows->second.size(); ++i) {
        auto* card = new CAttributeItem(getProject());
        card->setAttribute(static_cast<int>(i), &rows->second[i], static_cast<int32_t>(i) == current);
        m_pPage->addComponent(card, -1);
    }
}

} // namespace tessel
