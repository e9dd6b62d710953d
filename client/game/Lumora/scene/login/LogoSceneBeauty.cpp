// The logo scene's side of the loading-screen beauty: the bar marker, the
// talk bubble, the rubbable panel over its backdrop, and the tips that come
// after idle seconds, after seconds of play and when loading ends.
#include <string>

#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CFightTip.h"
#include "CProject.h"
#include "CSprite.h"
#include "GameRandom.h"
#include "LogoScene.h"
#include "LogoSlipPanel.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "app_os.h"

namespace tessel {

const int32_t LogoScene::m_beautyIDs[11] = {1035, 1032, 1031, 1028, 1024, 1019, 1017, 1016, 1015, 1008, 1005};

float LogoScene::s_fIdleTime = 0.0f;
float LogoScene::s_fPlayTime = 0.0f;

namespace {

// Both entries say the same; each setter picks one.
const char* const kTips[2] = {"加载确实好烦呢，不过人家会陪着你的", "加载确实好烦呢，不过人家会陪着你的"};
const int kTipFontHeight = 18;
const int kTipColour = -1; // white
const int kTipX = 170, kTipY = 100, kTipWidth = 200, kTipHeight = 95;
const int kBackdropX = 160, kBackdropY = 0;
const float kBeautyFadeIn = 1.0f;
const float kBackdropOpacity = 0.6f;
const float kTalkFade = 0.2f;
const float kTalkHold = 3.0f;
const int kTalkInShift = -20, kTalkOutShift = -10;
const float kIdleTipSeconds = 4.0f;
const float kPlayTipSeconds = 5.0f;

// A copy of the project's sprite, or null when the project lacks it.
CSprite* spriteCopy(CProject* project, int id) {
    CABase* art = project != nullptr ? project->GetObject(id, TYPE_SPRITE) : nullptr;
    if (art == nullptr) {
        appLog("LogoScene: no sprite %d in the project", id);
        return nullptr;
    }
    auto* copy = new CSprite(project);
    copy->CopyFrom(art);
    return copy;
}

} // namespace

void LogoScene::initBeauty() {
    m_pScheduler->unscheduleAllForTarget(this);
    if (m_pProgressTip != nullptr) {
        remove(m_pProgressTip);
        delete m_pProgressTip;
    }
    m_pProgressTip = spriteCopy(m_pProject, kBarMarkerObject);
    if (m_pProgressTip != nullptr) {
        // Under the bar's line, which the marker crosses as the bar fills.
        const int text = m_pProgressText != nullptr ? getComponentIndexOf(m_pProgressText) : -1;
        if (text >= 0)
            insert(m_pProgressTip, text);
        else
            append(m_pProgressTip);
    }
    updateProgressTipPos();
    createChatTip();
    createBeautyAction();
}

void LogoScene::createChatTip() {
    if (m_pTalkTip != nullptr) {
        remove(m_pTalkTip);
        delete m_pTalkTip;
    }
    CABase* art = m_pProject != nullptr ? m_pProject->GetObject(kTalkTipObject, TYPE_SPRITE) : nullptr;
    m_pTalkTip = new CFightTip(dynamic_cast<CSprite*>(art));
    m_pTalkTip->setPosition(kTipX, kTipY);
    m_pTalkTip->setSize(kTipWidth, kTipHeight);
}

void LogoScene::createBeautyAction() {
    remove(m_pBeautyPanel);
    delete m_pBeautyPanel;
    remove(m_pBeautyBackdrop);
    delete m_pBeautyBackdrop;
    m_pBeautyBackdrop = spriteCopy(m_pProject, kBeautyBackdropObject);
    if (m_pBeautyBackdrop != nullptr) {
        append(m_pBeautyBackdrop);
        m_pBeautyBackdrop->setPosition(kBackdropX, kBackdropY);
    }
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    const int beauty = m_beautyIDs[gameRand() % 11];
    m_pBeautyPanel = new LogoSlipPanel(this, m_pProject, getBaseInLayout(0, kPanelBase),
                                       getBaseInLayout(0, kPictureBase), beauty);
    m_pBeautyPanel->refresh(beauty, 1);
    append(m_pBeautyPanel);
    if (m_pTalkTip != nullptr) {
        m_pTalkTip->setString(kTips[0], kTipFontHeight, kTipColour);
    }
    CCFiniteTimeAction* fadeIn = CCTargetedAction::create(m_pBeautyPanel, CCFadeIn::create(kBeautyFadeIn));
    if (m_pBeautyBackdrop != nullptr) {
        fadeIn = CCSpawn::create(fadeIn,
                                 CCTargetedAction::create(m_pBeautyBackdrop,
                                                          CCFadeTo::create(kBeautyFadeIn, kBackdropOpacity)),
                                 nullptr);
    }
    runAction(CCSequence::create(
        fadeIn,
        CCSpawn::create(createTalkAction(),
                        CCCallFunc::create(this, callfunc_selector(LogoScene::initBeautyOverCallback)), nullptr),
        nullptr));
}

CCFiniteTimeAction* LogoScene::createTalkAction() {
    if (m_pTalkTip == nullptr) {
        return ExtraAction::create();
    }
    // The bubble leaves a talk still on show first, so it is never a child twice.
    return CCSequence::create(
        CCRemoveAction::create(this, m_pTalkTip, false, false),
        CCAppendAction::create(this, m_pTalkTip, opoint(kTipX, kTipY), false),
        CCSpawn::create(CCTargetedAction::create(m_pTalkTip, CCFadeIn::create(kTalkFade)),
                        CCTargetedAction::create(m_pTalkTip, CCMoveBy::create(kTalkFade, opoint(kTalkInShift, 0))),
                        nullptr),
        CCDelayTime::create(kTalkHold),
        CCSpawn::create(CCTargetedAction::create(m_pTalkTip, CCFadeOut::create(kTalkFade)),
                        CCTargetedAction::create(m_pTalkTip, CCMoveBy::create(kTalkFade, opoint(kTalkOutShift, 0))),
                        nullptr),
        CCRemoveAction::create(this, m_pTalkTip, false, false), nullptr);
}

void LogoScene::initBeautyOverCallback() {
    m_pScheduler->scheduleSelector(schedule_selector(LogoScene::logoLogicExecute), this, LogoSlipPanel::kTickSeconds,
                                   kCCRepeatForever, 0.0f, false);
}

void LogoScene::setRandomTip() {
    if (m_pTalkTip == nullptr) {
        return;
    }
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    m_pTalkTip->setString(kTips[gameRand() & 1], kTipFontHeight, kTipColour);
}

void LogoScene::randomGoTip() {
    setRandomTip();
}

void LogoScene::randomHuaDongTip() {
    setRandomTip();
}

void LogoScene::randomCommunicateTip() {
    setRandomTip();
}

void LogoScene::runTipTimers(float dt) {
    if (m_pBeautyPanel == nullptr) {
        return;
    }
    if (m_pBeautyPanel->getAlphaValue() == 0) {
        s_fIdleTime += dt;
        s_fPlayTime = 0.0f;
        if (s_fIdleTime > kIdleTipSeconds) {
            s_fIdleTime = 0.0f;
            randomHuaDongTip();
            runAction(createTalkAction());
        }
    } else {
        s_fIdleTime = 0.0f;
        s_fPlayTime += dt;
        if (s_fPlayTime > kPlayTipSeconds) {
            s_fPlayTime = 0.0f;
            randomCommunicateTip();
            runAction(createTalkAction());
        }
    }
}

} // namespace tessel
