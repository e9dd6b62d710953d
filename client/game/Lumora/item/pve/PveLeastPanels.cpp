#include "PveLeastPanels.h"

#include <string>

#include "CommData.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

namespace {

const int kLeastRowHeight = 40;
const int kLeastCardWidth = 36;
const int kLeastCardHeight = 36;

std::string flag(bool b) {
    return b ? "true" : "false";
}

} // namespace

FightDetailNewPanel::FightDetailNewPanel(SceneBase* scene) : LeastPopPanel(scene, "FightDetailNewPanel") {}

void FightDetailNewPanel::show(const ORVL::TPveLvlCF& stage, CommData&, bool replay, int mapId, bool flagArg) {
    m_stLvl = stage;
    m_bReplay = replay;
    m_nMapId = mapId;
    m_bFlag = flagArg;
    record("show(" + std::to_string(stage.id) + "," + flag(replay) + "," + std::to_string(mapId) + "," + flag(flagArg) +
           ")");
    open();
}

StarAwardItem::StarAwardItem(SceneBase*, int mapId, int box)
    : LeastWidget("StarAwardItem"), m_nMapId(mapId), m_nBoxIndex(box) {
    setSize(kBoxWidth / 3, kLeastRowHeight);
    setIntValue(0, STAR_BOX_LOCKED);
}

StarAwardPanel::StarAwardPanel(SceneBase* owner, int mapId)
    : LeastWidget("StarAwardPanel"), m_pOwner(owner), m_nMapId(mapId) {
    setSize(kBoxWidth, kBoxHeight + kLeastRowHeight);
}

StarAwardPanel::~StarAwardPanel() {
    clearItems();
}

void StarAwardPanel::clearItems() {
    for (StarAwardItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void StarAwardPanel::setData(int mapId) {
    record("setData(" + std::to_string(mapId) + ")");
    m_nMapId = mapId;
    clearItems();
    for (int box = 1; box <= 3; ++box) {
        auto* item = new StarAwardItem(m_pOwner, mapId, box);
        item->setPosition((box - 1) * item->getWidth(), kBoxHeight);
        item->m_bClickable = true;
        item->setFocusable(true);
        item->setActionListener(m_pOwner);
        append(item);
        m_vItems.push_back(item);
    }
}

void StarAwardPanel::setNeedTip(bool need) {
    record("setNeedTip(" + flag(need) + ")");
    m_bNeedTip = need;
}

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

CPveNextSectionTip::CPveNextSectionTip(CProject*, SceneBase* owner, SEL_SectionTipClose onClose)
    : LeastPopPanel(owner, "CPveNextSectionTip"), m_pfnOnClose(onClose) {}

void CPveNextSectionTip::show(int chapter) {
    m_nChapter = chapter;
    record("show(" + std::to_string(chapter) + ")");
    open();
}

bool CPveNextSectionTip::closeTipItemAction(XAPPNode*, XAPPNode*) {
    hide();
    if (m_pfnOnClose != nullptr && m_pOwner != nullptr)
        (m_pOwner->*m_pfnOnClose)(this);
    return true;
}

} // namespace tessel
