/*
 * Carries a betting pop-up: a list of selectable cards, two stake toggles and a confirm button,
 * with the making of the cards and the request left to derived panels. show resets the stake to
 * low, rebuilds the cards through loadCards and puts the panel on the host scene. Taps then arrive
 * in itemAction, which sorts them into card, stake toggle, confirm or close; a confirm calls
 * onRequestDone, which can read the choice through firstSelected and currentStake.
 */
#include "GuessPanelBase.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace guess_panel_base {

const int kCentred = 1;

// A label in key or value style on layout 0 base `base`, centred, appended and deleted with the window.
StringItem* addLabel(StudioWindow& window, int sceneId, int base, const std::string& text, bool keyStyle) {
    CABase* area = panelLayoutBase(window, sceneId, 0, base);
    StringItem* label = keyStyle ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    label->setAlign(kCentred);
    label->setFocusable(false);
    window.append(label);
    window.addToRecycleList(label);
    return label;
}

} // namespace guess_panel_base

// ---- GuessCard

GuessCard::GuessCard(SceneBase* scene, int sceneId, int selectedFrame, int unselectedFrame)
    : m_pScene(scene), m_nSceneId(sceneId), m_nSelectedFrame(selectedFrame), m_nUnselectedFrame(unselectedFrame) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(sceneId, true);
    auto* mark = dynamic_cast<CSprite*>(panelSceneSprite(*this, sceneId, kMarkSprite));
    // Without a mark sprite in the layout the card makes no copy; setSelect then records the flag
    // and shows nothing.
    if (mark == nullptr)
        return;
    // The scene's own mark stays as a hidden template; the card shows a copy above its texts.
    mark->setVisible(false);
    mark->setFocusable(false);
    // Being a separate component, the copy can be taken off and appended again, which is how
    // GroupGuessItem::bindData moves it above parts added later.
    m_pSelectSprite = new CSprite(nullptr);
    m_pSelectSprite->CopyFrom(mark);
    m_pSelectSprite->setPosition(mark->getX(), mark->getY());
    m_pSelectSprite->setVisible(true);
    m_pSelectSprite->setFocusable(false);
    m_pSelectSprite->m_bPressEffect = false;
    append(m_pSelectSprite);
    addToRecycleList(m_pSelectSprite);
}

GuessCard::~GuessCard() = default;

void GuessCard::setSelect(bool selected) {
    m_bSelected = selected;
    if (m_pSelectSprite == nullptr)
        return;
    m_pSelectSprite->m_bPressEffect = false;
    m_pSelectSprite->SetSubIndex(selected ? m_nSelectedFrame : m_nUnselectedFrame);
}

// ---- GuessPanelBase

GuessPanelBase::GuessPanelBase(SceneBase* scene, int sceneId, bool ownCopy, int confirmTag, const char* instruction,
                               const char* multiplier, bool keyStyle)
    : CommonPopPanel(scene), m_pHost(scene), m_nSceneId(sceneId), m_nConfirmTag(confirmTag) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(sceneId, ownCopy);
    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, sceneId, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pList->m_pItemListener = this;
    append(m_pList);
    addToRecycleList(m_pList);
    guess_panel_base::addLabel(*this, sceneId, kInstructionBase, instruction, keyStyle);
    guess_panel_base::addLabel(*this, sceneId, kMultiplierBase, multiplier, keyStyle);
    // Comes after the layout is loaded, because the toggles and amounts are placed on its bases,
    // and reads the level through m_pHost, which the initialiser list has already set.
    buildStakes();
}

GuessPanelBase::~GuessPanelBase() {
    // The scene may be gone already (the panel sits on its recycle list): only
    // the panel's own parts are touched here.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The cards are deleted while the list still exists; the list itself is on the recycle list
    // and goes later, with the window.
    clearList();
}

CSprite* GuessPanelBase::addStakeToggle(int base) {
    CSprite* toggle = copyProjectSprite(getProject(), kStakeObject);
    if (toggle == nullptr)
        return nullptr;
    if (CABase* area = panelLayoutBase(*this, m_nSceneId, 0, base))
        toggle->setPosition(area->getX(), area->getY());
    toggle->m_bPressEffect = false;
    // The flag is set both through Component and through CSprite's own scope, so code that looks
    // at either finds the toggle clickable.
    toggle->Component::m_bClickable = true;
    toggle->m_bClickable = true;
    toggle->setFocusable(true);
    toggle->setActionListener(this);
    append(toggle);
    addToRecycleList(toggle);
    return toggle;
}

void GuessPanelBase::buildStakes() {
    m_pLowStakeSprite = addStakeToggle(kLowStakeBase);
    m_pHighStakeSprite = addStakeToggle(kHighStakeBase);
    const CommData* data = commData();
    const int64_t level = data != nullptr ? data->getAvatarLvl() : 0;
    // Written once: a later level-up changes the stake sent, not these texts.
    m_pLowAmountText = guess_panel_base::addLabel(*this, m_nSceneId, kLowAmountBase,
                                                  std::to_string(stakeOf(level, kLowStakeRate)), false);
    m_pHighAmountText = guess_panel_base::addLabel(*this, m_nSceneId, kHighAmountBase,
                                                   std::to_string(stakeOf(level, kHighStakeRate)), false);
}

// Multiplies in 64 bits and then limits the result to the 32-bit range: level 3000000 at a rate of
// 1000 would give 3000000000, which becomes 2147483647 instead of wrapping to a negative number.
int32_t GuessPanelBase::stakeOf(int64_t level, int64_t rate) {
    const int64_t stake = level * rate;
    return static_cast<int32_t>(
        std::clamp<int64_t>(stake, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Computed anew from the level at each call; with no data the level counts as 0 and so does the
// stake.
int32_t GuessPanelBase::currentStake() const {
    const CommData* data = commData();
    const int64_t level = data != nullptr ? data->getAvatarLvl() : 0;
    return stakeOf(level, m_bLowStake ? kLowStakeRate : kHighStakeRate);
}

void GuessPanelBase::showTitleFrame(int spriteType, int frame) {
    auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, m_nSceneId, spriteType));
    if (title == nullptr)
        return;
    title->m_bPressEffect = false;
    title->SetSubIndex(frame);
}

void GuessPanelBase::chooseStake(bool low) {
    m_bLowStake = low;
    const std::pair<CSprite*, bool> toggles[] = {{m_pLowStakeSprite, low}, {m_pHighStakeSprite, !low}};
    for (const auto& [toggle, chosen] : toggles) {
        if (toggle == nullptr)
            continue;
        toggle->m_bPressEffect = false;
        toggle->SetSubIndex(chosen ? kStakeChosen : kStakeNotChosen);
    }
}

void GuessPanelBase::show() {
    if (m_pHost == nullptr)
        return;
    // Each showing starts again at the low stake, and the rebuilt cards drop the earlier
    // selection.
    chooseStake(true);
    loadPanelInfo();
    showCentredOn(*this, *m_pHost);
}

void GuessPanelBase::hide() {
    // Observers are dropped on every hide, so a derived panel that listens for notifications has
    // to register again when it is shown.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (m_pHost != nullptr && m_pHost->getPopComponentsCount() > 0)
        removeFromPopups(m_pHost);
}

void GuessPanelBase::loadPanelInfo() {
    clearList();
    loadCards();
}

void GuessPanelBase::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    m_pList->setViewPortX(0);
}

void GuessPanelBase::insertCard(GuessCard* card, int at) {
    // The card must not be null; once inserted it stays with the list until clearList deletes it.
    card->setActionListener(this);
    m_pList->insertListItem(card, at);
}

// Walks the whole list, so a null card clears every selection.
void GuessPanelBase::selectOnly(GuessCard* card) {
    for (Component* c : m_pList->getList())
        if (GuessCard* each = ownCard(c))
            each->setSelect(each == card);
}

GuessCard* GuessPanelBase::firstSelected() const {
    for (Component* c : m_pList->getList())
        if (GuessCard* card = ownCard(c); card != nullptr && card->isSelected())
            return card;
    return nullptr;
}

// Tapping the selected card again leaves it selected, since selectOnly sets it and clears the
// rest.
void GuessPanelBase::cardTapped(GuessCard* card) {
    selectOnly(card);
}

CommData* GuessPanelBase::commData() const {
    return m_pHost != nullptr ? m_pHost->m_pCommData : nullptr;
}

int32_t GuessPanelBase::viewedNumber() const {
    // The cast gives null for another kind of scene or for no host, and the number is then 0.
    const auto* tournament = dynamic_cast<const CSymposiumScene*>(m_pHost);
    return tournament != nullptr ? tournament->getOptSymposiumIndex() : 0;
}

void GuessPanelBase::handle(float dt) {
    StudioWindow::handle(dt);
}

bool GuessPanelBase::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    // A card comes as the item of its own element's tap, or as the source of the list's selection.
    GuessCard* card = ownCard(item);
    if (card == nullptr && item == m_pList)
        card = ownCard(source);
    if (card != nullptr) {
        cardTapped(card);
        return true;
    }
    // A tap on one of the stake toggles comes without an item; other sources without one are taken
    // with no effect.
    if (item == nullptr) {
        if (source != nullptr && (source == m_pLowStakeSprite || source == m_pHighStakeSprite))
            chooseStake(source == m_pLowStakeSprite);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return true;
    if (sprite->m_nType == m_nConfirmTag) {
        // Runs before the panel hides and returns nothing, so the panel closes whatever it
        // decided.
        onRequestDone();
        if (m_pHost != nullptr)
            m_pHost->playClickSound();
        hide();
    } else if (sprite->m_nType == kCloseTag) {
        if (m_pHost != nullptr)
            m_pHost->playClickSound();
        hide();
    }
    return true;
}

bool GuessPanelBase::execute(int, void*) {
    return false;
}

} // namespace tessel
