/*
 * Lists the milestones for pursued beauties with their rewards and sends the claim for one of
 * them. loadPanelInfo makes a row for each milestone that has an entry, the row makes a cell for
 * each packet entry that has a slot, and a tapped cell opens the item's details. The claim
 * button's look comes from the list of claimed milestones and the pursued count, and its tap
 * checks the count again before queuing the request.
 */
#include "BeautyCountAwardPanel.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "BaseList.h"
#include "BeautyHallCalls.h"
#include "BeautyPanelParts.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kCountKeyColour = 0xFFEAD375u;
const uint32_t kCountTitleColour = 0xFFF2E6BEu;
const int kCountPanelFontHeight = 20;
const int kCountTitleFontHeight = 16;
const int kCountCountFontHeight = 14;

// A scene as owner supplies its own model, even a null one. Any other owner, null included, falls
// back to the shared model, because dynamic_cast of a null pointer gives null.
CommData* ownerData(StudioWindow* owner) {
    auto* scene = dynamic_cast<SceneBase*>(owner);
    return scene != nullptr ? scene->m_pCommData : panelCommData();
}

bool claimed(const CommData& data, int32_t milestoneId) {
    const std::vector<int32_t>& taken = data.m_stProfile.beautyCntAwardsTaken;
    return std::find(taken.begin(), taken.end(), milestoneId) != taken.end();
}

} // namespace

// ---- BeautyCountItem

BeautyCountItem::BeautyCountItem(StudioWindow* owner) : AwardCell(owner, kStudioScene) {}

void BeautyCountItem::bindData(const ORVL::TAwardCF& award) {
    // The resolved award is kept in the cell because onClickItemAction opens the details from it
    // later.
    m_stAward = ConfigManager::getRealAwardWithAwardItem(award);
    clear();
    addParts(m_stAward, kIconElement, kFrameSprite, kCountElement, kCountCountFontHeight,
             itemaction_selector(BeautyCountItem::onClickItemAction));
}

bool BeautyCountItem::onClickItemAction(XAPPNode*, XAPPNode*) {
    hallShowItemInfoPanel(m_pOwner, m_stAward);
    return true;
}

// ---- BeautyCountLine

BeautyCountLine::BeautyCountLine(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

BeautyCountLine::~BeautyCountLine() {
    // The cells and the title are not on a recycle list, so the row detaches and deletes them
    // itself.
    clear();
    if (m_pTitle != nullptr) {
        remove(m_pTitle);
        delete m_pTitle;
    }
}

void BeautyCountLine::initItem() {
    m_pTitle =
        panelKeyLabel(*this, kStudioScene, kTitleElement, "追求红颜0个", kCountTitleColour, kCountTitleFontHeight);
    m_pTitle->setAlign(1);
}

// Each cell is detached before it is deleted, so the row's child list never holds a dead pointer.
// bindData calls this too, which lets a row be bound again.
void BeautyCountLine::clear() {
    for (BeautyCountItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void BeautyCountLine::bindData(int needCount, int packetId, int milestoneId) {
    m_nNeedCount = needCount;
    m_nPacketId = packetId;
    m_nMilestoneId = milestoneId;
    clear();

    CommData* data = ownerData(m_pOwner);
    if (data != nullptr) {
        const auto& packets = data->m_stConfData.packetInfos;
        auto packet = packets.find(packetId);
        if (packet != packets.end()) {
            const std::vector<ORVL::TPacketItemCF>& entries = packet->second.items;
            for (size_t j = 0; j < entries.size(); ++j) {
                // Entry j takes the slot j places after the first cell element, so packet order is
                // screen order. The first missing slot ends the row.
                CABase* slot = getBaseInLayout(0, kFirstCellElement + static_cast<int>(j));
                if (slot == nullptr) {
                    // The row has no more cell slots: the rest of the packet is not shown.
                    appLog("count award row: packet %d has %zu entries, the row shows %zu\n", packetId, entries.size(),
                           j);
                    break;
                }
                ORVL::TAwardCF award;
                award.type = ORVL::AWARD_ITEM;
                award.id = entries[j].item.itemId;
                award.count = entries[j].count;
                award.param4 = 10000;
                auto* item = new BeautyCountItem(m_pOwner);
                item->initBound(slot->getX(), slot->getY(), slot->getWidth(), slot->getHeight());
                item->bindData(award);
                append(item);
                m_vItems.push_back(item);
            }
        }
    }
    m_pTitle->setString(("追求红颜" + std::to_string(needCount) + "个").c_str());

    auto* button = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kClaimSprite));
    // Without a claim button the row still shows its title and cells.
    if (button == nullptr)
        return;
    button->registerItemActionCallback(this, itemaction_selector(BeautyCountLine::onClickGet));
    // The claimed test comes first, so a claimed milestone keeps that look even if the count is
    // now below its need. A row needing 5 gets the not-reached frame at a count of 3; at 5 the
    // button keeps the frame it was loaded with. The unreached button stays focusable, so that a
    // tap can explain what is required.
    if (data != nullptr && claimed(*data, milestoneId)) {
        button->SetSubIndex(kClaimedFrame);
        button->setFocusable(false);
        button->m_bPressEffect = false;
    } else if (getMyBeautyCount() < needCount) {
        button->SetSubIndex(kNotReachedFrame);
        button->m_bPressEffect = false;
    }
}

bool BeautyCountLine::onClickGet(XAPPNode*, XAPPNode*) {
    // Counted again at the tap, because the model may have changed since the row was bound.
    if (getMyBeautyCount() < m_nNeedCount) {
        Toast::show("需追求" + std::to_string(m_nNeedCount) + "个红颜后方可领取", false, 2.0f, 0);
        return true;
    }
    auto* scene = dynamic_cast<SceneBase*>(m_pOwner);
    if (scene == nullptr)
        return true;
    ORVL::TBeautyMeetGiftIn in;
    // The claim names the milestone, not the packet whose contents the row shows.
    in.awardId = m_nMilestoneId;
    // The awaited milestone is recorded only when the request was really queued, so a refused one
    // leaves the earlier id in place.
    if (queueSceneRequest(*scene, CMD_BEAUTY_CNT_AWARD, in, true, false))
        scene->m_pCommData->m_nBeautyCountAwardId = m_nMilestoneId;
    return true;
}

// Without a shared model the count is 0, so a milestone that needs at least one beauty reads as
// not reached.
int32_t BeautyCountLine::getMyBeautyCount() {
    CommData* data = panelCommData();
    return data != nullptr ? pursuedBeautyCount(*data) : 0;
}

// ---- BeautyCountAwardPanel

BeautyCountAwardPanel::BeautyCountAwardPanel(SceneBase* scene)
    : BeautyAwardListPanel(scene, kStudioScene, kListElement, kCloseSprite) {
    m_pKeyText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kKeyElement), "已追求的红颜");
    m_pKeyText->setAlign(2);
    m_pKeyText->setFontHeight(kCountPanelFontHeight);
    m_pKeyText->setFrontColor(kCountKeyColour);
    m_pKeyText->setString("已追求的红颜");
    append(m_pKeyText);
    m_pValueText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kValueElement), "0/0");
    m_pValueText->setAlign(0);
    m_pValueText->setFontHeight(kCountPanelFontHeight);
    m_pValueText->setString("0/0");
    append(m_pValueText);
}

BeautyCountAwardPanel::~BeautyCountAwardPanel() {
    // The base deletes the rows and the list.
    removeAll();
    // Neither label was put on the recycle list, so both are deleted here, once removeAll has
    // emptied the child list.
    delete m_pKeyText;
    delete m_pValueText;
}

void BeautyCountAwardPanel::loadPanelInfo() {
    // The old rows go before the model is looked up, so a showing without a model has an empty
    // list instead of outdated rows.
    clear();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    // Pursued beauties against all configured ones, for example 3/40.
    m_pValueText->setString(
        (std::to_string(pursuedBeautyCount(*data)) + "/" + std::to_string(data->m_stConfData.beauties.size())).c_str());
    // The map is ordered: rows come in ascending milestone id, each from its smallest required count.
    for (const auto& milestone : data->m_stConfData.beautyCountAwards) {
        // An empty milestone has no first entry to read below, so it gets no row.
        if (milestone.second.empty())
            continue;
        auto* row = new BeautyCountLine(m_pScene);
        // The inner map runs from required count to packet id: milestone 2 holding 5 -> 31 becomes
        // bindData(5, 31, 2).
        row->bindData(milestone.second.begin()->first, milestone.second.begin()->second, milestone.first);
        // The current size is the index just past the last row, so each row is added at the end.
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
    }
    m_pList->updateView();
}

int32_t BeautyCountAwardPanel::getMyBeautyCount() {
    return BeautyCountLine::getMyBeautyCount();
}

} // namespace tessel
