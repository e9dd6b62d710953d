/*
 * Runs the arena guide on top of the arena hub. Each show builds a new story player, and closed
 * story dialogues, server replies and a queued callback move it on through doStory. Action steps
 * come back through guideNotify, which writes the step to the profile before it sends a request,
 * queues the callback or changes the scene. Player and profile each hold the step, and the
 * player's base check starts the next one only while the two agree.
 */
#include "PvpGuide.h"

#include "CCActions.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kPvpGuideCollectStep = 2;
const int32_t kPvpGuideBoardStep = 4;
} // namespace

PvpGuide::PvpGuide(CProject* project) : TutorialScene<PvpScene>(project) {}

PvpGuide::~PvpGuide() {
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
}

GuideStoryPlay* PvpGuide::newGuideStory() {
    return new ArenaGuideStoryPlay(this, SCENE_PVP_GUIDE);
}

void PvpGuide::showNotify() {
    PvpScene::showNotify();
    delete m_pGuideStory;
    m_pGuideStory = newGuideStory();
    // Nothing to collect: the guide starts past the collection.
    if (m_pCommData->m_stProfile.pvpWage < 1) {
        // The player copied the old step from the profile when it was built, so both copies are
        // set here; changing one alone would leave them unequal.
        m_pCommData->m_stProfile.arenaGuideStep = kPvpGuideCollectStep;
        m_pGuideStory->m_nGuideId = kPvpGuideCollectStep;
    }
    doStory();
}

void PvpGuide::hideNotify() {
    PvpScene::hideNotify();
}

void PvpGuide::notifyPopComponentRemoved(Component* c) {
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void PvpGuide::doArenaGuide() {
    doStory();
}

void PvpGuide::guideNotify(int step) {
    if (step == kPvpGuideCollectStep) {
        m_pCommData->m_stProfile.arenaGuideStep = kPvpGuideCollectStep;
        // With silver waiting, the CMD_PVP_MONEY reply in execute continues the guide. Without it
        // no request goes out, so a queued callback continues instead, once this call from inside
        // the player has returned.
        if (m_pCommData->m_stProfile.pvpWage >= 1)
            onRequestPvpMoney();
        else
            runAction(CCSequence::create(CCCallFunc::create(this, callfunc_selector(PvpGuide::doArenaGuide)), nullptr));
    } else if (step == kPvpGuideBoardStep) {
        m_pCommData->m_stProfile.arenaGuideStep = kPvpGuideBoardStep;
        SceneManager::getInstance()->showScene(SCENE_ARENA_GUIDE, nullptr, true);
    }
}

void PvpGuide::setPvpGuideError() {
    tutorial::showNetworkErrorDialog();
}

bool PvpGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    if (reply->cmd == CMD_PVP_MONEY) {
        // A failed collection continues the guide all the same.
        if (reply->code == 0 && profile.pvpWage > 0)
            profile.pvpWage = 0;
        refresh();
        doStory();
    } else if (reply->cmd == CMD_SET_GUIDE_ID_WITH_TYPE && reply->code == 0) {
        // The accepted step goes from the player into the profile before doStory, so that the two
        // match again.
        if (m_pGuideStory != nullptr)
            profile.arenaGuideStep = m_pGuideStory->m_nGuideId;
        doStory();
    } else if (reply->cmd == CMD_SET_GUIDE_ID_WITH_TYPE || reply->cmd == CMD_TRANSFER_FAILED) {
        setPvpGuideError();
    }
    return true;
}

} // namespace tessel
