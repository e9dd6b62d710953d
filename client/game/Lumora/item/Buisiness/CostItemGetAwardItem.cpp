/*
 * Builds a list row once, then fills it from an activity's config and the player's record. The
 * constructor makes the labels and looks up the gift places and buttons; any of these may be
 * missing, so later steps check for null. bindData comes before the count-down and the presses,
 * because it stores the activity that refreshTimeStr and itemAction read. The claim button's frame
 * doubles as state: bindData sets it from the claimed flag, and itemAction reads it back to choose
 * between a toast and a request.
 */
#include "CostItemGetAwardItem.h"

#include <climits>
#include <typeinfo>

#include "BeautyActiveItem.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "CostItemGetAwardScene.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "LeagueMsg.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace costitemgetawarditem {
const int kAlignCentre = 1;
const int32_t kRelativeTime = 2;
const float kToastSeconds = 2.0f;
const int kShopArg = 1;

// The colour goes into the tag as an unsigned decimal, so kGreen, 0xFF00FF00, is written
// 4278255360. A signed type would give a negative number here.
std::string tag(uint32_t colour) {
    return "[meta fontSize=\"18\" fontColor=\"" + std::to_string(colour) + "\" /]";
}
} // namespace costitemgetawarditem

CostItemGetAwardItem::CostItemGetAwardItem(CProject* project, SceneBase* parentScene)
    : m_pParentScene(parentScene), m_stActiveCf() {
    namespace k = costitemgetawarditem;
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto keep = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    auto base = [this](int element) { return panelLayoutBase(*this, kStudioScene, 0, element); };
    m_pDescLabel = keep(newNormalKeyString(base(kDescBase), ""));
    m_pDescLabel->setSupportRichTxt(true);
    m_pDescLabel->setAlign(k::kAlignCentre);
    CABase* countDown = base(kCountDownBase);
    m_pCountDownLabel = keep(newNormalValueString(countDown, ""));
    if (countDown != nullptr)
        m_pCountDownLabel->setPosition(countDown->getX(), countDown->getY() - kCountDownLift);
    m_pDoneLabel = keep(newNormalKeyString(base(kDoneBase), ""));
    m_pDoneLabel->setAlign(k::kAlignCentre);
    m_pProgressLabel = keep(newNormalValueString(base(kProgressBase), ""));
    m_pProgressLabel->setAlign(k::kAlignCentre);
    // A missing slot is told when a content would go there.
    for (int i = 0; i < kGiftSlots; ++i)
        m_vAwardBases.push_back(getBaseInLayout(0, kFirstGiftBase + i));
    auto button = [this](int type) { return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type)); };
    m_pClaimButton = button(kClaimSprite);
    m_pGiveButton = button(kGiveSprite);
    m_pUseButton = button(kUseSprite);
    m_pBuyButton = button(kBuySprite);
}

CostItemGetAwardItem::~CostItemGetAwardItem() {
    // Unlike the labels, the cells are not on the recycle list, so the row deletes them itself,
    // taking each off its children first so that no dangling child stays behind.
    for (BeautyActiveItem* cell : m_vGiftCells) {
        remove(cell);
        delete cell;
    }
}

// Any kind other than use and buy reads as give, while bindData shows the give button for
// kGiveKind alone.
const char* CostItemGetAwardItem::verbOf(int32_t costKind) {
    return costKind == kUseKind ? "使用" : costKind == kBuyKind ? "购买" : "赠送";
}

void CostItemGetAwardItem::bindData(const ORVL::TChainActiveCF& row) {
    namespace k = costitemgetawarditem;
    // Copied before the early return, since the count-down and the presses work from this copy and
    // not from the caller's row.
    m_stActiveCf = row;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& packets = data->m_stConfData.packetInfos;
    auto packet = packets.find(row.packetId);
    if (packet != packets.end()) {
        const auto& contents = packet->second.items;
        // The shorter of the two lists ends the loop: a packet of five contents fills the three
        // slots and the last two are not shown.
        for (size_t i = 0; i < contents.size() && i < m_vAwardBases.size(); ++i) {
            // A project file is outside input: a content without its slot is left out.
            if (m_vAwardBases[i] == nullptr) {
                appLog("studio scene %d has no layout element %d on layer 0; gift content %zu left out\n", kStudioScene,
                       kFirstGiftBase + static_cast<int>(i), i);
                continue;
            }
            auto* cell = new BeautyActiveItem(getProject(), m_pParentScene);
            cell->setGrandFather(m_pParentScene);
            cell->bindData(contents[i]);
            cell->initBound(m_vAwardBases[i]);
            append(cell);
            m_vGiftCells.push_back(cell);
        }
    }

    const std::string verb = verbOf(row.actionKind);
    ORVL::TItemInfoCF item;
    data->getItemInbfoCF(row.itemId, item);
    m_pDescLabel->setString((k::tag(kOrange) + verb + k::tag(kGreen) + std::to_string(row.targetCount) +
                             k::tag(kOrange) + "个" + k::tag(kPurple) + item.name + k::tag(kOrange) +
                             "后可领取如下物品")
                                .c_str());
    m_pDoneLabel->setString(("已" + verb).c_str());

    ORVL::TChainActiveDb db;
    auto record = data->m_stProfile.chainActives.find(row.activeId);
    if (record != data->m_stProfile.chainActives.end())
        db = record->second;
    // Meeting the target exactly counts: with a target of 10, progress 9 shows the go button of
    // the row's kind, while 10 or 12 shows only the claim button.
    const bool reached = db.progress >= row.targetCount;
    auto show = [](CSprite* sprite, bool on) {
        if (sprite != nullptr)
            sprite->setVisible(on);
    };
    show(m_pUseButton, !reached && row.actionKind == kUseKind);
    show(m_pBuyButton, !reached && row.actionKind == kBuyKind);
    show(m_pGiveButton, !reached && row.actionKind == kGiveKind);
    show(m_pClaimButton, reached);
    if (reached) {
        m_pProgressLabel->setFrontColor(kGreen);
        if (m_pClaimButton != nullptr) {
            m_pClaimButton->SetSubIndex(db.claimed ? kClaimTaken : kClaimActive);
            m_pClaimButton->m_bPressEffect = !db.claimed;
        }
    } else {
        m_pProgressLabel->setFrontColor(kRed);
    }
    m_pProgressLabel->setString((std::to_string(db.progress) + "/" + std::to_string(row.targetCount)).c_str());
    refreshTimeStr();
}

void CostItemGetAwardItem::refreshTimeStr() {
    namespace k = costitemgetawarditem;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const int64_t now = data->getServerNow();
    // handle calls this on every tick, so the string is rebuilt only when the server's second
    // differs from the last one seen.
    if (now == m_nLastSecond)
        return;
    m_nLastSecond = now;
    // closeTime is a point in time, or in relative mode a span counted from the profile's
    // createTime: 86400 with a createTime of 1000000 ends at 1086400. The sum is kept in 64 bits
    // so that it can be clamped before the cast to int.
    int64_t end = m_stActiveCf.closeTime;
    if (m_stActiveCf.timeMode == k::kRelativeTime)
        end += data->m_stProfile.createTime;
    // getCountDownTime takes int32 seconds: a relative end past the range counts as the range's end.
    if (end > INT32_MAX)
        end = INT32_MAX;
    if (end < INT32_MIN)
        end = INT32_MIN;
    bool finished = false;
    const std::string text = getCountDownTime(static_cast<int>(end), static_cast<int>(now), finished);
    m_pCountDownLabel->setString(finished ? "活动已结束" : text.c_str());
}

void CostItemGetAwardItem::handle(float dt) {
    StudioWindow::handle(dt);
    refreshTimeStr();
}

bool CostItemGetAwardItem::itemAction(Component* source, Component* item) {
    namespace k = costitemgetawarditem;
    // The base class gets the press first; only what it leaves unhandled is matched against this
    // row's buttons.
    if (Component::itemAction(source, item))
        return true;
    // typeid asks for exactly this class, so a subclass would be turned away. The cast also drops
    // a null source, so below this a button the scene lacks can never match.
    if (item == nullptr || typeid(*item) != typeid(CostItemGetAwardItem) || dynamic_cast<CSprite*>(source) == nullptr)
        return false;
    CommData* data = panelCommData();
    if (source == m_pClaimButton && m_pClaimButton != nullptr) {
        if (m_pClaimButton->GetSubIndex() == kClaimTaken)
            Toast::show("已领取", false, k::kToastSeconds, 0.0f);
        else if (data != nullptr)
            data->onResquestGetActiveAward(m_stActiveCf.activeId);
    } else if (source == m_pGiveButton) {
        // In the award list the hub is the list's own parent; under any other scene that scene
        // itself serves as the hub.
        auto* list = dynamic_cast<CostItemGetAwardScene*>(m_pParentScene);
        SceneBase* hub = list != nullptr ? list->m_pParentScene : m_pParentScene;
        ORVL::TLeagueMineParamIn in;
        queueRequestOn(data, hub != nullptr ? hub->m_pProtocolTransfer : nullptr, hub, CMD_QUERY_MY_LEAGUE, in, true);
    } else if (source == m_pUseButton) {
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
    } else if (source == m_pBuyButton) {
        TScenePara para;
        para.arg = k::kShopArg;
        SceneManager::getInstance()->showScene(SCENE_SHOP, &para, true);
    }
    return true;
}

} // namespace tessel
