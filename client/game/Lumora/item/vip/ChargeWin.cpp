#include "ChargeWin.h"

#include <map>

#include "ChargeItem.h"
#include "CommData.h"
#include "SceneManager.h"
#include "ScrollList.h"

namespace tessel {

ChargeWin::ChargeWin(StudioWindow* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    setSize(kListWidth, kListHeight);
    setActionListener(scene);
    m_bClickable = true;
    m_pOfferList = new ScrollList();
    m_pOfferList->initBound(0, 0, kListWidth, kListHeight);
    append(m_pOfferList);
    refresh();
}

ChargeWin::~ChargeWin() {
    clearResource();
    remove(m_pOfferList);
    delete m_pOfferList;
}

void ChargeWin::clearResource() {
    std::vector<Component*> cells = m_pOfferList->getList();
    m_pOfferList->removeAllListItem();
    for (Component* cell : cells)
        delete cell;
}

void ChargeWin::refresh() {
    clearResource();
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return;
    const auto& counts = data->m_stLoginData.chargeCounts;
    int at = 0;
    for (const ORVL::TChargeCF& row : data->m_stConfData.charges) {
        const bool neverCharged = counts.find(row.goldAmount) == counts.end();
        auto* cell = new ChargeItem(m_pScene, at, neverCharged && row.doubleMark > 0, CHARGE_ITEM_OFFER);
        cell->setChargeData(row, neverCharged);
        m_pOfferList->insertListItem(cell, at++);
    }
    if (data->getPlatformID() != kNoFreeAmountPlatform)
        m_pOfferList->insertListItem(new ChargeItem(m_pScene, 0, false, CHARGE_ITEM_FREE_AMOUNT), at);
    m_pOfferList->updateView();
}

bool ChargeWin::itemAction(Component* source, Component* item) {
    (void)item;
    return dynamic_cast<ChargeWin*>(source) != nullptr;
}

} // namespace tessel
