/*
 * Shows one gift row of an event and sends its claim. bindData() stores the gift, then
 * conditionText() works out whether the condition holds and records the shown value and, for rank
 * events, the claim mode. The packet's items and the button frame are built from that state. A tap
 * later reads the same stored values to fill the request, so they must stay those of the last
 * bind. Exchange events compare an item count with a cost, while the other type judges a rank or a
 * score taken from the model.
 */
#include "ActiveGiftItem.h"

#include "CABase.h"
#include "CExchangeActive.h"
#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "ProfileDb.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace active_gift_item {

const char* const kCaption = "4294940979";
const char* const kRed = "4294901760";
const char* const kGreen = "4278255360";
// The same red and green written as signed 32-bit numbers: 4294901760 - 4294967296 = -65536, and
// 4278255360 - 4294967296 = -16711936.
const char* const kSignedRed = "-65536";
const char* const kSignedGreen = "-16711936";

// Puts a rich-text tag with size and colour before the text, so runs of different colours can be
// joined into one string. The label must have rich text switched on, or the tags would not be read
// as formatting.
std::string run(const char* colour, const std::string& text) {
    return std::string("[meta fontSize=\"18\" fontColor=\"") + colour + "\" /]" + text;
}

} // namespace active_gift_item

CActiveGiftItem::CActiveGiftItem(CProject* project, SceneBase* hub, CExchangeActive* screen, ExchangeActiveType type)
    : m_pScene(hub), m_pExchangeActive(screen), m_nActiveType(type) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pInfoLabel = newNormalValueString(getBaseInLayout(0, kInfoBase), "");
    m_pInfoLabel->setSupportRichTxt(true);
    append(m_pInfoLabel);
    // The button is a sprite of the loaded scene, so the destructor does not delete it. If it is
    // missing, setButton() returns early and the row offers no claim.
    m_pActionButton = dynamic_cast<CSprite*>(getBaseInLayout(1, kButtonSprite));
    if (m_pActionButton != nullptr)
        m_pActionButton->registerItemActionCallback(this, itemaction_selector(CActiveGiftItem::getChargeGift));
}

CActiveGiftItem::~CActiveGiftItem() {
    remove(m_pInfoLabel);
    delete m_pInfoLabel;
    clearItems();
    CItemNoNameComponent::destroyItemPanels();
}

// Used by the destructor and before each refill. Emptying the vector matters as much as the
// deletes, since its size sets the position of the next view.
void CActiveGiftItem::clearItems() {
    for (CItemNoNameComponent* view : m_vItemViews) {
        remove(view);
        delete view;
    }
    m_vItemViews.clear();
}

std::string CActiveGiftItem::conditionText(int32_t itemCount, int32_t myRank, bool& holds) {
    namespace k = active_gift_item;
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    // With 7 items against a cost of 10, holds is false and the text reads 7/10 with the 7 in red;
    // 10 or more turns it green. This branch returns without touching the claim mode, which
    // exchange claims do not use.
    if (m_nActiveType == ITEM_EXCHANGE_ACTIVE) {
        m_nShownValue = itemCount;
        holds = itemCount >= m_stGift.costCount;
        return k::run(k::kCaption, "道具：") + k::run(holds ? k::kGreen : k::kRed, std::to_string(itemCount)) +
               k::run(k::kGreen, "/" + std::to_string(m_stGift.costCount));
    }
    // The shown value is the caller's rank and is what a rank claim sends, whereas holds is
    // decided from the model's own position and score.
    m_nShownValue = myRank;
    const int32_t score = data != nullptr ? data->m_nRankItemCount : 0;
    const int32_t rank = data != nullptr ? data->m_stActiveRankExtra.position : 0;
    // A rankFrom of 10000 marks a gift earned by score: an itemCount of 500 holds at a score of
    // 620. Otherwise both ends of the range count, so ranks 4 and 10 both satisfy 4-10. Without
    // the model, score and rank are 0.
    holds = m_stGift.rankFrom == kScoreGiftRank ? m_stGift.itemCount <= score
                                                : m_stGift.rankFrom <= rank && rank <= m_stGift.rankTo;
    const char* state = holds ? k::kSignedGreen : k::kSignedRed;
    // A range of one rank is written as a single number. The score marker is excluded because such
    // a gift may also have equal ends.
    if (m_stGift.rankFrom == m_stGift.rankTo && m_stGift.rankFrom != kScoreGiftRank) {
        m_nClaimMode = kRankMode;
        return k::run(k::kCaption, "排名：") + k::run(state, std::to_string(m_stGift.rankFrom));
    }
    if (m_stGift.rankFrom < m_stGift.rankTo) {
        m_nClaimMode = kRankMode;
        return k::run(k::kCaption, "排名：") +
               k::run(state, std::to_string(m_stGift.rankFrom) + "-" + std::to_string(m_stGift.rankTo));
    }
    // Score gifts whose rankTo is not above 10000 end up here, and the text names the item count
    // to reach instead of a rank.
    m_nClaimMode = kItemMode;
    return k::run(k::kCaption, "道具达到：") + k::run(state, std::to_string(m_stGift.itemCount));
}

void CActiveGiftItem::bindData(const ORVL::TRankAndExchangeGiftCF& gift, int32_t eventId, int32_t itemCount,
                               int32_t myRank) {
    // The gift and event id are stored first because the calls below read them from the members.
    // conditionText() must also precede setButton(), which uses holds and the shown value.
    m_stGift = gift;
    m_nActiveId = eventId;
    bool holds = false;
    const std::string text = conditionText(itemCount, myRank, holds);
    CABase* area = getBaseInLayout(0, kInfoBase);
    m_pInfoLabel->setString(text.c_str(), area != nullptr ? area->getWidth() : m_pInfoLabel->getWidth(), true);
    showContents();
    setButton(holds);
}

void CActiveGiftItem::showContents() {
    // The old views go before any early return, so a missing model or unknown packet leaves the
    // row empty instead of showing the previous gift's items.
    clearItems();
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    auto packet = data->m_stConfData.packetInfos.find(m_stGift.packetId);
    if (packet == data->m_stConfData.packetInfos.end())
        return;
    CABase* anchor = getBaseInLayout(0, kContentsBase);
    const int x = anchor != nullptr ? anchor->getX() : 0;
    const int y = anchor != nullptr ? anchor->getY() : 0;
    // One view's advance is the anchor's width plus a gap of 20: with a width of 70, the views
    // start at x, x + 90 and x + 180.
    const int step = (anchor != nullptr ? anchor->getWidth() : 0) + kContentsGap;
    for (const ORVL::TPacketItemCF& entry : packet->second.items) {
        auto* view = new CItemNoNameComponent(m_pScene);
        view->bindData(entry.item, entry.count);
        // The vector's size is read before the new view is pushed, so it equals that view's index
        // counted from 0.
        view->setPosition(x + step * static_cast<int>(m_vItemViews.size()), y);
        append(view);
        m_vItemViews.push_back(view);
    }
}

void CActiveGiftItem::setButton(bool holds) {
    if (m_pActionButton == nullptr)
        return;
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    // Points into the model's table and is used only within this call; it is not kept in the row.
    const ORVL::TRankAndExchangeActiveCF* event = nullptr;
    if (data != nullptr) {
        for (const ORVL::TRankAndExchangeActiveCF& row : data->m_stConfData.rankAndExchangeActives) {
            if (row.activeId == m_nActiveId) {
                event = &row;
                break;
            }
        }
    }
    // Out of reach is the starting answer, and the checks below must earn any other frame.
    int frame = kFrameNotYet;
    // A row whose event is not in the table is out of reach.
    if (event != nullptr) {
        const ORVL::TChargeDb& charge = data->m_stProfile.charge;
        const int32_t now = data->getServerNow();
        // An exchange gift needs the profile's event to match and its period to have started, then
        // compares the shown count with the cost. A rank gift opens when the ranking period is
        // over: with periodEnd 1000 and closeTime 2000, times 1000 to 2000 pass and 2001 does not.
        if (m_nActiveType == ITEM_EXCHANGE_ACTIVE) {
            if (charge.exchangeActiveId == m_nActiveId && event->periodStart <= now)
                frame = m_nShownValue < m_stGift.costCount ? kFrameNotYet : kFrameActive;
        } else if (charge.rankActiveId == m_nActiveId && event->periodEnd <= now && now <= event->closeTime) {
            // The profile records one taken gift for the event. Once it is set, the row with that
            // packet shows as taken and the others as out of reach, even where their condition
            // holds.
            if (charge.rankGift.taken != 0)
                frame = charge.rankGift.giftId == m_stGift.packetId ? kFrameTaken : kFrameNotYet;
            else
                frame = holds ? kFrameActive : kFrameNotYet;
        }
    }
    m_pActionButton->setVisible(true);
    m_pActionButton->SetSubIndex(frame);
    // Focus and the press effect go with the active frame alone, so a taken or unreachable gift
    // does not respond to taps.
    m_pActionButton->setFocusable(frame == kFrameActive);
    m_pActionButton->m_bPressEffect = frame == kFrameActive;
}

bool CActiveGiftItem::getChargeGift(XAPPNode*, XAPPNode*) {
    // The page learns the packet id before the request is queued, and also when there is no hub to
    // send from.
    if (m_pExchangeActive != nullptr)
        m_pExchangeActive->setChargeGiftID(m_stGift.packetId);
    if (m_pScene == nullptr)
        return true;
    if (m_nActiveType != ITEM_EXCHANGE_ACTIVE) {
        ORVL::TRankItemActiveGiftParamIn in;
        in.activeId = m_nActiveId;
        // The rank field has two meanings, told apart by mode. A player ranked 7 on a 4-10 row
        // sends 7 with mode 1; a score row asking for 500 sends 500 with mode 2.
        in.rank = m_nClaimMode == kRankMode ? m_nShownValue : m_stGift.itemCount;
        in.mode = m_nClaimMode;
        queueRequestOn(m_pScene->m_pCommData, m_pScene->m_pProtocolTransfer, m_pScene, CMD_GET_RANK_ITEM_ACTIVE_GIFT,
                       in, true);
    } else {
        ORVL::TExchangeItemActiveGiftParamIn in;
        in.activeId = m_nActiveId;
        // The exchange request identifies the gift by its cost count; the packet id goes to the
        // page only.
        in.giftId = m_stGift.costCount;
        queueRequestOn(m_pScene->m_pCommData, m_pScene->m_pProtocolTransfer, m_pScene,
                       CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT, in, true);
    }
    return true;
}

} // namespace tessel
