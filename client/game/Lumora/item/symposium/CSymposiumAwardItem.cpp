/*
 * Builds one column of the award list and fills it from one configuration row. The constructor
 * lays out the fixed parts and hooks the claim sprite to the item's callback; bindData() then
 * writes the texts, rebuilds the packet parts and compares the row's standing with the panel's
 * m_nMyRank. That rank and m_bClaimed must both be set before the bind. A tap goes back to the
 * panel, which reads m_bCanClaim to decide whether a request is queued.
 */
#include "CSymposiumAwardItem.h"

#include <map>

#include "CABase.h"
#include "CAction.h"
#include "CSymposiumAwardPanel.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "PacketEntryAward.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace symposium_award_item {

const char* const kHonourLabel = "江湖荣誉";
const int kCentred = 1;
const int kLeft = 0;

void placeOn(Component& part, CABase* base) {
    if (base != nullptr)
        part.initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
}

} // namespace symposium_award_item

CSymposiumAwardItem::CSymposiumAwardItem(CSymposiumAwardPanel* panel) : m_pPanel(panel) {
    using namespace symposium_award_item;
    setProject(panel != nullptr ? panel->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    // The recycle list frees what is added here, so the destructor has only the packet parts of
    // the last bind to delete.
    auto keep = [this](Component* part) {
        append(part);
        addToRecycleList(part);
    };
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    m_pRankText = newNormalKeyString(base(kRankBase), "");
    m_pRankText->setAlign(kCentred);
    keep(m_pRankText);
    if (CAction* frame = copyProjectAction(getProject(), kPacketEntryFrameObject, 0)) {
        placeOn(*frame, base(kFrameBase));
        frame->setFocusable(false);
        keep(frame);
    }
    StringItem* honourLabel = newNormalKeyString(base(kHonourLabelBase), kHonourLabel);
    honourLabel->setAlign(kLeft);
    keep(honourLabel);
    m_pHonourText = newNormalKeyString(base(kHonourBase), "");
    m_pHonourText->setAlign(kLeft);
    keep(m_pHonourText);
    m_pClaimFrame = copyProjectAction(getProject(), kClaimFrameObject, kClaimFrameAction);
    if (m_pClaimFrame != nullptr) {
        placeOn(*m_pClaimFrame, base(kClaimFrameBase));
        m_pClaimFrame->setFocusable(false);
        keep(m_pClaimFrame);
    }
    if (CABase* claim = panelSceneSprite(*this, kStudioScene, kClaimSprite))
        claim->registerItemActionCallback(this, itemaction_selector(CSymposiumAwardItem::getWuLinAwardItemAction));
}

CSymposiumAwardItem::~CSymposiumAwardItem() {
    clear();
}

std::string CSymposiumAwardItem::rankTitle(int32_t standing) {
    if (standing == 1)
        return "武林盟主";
    if (standing == 2)
        return "天下第二";
    // A standing of 4 gives "前4强"; 1 and 2 never get this far.
    return "前" + std::to_string(standing) + "强";
}

void CSymposiumAwardItem::bindData(const ORVL::TWulinAward& award) {
    // A repeated bind would otherwise stack new packet parts on top of the old ones.
    clear();
    // Reset up front because the early returns below leave it as it is.
    m_bCanClaim = false;
    m_stAward = award;
    m_pRankText->setString(rankTitle(award.standing).c_str());

    CommData* data = panelCommData();
    if (data != nullptr) {
        const auto& packets = data->m_stConfData.packetInfos;
        auto packet = packets.find(award.packetId);
        // Only the first entry of the packet is shown.
        if (packet != packets.end() && !packet->second.items.empty()) {
            const PacketEntryParts parts =
                addPacketEntryAward(*this, kStudioScene, packet->second.items.front(), award.packetTimes,
                                    {kIconBase, kIconFrameBase, kNameBase, kCountBase});
            // Parts that could not be made are null and are left out, so clear() deals with real
            // components only.
            for (Component* part : {static_cast<Component*>(parts.icon), static_cast<Component*>(parts.frame),
                                    static_cast<Component*>(parts.name), static_cast<Component*>(parts.count)})
                if (part != nullptr)
                    m_vAwardComponents.push_back(part);
        }
    }
    m_pHonourText->setString(("+" + std::to_string(award.honor)).c_str());

    CABase* claim = panelSceneSprite(*this, kStudioScene, kClaimSprite);
    CABase* marker = panelSceneSprite(*this, kStudioScene, kMarkerSprite);
    // A placing of 0 is none, whatever the rows hold.
    const int32_t mine = m_pPanel != nullptr ? m_pPanel->m_nMyRank : 0;
    // With m_nMyRank 4, the row of standing 4 hides its marker and shows the claim sprite; a row
    // of standing 8 does the reverse.
    const bool own = mine != 0 && award.standing == mine;
    if (marker != nullptr)
        marker->setVisible(!own);
    if (claim == nullptr)
        return;
    claim->setVisible(own);
    if (!own)
        return;
    // A claimed award keeps its sprite visible, but in the claimed frame and without focus.
    m_bCanClaim = !m_bClaimed;
    claim->setFocusable(m_bCanClaim);
    claim->SetSubIndex(m_bCanClaim ? kClaimableFrame : kClaimedFrame);
}

bool CSymposiumAwardItem::getWuLinAwardItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->requestGetAward(this);
    return true;
}

// Each part leaves the window before it is deleted, so the window holds no pointer to freed
// memory. Emptying the vector lets the destructor call this again after a bind or an earlier
// clear.
void CSymposiumAwardItem::clear() {
    for (Component* part : m_vAwardComponents) {
        remove(part);
        delete part;
    }
    m_vAwardComponents.clear();
}

} // namespace tessel
