/*
 * Base of the two collection chain pages: it loads one step's row, lays out the gift cells, runs
 * the count-down and sends the claim. A derived constructor calls makeCountDown, then loadRow, and
 * addGiftRows after that because it reads the loaded row. From then on refresh sets the window and
 * calls the derived refreshButtons, while handle drives refreshTime from that window. A claim goes
 * out through requestGift and its reply comes back through execute, which refreshes the page.
 */
#include "CollectionChainScene.h"

#include <string>
#include <vector>

#include "BeautyActiveItem.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "ChainPageParts.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace collection_chain_scene {

const uint32_t kCountDownColour = 0xFF00FF00u;

} // namespace collection_chain_scene

// A hub that is not a CBuisinessScene leaves m_pHub null, so code here tests it before use.
CollectionChainScene::CollectionChainScene(SceneBase* hub, CProject* project, int32_t activeId, int studioScene)
    : SceneBase(nullptr), m_pHub(dynamic_cast<CBuisinessScene*>(hub)), m_nActiveId(activeId),
      m_nStudioScene(studioScene) {
    setProject(project);
    loadMapScene(studioScene);
}

// The node's own destructor stops its scheduler entries; labels and cells go with the recycle list.
CollectionChainScene::~CollectionChainScene() {}

// Must run before the first refresh: once the window's end is set, refreshTime writes to this
// label without a null test.
void CollectionChainScene::makeCountDown(int base) {
    m_pCountDownLabel = newNormalValueString(panelLayoutBase(*this, m_nStudioScene, 0, base), "");
    m_pCountDownLabel->setFrontColor(collection_chain_scene::kCountDownColour);
    append(m_pCountDownLabel);
    addToRecycleList(m_pCountDownLabel);
}

bool CollectionChainScene::loadRow() {
    const auto& zones = m_pCommData->m_stConfData.chainActives;
    auto zone = zones.find(m_pCommData->m_nZoneId);
    if (zone == zones.end())
        return false;
    // A zone with a table but without this key still returns true. The row then stays zero, and
    // its chain type of 0 makes refresh leave the window and buttons alone.
    auto row = zone->second.find(m_nActiveId);
    if (row != zone->second.end())
        m_stActiveCf = row->second;
    return true;
}

void CollectionChainScene::addGiftRows(int firstBase, int cells) {
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(m_stActiveCf.packetId);
    if (packet == packets.end())
        return;
    const std::vector<ORVL::TPacketItemCF>& contents = packet->second.items;
    if (contents.size() > static_cast<size_t>(cells))
        appLog("CollectionChainScene: packet %d has %zu contents, the page shows %d\n", m_stActiveCf.packetId,
               contents.size(), cells);
    int i = 0;
    for (const ORVL::TPacketItemCF& content : contents) {
        // With 4 cells and 6 contents, the first 4 go on firstBase to firstBase + 3 and the last 2
        // are dropped.
        if (i == cells)
            break;
        // A missing element leaves the content out, logged by the look-up.
        CABase* base = panelLayoutBase(*this, m_nStudioScene, 0, firstBase + i++);
        // The index has already moved on, so a missing element uses up its slot and later contents
        // keep their own places.
        if (base == nullptr)
            continue;
        auto* cell = new BeautyActiveItem(getProject(), this);
        cell->setGrandFather(m_pHub);
        cell->bindData(content);
        cell->setPosition(base->getX(), base->getY());
        cell->setSize(base->getWidth(), base->getHeight());
        append(cell);
        addToRecycleList(cell);
    }
}

void CollectionChainScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void CollectionChainScene::hideNotify() {
    SceneBase::hideNotify();
}

void CollectionChainScene::handle(float dt) {
    SceneBase::handle(dt);
    refreshTime();
}

void CollectionChainScene::refresh() {
    // Chain type 0 means no row was loaded. The window's end then stays 0, which also keeps
    // refreshTime from writing.
    if (m_stActiveCf.chainType != 0) {
        m_nWindowEnd = chainpage::resolvedTime32(*m_pCommData, m_stActiveCf, m_stActiveCf.countdownTime);
        m_nWindowStart = chainpage::resolvedTime32(*m_pCommData, m_stActiveCf, m_stActiveCf.startTime);
        refreshButtons();
    }
    if (m_pHub != nullptr)
        m_pHub->refershTabFlag();
}

void CollectionChainScene::refreshTime() {
    const int32_t now = m_pCommData->getServerNow();
    // Called every frame, but the clock text is rebuilt just once per server second.
    if (now == m_nLastSecond || m_nWindowEnd == 0)
        return;
    // m_nLastSecond is left alone here, so the clock starts on the first call at or after the
    // start.
    if (now < m_nWindowStart) {
        m_pCountDownLabel->setString("活动尚未开启");
        return;
    }
    m_nLastSecond = now;
    // Widened before subtracting so the difference cannot overflow 32 bits. With an end of 1059
    // and now at 1000, 59 seconds remain and the label reads "0天0:00:59".
    const int64_t remaining = static_cast<int64_t>(m_nWindowEnd) - now;
    m_pCountDownLabel->setString(chainpage::dayColonText(remaining).c_str());
}

void CollectionChainScene::requestGift() {
    // Reads the row again so that the hub is told the current chain type before the request
    // leaves.
    m_pCommData->getChainActiveCf(m_nActiveId, m_stActiveCf);
    if (m_pHub != nullptr)
        m_pHub->setCurChainType(m_stActiveCf.chainType, m_nActiveId);
    m_pCommData->onResquestGetActiveAward(m_nActiveId);
}

bool CollectionChainScene::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // Set before the command is looked at, so replies to other commands are marked too; their
    // error codes are not shown here.
    notify->handled = true;
    if (notify->cmd != CMD_GET_ACTIVE_AWARD)
        return false;
    if (notify->code != 0) {
        showErrorDialog(notify->code);
    } else {
        refresh();
    }
    return false;
}

} // namespace tessel
