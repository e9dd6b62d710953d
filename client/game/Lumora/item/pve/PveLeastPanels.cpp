#include "PveLeastPanels.h"

#include <string>

#include "CommData.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

namespace {

const int kLeastCardWidth = 36;
const int kLeastCardHeight = 36;

} // namespace

MapAwardItem::MapAwardItem(int index) : LeastWidget("MapAwardItem") {
    setSize(kLeastCardWidth, kLeastCardHeight);
    setIntValue(0, index);
}

MapAwardContainer::~MapAwardContainer() {
    clear();
}

MapAwardItem* MapAwardContainer::getAwardItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_vItems.size()))
        return nullptr;
    return m_vItems[static_cast<size_t>(index)];
}

void MapAwardContainer::clear() {
    for (MapAwardItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

MapAwardPanel::MapAwardPanel(SceneBase* owner)
    : LeastPopPanel(owner, "MapAwardPanel"), m_pContainer(new MapAwardContainer()) {
    m_pContainer->setPosition(8, kBoxHeight - kLeastCardHeight - 4);
    m_pContainer->setSize(kBoxWidth - 16, kLeastCardHeight);
    // A control of the box: a tap on a card leaves it open.
    m_pContainer->setFocusable(true);
    append(m_pContainer);
}

MapAwardPanel::~MapAwardPanel() {
    remove(m_pContainer);
    delete m_pContainer;
}

void MapAwardPanel::show(int mapId, int status) {
    m_nMapId = mapId;
    m_nStatus = status;
    record("show(" + std::to_string(mapId) + "," + std::to_string(status) + ")");
    setData();
    open();
}

void MapAwardPanel::setData() {
    m_pContainer->clear();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& maps = data->m_stProfile.pveStat.maps;
    auto it = maps.find(m_nMapId);
    if (it == maps.end())
        return;
    for (size_t i = 0; i < it->second.chests.size(); ++i) {
        auto* card = new MapAwardItem(static_cast<int>(i));
        card->setPosition(static_cast<int>(i) * (kLeastCardWidth + 2), 0);
        card->m_bClickable = true;
        card->setFocusable(true);
        card->setActionListener(m_pOwner);
        m_pContainer->append(card);
        m_pContainer->m_vItems.push_back(card);
    }
}

void MapAwardPanel::hide() {
    if (auto* owner = dynamic_cast<MapAwardOwner*>(m_pOwner))
        owner->m_nMapAwardStatus = AWARD_STATUS_SHOW;
    LeastPopPanel::hide();
}

void MapAwardPanel::sendGetAwardRequest() {
    record("sendGetAwardRequest()");
}

NewBeautyItem::NewBeautyItem(StudioWindow*) : LeastWidget("NewBeautyItem") {}

void NewBeautyItem::refresh() {
    record("refresh()");
}

} // namespace tessel
