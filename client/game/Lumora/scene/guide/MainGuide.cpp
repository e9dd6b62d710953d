/*
 * Runs the main guide on top of the home screen and leaves it for the world map tutorial.
 * guideNotify takes either a local path, which changes scene at once, or a server path, which
 * waits for execute to see the reply. Both call initMap before the scene change, so the next
 * tutorial finds the map state prepared.
 */
#include "MainGuide.h"

#include "CommData.h"
#include "CommandTable.h"
#include "LoginMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScrollMsgPanel.h"
#include "StudioDialog.h"

namespace tessel {

namespace {
const int32_t kStepWorldMap = 11;
const int32_t kStepRookieEnd = 12;
const int32_t kFirstMap = 1;
const int32_t kFirstMapAux = 10;
} // namespace

MainGuide::MainGuide(CProject* project) : TutorialScene<CNewHomeScene>(project) {
    setHomeBg(HOME_BG_GUIDE);
}

MainGuide::~MainGuide() {
    // The player goes first: the home's own teardown closes pop-ups.
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
}

GuideStoryPlay* MainGuide::newGuideStory() {
    return new MainGuideStoryPlay(this, SCENE_MAIN_GUIDE, true);
}

void MainGuide::showNotify() {
    CNewHomeScene::showNotify();
    // The home opened its message panel for this login; the tutorial closes it and
    // leaves the once-per-login flag clear, so the next home show opens it again.
    if (m_pCommData->m_bHomeMsgPanelShown && m_pScrollMsgPanel != nullptr) {
        m_pCommData->m_bHomeMsgPanelShown = false;
        m_pScrollMsgPanel->hide();
    }
    restartGuideStory();
}

void MainGuide::hideNotify() {
    CNewHomeScene::hideNotify();
}

// The message panel is closed by showNotify itself and the waiting dialog belongs to a request, so
// neither may count as the player finishing a step. A null component is ignored too.
void MainGuide::notifyPopComponentRemoved(Component* c) {
    if (c == nullptr || c == m_pScrollMsgPanel || c == m_pWaitingDialog)
        return;
    doStory();
}

void MainGuide::guideNotify(int step) {
    if (step == kStepWorldMap) {
        m_pCommData->m_stProfile.guideId = kStepWorldMap;
        initMap();
        SceneManager::getInstance()->showScene(SCENE_WORLD_MAP_GUIDE, nullptr, false);
    } else if (step == kStepRookieEnd) {
        setRookieEnd(kStepRookieEnd);
    }
}

void MainGuide::initMap() {
    ORVL::TPveMapDb& map = m_pCommData->m_stProfile.pveStat.maps[kFirstMap];
    map.passedCount = 0;
    map.aux3 = kFirstMapAux;
}

// The step is stored in the profile before the request is sent, and a failed send does not put the
// old value back.
void MainGuide::setRookieEnd(int32_t step) {
    m_pCommData->m_stProfile.guideId = step;
    ORVL::TSetRookieEndParamIn in;
    in.rookieStep = step;
    if (!tutorial::sendGuided(*this, CMD_SET_ROOKIE_END, in))
        setRookieEndError();
}

void MainGuide::setRookieEndError() {
    tutorial::showNetworkErrorDialog();
}

bool MainGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    // A null result returns false and leaves the event unhandled; a taken reply returns true
    // whatever its command.
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_SET_ROOKIE_END && reply->code == 0) {
        initMap();
        SceneManager::getInstance()->showScene(SCENE_WORLD_MAP_GUIDE, nullptr, false);
    } else if (reply->cmd == CMD_SET_ROOKIE_END || reply->cmd == CMD_TRANSFER_FAILED) {
        setRookieEndError();
    }
    return true;
}

} // namespace tessel
