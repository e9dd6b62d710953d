/*
 * Offers one draw for each escort level that has a prize pool. loadInfo picks the pool to show
 * from the configuration and the draws recorded in the profile, shuffles its items and passes them
 * to showPool, or to reSet when there is nothing to show. Taps from the scene and its two panels
 * all arrive in itemAction. Closing the result panel runs loadInfo again, which brings up the next
 * pool, and tryClose keeps the player here while a reached level is still undrawn.
 */
#include "TurntableScene.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfEquips.h"
#include "GameRandom.h"
#include "GiftMsg.h"
#include "LoginMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SceneManager.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "TurnTableErrorPanel.h"
#include "TurntableItem.h"
#include "TurntableParts.h"
#include "TurntableRet.h"

namespace tessel {

namespace turntablescene {

const char* const kHint = "温馨提示，抽前洗脸";
const char* const kAllDrawn = "已达到能够抽奖的最大等级";
const char* const kStay = "少侠，抽完奖再走不迟！";
const char* const kClose = "TURNTABLE_CLOSE";
const int kCentre = 1;
const int kBadgeOpen = 0;
const int kBadgeClosed = 1;
const int kDrawOpen = 0;
const int kDrawClosed = 2;

// Builds the label for a level, for example 镖局20级 for 20.
std::string levelText(int32_t level) {
    return "镖局" + std::to_string(level) + "级";
}

} // namespace turntablescene

TurntableScene::TurntableScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: the draw button's and badge's frames change with the pool.
    loadMapScene(kStudioScene, true);
    // The scene listens to both panels, and itemAction tells their taps from its own by comparing
    // the item with these pointers.
    m_pResultPanel = new TurntableRet(this);
    m_pResultPanel->setActionListener(this);
    addToRecycleList(m_pResultPanel);
    initWidgets();
    schedule(schedule_selector(TurntableScene::loadMsgCallBack), kMsgSeconds);
    loadMsgCallBack(0.0f);
    reSetMsg();
    updataMsg();
    m_pErrorPanel = new TurnTableErrorPanel(this);
    m_pErrorPanel->setActionListener(this);
    addToRecycleList(m_pErrorPanel);
}

void TurntableScene::initWidgets() {
    auto keep = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pLevelLabel =
        keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelElement), turntablescene::kHint));
    m_pLevelLabel->setAlign(turntablescene::kCentre);
    m_pWorldMsgText =
        keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kWorldMsgElement), turntablescene::kHint));
    m_pWorldMsgText->setSupportRichTxt(true);

    m_pMarker = copyProjectSprite(getProject(), kMarkerObject);
    if (m_pMarker != nullptr) {
        m_pMarker->setFocusable(false);
        m_pMarker->setVisible(false);
        append(m_pMarker);
        addToRecycleList(m_pMarker);
    }
    // Cell k takes its place from element kFirstAnchor + k; a null anchor leaves that cell at its
    // default position.
    for (int k = 0; k < kCellCount; ++k)
        m_pCellAnchors[k] = panelLayoutBase(*this, kStudioScene, 0, kFirstAnchor + k);

    // Copied once, then kept stopped and hidden until a win needs it. The scene is its change
    // listener.
    m_pWinEffect = copyProjectAction(getProject(), kWinObject, 0);
    if (m_pWinEffect != nullptr) {
        m_pWinEffect->setActionChangeListener(this);
        m_pWinEffect->setFocusable(false);
        m_pWinEffect->StopAnim();
        m_pWinEffect->setVisible(false);
        append(m_pWinEffect);
        addToRecycleList(m_pWinEffect);
    }
    if (auto* badge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBadgeSprite)))
        badge->m_bPressEffect = false;
}

TurntableScene::~TurntableScene() {
    unschedule(schedule_selector(TurntableScene::loadMsgCallBack));
    unschedule(schedule_selector(TurntableScene::moveFlag));
    clearCells();
}

// The cells are not in the recycle list, so each is detached and deleted here, both on a reload
// and on destruction.
void TurntableScene::clearCells() {
    for (TurntableItem* cell : m_vCells) {
        remove(cell);
        delete cell;
    }
    m_vCells.clear();
}

void TurntableScene::handle(float dt) {
    SceneBase::handle(dt);
}

void TurntableScene::showMap(const TScenePara* para) {
    // Without a parameter the caller is -1, which closeScene takes as a return to the home scene.
    m_nCaller = para != nullptr ? para->arg : -1;
}

void TurntableScene::showNotify() {
    SceneBase::showNotify();
    const int32_t escort = m_pCommData->getAvatarLvl();
    // The dialog needs a pool at exactly the present level, and the flag is cleared only when it
    // was shown. With pools at 10 and 20, reaching 15 shows nothing and leaves the flag set.
    if (m_pCommData->m_bLevelUp && m_pCommData->m_stConfData.upLvlLotteryPools.count(escort) != 0) {
        const std::string text = "镖局等级升到" + std::to_string(escort) + "级啦！可以抽一次奖哦";
        showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        m_pCommData->m_bLevelUp = false;
    }
    loadInfo();
}

void TurntableScene::hideNotify() {
    SceneBase::hideNotify();
}

// Callers treat 0 as no level left to draw.
int32_t TurntableScene::getNextLvl() {
    return turntableparts::nextOpenLevel(*m_pCommData);
}

// Starts from a clean state, then looks for the first reached level without a draw. With pools 10,
// 20 and 30, level 25 and a draw at 10, it stops at 20, open. With 20 drawn as well, 30 is too
// high, so the next level is shown closed.
void TurntableScene::loadInfo() {
    clearCells();
    m_stWonItem = ORVL::TItemInfoCF();
    m_nWonCount = 0;
    m_vPoolItems.clear();
    if (m_pMarker != nullptr)
        m_pMarker->setVisible(false);
    m_bCanDraw = true;

    const int32_t escort = m_pCommData->getAvatarLvl();
    const std::map<int32_t, int32_t>& draws = m_pCommData->m_stProfile.upLvlLotteryGift.drawsByLevel;
    bool found = false;
    for (const auto& pool : m_pCommData->m_stConfData.upLvlLotteryPools) {
        const int32_t level = pool.first;
        // Relies on pools coming in ascending level order: once a level is too high, m_bCanDraw is
        // not set back to true for a later one.
        if (level > escort) {
            m_nPoolLevel = getNextLvl();
            m_bCanDraw = false;
            found = true;
            continue;
        }
        auto drawn = draws.find(level);
        // A level with no entry and one with a count below 1 both count as undrawn.
        if (drawn == draws.end() || drawn->second < 1) {
            m_nPoolLevel = level;
            found = true;
            break;
        }
    }
    // Every level drawn: the pool just drawn must not stay up as drawable.
    if (!found) {
        m_bCanDraw = false;
        reSet();
        return;
    }
    if (m_nPoolLevel < 0) {
        m_bCanDraw = false;
        reSet();
        return;
    }
    const auto pool = m_pCommData->m_stConfData.upLvlLotteryPools.find(m_nPoolLevel);
    if (pool == m_pCommData->m_stConfData.upLvlLotteryPools.end()) {
        reSet();
        return;
    }
    const auto packet = m_pCommData->m_stConfData.packetInfos.find(pool->second.packetId);
    if (packet == m_pCommData->m_stConfData.packetInfos.end()) {
        reSet();
        return;
    }
    // Works on a copy, so the configured order is untouched. Item i swaps with a random position
    // from 0 to i; for three items that is one of two places, then one of three. Lists of zero or
    // one item skip the loop.
    m_vPoolItems = packet->second.items;
    // The standard random shuffle over the game's one random source.
    for (size_t i = 1; i < m_vPoolItems.size(); ++i)
        std::swap(m_vPoolItems[i], m_vPoolItems[static_cast<size_t>(gameRand()) % (i + 1)]);
    showPool();
}

void TurntableScene::showPool() {
    // Cells are limited to kCellCount; because of the shuffle, a longer pool shows a random part
    // of itself.
    const size_t shown = std::min(m_vPoolItems.size(), static_cast<size_t>(kCellCount));
    for (size_t k = 0; k < shown; ++k) {
        auto* cell = new TurntableItem(this);
        cell->bindData(m_vPoolItems[k].item, m_vPoolItems[k].count);
        append(cell);
        if (CABase* anchor = m_pCellAnchors[k])
            cell->setPosition(anchor->getX(), anchor->getY());
        m_vCells.push_back(cell);
    }
    // The marker and the win effect draw above the cells.
    for (Component* c : {static_cast<Component*>(m_pMarker), static_cast<Component*>(m_pWinEffect)}) {
        // Either pointer is null if its object could not be copied from the project.
        if (c == nullptr)
            continue;
        remove(c);
        append(c);
    }
    auto* draw = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kDrawSprite));
    auto* badge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBadgeSprite));
    if (m_bCanDraw) {
        if (badge != nullptr)
            badge->SetSubIndex(turntablescene::kBadgeOpen);
        m_pLevelLabel->setString(turntablescene::kHint);
        if (draw != nullptr) {
            draw->m_bPressEffect = true;
            draw->SetSubIndex(turntablescene::kDrawOpen);
        }
    } else {
        if (badge != nullptr)
            badge->SetSubIndex(turntablescene::kBadgeClosed);
        // Over a closed pool the label names the level to reach instead of the hint.
        m_pLevelLabel->setString(turntablescene::levelText(m_nPoolLevel).c_str());
        if (draw != nullptr) {
            draw->m_bPressEffect = false;
            draw->SetSubIndex(turntablescene::kDrawClosed);
        }
    }
}

// The state without a pool: no level, no win, marker hidden, button and badge closed.
void TurntableScene::reSet() {
    if (auto* badge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBadgeSprite)))
        badge->SetSubIndex(turntablescene::kBadgeClosed);
    // With no pool to draw the draw button shows closed, as over a pool above the escort level.
    if (auto* draw = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kDrawSprite))) {
        draw->m_bPressEffect = false;
        draw->SetSubIndex(turntablescene::kDrawClosed);
    }
    const int32_t next = getNextLvl();
    // The string from levelText lives until setString returns, so its c_str may be passed on
    // directly.
    m_pLevelLabel->setString(next == 0 ? turntablescene::kAllDrawn : turntablescene::levelText(next).c_str());
    m_nWonCount = 0;
    m_nPoolLevel = 0;
    if (m_pMarker != nullptr)
        m_pMarker->setVisible(false);
}

bool TurntableScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item == this) {
        if (sprite->m_nType == kDrawSprite) {
            onRequestLottery();
            return true;
        }
        if (sprite->m_nType == kCloseSprite) {
            tryClose();
            return true;
        }
        return false;
    }
    // Sprites 0 and 1 of the result panel do the same thing.
    if (item == m_pResultPanel && (sprite->m_nType == 0 || sprite->m_nType == 1)) {
        afterResult();
        return true;
    }
    // Goes straight to closeScene, past the check in tryClose, so an undrawn level does not hold
    // the player here after an error.
    if (item == m_pErrorPanel && sprite->m_nType == TurnTableErrorPanel::kOkSprite) {
        m_pErrorPanel->hide();
        closeScene();
        return true;
    }
    return false;
}

// At level 25 a next level of 20 keeps the scene open with a toast, while 30 or 0 lets it close.
void TurntableScene::tryClose() {
    const int32_t next = getNextLvl();
    if (next != 0 && next <= m_pCommData->getAvatarLvl()) {
        Toast::showText(turntablescene::kStay);
        return;
    }
    closeScene();
}

void TurntableScene::closeScene() {
    if (m_nCaller == -1) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return;
    }
    // Nothing after clearScene touches a member, only the shared notification center and a
    // constant, so the order holds even if the scene is gone by then.
    SceneManager::getInstance()->clearScene(SCENE_TURNTABLE);
    NotificationCenter::sharedNotificationCenter()->postNotification(turntablescene::kClose);
}

// Has to read m_stWonItem before loadInfo runs at the end, since loadInfo resets it.
void TurntableScene::afterResult() {
    m_pResultPanel->hide();
    // Items 10002 and 10003 are the super value cards.
    if ((static_cast<uint32_t>(m_stWonItem.itemId) >> 1) == 5001u) {
        const ORVL::TVIPCardDb& card = m_pCommData->m_stLoginData.vipCard;
        // A last draw of 0 or before the card's start means the card is newly opened. With a start
        // of 1000, a last draw of 900 shows the opening dialog and 1500 the extension toast.
        if (card.lastDrawTime < card.beginTime || card.lastDrawTime == 0) {
            showOkDialog("你开启了超值特权，每日可领100元宝，持续7天", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
            playSound("jq26.ogg");
        } else {
            Toast::showText("你的超值卡特权时间延长了!");
        }
    }
    loadInfo();
}

} // namespace tessel
