// GroupDetailScene's requests and what follows them: the gift (20) with its
// rank-up panel or toast, the study (21) with its announcement, the event
// replies handed to the event panel, the rank bonus toasts, and the tutorial's
// stories with its study and its jump into the team tutorial.
#include "GroupDetailScene.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "BookTabScene.h"
#include "CProcessGroupEventPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "OfficersScene.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudyEscoDialog.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

// Section of the local configuration where getAttributeInfo() marks the announced bonuses: the
// book id of a rank's row mapped to 1. Under another key the old marks would not be found and
// those bonuses would be announced again.
const char* const kGroupSectsAttributeKey = "sectsAttribute";
// 0xFF00FF00 written unsigned.
const int64_t kGroupRankColour = 4278255360LL;
const int kGroupRankFontSize = 18;

} // namespace

// ---- requests -----------------------------------------------------------------------

void GroupDetailScene::sendGift(int32_t count, int32_t buyCount) {
    ORVL::TItemInfoCF item;
    // Param18 of the gift item travels with the request as its value; an item without a
    // configuration row sends 0.
    const int32_t value = m_pCommData->getItemInbfoCF(m_nGiftItemId, item) == 1 ? item.param18 : 0;
    // The reply credits the pending sect: it is this screen's, whatever another screen set.
    m_pCommData->m_nPendingPrestigeId = m_nSectId;
    ORVL::TUpgradePrestigeExpParamIn in;
    in.sectId = m_nSectId;
    in.itemId = m_nGiftItemId;
    in.count = count;
    in.itemValue = value;
    in.buyCount = buyCount;
    queueSceneRequest(*this, CMD_UPGRADE_PRESTIGE_EXP, in, true, false);
}

void GroupDetailScene::sendTutorialStudy() {
    // Both pending ids are set before the request goes out, because showStudyEscotericaDialog()
    // looks up the book by the pending id once the reply is in.
    m_pCommData->m_nPendingEscotericaId = kTutorialBook;
    m_pCommData->m_nPendingPrestigeId = kTutorialSect;
    ORVL::TStudyEscotericaParamIn in;
    in.sectId = kTutorialSect;
    in.bookId = kTutorialBook;
    queueSceneRequest(*this, CMD_STUDY_ESCOTERICA, in, true, false);
}

// ---- replies ------------------------------------------------------------------------

bool GroupDetailScene::execute(int event, void* payload) {
    // The base class sees every event first, and what it handles goes no further. A null payload
    // is refused before the cast below.
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<const TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_UPGRADE_PRESTIGE_EXP:
        onGiftReply(notify);
        return true;
    case CMD_STUDY_ESCOTERICA:
        // The book tab gets the reply before this scene opens its dialog over it. Both see the
        // same payload, error codes included.
        if (m_pBookTab != nullptr)
            m_pBookTab->execute(event, payload);
        onStudyReply(notify);
        return true;
    case CMD_TRIGGER_EVENT:
        // The reply counts as handled even when no event panel was ever opened.
        if (m_pEventPanel != nullptr)
            m_pEventPanel->execute(event, payload);
        return true;
    default:
        return false;
    }
}

void GroupDetailScene::showServerError(int code) {
    showErrorDialog(code);
}

void GroupDetailScene::onGiftReply(const TTransNotify& notify) {
    if (notify.code != 0) {
        showServerError(notify.code);
        return;
    }
    // Three sources in rising order of preference: the value on screen, the sect's stored record,
    // and the total in the reply. A sect without a record and with an undecodable reply thus keeps
    // its old value, and the gain comes out as 0.
    int32_t prestige = m_nPrestige;
    auto record = m_pCommData->m_stLoginData.prestiges.find(m_nSectId);
    if (record != m_pCommData->m_stLoginData.prestiges.end())
        prestige = record->second.prestige;
    ORVL::TUpgradePrestigeExpParamOut out;
    try {
        decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
        prestige = out.result;
    } catch (const std::exception& e) {
        appLog("GroupDetailScene: the gift reply does not decode (%s); the stored prestige %d is shown\n", e.what(),
               prestige);
    }
    // Taken before refresh(), which redraws from the model: the rank comparison and the gain both
    // need the value shown before the gift. With 400 on screen and 450 in the reply, the toast
    // reports 50 points.
    const int32_t before = m_nPrestige;
    const int32_t oldRank = getShengwangLv(before);
    const int32_t newRank = getShengwangLv(prestige);
    refresh();
    m_pOfficersTab->refresh();
    m_pBookTab->refresh();
    // Reaching a higher rank shows the panel and returns, so the gain toast is left to gifts that
    // stay within a rank.
    if (newRank > oldRank) {
        if (m_pResultPanel == nullptr) {
            m_pResultPanel = new UpgradeResultPanel(this);
            addToRecycleList(m_pResultPanel);
        }
        // The qualified name picks the flag of the Component base, even if a derived class
        // declares a member of the same name.
        m_pResultPanel->Component::m_bClickable = true;
        m_pResultPanel->setActionListener(this);
        ORVL::TPrestigeLvlCF row;
        m_pCommData->getPrestigeLvl(m_nSectId, prestige, row);
        const std::string first = m_stSect.name + "的声望达到了";
        const std::string second = metaTag(kGroupRankFontSize, kGroupRankColour) + "        " + row.name;
        m_pResultPanel->show(first.c_str(), second.c_str());
        return;
    }
    // Widened before subtracting, so the difference of two 32-bit values cannot overflow.
    const int64_t gain = int64_t{prestige} - before;
    Toast::show("你在" + m_stSect.name + "中的声望提升了" + std::to_string(gain) + "点", false, 2.0f, 0.0f);
}

void GroupDetailScene::onStudyReply(const TTransNotify& notify) {
    // A refused study opens no dialog, so m_bStudyDialogShown stays as it was and the tutorial
    // does not move on.
    if (notify.code != 0) {
        showServerError(notify.code);
        return;
    }
    showStudyEscotericaDialog();
    if (m_nGuideMode == kGuideModeBooks && m_pStoryPlay != nullptr) {
        // The story count restarts at the scene id; notifyPopComponentRemoved() raises it by one
        // before playing on, so the next story dialog to close asks for the id plus one.
        m_nStoryValue = SCENE_GROUP_DETAIL;
        m_pStoryPlay->doStory(kTutorialStudyStory, SCENE_GROUP_DETAIL);
    }
}

// ---- panels ---------------------------------------------------------------------------

void GroupDetailScene::showStudyEscotericaDialog() {
    // Created on first use and then reused; it is put on the recycle list just once.
    if (m_pStudyDialog == nullptr) {
        m_pStudyDialog = new StudyEscoDialog(this);
        m_pStudyDialog->setActionListener(this);
        addToRecycleList(m_pStudyDialog);
    }
    ORVL::TEscotericaCF book;
    // A missing book is only logged. The dialog still opens with a default record, and the flag
    // below is still set, so the tutorial can go on.
    if (m_pCommData->getEscoterica(m_pCommData->m_nPendingEscotericaId, book) != 1)
        appLog("GroupDetailScene: book %d of the study is not configured; its name stays empty\n",
               m_pCommData->m_nPendingEscotericaId);
    m_pStudyDialog->show(book);
    m_bStudyDialogShown = true;
}

void GroupDetailScene::showProcessEventPanel() {
    if (m_pEventPanel == nullptr) {
        m_pEventPanel = new CProcessGroupEventPanel(this);
        addToRecycleList(m_pEventPanel);
    }
    // The panel is kept between openings, so it is given the current sect each time before it
    // shows.
    m_pEventPanel->setCurrSectID(m_nSectId);
    m_pEventPanel->show();
}

// Hides the rank-up panel, not the study dialog, and only then starts the bonus toasts, so they
// follow the panel.
void GroupDetailScene::hideNewEscotericaDialog() {
    if (m_pResultPanel != nullptr)
        m_pResultPanel->hide();
    startAttributeToasts();
}

// ---- bonus toasts ---------------------------------------------------------------------

bool GroupDetailScene::getAttributeInfo(std::vector<std::string>& texts, int32_t sectId) {
    texts.clear();
    const auto& levels = m_pCommData->m_stConfData.prestigeLvlsBySect;
    auto rows = levels.find(sectId);
    if (rows == levels.end() || rows->second.empty())
        return false;
    // A sect without a record counts as prestige 0 with no books learnt, so only rows needing 0 or
    // less can be announced.
    int32_t prestige = 0;
    std::vector<int32_t> learnt;
    auto record = m_pCommData->m_stLoginData.prestiges.find(sectId);
    if (record != m_pCommData->m_stLoginData.prestiges.end()) {
        prestige = record->second.prestige;
        for (const ORVL::TEscotericaLvl& book : record->second.books)
            learnt.push_back(book.bookId);
    }
    // The index operator creates the section on first use. It is a reference, so the marks set in
    // the loop go straight into the configuration that is saved below.
    std::map<int32_t, int32_t>& shown = m_pCommData->m_mapLocalConfig[kGroupSectsAttributeKey];
    for (const ORVL::TPrestigeLvlCF& row : rows->second) {
        if (row.prestigeNeed > prestige)
            continue;
        // Marks go by book id, not by rank or sect: two rows with the same book are announced
        // once, even within one call. A row whose book is already learnt is skipped without a
        // mark.
        if (std::find(learnt.begin(), learnt.end(), row.bookId) != learnt.end() || shown.count(row.bookId) != 0)
            continue;
        // Integer division drops the fraction: an hpRate of 1250 reads as +12%.
        texts.push_back("声望提升，旗下弟子全属性提高+" + std::to_string(row.hpRate / 100) + "%");
        shown[row.bookId] = 1;
    }
    if (texts.empty())
        return false;
    // A failed save still returns the texts. The marks stay in memory, so the same bonuses are not
    // repeated while that configuration stays loaded.
    if (!m_pConfigManager->saveLocConfig())
        appLog("GroupDetailScene: the announced sect bonuses are not saved; they may be announced again\n");
    return true;
}

void GroupDetailScene::startAttributeToasts() {
    std::vector<std::string> texts;
    // With nothing new to announce, a queue that is already running keeps its texts and its timer.
    if (!getAttributeInfo(texts, m_nSectId))
        return;
    // Texts still waiting from an earlier run go first.
    const size_t done = std::min(static_cast<size_t>(std::max(m_nToastIndex, 0)), m_vAttrTexts.size());
    m_vAttrTexts.erase(m_vAttrTexts.begin(), m_vAttrTexts.begin() + static_cast<std::ptrdiff_t>(done));
    m_vAttrTexts.insert(m_vAttrTexts.end(), texts.begin(), texts.end());
    m_nToastIndex = 0;
    // Removed before it is added again, so one timer runs and the interval starts afresh.
    unschedule(schedule_selector(GroupDetailScene::attributeToastTick));
    schedule(schedule_selector(GroupDetailScene::attributeToastTick), kToastInterval);
}

void GroupDetailScene::stopAttributeToasts() {
    unschedule(schedule_selector(GroupDetailScene::attributeToastTick));
    m_vAttrTexts.clear();
    m_nToastIndex = 0;
}

void GroupDetailScene::attributeToastTick(float) {
    // Covers a tick that finds the queue empty or the index out of range; it ends the timer
    // instead of reading past the texts.
    if (m_nToastIndex < 0 || static_cast<size_t>(m_nToastIndex) >= m_vAttrTexts.size()) {
        stopAttributeToasts();
        return;
    }
    Toast::show(m_vAttrTexts[static_cast<size_t>(m_nToastIndex)], false, 2.0f, 0.0f);
    ++m_nToastIndex;
    // Checked right after the last toast, so the timer stops in that tick without an idle one, and
    // the queue is empty for the next run.
    if (static_cast<size_t>(m_nToastIndex) >= m_vAttrTexts.size())
        stopAttributeToasts();
}

// ---- stories --------------------------------------------------------------------------

bool GroupDetailScene::isStoryTrig(int, int step) {
    // The type is ignored; outside mode 11 no step triggers a story here.
    return m_nGuideMode == kGuideModeBooks && (step == 1 || step == 2);
}

// First link of the tutorial chain: the end of a group of trigger type 1 sends the study, its
// reply opens the study dialog and plays story 2, and the closing of that story's dialog leads to
// the team scene in notifyPopComponentRemoved().
void GroupDetailScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (m_nGuideMode == kGuideModeBooks && group.triggerType == 1)
        sendTutorialStudy();
}

void GroupDetailScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    // Only story dialogs advance the story. A null component also fails the cast and ends here,
    // after the base class has seen it.
    if (dynamic_cast<StoryDialogPanel*>(c) == nullptr)
        return;
    ++m_nStoryValue;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryValue);
    // The tutorial's study story closes over the study dialog; only then does the
    // team tutorial follow, once. Closing the study dialog itself leads nowhere.
    if (!m_bStudyDialogShown)
        return;
    // Cleared before the dialog is hidden and the scene changes, so another story dialog closing
    // later cannot jump again until a new study dialog has been shown.
    m_bStudyDialogShown = false;
    if (m_pStudyDialog != nullptr)
        m_pStudyDialog->hide();
    m_pCommData->m_stProfile.bookSkillGuideStep = kFormationGuideStep;
    const int32_t mainGeneral = m_pCommData->getNaturalPetId();
    const auto& team = m_pCommData->m_stLoginData.team;
    TScenePara para;
    para.arg = 0;
    // Finds the main general's place in the team: for general ids 12, 40, 7 and main general 40,
    // arg becomes 1. If the general is not in the team, arg stays 0, the first place.
    for (size_t i = 0; i < team.size(); ++i) {
        if (team[i].generalId == mainGeneral) {
            para.arg = static_cast<int32_t>(i);
            break;
        }
    }
    para.mode = kFormationGuideMode;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

} // namespace tessel
