/*
 * Runs one reusable toast through a fixed cycle. The static show stores the markup mode, detaches
 * any earlier showing, lets init measure the text and pick a background, attaches the instance to
 * the root and starts a timed sequence. The sequence ends in a callback to onSequenceEnd, which
 * leads to hide, the same path that a replacement and destroyInstance take. Because the object is
 * reused, init has to reset what the last sequence changed: position, alpha and scale.
 */
#include "Toast.h"

#include "CAction.h"
#include "CCActions.h"
#include "CProject.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

// Set by the static show before init runs; init reads the mode from here because it has no
// parameter for it.
bool bSupportRichTxt = false;
Toast* Toast::s_pInstance = nullptr;

namespace {

const uint32_t kWhite = 0xFFFFFFFFu;
const int kFontHeight = 22;
const int kSideMargin = 150; // short toast: 150 on each side
const int kLongMargin = 10;
const int kBottomLift = 240; // label top = H - 240 - label height
const int kPadding = 40;
const float kFadeSeconds = 0.2f;
const float kLeaveSeconds = 0.4f;
// Negative moves up, since y grows downward on the canvas.
const int kDrift = -22;

} // namespace

Toast::Toast() {
    m_pLabel = new StringItem();
    m_pLabel->initBound(0, 0, 0, 0);
    m_pLabel->setFrontColor(kWhite);
    m_pLabel->setFontHeight(kFontHeight);
    m_pLabel->setFocusable(false);
    m_pLabel->setShowPriority(9);
    m_pLabel->setAlign(1);
    addToRecycleList(m_pLabel);
}

Toast::~Toast() {
    // A sequence still registered for this object would otherwise go on with a deleted target.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
}

Toast* Toast::getInstance() {
    if (s_pInstance == nullptr) {
        s_pInstance = new Toast();
    }
    return s_pInstance;
}

void Toast::destroyInstance() {
    if (s_pInstance != nullptr) {
        // hide works through s_pInstance, so the pointer is cleared only after the instance is off
        // the root and deleted.
        hide();
        delete s_pInstance;
        s_pInstance = nullptr;
    }
}

void Toast::showText(const std::string& text) {
    show(text, false, kShowSeconds, 0.0f);
}

void Toast::show(std::string text, bool richText, float showTime, float delay) {
    SystemManager* root = SystemManager::getSystemInstance();
    if (root == nullptr) {
        appLog("Toast: no application root to show on\n");
        return;
    }
    bSupportRichTxt = richText;
    const orect area(0, 0, root->getLogicalWidth(), root->getLogicalHeight());
    Toast* toast = getInstance();
    // Stops the old sequence before init, or it would go on changing the alpha, scale and position
    // that init sets.
    hide();
    toast->init(showTime, delay, text, area);
    root->append(toast);
    toast->setVisible(true);
    toast->show();
}

void Toast::hide() {
    if (s_pInstance == nullptr) {
        return;
    }
    CCActionManager::sharedManager()->removeAllActionsFromTarget(s_pInstance);
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr) {
        root->remove(s_pInstance);
    }
}

void Toast::hideToast() {
    hide();
}

void Toast::onSequenceEnd() {
    hideToast();
}

// Puts a copy of the sprite's action on the toast. A null at any step of the lookup gives null,
// and as init tests the member for null, the next show tries again.
CAction* Toast::makeBackground(int index) {
    CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    CABase* sprite = project ? project->GetObject(kBackgroundSprite, TYPE_SPRITE) : nullptr;
    CABase* source = sprite ? sprite->GetAction(index) : nullptr;
    if (source == nullptr) {
        appLog("Toast: sprite %d has no action %d, the toast has no background\n", kBackgroundSprite, index);
        return nullptr;
    }
    CAction* bg = new CAction(project);
    bg->CopyFrom(source);
    bg->setPosition(0, 0);
    append(bg);
    addToRecycleList(bg);
    return bg;
}

void Toast::init(float showTime, float delay, std::string& text, orect area) {
    m_fShowTime = showTime;
    m_fDelayTime = delay;
    if (m_pShortBg == nullptr) {
        m_pShortBg = makeBackground(0);
    }
    if (m_pLongBg == nullptr) {
        m_pLongBg = makeBackground(1);
    }
    m_pLabel->setSupportRichTxt(bSupportRichTxt);
    m_pLabel->setSize(0, 0); // one line, sized to the text
    if (!bSupportRichTxt) {
        // A rich toast may have left its markup colour and size on the label.
        m_pLabel->setFrontColor(kWhite);
        m_pLabel->setFontHeight(kFontHeight);
    }
    m_pLabel->setString(text.c_str(), 0, bSupportRichTxt);

    const int w = area.getw();
    const int h = area.geth();
    const int textWidth = m_pLabel->getWidth();
    const int labelHeight = m_pLabel->getHeight();
    // In an area 960 wide the limit is 660. A text of 600 stays short: x 150, width 660, label at
    // 30. A text of 700 turns long: x 10, width 940, label at 120.
    const bool isLong = textWidth > w - 2 * kSideMargin;
    const int width = isLong ? w - 2 * kLongMargin : w - 2 * kSideMargin;
    setPosition(isLong ? kLongMargin : kSideMargin, h - kBottomLift - labelHeight);
    if (m_pShortBg != nullptr) {
        m_pShortBg->setVisible(!isLong);
    }
    if (m_pLongBg != nullptr) {
        m_pLongBg->setVisible(isLong);
    }
    setSize(width, labelHeight + kPadding);
    m_pLabel->setPosition((width - textWidth) / 2, (getHeight() - labelHeight) / 2);
    // Last child, so it draws above the backgrounds.
    remove(m_pLabel);
    append(m_pLabel);
    // The start state of the sequence: invisible and at a fifth of its size, growing about its
    // centre.
    setAlpha(0.0f);
    setScale(0.2f);
    setScaleCenter(width / 2, getHeight() / 2);
}

void Toast::show() {
    // The steps run one after another and the two actions of a spawn together, so 2.0 seconds
    // shown without delay take 0.2 + 2.0 + 0.4 = 2.6 seconds. The callback comes last because it
    // removes the toast.
    CCAction* sequence = CCSequence::create(
        CCDelayTime::create(m_fDelayTime),
        CCSpawn::create(CCFadeIn::create(kFadeSeconds), CCScaleTo::create(kFadeSeconds, 1.0f, 1.0f), nullptr),
        CCDelayTime::create(m_fShowTime),
        CCSpawn::create(CCMoveBy::create(kLeaveSeconds, opoint(0, kDrift)), CCFadeOut::create(kLeaveSeconds), nullptr),
        CCCallFunc::create(this, callfunc_selector(Toast::onSequenceEnd)), nullptr);
    CCActionManager::sharedManager()->addAction(sequence, this, false);
}

void Toast::paint() {
    Component::paint();
}

} // namespace tessel
