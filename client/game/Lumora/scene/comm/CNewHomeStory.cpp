// The home's story and guide triggers: which story group a show starts by its
// mode, how the campaign's beauty guide continues, what the end of a story
// group opens, and the steps driven by closing story dialogues.
#include "CNewHomeScene.h"

#include "CCActions.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "SceneManager.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"

namespace tessel {

namespace {
const int kGuideBeautyMap2 = 1041;
const int kGuideBeautyLater = 1008;
// The state that counts the guide's beauty as done. Any other state on record makes
// finishPassMapGuide schedule continueMapGuide.
const int kBeautyWon = 3;
const int kBackgroundDialogue = 75;

void storyGo(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}
} // namespace

// Returns 1 when setStoryStatus may go on and 0 when it must stop. A show mode other than -1 skips
// the campaign check, and below map 2 the answer is 0. On map 2 with beauty 1041 on record in
// state 1, continueMapGuide is scheduled and 0 comes back; with no record of that beauty the
// answer is 1.
int32_t CNewHomeScene::finishPassMapGuide() {
    if (m_nShowMode != -1)
        return 1;
    ORVL::TPveMapDb progress;
    const int32_t m = m_pConfigManager->getCurMapId(progress);
    if (m < 2)
        return 0;
    const int beautyId = m == 2 ? kGuideBeautyMap2 : kGuideBeautyLater;
    const auto& beauties = m_pCommData->m_stLoginData.beauties;
    auto it = beauties.find(beautyId);
    if (it != beauties.end() && it->second.beauty.state != kBeautyWon) {
        // Run as an action, so the scene changes in an action update and not in the middle of the
        // call that made this check.
        runAction(CCCallFunc::create(this, callfunc_selector(CNewHomeScene::continueMapGuide)));
        return 0;
    }
    return 1;
}

// Reads the map again because it runs later than the check that scheduled it. Where neither guide
// step has been reached, the points scene opens with the previous map as its argument: map 3 at
// step 1 passes 2.
void CNewHomeScene::continueMapGuide() {
    ORVL::TPveMapDb progress;
    const int32_t m = m_pConfigManager->getCurMapId(progress);
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    TScenePara para;
    if (m == 2 && profile.pveLvlGuideStep >= 1) {
        profile.beautyHouseGuideStep = 0;
        storyGo(SCENE_BEAUTY_HOUSE_GUIDE, nullptr, false);
    } else if (m == 3 && profile.pveLvlGuideStep >= 2) {
        para.arg = 32;
        storyGo(SCENE_BEAUTY, &para, true);
    } else {
        para.arg = m - 1;
        para.returnScene = SCENE_HOME;
        storyGo(SCENE_POINTS, &para, false);
    }
}

void CNewHomeScene::setStoryStatus() {
    if (finishPassMapGuide() != 1)
        return;
    ORVL::TPveMapDb progress;
    const int32_t m = m_pConfigManager->getCurMapId(progress);
    // Each pass that gets this far starts with a new player, so no guide type carries over from
    // the last one.
    delete m_pStoryPlay;
    m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_HOME);
    auto hidePanels = [this](bool removeAll) {
        if (m_pScrollMsgPanel != nullptr)
            m_pScrollMsgPanel->hide();
        if (m_pOffLineExpPanel != nullptr)
            m_pOffLineExpPanel->hide();
        if (removeAll)
            removeAllPopComponent();
    };
    switch (m_nShowMode) {
    case -1:
        // Both branches move m_nShowMode off -1, so while that mode stands finishPassMapGuide
        // answers 1 without looking at the map.
        if (m == 3 && !m_pCommData->m_stProfile.sendGift.homeGiftSent) {
            hidePanels(false);
            m_nShowMode = 11;
            m_pStoryPlay->m_nGuideType = 11;
            m_nStoryArg = 2;
            m_nStoryStep = SCENE_HOME;
            m_pStoryPlay->doStory(2, SCENE_HOME);
        } else if (m == 2 && m_pCommData->m_stGuideJump.returnScene == SCENE_INTERACT) {
            m_nShowMode = 9;
            m_pStoryPlay->m_nGuideType = 9;
            m_nStoryArg = 23;
            m_nStoryStep = 1;
            m_pStoryPlay->doStory(23, 1);
            ++m_nStoryStep;
            // Cleared once used, so a later pass does not take the same jump for a new one.
            m_pCommData->m_stGuideJump.clear();
        }
        break;
    case 1:
    case 8:
    case 9:
        hidePanels(true);
        // Mode 8 keeps the guide type the new player was constructed with.
        if (m_nShowMode != 8)
            m_pStoryPlay->m_nGuideType = m_nShowMode;
        if (m_nStoryArg != 0) {
            m_nStoryStep = 1;
            if (m_nShowMode == 9 && m_nStoryArg == 9)
                openCollectionItemAction(nullptr, nullptr);
            m_pStoryPlay->doStory(m_nStoryArg, 1);
            ++m_nStoryStep;
        }
        break;
    case 11:
        hidePanels(true);
        m_pStoryPlay->m_nGuideType = 11;
        if (m_nStoryArg != 0) {
            m_nStoryStep = SCENE_HOME;
            m_pStoryPlay->doStory(m_nStoryArg, SCENE_HOME);
        }
        break;
    default:
        break;
    }
}

// The first argument is ignored. Outside mode 11 everything may trigger; in mode 11 a second
// argument of 1 to 3 does.
bool CNewHomeScene::isStoryTrig(int, int b) {
    if (m_nShowMode != 11)
        return true;
    return b == 1 || b == 2 || b == 3;
}

void CNewHomeScene::playStoryAgain(int arg) {
    m_nStoryArg = arg;
    m_nStoryStep = 1;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(arg, 1);
    ++m_nStoryStep;
}

void CNewHomeScene::storyEndOfUpgrade(const ORVL::TStoryGroupCF& group) {
    TScenePara para;
    const int t = group.triggerType;
    if (t == 1) {
        playStoryAgain(3);
    } else if (t == 2) {
        m_pCommData->m_stProfile.upgradeGuideStep = 6;
        para.mode = 3;
        storyGo(SCENE_TEAM_MANAGE_GUIDE, &para, true);
    } else if (t == 3) {
        if (group.triggerCode == 1) {
            if (m_pStoryPlay != nullptr)
                m_pStoryPlay->doStory(m_nStoryArg, 2);
        } else {
            para.arg = 2;
            storyGo(SCENE_WORLD_MAP, &para, false);
        }
    }
}

void CNewHomeScene::storyEndOfBeautyGuide(int t) {
    TScenePara para;
    switch (t) {
    case 1:
        para.arg = 33;
        storyGo(SCENE_BEAUTY, &para, false);
        break;
    case 5:
        // continueMapGuide opens the same scene with step 0, also without a parameter, so the
        // stored step is what tells the two entries apart. It has to be written before the jump.
        m_pCommData->m_stProfile.beautyHouseGuideStep = 200;
        storyGo(SCENE_BEAUTY_HOUSE_GUIDE, nullptr, false);
        break;
    case 8:
        para.arg = 4;
        storyGo(SCENE_WORLD_MAP, &para, false);
        break;
    case 9:
        para.arg = 10;
        para.arg2 = 1;
        storyGo(SCENE_SEVEN_DAY_TASK, &para, false);
        break;
    case 21:
        para.arg = 7;
        para.mode = 2;
        storyGo(SCENE_CHUANG_DANG, &para, false);
        break;
    case 22:
        para.arg = 10;
        para.arg2 = 2;
        para.mode = 2;
        storyGo(SCENE_CHUANG_DANG, &para, true);
        break;
    case 23:
        // The collection window is opened before story 24 starts over it. If that story ends with
        // trigger type 24, the next case leads on to the login gift.
        openCollectionItemAction(nullptr, nullptr);
        playStoryAgain(24);
        break;
    case 24:
        para.arg = 1;
        para.returnScene = SCENE_HOME;
        storyGo(SCENE_LOGIN_GIFT, &para, true);
        break;
    case 25:
        para.arg = 5;
        para.returnScene = SCENE_HOME;
        storyGo(SCENE_SHOP, &para, true);
        break;
    default:
        break;
    }
}

void CNewHomeScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    const int t = group.triggerType;
    TScenePara para;
    switch (m_nShowMode) {
    case 1:
        m_pCommData->m_stProfile.arenaGuideStep = 0;
        storyGo(SCENE_PVP_GUIDE, nullptr, false);
        break;
    case 8:
        storyEndOfUpgrade(group);
        break;
    case 9:
        storyEndOfBeautyGuide(t);
        break;
    case 11:
        if (t == 1) {
            para.arg2 = 1;
            para.mode = 11;
            storyGo(SCENE_BOOK, &para, false);
        } else if (t == 2) {
            // Zeroed before the request, so this round of attempts does not inherit an older
            // count.
            m_nRetryCount = 0;
            sendAddMoney();
        }
        break;
    default:
        break;
    }
}

void CNewHomeScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    // While the scene is being destroyed a closing pop-up must not open a panel or play a story
    // line.
    if (c == nullptr || m_bDestroying)
        return;
    // The pop-ups follow one another by closing: the notices lead to the offline panel if it is
    // due and not yet shown, otherwise straight to the tournament tip. Closing the offline panel
    // leads to that tip as well.
    if (c == m_pScrollMsgPanel) {
        if (!m_pCommData->m_bOfflineExpShown && m_pCommData->m_stProfile.offlineStrength >= 1 &&
            m_pOffLineExpPanel != nullptr) {
            m_pOffLineExpPanel->show();
            m_pCommData->m_bOfflineExpShown = true;
        } else {
            checkSymposiumTip();
        }
        return;
    }
    if (c == m_pOffLineExpPanel) {
        checkSymposiumTip();
        return;
    }
    if (auto* dialog = dynamic_cast<StoryDialogPanel*>(c)) {
        if (dialog->getIntValue(0) == kBackgroundDialogue)
            setHomeBg();
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(m_nStoryArg, m_nStoryStep);
        ++m_nStoryStep;
    }
}

} // namespace tessel
