/*
 * Shows a banner with a title and a text that fades in near the top of the screen, stays for a
 * while and slides out upwards. One shared instance serves every showing: show takes down a banner
 * still running, fills the instance anew, appends it to the SystemManager root and starts an
 * action sequence whose last step takes it off again. Hiding only detaches the instance;
 * destroyInstance deletes it.
 */
#include "Tips.h"

#include "CAction.h"
#include "CCActions.h"
#include "CProject.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

Tips* Tips::s_pInstance = nullptr;

namespace {

const float kTipsFadeSeconds = 0.4f;
const float kTipsLeaveSeconds = 0.4f;

StringItem* newLine(int y, uint32_t colour, int fontHeight) {
    StringItem* label = new StringItem();
    label->initBound(65, y, 190, 24);
    label->setFrontColor(colour);
    label->setFontHeight(fontHeight);
    label->setFocusable(false);
    label->setShowPriority(9);
    label->setAlign(1);
    return label;
}

} // namespace

Tips::Tips() {
    m_pTitleLabel = newLine(10, 0xFFFF9933u, 18);
    m_pTextLabel = newLine(34, 0xFFFFFFFFu, 16);
    addToRecycleList(m_pTitleLabel);
    addToRecycleList(m_pTextLabel);
}

Tips::~Tips() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
}

Tips* Tips::getInstance() {
    if (s_pInstance == nullptr) {
        s_pInstance = new Tips();
    }
    return s_pInstance;
}

void Tips::destroyInstance() {
    if (s_pInstance != nullptr) {
        hideTips();
        delete s_pInstance;
        s_pInstance = nullptr;
    }
}

void Tips::show(const std::string& title, const std::string& text, float showTime, float delay) {
    SystemManager* root = SystemManager::getSystemInstance();
    if (root == nullptr) {
        appLog("Tips: no application root to show on\n");
        return;
    }
    // The banner sits at the top of the centred 480-high area of a taller canvas.
    const int height = root->getLogicalHeight();
    // Half of what the canvas has above 480: (530 - 480) / 2 = 25 and (580 - 480) / 2 = 50. Any
    // other height gets 0.
    const int top = height == 530 ? 25 : (height == 580 ? 50 : 0);
    const orect area(0, top, root->getLogicalWidth(), height);
    Tips* tips = getInstance();
    // Must come before init: a sequence left from the last banner would go on moving this one and
    // take it down early.
    hideTips();
    tips->init(title, text, showTime, delay, area);
    root->append(tips);
    tips->setVisible(true);
    tips->show();
}

void Tips::hideTips() {
    if (s_pInstance == nullptr) {
        return;
    }
    CCActionManager::sharedManager()->removeAllActionsFromTarget(s_pInstance);
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr) {
        root->remove(s_pInstance);
    }
}

void Tips::onSequenceEnd() {
    hideTips();
}

void Tips::init(const std::string& title, const std::string& text, float showTime, float delay, orect area) {
    m_fShowTime = showTime;
    m_fDelayTime = delay;
    // Keeps the banner unseen through the delay, until the fade-in starts.
    setAlpha(0.0f);
    // Loaded once and kept. If the sprite is missing, m_pBg stays null, the size becomes 0 by 0
    // and the next showing tries again.
    if (m_pBg == nullptr) {
        CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
        CABase* sprite = project ? project->GetObject(kBackgroundSprite, TYPE_SPRITE) : nullptr;
        CABase* source = sprite ? sprite->GetAction(0) : nullptr;
        if (source != nullptr) {
            m_pBg = new CAction(project);
            m_pBg->CopyFrom(source);
            m_pBg->setPosition(0, 0);
            append(m_pBg);
            addToRecycleList(m_pBg);
        } else {
            appLog("Tips: sprite %d has no action 0, the banner has no background\n", kBackgroundSprite);
        }
    }
    const int bgWidth = m_pBg ? m_pBg->getWidth() : 0;
    const int bgHeight = m_pBg ? m_pBg->getHeight() : 0;
    setSize(bgWidth, bgHeight);
    // Also undoes the slide-out, which left the reused banner higher by its own height.
    setPosition((area.getw() - bgWidth) / 2, area.top);
    m_pTitleLabel->setString(title.c_str());
    // Appending again puts the label after the background, which joins on the first showing;
    // removing it first avoids a second entry.
    remove(m_pTitleLabel);
    append(m_pTitleLabel);
    m_pTextLabel->setString(text.c_str());
    remove(m_pTextLabel);
    append(m_pTextLabel);
}

void Tips::show() {
    // With a delay of 1 and a show time of 2 seconds, the fade starts at 1, the slide at 3.4, and
    // the banner is off at 3.8. The nullptr ends the argument list.
    CCAction* sequence =
        CCSequence::create(CCDelayTime::create(m_fDelayTime), CCFadeIn::create(kTipsFadeSeconds),
                           CCDelayTime::create(m_fShowTime), CCMoveBy::create(kTipsLeaveSeconds, opoint(0, -getHeight())),
                           CCCallFunc::create(this, callfunc_selector(Tips::onSequenceEnd)), nullptr);
    CCActionManager::sharedManager()->addAction(sequence, this, false);
}

void Tips::paint() {
    Component::paint();
}

} // namespace tessel
