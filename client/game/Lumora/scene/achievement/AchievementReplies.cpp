// The achievements screen's replies (105, 106 and 78) and its guide: the story
// keys it remembers, the guide's claim and its end.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Achievement.h"
#include "AchievementItem.h"
#include "AchievementTab.h"
#include "CCommAwardPanel.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LoginMsg.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace achievementreplies {
const char* const kNetworkError = "网络异常，请重新登录！";
// The honour points' award: item 19.
const int32_t kPointsAwardType = 1;
const int32_t kPointsAwardId = 19;
const int32_t kPointsAwardTag4 = 10000;
// Story keys and the ends of the guide's story groups (tags 3 and 4).
const int32_t kClaimStory = 1;
const int32_t kPanelStory = 2;
const int32_t kEndStory = 3;
const int32_t kGuideId = 1;
const int32_t kGuideType = 3;
} // namespace achievementreplies

// Returns true only when the base class took the event; the replies handled here still return
// false. An error code ends the handling before any of the success steps.
bool Achievement::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    if (notify.code != 0) {
        showReplyError(notify);
        return false;
    }
    if (notify.cmd == CMD_GET_ACHI_AWARD) {
        onAwardReply();
    } else if (notify.cmd == CMD_GET_ALL_ACHI) {
        // Reached only with code 0, so a failed reply does not count as a refresh.
        updateRefreshTime(*m_pCommData, REFRESH_ACHIEVEMENT);
        refresh();
        // Keeps the player's tab when the reply arrives and falls back to the first one if none is
        // selected yet.
        Component* tab = m_pCurTab != nullptr ? static_cast<Component*>(m_pCurTab) : tabAt(0);
        if (tab != nullptr) {
            upDataCheck(tab);
            upDataContent();
        }
    } else if (notify.cmd == CMD_SET_GUIDE_ID_WITH_TYPE) {
        onGuideReply();
    }
    return false;
}

// A failed 78 puts its dialog on the scene at the root, with exiting the app as both of its
// actions; other failures show their code on this screen. The cast gives null when the root is no
// scene, and then only the log tells of it.
void Achievement::showReplyError(const TTransNotify& notify) {
    if (notify.cmd == CMD_SET_GUIDE_ID_WITH_TYPE) {
        auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
        if (root == nullptr) {
            appLog("Achievement: no scene on show for the network error dialog\n");
            return;
        }
        root->showOkDialog(achievementreplies::kNetworkError, DLG_EXIT_APP, DLG_EXIT_APP);
        return;
    }
    showErrorDialog(notify.code);
}

// Finds the added points as the difference from the total last shown: 120 before and 150 now give
// 30, which becomes the first award. The baseline then moves to 150, so the next claim does not
// count them again.
void Achievement::onAwardReply() {
    using namespace achievementreplies;
    const int32_t total = getTotalHonorScore();
    const int64_t added = static_cast<int64_t>(total) - m_pCommData->m_nShownHonorScore;
    // A copy, so the points entry put in front does not end up in the model's own list.
    std::vector<ORVL::TAwardCF> awards = m_pCommData->m_vAchievementAwards;
    if (!awards.empty()) {
        if (added > 0) {
            ORVL::TAwardCF points;
            points.type = kPointsAwardType;
            points.id = kPointsAwardId;
            // The difference of two 32-bit values can exceed 32 bits, so it is taken in 64 bits
            // and capped here.
            points.count = static_cast<int32_t>(std::min<int64_t>(added, INT32_MAX));
            points.param4 = kPointsAwardTag4;
            awards.insert(awards.begin(), points);
            m_pCommData->m_nShownHonorScore = total;
        }
        // The panel is reused, so the awards of an earlier claim have to go first.
        m_pAwardPanel->clearAndDestroyItems();
        m_pAwardPanel->appendAwards(awards);
        m_pAwardPanel->show();
    }
    refresh();
    // Updates the counts on the tabs without creatContent, which would re-sort the rows and scroll
    // to the top under the player's finger.
    upDataCheck(m_pCurTab);
    const int32_t group = m_pCommData->m_nAwardedHonorKey;
    // Looks for the claimed group among the rows on show and rebinds the first match. If the
    // player has moved to a tab without that group, nothing matches and the list stays as it is.
    for (size_t i = 0; i < rowCount(); ++i) {
        AchievementItem* row = rowAt(i);
        if (row == nullptr || row->m_stHonor.chainId != group)
            continue;
        ORVL::THonorCF level;
        int32_t cur = 0, top = 0;
        if (getItemData(group, level, cur, top))
            row->bindData(level, cur, top);
        break;
    }
}

void Achievement::onGuideReply() {
    using namespace achievementreplies;
    m_pCommData->m_stProfile.achievementGuideStep = 1;
    m_nStoryArg = kEndStory;
    m_nStoryArg2 = 1;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryArg, m_nStoryArg2);
    // Story (3, 1) has been requested by now; the closing of its dialog will ask for (3, 2).
    m_nStoryArg2 = 2;
}

// ---- the guide ------------------------------------------------------------------------

bool Achievement::isStoryTrig(int, int) {
    return true;
}

// A closed story dialog continues with the remembered keys. A closed award panel starts (2, 1)
// only while the guide step is 0, so ordinary claims after the guide trigger no story. The second
// key is then left at 2 for the next dialog that closes.
void Achievement::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (m_pStoryPlay == nullptr || c == nullptr)
        return;
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        m_pStoryPlay->doStory(m_nStoryArg, m_nStoryArg2);
    } else if (c == m_pAwardPanel && m_pCommData->m_stProfile.achievementGuideStep == 0) {
        m_nStoryArg = achievementreplies::kPanelStory;
        m_nStoryArg2 = 1;
        m_pStoryPlay->doStory(m_nStoryArg, m_nStoryArg2);
        m_nStoryArg2 = 2;
    }
}

// Only the ends of (1, 1) and (2, 1) have an effect. The first sends the guide's claim, whose
// reply opens the award panel if there are awards; closing that panel leads to the second.
void Achievement::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    using namespace achievementreplies;
    if (group.triggerType == kClaimStory && group.triggerCode == 1) {
        requestHonorAward(kGuideGroup, kGuideHonour);
    } else if (group.triggerType == kPanelStory && group.triggerCode == 1) {
        // The step is 1 before the panel goes, so its removal starts nothing.
        setAchievementGuideId();
        m_pAwardPanel->hide();
    }
}

void Achievement::setAchievementGuideId() {
    // Set here without waiting for the reply, because the award panel is hidden right after this
    // call; onGuideReply writes the same value again.
    m_pCommData->m_stProfile.achievementGuideStep = 1;
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = achievementreplies::kGuideId;
    in.guideType = achievementreplies::kGuideType;
    queueSceneRequest(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in, true, true);
}

} // namespace tessel
