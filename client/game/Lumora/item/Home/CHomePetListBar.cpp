/*
 * Builds the bar of team entries, slides it in and out and passes taps on to the home. refresh()
 * makes one CHomePetItem per team slot, and the slot index stored in it is what updateSelPet()
 * later compares. Sliding uses relative moves steered by m_bShown, so showing and hiding must
 * alternate. A single countdown, restarted by showing the bar or tapping an entry, ends in
 * hideThis().
 */
#include "CHomePetListBar.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CNewHomeScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kLevelFont = 12;
const int kHeadKind = 3;
} // namespace

// ---- CHomePetItem

CHomePetItem::CHomePetItem(CProject* project) {
    setProject(project);
    // A copy of its own: several entries exist at a time.
    loadMapScene(kStudioScene, true);
    // The frame and holder are looked up in the scene loaded above, so the load must come first.
    // Both may be null and are checked at each use; the label is used unchecked.
    m_pSelectFrame = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pSelectFrame != nullptr)
        m_pSelectFrame->setFocusable(false);
    m_pLevelLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 2), "");
    m_pLevelLabel->setFontHeight(kLevelFont);
    m_pLevelLabel->setAlign(1);
    append(m_pLevelLabel);
    m_pCharacterHolder = panelLayoutBase(*this, kStudioScene, 0, 0);
}

CHomePetItem::~CHomePetItem() {
    // The head hangs under the holder, not under the entry itself, so it is detached there before
    // it is deleted.
    if (m_pCharacter != nullptr && m_pCharacterHolder != nullptr)
        m_pCharacterHolder->remove(m_pCharacter);
    delete m_pCharacter;
    remove(m_pLevelLabel);
    delete m_pLevelLabel;
}

void CHomePetItem::setPetID(int32_t generalId) {
    // The old head goes first, so an entry can be given another general at any time without
    // keeping two heads.
    if (m_pCharacter != nullptr) {
        if (m_pCharacterHolder != nullptr)
            m_pCharacterHolder->remove(m_pCharacter);
        delete m_pCharacter;
        m_pCharacter = nullptr;
    }
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TGeneralInfo info;
    // info is read only when the general was found. Otherwise the label shows "lv.0" and the head
    // is asked for with appearance 0.
    const bool owned = data != nullptr && data->getGeneralInfo(generalId, info);
    const int level = owned ? info.general.level : 0;
    const std::string text = "lv." + std::to_string(level);
    m_pLevelLabel->setString(text.c_str());
    if (config != nullptr)
        m_pCharacter = getPetAction(*config, generalId, kHeadKind, true, owned ? info.general.appearance : 0);
    if (m_pCharacter != nullptr && m_pCharacterHolder != nullptr)
        m_pCharacterHolder->append(m_pCharacter);
}

void CHomePetItem::setBeSelected(bool selected) {
    // An unchanged state returns early, so updateSelPet() can run over all entries and only those
    // that change are redrawn.
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    if (m_pSelectFrame != nullptr)
        m_pSelectFrame->SetSubIndex(selected ? 1 : 0);
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// ---- CHomePetListBar

CHomePetListBar::CHomePetListBar(SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pArrow = panelLayoutBase(*this, kStudioScene, 1, 0);
    m_pToggle = panelSceneSprite(*this, kStudioScene, 0);
    // The press effect is a CSprite member, hence the cast. Picture 1 is the open look and matches
    // m_bShown, which starts as true.
    if (auto* arrow = dynamic_cast<CSprite*>(m_pArrow)) {
        arrow->m_bPressEffect = false;
        arrow->SetSubIndex(1);
    }
    if (m_pToggle != nullptr)
        m_pToggle->registerItemActionCallback(this, itemaction_selector(CHomePetListBar::playPetListBarItemAction));
}

CHomePetListBar::~CHomePetListBar() {
    // The countdown must not call back into a deleted bar.
    unschedule(schedule_selector(CHomePetListBar::dissCntDownCallBack));
    clearItems();
}

void CHomePetListBar::clearItems() {
    for (CHomePetItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void CHomePetListBar::refresh() {
    // Clearing comes before the data check, so without data the bar ends up empty. Pointers taken
    // from getItems() earlier are dead after this, and the new entries start unselected until
    // updateSelPet() runs.
    clearItems();
    CommData* data = panelCommData();
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, 3);
    if (data == nullptr)
        return;
    const int x = place != nullptr ? place->getX() : 0;
    const int y = place != nullptr ? place->getY() : 0;
    const int h = place != nullptr ? place->getHeight() : 0;
    const std::vector<ORVL::TTeamGeneralDb>& team = data->m_stLoginData.team;
    for (size_t i = 0; i < team.size(); ++i) {
        auto* item = new CHomePetItem(getProject());
        item->setPetID(team[i].generalId);
        item->setGeneralIndexInTeam(static_cast<int32_t>(i));
        // Entries stand one pixel apart: from y 10 with a height of 40 they start at 10, 51 and
        // 92.
        item->setPosition(x, y + static_cast<int>(i) * (h + 1));
        item->registerItemActionCallback(this, itemaction_selector(CHomePetListBar::homePetItemAction));
        append(item);
        m_vItems.push_back(item);
    }
}

bool CHomePetListBar::playPetListBarItemAction(XAPPNode*, XAPPNode*) {
    playMoveAction();
    return true;
}

void CHomePetListBar::playMoveAction() {
    if (m_bShown)
        hideThis();
    else
        ShowThis();
}

void CHomePetListBar::ShowThis() {
    if (m_pArrow != nullptr)
        m_pArrow->setFocusable(false);
    // The move is relative: a bar 130 wide travels 100 pixels and hideThis() takes the same 100
    // back. Calling this on an open bar would push it too far, which is why playMoveAction()
    // chooses by m_bShown.
    runAction(CCSequence::create(CCMoveBy::create(kMoveSeconds, opoint(getWidth() - kVisibleStrip, 0)),
                                 CCCallFunc::create(this, callfunc_selector(CHomePetListBar::onMoveEnd)), nullptr));
    restartHideTimer();
    // Set when the move starts, not when it ends; onMoveEnd() reads it to choose the arrow's
    // picture.
    m_bShown = true;
}

void CHomePetListBar::hideThis() {
    if (m_pArrow != nullptr)
        m_pArrow->setFocusable(false);
    runAction(CCSequence::create(CCMoveBy::create(kMoveSeconds, opoint(kVisibleStrip - getWidth(), 0)),
                                 CCCallFunc::create(this, callfunc_selector(CHomePetListBar::onMoveEnd)), nullptr));
    // A bar closed by hand must also drop its countdown, or that would fire later and shift the
    // closed bar by another width.
    unschedule(schedule_selector(CHomePetListBar::dissCntDownCallBack));
    m_bShown = false;
}

void CHomePetListBar::onMoveEnd() {
    if (m_pArrow == nullptr)
        return;
    m_pArrow->setFocusable(true);
    // Gives the arrow back its focus, taken when the move began, and shows picture 1 for open or 0
    // for closed.
    m_pArrow->SetSubIndex(m_bShown ? 1 : 0);
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void CHomePetListBar::restartHideTimer() {
    // Dropping the old countdown first makes the five seconds count from the latest use.
    unschedule(schedule_selector(CHomePetListBar::dissCntDownCallBack));
    schedule(schedule_selector(CHomePetListBar::dissCntDownCallBack), kHideSeconds);
}

void CHomePetListBar::dissCntDownCallBack(float) {
    // A scheduled callback repeats, so it is removed on its first call.
    unschedule(schedule_selector(CHomePetListBar::dissCntDownCallBack));
    hideThis();
}

bool CHomePetListBar::homePetItemAction(XAPPNode* source, XAPPNode*) {
    restartHideTimer();
    // With an owner that is not the home, the tap only restarts the countdown.
    if (auto* home = dynamic_cast<CNewHomeScene*>(m_pOwnerScene))
        home->homePetItemAction(source);
    return true;
}

void CHomePetListBar::updateSelPet(int32_t slot) {
    // At most one entry matches, as each has its own index. A slot outside the team, such as -1,
    // clears every mark.
    for (CHomePetItem* item : m_vItems)
        item->setBeSelected(item->getGeneralIndexInTeam() == slot);
}

} // namespace tessel
