/*
 * Takes one dialogue line from its config row to its removal from the owner's pop-up stack.
 * bindConf copies the row into m_stDialogInfo and picks a layout, show pushes the panel and sets
 * the deadlines, and handle polls them. Touches, taps and the timer do not close the panel
 * directly: they set m_llCloseRequest, which a later handle call turns into hide. bindConf has to
 * come before show, because show reads the close mode and the continue mark of the bound line.
 */
#include "StoryDialogPanel.h"

#include <limits>
#include <map>

#include "CAction.h"
#include "CCActions.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

const int32_t kSpeakerFirstFigure = 9997;
const int32_t kSpeakerOwnHero = 9998;
const uint32_t kBlack = 0xFF000000u;
const float kFrameMoveSeconds = 0.2f;
const float kPortraitMoveSeconds = 0.1f;
// Both frame parts travel 114 units in openAction, the top one from -114 to 0 and the text box
// from 480 to 366, so they move at the same speed.
const int kTopFrameStartY = -114;
const int kTextBoxStartY = 480;
const int kTextBoxY = 366;
const int kPortraitStartY = 520;
const int kPortraitRightStart = 850;
const int kPortraitLeftStart = -50;

// 10000 less the role general, held to int32: the special speaker of the own hero.
int32_t ownHeroSpeaker(int32_t role) {
    // Subtracts in 64 bits because a large negative role would overflow int32. Role 12 gives 9988;
    // role -2147483648 gives 2147493648, which is held to 2147483647.
    const int64_t v = 10000 - static_cast<int64_t>(role);
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

} // namespace

StoryDialogPanel::StoryDialogPanel(StudioWindow* owner) : m_pOwner(owner) {
    // Must precede initItem, which hands getProject() to the parts it creates.
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    initItem();
}

StoryDialogPanel::~StoryDialogPanel() {
    // A sequence started by openAction still targets the portrait and the frame parts, so it is
    // stopped before they are deleted.
    remvoveAllActions();
    if (m_pTargetAction != nullptr) {
        remove(m_pTargetAction);
        delete m_pTargetAction;
    }
    if (m_pNpc != nullptr) {
        m_pNpc->remvoveAllActions();
        m_pDialogWindow->remove(m_pNpc);
        delete m_pNpc;
    }
    dropFrameElements();
}

void StoryDialogPanel::initItem() {
    if (m_pOwner != nullptr)
        setSize(m_pOwner->getWidth(), m_pOwner->getHeight());
    m_pDialogWindow = new StudioWindow();
    m_pDialogWindow->setProject(getProject());
    addToRecycleList(m_pDialogWindow);
    append(m_pDialogWindow);
    m_pPointer = new CAction(getProject());
    m_pPointer->setVisible(false);
    addToRecycleList(m_pPointer);
    append(m_pPointer);
    // Kept off the recycle list, unlike the inner window and the pointer, because the destructor
    // deletes it.
    m_pTargetAction = new CAction(getProject());
    m_pTargetAction->setVisible(false);
    append(m_pTargetAction);
}

// A null owner fails the cast too and falls through to the scene host. The result can be null, so
// callers have to check it.
CommData* StoryDialogPanel::data() {
    if (auto* scene = dynamic_cast<SceneBase*>(m_pOwner))
        return scene->m_pCommData;
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* StoryDialogPanel::config() {
    if (auto* scene = dynamic_cast<SceneBase*>(m_pOwner))
        return scene->m_pConfigManager;
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

void StoryDialogPanel::clickSound() {
    if (auto* scene = dynamic_cast<SceneBase*>(m_pOwner))
        scene->playClickSound();
}

bool StoryDialogPanel::isOnOwnerStack() {
    return m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0 && m_pOwner->hasPopComponent(this);
}

// ---- the line -----------------------------------------------------------------

void StoryDialogPanel::bindConf(const ORVL::TDialogCF& row) {
    // The same panel is bound again for later lines and would otherwise carry over the previous
    // line's task ids.
    m_nStartTaskId = -1;
    m_nFinishTaskId = -1;
    buildDialogInfo(row, m_stDialogInfo);
    if (row.newLayout == 1)
        bindUINew(m_stDialogInfo);
    else
        bindUIOld(m_stDialogInfo);
}

// Assigns every field of info, so nothing of an earlier line survives a rebind. Without player
// data the role counts as 0.
void StoryDialogPanel::buildDialogInfo(const ORVL::TDialogCF& row, DialogInfo& info) {
    // On the panel, slot 0 holds the row id; on the text and icon items the same slot is the
    // visibility mark that openEndCallback reads.
    setIntValue(0, row.id);
    CommData* model = data();
    const int32_t role = model != nullptr ? model->m_stProfile.visualId : 0;

    info.m_nKind = row.frameLayout;
    info.m_nSpeakerId = row.speakerPic;
    if (row.speakerPic == kSpeakerFirstFigure)
        info.m_nSpeakerId = 1;
    else if (row.speakerPic == kSpeakerOwnHero)
        info.m_nSpeakerId = ownHeroSpeaker(role);
    info.m_sVoice = row.voice;

    info.m_sText.clear();
    if (!row.texts.empty()) {
        size_t variant = 0;
        if (role != 0 && model != nullptr) {
            const auto& species = model->m_stConfData.speciesInfos;
            auto it = species.find(role);
            // A role without a species row takes the first variant.
            if (it != species.end()) {
                // The species type counts from 1. With three texts, type 2 picks texts[1], while 0
                // or 4 is out of range and leaves the first variant.
                const int64_t t = it->second.speciesType;
                if (t >= 1 && t <= static_cast<int64_t>(row.texts.size()))
                    variant = static_cast<size_t>(t - 1);
            }
        }
        info.m_sText = row.texts[variant];
    }
    // These keys belong to the text, apart from the speaker ids: 9998 here stands for the role
    // name, not a portrait.
    std::map<std::string, std::string> values;
    values["9998"] = model != nullptr ? model->m_stProfile.roleName : std::string();
    values["9999"] = model != nullptr ? plainText(model->m_sVisitedNick) : std::string();
    values["9995"] = CommData::isFemalePet(role) ? "少主" : "哥哥";
    replaceStrWithMap(info.m_sText, values);

    info.m_bContinueMark = row.showContinueMark;
    info.m_nDisplayType = row.hintType;
    info.m_nCloseMode = row.closeMode;
    info.m_nTargetObjectId = row.picObjectId;
    info.m_nTargetFrame = row.picAction;
    info.m_nTargetX = row.picX;
    info.m_nTargetY = row.picY;
    info.m_nOpenAnim = row.openAnim;
    info.m_nSpeakerRight = row.rightSide;
    info.m_nLayout = row.newLayout;
    info.m_vAwards = row.awards;
}

// ---- showing, timers and closing -------------------------------------------------

void StoryDialogPanel::show() {
    if (m_pOwner == nullptr || isOnOwnerStack())
        return;
    m_pOwner->addPopComponent(this, true);
    m_pOwner->m_bPopMaskEnabled = true;
    m_pOwner->m_nPopMaskColor = kShownMask;
    const int64_t now = static_cast<int64_t>(appGetCurTime());
    // A request left set would make the next handle call hide the new line at once.
    m_llCloseRequest = 0;
    // Each deadline is written only for a line that uses it, and handle tests the same condition
    // before reading it, so an old value does no harm. With now at 10000, the mark is due at 10002
    // and the timed close at 11500.
    if (m_stDialogInfo.m_bContinueMark)
        m_llContinueMarkTime = now + kContinueMarkMs;
    if (m_stDialogInfo.m_nCloseMode == kCloseByTimer)
        m_llAutoCloseTime = now + kAutoCloseMs;
}

void StoryDialogPanel::handle(float dt) {
    StudioWindow::handle(dt);
    const int64_t now = static_cast<int64_t>(appGetCurTime());
    if (m_stDialogInfo.m_bContinueMark && m_pContinueMark != nullptr && !m_pContinueMark->isVisible() &&
        now >= m_llContinueMarkTime)
        m_pContinueMark->setVisible(true);
    if (m_llCloseRequest != 0) {
        // The owner may bind and show this panel again from inside hide(): nothing
        // of the closed line is read after it.
        hide();
        return;
    }
    // Comes after the request check, so a timer that runs out in this call closes the panel on the
    // next one.
    if (m_stDialogInfo.m_nCloseMode == kCloseByTimer && now >= m_llAutoCloseTime)
        m_llCloseRequest = 1;
}

bool StoryDialogPanel::touchEventUp(int x, int y) {
    if (StudioWindow::touchEventUp(x, y))
        return true;
    if (m_stDialogInfo.m_nCloseMode != kCloseByTouch)
        return false;
    clickSound();
    // Leaving kCloseByTouch makes further touches fail the test above, so the click sounds once
    // per line.
    m_stDialogInfo.m_nCloseMode = kClosing;
    m_llCloseRequest = 1;
    return true;
}

bool StoryDialogPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // The null test on source matters because m_pAwardButton may be null, and a null source would
    // then match it. The close mode is not consulted, so such a tap also ends a timed line.
    if (item != nullptr || source == nullptr || (source != m_pTargetAction && source != m_pAwardButton))
        return false;
    clickSound();
    m_llCloseRequest = 1;
    m_stDialogInfo.m_nCloseMode = kClosing;
    return true;
}

void StoryDialogPanel::hide() {
    // Stopped first, or a pending openEndCallback could show again the items hidden below.
    remvoveAllActions();
    for (Component* c :
         std::initializer_list<Component*>{m_pPointer, m_pTargetAction, m_pAwardIcon1, m_pAwardIcon2, m_pAwardIcon3,
                                           m_pAwardCount1, m_pAwardCount2, m_pAwardCount3}) {
        if (c != nullptr)
            c->setVisible(false);
    }
    m_stDialogInfo.m_bContinueMark = false;
    m_stDialogInfo.m_nTargetObjectId = 0;
    m_stDialogInfo.m_nCloseMode = 0;
    m_llCloseRequest = 0;
    if (m_pOwner == nullptr)
        return;
    // Set before the removal: a next line shown from inside it sets kShownMask, which a later
    // write here would replace.
    m_pOwner->m_bPopMaskEnabled = true;
    m_pOwner->m_nPopMaskColor = kDefaultMask;
    // Last: the owner's removal hook may start the next line on this very panel.
    if (m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

void StoryDialogPanel::showNotify() {
    StudioWindow::showNotify();
    // handle shows the mark again once its deadline has passed.
    if (m_pContinueMark != nullptr)
        m_pContinueMark->setVisible(false);
}

void StoryDialogPanel::paint() {
    if (!isVisible())
        return;
    // Filled before the base class paints, so the panel's content lands on top of the black.
    if (m_stDialogInfo.m_nDisplayType == kDisplayBlack)
        fillRect(0, 0, getWidth(), getHeight(), kBlack, 0);
    StudioWindow::paint();
}

// ---- voice and open animation --------------------------------------------------

void StoryDialogPanel::playSound(const std::string& name) {
    CommData* model = data();
    // Leaves before the stop below, so with sound off the running effects are not touched.
    if (model == nullptr || !model->m_stSetting.soundOn)
        return;
    effectSoundStop();
    std::string path = appGetResRoot();
    if (SystemManager* root = SystemManager::getSystemInstance())
        path += root->getSoundResPath();
    path += name + ".ogg";
    soundPlay(path.c_str(), false, 1.0f, false, true);
}

// Needs the top frame, the text box and the portrait in place, as they are used unchecked. The two
// frames slide together for 0.2 s, the portrait follows for 0.1 s, and then openEndCallback
// reveals the text and awards hidden here.
void StoryDialogPanel::openAction() {
    for (Component* c :
         std::initializer_list<Component*>{m_pText, m_pNarration, m_pAwardIcon1, m_pAwardIcon2, m_pAwardIcon3,
                                           m_pAwardCount1, m_pAwardCount2, m_pAwardCount3}) {
        if (c != nullptr)
            c->setVisible(false);
    }
    m_pTopFrame->setPosition(0, kTopFrameStartY);
    m_pTextBox->setPosition(0, kTextBoxStartY);
    CCFiniteTimeAction* frames = CCSpawn::create(
        CCTargetedAction::create(m_pTopFrame, CCMoveTo::create(kFrameMoveSeconds, opoint(0, 0))),
        CCTargetedAction::create(m_pTextBox, CCMoveTo::create(kFrameMoveSeconds, opoint(0, kTextBoxY))), nullptr);
    // The resting place has to be read before the portrait is moved to its start, since it is the
    // goal of the move. At width 200 the start x is 1050 for a right-hand speaker and -250 for a
    // left-hand one.
    const opoint rest(m_pNpc->getX(), m_pNpc->getY());
    const int width = m_pNpc->getWidth();
    m_pNpc->setPosition(m_stDialogInfo.m_nSpeakerRight != 0 ? width + kPortraitRightStart : kPortraitLeftStart - width,
                        kPortraitStartY);
    CCFiniteTimeAction* portrait = CCTargetedAction::create(m_pNpc, CCMoveTo::create(kPortraitMoveSeconds, rest));
    runAction(CCSequence::create(
        frames, portrait, CCCallFunc::create(this, callfunc_selector(StoryDialogPanel::openEndCallback)), nullptr));
}

void StoryDialogPanel::openEndCallback() {
    // An item is shown only if its slot 0 holds 1; others stay hidden after the animation.
    auto mark = [](Component* c) { return c != nullptr && c->getIntValue(0) == 1; };
    for (Component* c :
         std::initializer_list<Component*>{m_pText, m_pNarration, m_pAwardIcon1, m_pAwardIcon2, m_pAwardIcon3}) {
        if (c != nullptr)
            c->setVisible(mark(c));
    }
    // A count follows the mark of its icon, not one of its own, so the two appear together.
    const std::pair<StringItem*, CAction*> counts[] = {
        {m_pAwardCount1, m_pAwardIcon1}, {m_pAwardCount2, m_pAwardIcon2}, {m_pAwardCount3, m_pAwardIcon3}};
    for (const auto& c : counts) {
        if (c.first != nullptr)
            c.first->setVisible(mark(c.second));
    }
}

} // namespace tessel
