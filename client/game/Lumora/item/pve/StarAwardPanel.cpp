/*
 * Shows a map's star total and builds its box rows. The constructor makes only the layout and the
 * total's label; rows appear once setData runs, which stores the map id and calls initAwards. Rows
 * and chip marks are children of the panel, owned through two vectors and freed together by
 * clearResource before each rebuild and at destruction.
 */
#include "StarAwardPanel.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kStarStarTextBase = 3;
const int kStarAlignRight = 2;
const int kStarTextFont = 16;
const int32_t kStarFirstChip = 301;
const int32_t kStarLastChip = 1299;

} // namespace

StarAwardPanel::StarAwardPanel(SceneBase* owner, int mapId) : m_pOwnerScene(owner), m_nMapId(mapId) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pStarText = panelValueLabel(*this, kStudioScene, kStarStarTextBase, "", 0, kStarTextFont);
    m_pStarText->setAlign(kStarAlignRight);
    addToRecycleList(m_pStarText);
}

StarAwardPanel::~StarAwardPanel() {
    clearResource();
}

void StarAwardPanel::setData(int mapId) {
    m_nMapId = mapId;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const int32_t earned = data != nullptr ? data->getPveMapStarCount(mapId) : 0;
    const int32_t offered = config != nullptr ? config->getPveMapStarCount(mapId) : 0;
    m_pStarText->setString((std::to_string(earned) + "/" + std::to_string(offered)).c_str());
    initAwards();
}

void StarAwardPanel::initAwards() {
    clearResource();
    ORVL::TPveMapCF map;
    ConfigManager* config = panelConfig();
    if (config == nullptr || config->getPveMapCF(m_nMapId, map) == -1)
        map = ORVL::TPveMapCF();
    const ORVL::TPveLvlAwardBoxCF& boxes = map.awardBox;
    const struct {
        int32_t packet, threshold;
    } byBox[3] = {{boxes.packetId1, boxes.stars1}, {boxes.packetId2, boxes.stars2}, {boxes.packetId3, boxes.stars3}};
    // Boxes are made from 3 down to 1, so with all three configured m_vItems[0] is box 3. Box n
    // stands on base n - 1. A box with a threshold of 0 or less is left out, and the vector closes
    // up without a gap.
    for (int box = 3; box >= 1; --box) {
        if (byBox[box - 1].threshold <= 0)
            continue;
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, box - 1);
        auto* row = new StarAwardItem(m_pOwnerScene, m_nMapId, box);
        if (base != nullptr)
            row->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
        row->setFocusable(true);
        row->m_bClickable = true;
        row->setActionListener(m_pOwnerScene);
        append(row);
        m_vItems.push_back(row);
        if (!isHaveMapChip(byBox[box - 1].packet))
            continue;
        CSprite* mark = copyProjectSprite(getProject(), kChipMarkSprite);
        if (mark == nullptr)
            continue;
        mark->setFocusable(false);
        // The mark's right edge meets the row's left edge: a base at x 200 and a mark 30 wide give
        // x 170.
        if (base != nullptr)
            mark->setPosition(base->getX() - mark->getWidth(), base->getY());
        append(mark);
        m_vChipMarks.push_back(mark);
    }
    // New marks start hidden after every rebuild, so setNeedTip(true) has to come after setData to
    // have an effect.
    setNeedTip(false);
}

void StarAwardPanel::setNeedTip(bool need) {
    m_bNeedTip = need;
    for (CSprite* mark : m_vChipMarks)
        mark->setVisible(need);
}

bool StarAwardPanel::isHaveMapChip(int packetId) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto& packets = data->m_stConfData.packetInfos;
    auto packet = packets.find(packetId);
    if (packet == packets.end())
        return false;
    for (const ORVL::TPacketItemCF& entry : packet->second.items) {
        const int32_t item = entry.item.itemId;
        // With the chip of map m being item m + 300, this range covers maps 1 to 999.
        if (item >= kStarFirstChip && item <= kStarLastChip)
            return true;
    }
    return false;
}

void StarAwardPanel::clearResource() {
    for (StarAwardItem* row : m_vItems) {
        // Detached before it is deleted, so the panel's child list never holds a freed row; the
        // marks below follow the same order.
        remove(row);
        delete row;
    }
    m_vItems.clear();
    for (CSprite* mark : m_vChipMarks) {
        remove(mark);
        delete mark;
    }
    m_vChipMarks.clear();
}

} // namespace tessel
