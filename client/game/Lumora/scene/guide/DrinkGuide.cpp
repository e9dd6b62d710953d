/*
 * Plays scripted and real drinking throws under the beauty guide. A scripted step writes its fixed
 * values into the profile, a tapped gesture goes out as a request and comes back through execute,
 * and both then run the same result animation, whose end compares the favour with m_nFavour. A
 * rise is toasted and handle continues the story after a delay; without a rise it continues at
 * once. In both cases the input lock is released after the story has gone on.
 */
#include "DrinkGuide.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "BeautyGameMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

// Above this the beauty step belongs to the guide's second road, which plays no story here.
const int32_t kDrinkGuideStoryLastStep = 99;
const int32_t kDrinkGuideStepAfterThrows = 10;
const int32_t kDrinkGuideStepFullFavour = 12;
const int32_t kDrinkGuideStepFullFavourLate = 112;
const int32_t kDrinkGuideDrunkBonus = 60;
const int kDrinkGuideDlgBack = 11017;
const char* const kDrinkGuideBackText = "先陪二娘喝酒来问出玄慈的秘密吧！";
const char* const kDrinkGuideFavourRise = "对你的好感度增加";
const char* const kDrinkGuideDrunk = "喝醉了，好感度立马提升了60";

// One scripted throw: the gesture, the favour, her cups, his cups and the outcome.
struct DrinkGuideThrow {
    int32_t step;
    int32_t gesture;
    int32_t favour;
    int32_t beautyCups;
    int32_t playerCups;
    int16_t outcome;
};
// Favour and cups are totals, not gains: 20, then 30, then 90 gives rises of 10 and 60 after the
// first throw. The step column must stay unique, since guideNotify and playScriptedThrow both look
// rows up by it.
const DrinkGuideThrow kDrinkGuideThrows[] = {
    {6, 5, 20, 1, 0, 0},
    {8, 4, 30, 2, 1, 2},
    {10, 5, 90, 3, 1, 0},
};
} // namespace

DrinkGuide::DrinkGuide(CProject* project) : TutorialScene<DrinkScene>(project) {}

DrinkGuide::~DrinkGuide() {
    // The player goes first: the game's own teardown closes pop-ups.
    delete m_pGuideStory;
    // Cleared because the base destructors still run and must not find the freed player.
    m_pGuideStory = nullptr;
}

GuideStoryPlay* DrinkGuide::newGuideStory() {
    return new BeautyGuideStoryPlay(this, SCENE_DRINK_GUIDE);
}

void DrinkGuide::showMap(const TScenePara* para) {
    DrinkScene::showMap(para);
}

void DrinkGuide::showNotify() {
    DrinkScene::showNotify();
    if (m_pCommData->m_stProfile.beautyHouseGuideStep <= kDrinkGuideStoryLastStep)
        restartGuideStory();
}

void DrinkGuide::hideNotify() {
    DrinkScene::hideNotify();
}

void DrinkGuide::releaseInputLock() {
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
}

void DrinkGuide::handle(float dt) {
    DrinkScene::handle(dt);
    if (m_nStoryDelay < 0)
        return;
    // A negative delay means idle. A delay of 40 is counted down by forty calls, the next call
    // finds 0 and continues the story, and the decrement below then returns it to -1.
    if (m_nStoryDelay == 0) {
        if (m_bDrunkBonus) {
            ORVL::TBeautyCF row;
            m_pCommData->getBeautyCF(m_pCommData->m_nPendingBeautyId, row);
            Toast::showText(row.name + kDrinkGuideDrunk);
        }
        doStory();
        releaseInputLock();
    }
    --m_nStoryDelay;
}

void DrinkGuide::notifyPopComponentRemoved(Component* c) {
    Component::notifyPopComponentRemoved(c);
    if (dynamic_cast<StoryDialogPanel*>(c) == nullptr)
        return;
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    // The stored step moves from 10 to 12 here, so closing a later dialogue no longer matches and
    // continues the story instead of opening the pop-up again.
    if (profile.beautyHouseGuideStep == kDrinkGuideStepAfterThrows) {
        profile.beautyHouseGuideStep = kDrinkGuideStepFullFavour;
        showDrinkDialog();
        return;
    }
    doStory();
}

bool DrinkGuide::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == nullptr || sprite == nullptr)
        return false;
    if (item == this && typeid(*this) == typeid(DrinkGuide) && getScene() != nullptr) {
        if (gestureOf(sprite->m_nType) >= 0) {
            // No favour-full or drunk check in the guide: the throw is always sent.
            ORVL::TBeautyCF row;
            m_pCommData->getBeautyCF(m_nBeautyId, row);
            const auto& favours = m_pCommData->m_stProfile.beautyFavors;
            // The favour before the throw becomes the base from which the rise is measured, capped
            // at the needed amount: 120 stored with 100 needed gives 100. Without an entry
            // m_nFavour stays as it was.
            if (auto entry = favours.find(m_nBeautyId); entry != favours.end())
                m_nFavour = std::min(row.favourNeeded, entry->second);
            sendDrinkRequest(m_nBeautyId);
            m_nGestureId = sprite->m_nType;
            sprite->SetSubIndex(1);
        } else if (sprite->m_nType == kBackSprite) {
            Toast::showText(kDrinkGuideBackText);
        }
        return true;
    }
    if (item == m_pFullFavourPanel && (sprite->m_nType == 0 || sprite->m_nType == 2)) {
        m_pFullFavourPanel->hide();
        JumpBeautyBack(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : 0);
        return true;
    }
    return false;
}

void DrinkGuide::JumpBeautyBack(int step) {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    // The stored step is never lowered: with 12 stored, a player still at 10 leaves 12 in place.
    if (profile.beautyHouseGuideStep < step)
        profile.beautyHouseGuideStep = step;
    TScenePara para;
    para.arg = m_nBeautyId;
    SceneManager::getInstance()->showScene(SCENE_BEAUTY_GUIDE, &para, false);
}

void DrinkGuide::guideNotify(int step) {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    // Scripted steps store their step in playScriptedThrow; the remaining steps are just stored,
    // and 12 and 112 also open the pop-up.
    for (const DrinkGuideThrow& t : kDrinkGuideThrows) {
        if (t.step == step) {
            playScriptedThrow(step);
            return;
        }
    }
    profile.beautyHouseGuideStep = step;
    if (step == kDrinkGuideStepFullFavour || step == kDrinkGuideStepFullFavourLate)
        showDrinkDialog();
}

void DrinkGuide::playScriptedThrow(int step) {
    const DrinkGuideThrow* t = nullptr;
    for (const DrinkGuideThrow& row : kDrinkGuideThrows)
        if (row.step == step)
            t = &row;
    if (t == nullptr)
        return;
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    m_nGestureId = t->gesture;
    profile.beautyHouseGuideStep = step;
    const int32_t beauty = m_pCommData->m_nPendingBeautyId;
    // m_nFavour keeps its old value here, as the end of the animation needs it to find the rise;
    // with 20 held before and 30 written, the toast says 10. Indexing creates the entry for a
    // beauty who has none.
    profile.beautyFavors[beauty] = t->favour;
    ORVL::TWine& wine = profile.wines[beauty];
    wine.beautyCups = t->beautyCups;
    wine.selfCups = t->playerCups;
    m_nResult = t->outcome;
    showResultAc(m_nResult, callfunc_selector(DrinkGuide::NotifyDrinkResultActionEnd));
}

void DrinkGuide::NotifyDrinkResultActionEnd() {
    refresh();
    setGestureFrames(0);
    m_bDrunkBonus = false;
    const int32_t beauty = m_pCommData->m_nPendingBeautyId;
    const int32_t favour = favourOf(beauty, m_nFavour);
    ORVL::TBeautyCF row;
    if (m_nFavour < favour && m_pCommData->getBeautyCF(beauty, row) == 1) {
        // Widened to 64 bits before subtracting, so that the difference cannot overflow 32 bits.
        int64_t rise = static_cast<int64_t>(favour) - m_nFavour;
        // A rise of 75 is toasted as 15 now, and the flag makes handle toast the other 60 later; a
        // rise of exactly 60 is toasted whole.
        if (rise > kDrinkGuideDrunkBonus) {
            m_bDrunkBonus = true;
            rise -= kDrinkGuideDrunkBonus;
        }
        Toast::showText(row.name + kDrinkGuideFavourRise + std::to_string(rise));
        m_nFavour = favour;
        // The replay's input lock stays held until the delayed story goes on.
        m_nStoryDelay = kStoryDelayFrames;
        return;
    }
    // Reached when the favour did not rise or the beauty's row was not found; there is no toast to
    // wait for, so the story goes on at once.
    m_nStoryDelay = -1;
    doStory();
    releaseInputLock();
}

void DrinkGuide::doDrinkError() {
    tutorial::retryOrGiveUp(m_nRetryCount, [this] {
        if (m_pGuideStory != nullptr)
            m_pCommData->m_stProfile.beautyHouseGuideStep = m_pGuideStory->m_nGuideId;
        sendDrinkRequest(m_nBeautyId);
    });
}

bool DrinkGuide::execute(int event, void* payload) {
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        const int value = static_cast<TDialogNotify*>(payload)->value;
        if (value == DLG_EXIT_APP)
            SceneManager::getInstance()->logout();
        else if (value == kDrinkGuideDlgBack)
            JumpBeautyBack(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : 0);
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_TRANSFER_FAILED) {
        doDrinkError();
    } else if (reply->cmd == CMD_DRINK) {
        if (reply->code != 0) {
            // Also the energy refusal: the guide offers no energy pop-up.
            tutorial::showNetworkErrorDialog();
            return false;
        }
        ORVL::TWineWithBeautyParamOut out;
        try {
            decodeReply(reply->reply != nullptr ? reply->reply->stPacks.stCallRpcFunSC.data : std::string(), out);
        } catch (const std::exception& e) {
            // The reply handler took it; a second decode failing leaves the throw unplayed.
            appLog("DrinkGuide: the drink reply does not decode (%s)\n", e.what());
            setGestureFrames(0);
            return false;
        }
        // Only the outcome is taken from the reply here; the favour is looked up when the
        // animation ends.
        m_nResult = out.outcome;
        showResultAc(m_nResult, callfunc_selector(DrinkGuide::NotifyDrinkResultActionEnd));
    }
    return false;
}

} // namespace tessel
