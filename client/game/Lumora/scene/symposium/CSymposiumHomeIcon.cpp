/*
 * Turns the server time into one of four looks and switches the studio scene's sprites and two
 * labels of its own to match. handle calls refresh when the second changes; refresh picks the
 * state, updateWithStates applies it only when it differs from the last one, and showLastSeconds
 * then rewrites the count-down text. The portrait is built on entering the result state, merely
 * hidden on leaving it, and freed before the next one is built or with the icon. Sprites may be
 * missing from the studio scene, so they are checked for null before use.
 */
#include "CSymposiumHomeIcon.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PlainText.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "SymposiumClock.h"
#include "app_os.h"

namespace tessel {

namespace symposium_home_icon {

const int64_t kDay = 86400;

// Null while the scene manager has no host, so callers check the result.
CommData* commData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

// A missing layout element is only logged and the label is made anyway, which is why the icon uses
// its labels without the null checks its sprites get.
StringItem* newLabel(StudioWindow& window, int base, uint32_t colour) {
    CABase* area = window.getBaseInLayout(0, base);
    if (area == nullptr)
        appLog("CSymposiumHomeIcon: studio scene %d has no layout element %d; its text has no bounds",
               CSymposiumHomeIcon::kStudioScene, base);
    StringItem* label = newStringItem(area, CSymposiumHomeIcon::kFontHeight, colour, "");
    label->setAlign(1);
    return label;
}

} // namespace symposium_home_icon

CSymposiumHomeIcon::CSymposiumHomeIcon(CProject* project) {
    setProject(project);
    // Has to come before the labels and sprites below, which are looked up in the loaded studio
    // scene.
    loadMapScene(kStudioScene, true);
    // The home opens the tournament on a tap anywhere on the icon.
    m_bClickable = true;
    m_nWulinId = CSymposiumScene::getWulinId();
    using symposium_home_icon::newLabel;
    m_pTimeText = newLabel(*this, kTimeBase, kTimeColour);
    append(m_pTimeText);
    m_pNameText = newLabel(*this, kNameBase, kTimeColour);
    m_pNameText->setVisible(false);
    append(m_pNameText);
    m_pCountDownSprite = sceneSprite(kCountDownSprite);
    m_pAvatarHolder = sceneSprite(kAvatarSprite);
    m_pStateSprite = sceneSprite(kStateSprite);
}

CSymposiumHomeIcon::~CSymposiumHomeIcon() {
    for (StringItem* text : {m_pTimeText, m_pNameText}) {
        // Detached before deletion, so that the window's component list keeps no pointer to a
        // deleted label.
        remove(text);
        delete text;
    }
    dropAvatar();
}

CSprite* CSymposiumHomeIcon::sceneSprite(int type) {
    CScene* scene = getScene();
    auto* sprite = scene != nullptr ? dynamic_cast<CSprite*>(scene->GetSprite(type)) : nullptr;
    if (sprite == nullptr) {
        appLog("CSymposiumHomeIcon: studio scene %d has no sprite %d; that part is not shown", kStudioScene, type);
        return nullptr;
    }
    // The icon takes the tap, not its parts.
    sprite->setFocusable(false);
    return sprite;
}

void CSymposiumHomeIcon::handle(float dt) {
    StudioWindow::handle(dt);
    const int64_t now = symposiumServerNow();
    if (now == m_nLastSecond)
        return;
    m_nLastSecond = static_cast<int32_t>(now);
    refresh();
}

void CSymposiumHomeIcon::refresh() {
    const int64_t now = symposiumServerNow();
    const SymposiumClockConf conf = readSymposiumClockConf();
    m_nWulinId = CSymposiumScene::getWulinId();
    const int64_t begin = CSymposiumScene::getBeginTime(m_nWulinId);
    const int64_t since = now - begin;
    // With begin 1000 and showMaxTime 500, a now of 900 counts down 100 seconds, 1200 is 200
    // seconds in and shows the tournament, and 1500 already counts down to the next start, since
    // the limit itself is excluded.
    if (now < begin) {
        updateWithStates(kBeforeStart);
        showLastSeconds(begin - now);
    } else if (since < conf.showMaxTime) {
        CommData* data = symposium_home_icon::commData();
        const bool champion = data != nullptr && !data->m_stWulinSelf.uid.empty();
        // The result needs both the time and a known champion; without a uid the icon stays on
        // running. With delayTime2 300 and forServer 60 it can show from 360 seconds after the
        // start. The cast keeps the sum in 64 bits.
        const int64_t resultFrom = static_cast<int64_t>(conf.delayTime2) + conf.forServer;
        updateWithStates(since >= resultFrom && champion ? kResult : kRunning);
    } else {
        updateWithStates(kBeforeNext);
        showLastSeconds(static_cast<int64_t>(CSymposiumScene::getBeginTime(m_nWulinId + 1)) - now);
    }
}

void CSymposiumHomeIcon::updateWithStates(int state) {
    // m_nState starts at -1, so the first refresh gets through. Later calls with the same state
    // stop here, so the portrait is not rebuilt every second.
    if (state == m_nState)
        return;
    m_nState = state;
    if (state == kResult) {
        if (m_pStateSprite != nullptr) {
            m_pStateSprite->SetSubIndex(kResultFrame);
            m_pStateSprite->setVisible(true);
        }
        m_pTimeText->setVisible(false);
        m_pNameText->setVisible(true);
        if (m_pCountDownSprite != nullptr)
            m_pCountDownSprite->setVisible(false);
        // An earlier portrait may still exist, only hidden; without this its pointer would be
        // overwritten and the object leaked.
        dropAvatar();
        CommData* data = symposium_home_icon::commData();
        SceneHost* host = SceneManager::getHost();
        ConfigManager* config = host != nullptr ? host->getConfigManager() : nullptr;
        if (data == nullptr)
            return;
        const ORVL::TWulinPlayer& champion = data->m_stWulinSelf;
        if (m_pAvatarHolder != nullptr) {
            m_pAvatarHolder->setVisible(true);
            m_pAvatar =
                config != nullptr ? getPetAction(*config, champion.petId, 3, true, champion.appearance) : nullptr;
            if (m_pAvatar != nullptr) {
                m_pAvatar->setPosition(kAvatarX, kAvatarY);
                m_pAvatarHolder->append(m_pAvatar);
            }
        }
        m_pNameText->setString(plainText(champion.nickName).c_str());
        m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(champion.appearance)));
        return;
    }
    if (state < kBeforeStart || state > kRunning)
        return;
    showCountDownLook();
    const bool running = state == kRunning;
    m_pTimeText->setVisible(!running);
    if (m_pStateSprite != nullptr) {
        if (running)
            m_pStateSprite->SetSubIndex(kRunningFrame);
        m_pStateSprite->setVisible(running);
    }
}

void CSymposiumHomeIcon::showLastSeconds(int64_t seconds) {
    showCountDownLook();
    using symposium_home_icon::kDay;
    // The start has passed only when the clock keys make no cycle; say 0, not a negative time.
    if (seconds < 0)
        seconds = 0;
    // The comparison is strict and the division drops the rest: 180000 seconds reads 2天后, while
    // exactly 86400 still goes through symposiumHoursText.
    const std::string text = seconds > kDay ? std::to_string(seconds / kDay) + "天后" : symposiumHoursText(seconds);
    m_pTimeText->setString(text.c_str());
}

// Leaves the time label and the state sprite alone; updateWithStates sets those after calling
// this.
void CSymposiumHomeIcon::showCountDownLook() {
    m_pNameText->setVisible(false);
    if (m_pAvatarHolder != nullptr)
        m_pAvatarHolder->setVisible(false);
    if (m_pAvatar != nullptr)
        m_pAvatar->setVisible(false);
    if (m_pCountDownSprite != nullptr)
        m_pCountDownSprite->setVisible(true);
}

void CSymposiumHomeIcon::dropAvatar() {
    if (m_pAvatar == nullptr)
        return;
    // The holder must let go of the portrait before it is deleted. Clearing the pointer afterwards
    // makes a repeated call do nothing.
    if (m_pAvatarHolder != nullptr)
        m_pAvatarHolder->remove(m_pAvatar);
    delete m_pAvatar;
    m_pAvatar = nullptr;
}

} // namespace tessel
