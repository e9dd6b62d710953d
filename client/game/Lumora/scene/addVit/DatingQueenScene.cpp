/*
 * Turns a tap on the date button into a sign-in request and, when the reply comes back through
 * execute, redraws the streak and shows either awards or the days left. Every display value is
 * read again from the shared CommData on each update, so the scene keeps no copy of the streak.
 * The request carries no receiver, so nothing changes on screen until the reply arrives.
 */
#include "DatingQueenScene.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "AdventureHost.h"
#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "GiftMsg.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace dating_queen_scene {
const int kStatusElement = 0;
const int kInviteElement = 1;
const float kToastSeconds = 2.0f;
const char kInvitation[] = "少侠若能连续邀小女出来赏月谈心，小女必有谢礼";

// Appended to the scene, which owns it; nothing for null.
void own(DatingQueenScene& scene, Component* c) {
    if (c == nullptr)
        return;
    scene.append(c);
    scene.addToRecycleList(c);
}
} // namespace dating_queen_scene

// Widening before the subtraction keeps extreme inputs from overflowing: 3 days of 7 gives 4,
// while -1 of 2147483647 gives 2147483648, which is held to 2147483647. Days beyond the target
// give a negative number.
std::string datingQueenLeftText(int32_t days, int32_t targetDays) {
    const int64_t left = std::clamp<int64_t>(static_cast<int64_t>(targetDays) - days, INT32_MIN, INT32_MAX);
    return "再约会" + std::to_string(left) + "天就有机会获得异宝";
}

DatingQueenScene::DatingQueenScene(CProject* project, SceneBase* parent) : SceneBase(nullptr), m_pParentScene(parent) {
    using namespace dating_queen_scene;
    setProject(project);
    loadMapScene(kStudioScene);
    m_pInviteText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kInviteElement), "");
    own(*this, m_pInviteText);
    m_pStatusText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kStatusElement), "");
    m_pStatusText->setAlign(1);
    own(*this, m_pStatusText);
    m_pDateButton = panelLayoutBase(*this, kStudioScene, 1, kDateSprite);
    m_vInviteTexts.push_back(kInvitation);
    // Built on the parent and put in the recycle list without being appended, since it pops up
    // over the hub rather than inside this scene.
    m_pAwardPanel = new CCommAwardPanel(parent, 1, true);
    addToRecycleList(m_pAwardPanel);
}

DatingQueenScene::~DatingQueenScene() = default;

bool DatingQueenScene::checkDatingQueenNeedTip() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    // Compares calendar days, not elapsed hours: a sign-in at 23:59 and a check at 00:01 UTC+8
    // already count as different days.
    return !sameDayAtZone8(data->getServerNow(), data->m_stProfile.continueSignIn.lastSignInTime);
}

void DatingQueenScene::doRequestDatingQueen() {
    ORVL::TDailySignInParamIn in;
    queueHostRequest(CMD_DATING_QUEEN, in, true);
}

void DatingQueenScene::showNotify() {
    SceneBase::showNotify();
    updateStatus();
}

void DatingQueenScene::showMap(const TScenePara*) {}

bool DatingQueenScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Only sprites that this scene itself reports are handled here.
    if (item != this)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite->m_nType == kDateSprite)
        doRequestDatingQueen();
    return true;
}

bool DatingQueenScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    if (notify->cmd == CMD_DATING_QUEEN)
        onSignInReply(notify->code);
    return false;
}

void DatingQueenScene::onSignInReply(int code) {
    using namespace dating_queen_scene;
    std::string text;
    // This code is handled before the general error branch because it still redraws the scene,
    // whereas other errors open a dialog and leave the display as it was.
    if (code == kStoredStateCode) {
        updateStatus();
        getErrMsg(code, text);
        Toast::show(text, false, kToastSeconds, 0.0f);
        return;
    }
    if (code != 0) {
        showErrorDialog(code);
        return;
    }
    updateStatus();
    const std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_vSignInAwards;
    if (awards.empty()) {
        const ORVL::TContinueSignIn& streak = m_pCommData->m_stProfile.continueSignIn;
        Toast::show(datingQueenLeftText(streak.signedDays, streak.targetDays), false, kToastSeconds, 0.0f);
        return;
    }
    // The panel is reused for each reply, so earlier items must go before the new awards are
    // added.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void DatingQueenScene::updateStatus() {
    const ORVL::TContinueSignIn& streak = m_pCommData->m_stProfile.continueSignIn;
    const std::string status = "已赴约" + std::to_string(streak.signedDays) + "/" + std::to_string(streak.targetDays);
    m_pStatusText->setString(status.c_str());
    if (!m_vInviteTexts.empty()) {
        const int32_t count = static_cast<int32_t>(m_vInviteTexts.size());
        // The index must stay below count: with the one invitation stored by the constructor, 0 is
        // the only valid value.
        m_pInviteText->setString(m_vInviteTexts[static_cast<size_t>(randomNum(0, count))].c_str());
    }
    if (m_pDateButton != nullptr) {
        // One comparison decides both frame and focus, so a date kept today shows frame 2 and
        // loses focus, and the next day's redraw restores both.
        const bool kept = sameDayAtZone8(m_pCommData->getServerNow(), streak.lastSignInTime);
        m_pDateButton->SetSubIndex(kept ? kFrameKept : kFrameOpen);
        m_pDateButton->setFocusable(!kept);
    }
    if (AdventureHost* host = adventureHostOf(m_pParentScene, "the sign-in's tab marks"))
        host->refershTabFlag();
}

} // namespace tessel
