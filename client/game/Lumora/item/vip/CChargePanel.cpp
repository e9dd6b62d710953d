/*
 * Builds, fills and tears down the recharge pop-up. show() drives the whole path: init() looks for
 * running charge activities, clears the old widgets, loads the matching scene and makes new texts,
 * lists and buttons; showBaseInfo(), createVipItemList() and showVipActiveTip() then fill them
 * from the scene's CommData, and the panel is put up centred. showBaseInfo() needs init() to have
 * run, because it writes to texts that are null until then. Clicks come back through the three
 * callbacks, which close the panel, leave for the VIP scene or open an award's detail.
 */
#include "CChargePanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "AwardDetail.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfEvents.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "ListTeardown.h"
#include "PlayerState.h"
#include "ProfileExt.h"
#include "DataTypes.h"
#include "List.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "TurntableItem.h"
#include "XAPPNode.h"
#include "app_os.h"

namespace tessel {

namespace cchargepanel {
const char* const kLevelFull = "VIP等级已满";

// Takes the label off the panel and deletes it.
void dropLabel(Component& panel, StringItem*& label) {
    // The label is taken by reference, so the caller's member ends up null and a repeated call, or
    // one before the first init(), does nothing.
    if (label == nullptr)
        return;
    panel.remove(label);
    delete label;
    label = nullptr;
}

// An empty key string on the element, appended to the panel.
StringItem* keyString(StudioWindow& panel, int sceneId, int id, bool rich) {
    // The layout element supplies the label's place. The member that receives the pointer owns the
    // label and later hands it to dropLabel().
    StringItem* label = newNormalKeyString(panelLayoutBase(panel, sceneId, 0, id), "");
    label->setSupportRichTxt(rich);
    panel.append(label);
    return label;
}

// The scene sprite of that type, not focusable when asked; null without it.
CSprite* sceneSprite(StudioWindow& panel, int sceneId, int type, bool focusable) {
    // The cast also gives null when the scene element is not a CSprite, so callers test the result
    // before use. The sprite is borrowed from the loaded scene and must not be deleted here.
    auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(panel, sceneId, type));
    if (sprite != nullptr && !focusable)
        sprite->setFocusable(false);
    return sprite;
}
} // namespace cchargepanel

CChargePanel::CChargePanel(CProject* project, SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(project);
}

CChargePanel::~CChargePanel() {
    // Widgets go first, while the panel they are children of is still whole; the detail panels are
    // kept across shows, so this is where they are finally deleted.
    clearWidgets();
    deleteAwardDetailPanels({m_pItemDetail, m_pEquipInfo, m_pGeneralInfo, m_pBeautyInfo});
}

CChargePanel* CChargePanel::of(const SceneBase* scene) {
    // The cast gives null both for a scene with no recharge panel yet and for one whose panel is
    // of another class.
    return scene != nullptr ? dynamic_cast<CChargePanel*>(scene->m_pChargePanel) : nullptr;
}

std::string CChargePanel::colouredRun(uint32_t colour, const std::string& text) {
    // The colour is widened from unsigned, so 0xFFFF9933 stays a positive number in the tag
    // instead of turning negative.
    return metaTag(kMetaFontSize, static_cast<int64_t>(colour)) + text;
}

void CChargePanel::show(ChargePanelTitleShowType type, const std::string& text) {
    if (m_pScene == nullptr)
        return;
    // A repeated show takes the panel off first, so that its widgets are replaced while it is down
    // and showCentredOn() puts it up afresh.
    if (m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
    m_eTitleType = type;
    m_sTitleText = text;
    init();
    // Titles 0 and 1 are frames 0 and 1 of the title sprite, and the title text stays empty as
    // init() made it. Any other type hides the sprite and writes the free text instead.
    const bool picture = type == CHARGE_TITLE_0 || type == CHARGE_TITLE_1;
    if (m_pTitleSprite != nullptr) {
        m_pTitleSprite->setVisible(picture);
        if (picture)
            m_pTitleSprite->SetSubIndex(type == CHARGE_TITLE_0 ? 0 : 1);
    }
    if (!picture)
        m_pTitleText->setString(text.c_str());
    showBaseInfo();
    const CommData* data = m_pScene->m_pCommData;
    // Without model data the level counts as 0, but createVipItemList() then finds no data either
    // and leaves the list empty.
    createVipItemList(data != nullptr ? data->m_stProfile.vip.vipLvl : 0);
    showVipActiveTip();
    showCentredOn(*this, *m_pScene);
}

void CChargePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void CChargePanel::init() {
    namespace k = cchargepanel;
    // This comes first because the result picks the scene to load. It also fills m_vActiveTips,
    // which showVipActiveTip() reads later in the same show.
    m_bChargeActive = checkChargeActive(m_vActiveTips);
    // The old widgets must go before loadMapScene() replaces the scene copy, and before the
    // members below are overwritten, which would leak the old labels and lists.
    clearWidgets();
    const int sceneId = m_bChargeActive ? kActivityScene : kPlainScene;
    loadMapScene(sceneId, true);

    // The layout elements are read from the scene just loaded, so the texts cannot be made any
    // earlier.
    m_pTitleText = k::keyString(*this, sceneId, kTitleTextBase, true);
    m_pVipInfoText = k::keyString(*this, sceneId, kVipInfoBase, true);
    m_pExtraText = k::keyString(*this, sceneId, kExtraTextBase, false);
    m_pNextLevelText = k::keyString(*this, sceneId, kNextLevelBase, true);

    m_pItemList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, sceneId, 0, kItemListBase))
        m_pItemList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pItemList);
    // The plain scene has no tip element, so m_pTipList stays null there and the tip methods
    // return early.
    if (m_bChargeActive) {
        m_pTipList = new List();
        if (CABase* area = panelLayoutBase(*this, sceneId, 0, kTipListBase))
            m_pTipList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        append(m_pTipList);
    }

    m_pCloseButton = k::sceneSprite(*this, sceneId, kCloseSprite, true);
    if (m_pCloseButton != nullptr)
        m_pCloseButton->registerItemActionCallback(this, itemaction_selector(CChargePanel::closeItemAction));
    m_pChargeButton = k::sceneSprite(*this, sceneId, kChargeSprite, true);
    if (m_pChargeButton != nullptr)
        m_pChargeButton->registerItemActionCallback(this, itemaction_selector(CChargePanel::chargeItemAction));
    // These three sprites are pictures, not buttons, so they give up focus; the close and charge
    // sprites above keep it for their callbacks.
    m_pTitleSprite = k::sceneSprite(*this, sceneId, kTitleSprite, false);
    m_pVipLevelSprite = k::sceneSprite(*this, sceneId, kVipLevelSprite, false);
    m_pNextVipSprite = k::sceneSprite(*this, sceneId, kNextVipSprite, false);
}

void CChargePanel::clearWidgets() {
    namespace k = cchargepanel;
    // The cells are deleted through their lists, so both lists are emptied before the lists
    // themselves are deleted. All steps accept null members, which makes this fit for the first
    // init() and for the destructor alike.
    clearItemList();
    clearTipList();
    if (m_pItemList != nullptr) {
        remove(m_pItemList);
        delete m_pItemList;
        m_pItemList = nullptr;
    }
    if (m_pTipList != nullptr) {
        remove(m_pTipList);
        delete m_pTipList;
        m_pTipList = nullptr;
    }
    k::dropLabel(*this, m_pTitleText);
    k::dropLabel(*this, m_pVipInfoText);
    k::dropLabel(*this, m_pExtraText);
    k::dropLabel(*this, m_pNextLevelText);
    // The sprites belong to the scene copy, which the next load replaces.
    m_pCloseButton = m_pChargeButton = m_pTitleSprite = m_pVipLevelSprite = m_pNextVipSprite = nullptr;
}

void CChargePanel::clearItemList() {
    if (m_pItemList == nullptr)
        return;
    deleteAllListItem(*m_pItemList);
}

void CChargePanel::clearTipList() {
    if (m_pTipList == nullptr)
        return;
    deleteAllListItem(*m_pTipList);
}

bool CChargePanel::checkChargeActive(std::vector<std::string>& out) {
    // The output is emptied before the data check, so a missing scene or model leaves no tips from
    // an earlier call.
    out.clear();
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return false;
    // The local clock is in milliseconds and the server offset in seconds. With an offset of 100
    // and a clock of 5999 ms, now is 100 + 5 = 105.
    const int64_t now = data->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    out = conf::chargeActiveTexts(data->m_stConfData, now);
    return !out.empty();
}

void CChargePanel::showBaseInfo() {
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const ORVL::TVipDb& vip = data->m_stProfile.vip;
    ORVL::TVipPrivilegeCF row;
    // The level is the server's: there is no level past INT32_MAX.
    int64_t next = static_cast<int64_t>(vip.vipLvl) + 1;
    // getVIPCF() returns 0 when there is no row. At level 3 with a row for 4, next is 4; without
    // that row next falls back to 3, and next == vipLvl is the mark of a full level further down.
    if (next > INT32_MAX || data->getVIPCF(static_cast<int32_t>(next), row) == 0) {
        next = vip.vipLvl;
        if (data->getVIPCF(vip.vipLvl, row) == 0)
            row = ORVL::TVipPrivilegeCF();
    }
    const std::string info =
        colouredRun(kOrange, "你当前的") + colouredRun(kGreen, "VIP") + colouredRun(kOrange, "等级:");
    m_pVipInfoText->setString(info.c_str());
    if (m_pVipLevelSprite != nullptr)
        m_pVipLevelSprite->SetSubIndex(vip.vipLvl);
    // At the full level this shows the player's own level again, since next was set back to it.
    if (m_pNextVipSprite != nullptr)
        m_pNextVipSprite->SetSubIndex(static_cast<int>(next));
    std::string cost;
    if (next == vip.vipLvl) {
        cost = colouredRun(kOrange, cchargepanel::kLevelFull);
    } else {
        // Subtracted in 64 bits, so extreme server numbers cannot overflow. A row needing 1000
        // with 300 charged reads as 700 missing.
        const int64_t missing = static_cast<int64_t>(row.chargeNeeded) - vip.chargeTotal;
        cost = colouredRun(kOrange, "再充值") + colouredRun(kGreen, std::to_string(missing)) +
               colouredRun(kOrange, "元宝,你将成为") + colouredRun(kGreen, "VIP" + std::to_string(next));
    }
    m_pNextLevelText->setString(cost.c_str());
}

void CChargePanel::createVipItemList(int level) {
    clearItemList();
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr || m_pItemList == nullptr)
        return;
    const auto& lists = data->m_stConfData.vipItemLists;
    // The bound check keeps level + 1 from overflowing. The next level's list is preferred, as the
    // panel advertises what charging brings; the current level's list is used when there is none,
    // as at the top level.
    auto found = level < INT32_MAX ? lists.find(level + 1) : lists.end();
    if (found == lists.end())
        found = lists.find(level);
    if (found == lists.end())
        return;
    const auto& packets = data->m_stConfData.packetInfos;
    for (int32_t id : found->second) {
        auto packet = packets.find(id);
        if (packet == packets.end()) {
            appLog("charge panel: the VIP item list %d names package %d, which the configuration lacks\n", found->first,
                   id);
            // One missing package is logged and skipped, and the remaining packages are still
            // shown. The log names found->first because the list may be that of either level.
            continue;
        }
        // Sorted on a copy, as the configuration is read through a const pointer and keeps its own
        // order. The stable sort leaves rows of equal param3 in table order: 1, 3, 3 becomes 3, 3,
        // 1 with the two 3s unswapped.
        std::vector<ORVL::TPacketItemCF> rows = packet->second.items;
        std::stable_sort(rows.begin(), rows.end(), [](const ORVL::TPacketItemCF& a, const ORVL::TPacketItemCF& b) {
            return a.param3 > b.param3;
        });
        for (const ORVL::TPacketItemCF& row : rows) {
            auto* cell = new TurntableItem2(m_pScene);
            cell->bindData(row.item, row.count);
            cell->registerItemActionCallback(this, itemaction_selector(CChargePanel::processSelItem));
            // The current size as index appends the cell, so packages follow the order of the
            // level's list and sorting stays within a package.
            m_pItemList->insertListItem(cell, static_cast<int>(m_pItemList->getList().size()));
        }
    }
    // Four cells leave the view port alone; the fifth moves it to 20.
    if (m_pItemList->getList().size() >= kScrollFromCells)
        m_pItemList->setViewPortX(kScrolledViewportX);
}

void CChargePanel::showVipActiveTip() {
    clearTipList();
    if (m_pTipList == nullptr)
        return;
    for (const std::string& tip : m_vActiveTips) {
        auto* line = new StringItem();
        line->setSize(kTipWidth, 0);
        line->setMultiLine(true);
        line->setFocusable(false);
        // The width is fixed at kTipWidth and the height starts at 0, with the text wrapped as
        // multiple lines within that width.
        line->setString(tip.c_str(), kTipWidth, true);
        m_pTipList->insertListItem(line, static_cast<int>(m_pTipList->getList().size()));
    }
}

bool CChargePanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CChargePanel::chargeItemAction(XAPPNode*, XAPPNode*) {
    // The panel comes off its scene before the scene changes.
    hide();
    TScenePara para;
    para.arg = 1;
    SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    return true;
}

bool CChargePanel::processSelItem(XAPPNode* clicked, XAPPNode*) {
    auto* cell = dynamic_cast<TurntableItem2*>(clicked);
    if (cell == nullptr || m_pScene == nullptr)
        return false;
    // The four panel members are passed along so that a detail panel made for one cell is kept
    // here and can serve the next click.
    openAwardDetail(m_pScene, cell->getAwardData(), {m_pItemDetail, m_pEquipInfo, m_pGeneralInfo, m_pBeautyInfo});
    return true;
}

IRechargePanel* newChargePanel(CProject* project, SceneBase* owner) {
    return new CChargePanel(project, owner);
}

} // namespace tessel
