/*
 * Fills two text lines and sends a plain refresh request. The constructor makes both labels empty,
 * and loadPanelInfo writes them from the profile, so the number of tries follows the data at that
 * moment. Taps are handled in the base class, which asks tapOf for the meaning of a sprite and
 * calls requestRefresh when it is a refresh.
 */
#include "RefreshConfirmPanel.h"

#include <string>

#include "ArenaMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kRefreshTriesBefore = "剩余劫镖次数";
const char* const kRefreshTriesAfter = "次";
const char* const kRefreshWarning = "刷新将开启新一轮劫镖";
} // namespace

RefreshConfirmPanel::RefreshConfirmPanel(SceneBase* owner) : JieBiaoRefreshPanel(owner, kStudioScene, false) {
    m_pTriesLine = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTriesBase), "");
    m_pWarnLine = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kWarnBase), "");
    for (StringItem* line : {m_pTriesLine, m_pWarnLine}) {
        line->setAlign(1);
        line->setFocusable(false);
        append(line);
        addToRecycleList(line);
    }
}

void RefreshConfirmPanel::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    // Without an owner scene or its data the line reads 0 tries.
    const int32_t tries = data != nullptr ? data->m_stProfile.rankBattle.attemptsLeft : 0;
    m_pTriesLine->setString((kRefreshTriesBefore + std::to_string(tries) + kRefreshTriesAfter).c_str());
    m_pWarnLine->setString(kRefreshWarning);
}

void RefreshConfirmPanel::onRequestJuZhen() {
    // The request is sent with its parameters as constructed; nothing from the panel goes into it.
    ORVL::TQueryPlayerMatrixParamIn in;
    queueHostRequest(CMD_JU_ZHEN_REFRESHED, in, true);
}

JieBiaoRefreshPanel::Tap RefreshConfirmPanel::tapOf(int spriteType) const {
    switch (spriteType) {
    case kRefreshTag:
        return Tap::Refresh;
    case kCloseTag:
    case kCancelTag:
        return Tap::Close;
    default:
        return Tap::None;
    }
}

} // namespace tessel
