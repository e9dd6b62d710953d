/*
 * Puts the two columns side by side and switches between three button strips according to the
 * state of the fight. The strips make no decisions: each button handler passes the press to the
 * panel through a back pointer. The panel then either opens another scene through SceneManager or
 * sets a new state on the blood battle scene. setFightBeginOrEnd chooses the strip and makes it on
 * first use, while resetPanel refills the columns.
 */
#include "CBloodBattleShowPanel.h"

#include "CBloodBattlePlayer.h"
#include "CBloodBattleScene.h"
#include "CBloodBlessPanel.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "DataTypes.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace bloodshowpanel {
const int kSelfX = 50;
const int kEnemyX = 505;
const int kColumnY = 65;
const int kDigitSprite = 1788;

// A label on the layout base of the strip's scene, appended; rich text where asked.
StringItem* stripLabel(StudioWindow& strip, int sceneId, int base, bool rich) {
    StringItem* label = newNormalValueString(panelLayoutBase(strip, sceneId, 0, base), "");
    label->setSupportRichTxt(rich);
    label->setFocusable(false);
    strip.append(label);
    return label;
}

// A sprite the scene lacks is skipped, leaving that button without an action. The callback is a
// member selector, so target has to be an object of the class it names.
void wire(StudioWindow& strip, int sceneId, int sprite, XAPPNode* target, SEL_ItemActionCallback callback) {
    if (CABase* button = panelSceneSprite(strip, sceneId, sprite))
        button->registerItemActionCallback(target, callback);
}

// Turns focus off for purely decorative sprites; numbers the scene lacks are passed over.
void artOff(StudioWindow& strip, int sceneId, std::initializer_list<int> sprites) {
    for (int sprite : sprites)
        if (CABase* art = panelSceneSprite(strip, sceneId, sprite))
            art->setFocusable(false);
}

// Puts the strip on the panel, made on first use; null stays null for hiding.
template <class Strip> void showStrip(CBloodBattleShowPanel& panel, Strip*& strip, bool shown) {
    // The pointer is taken by reference, so a strip made here lands in the panel's own member and
    // the next call finds it there.
    if (strip == nullptr) {
        if (!shown)
            return;
        // The strip gets the panel as its back pointer. The panel deletes its strips in its
        // destructor, so the pointer stays valid for as long as the strip lives.
        strip = new Strip(panel.getProject(), &panel);
        strip->setPosition(CBloodBattleShowPanel::kSubX, CBloodBattleShowPanel::kSubY);
        panel.append(strip);
    }
    strip->setVisible(shown);
}
} // namespace bloodshowpanel

// Passes itself to wire as the target, because the selector names a method of this class; the
// press reaches the panel from there.
CBloodBattlePkShowSub1::CBloodBattlePkShowSub1(CProject* project, CBloodBattleShowPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene);
    bloodshowpanel::artOff(*this, kStudioScene, {0, 1});
    m_pText = bloodshowpanel::stripLabel(*this, kStudioScene, 0, true);
    bloodshowpanel::wire(*this, kStudioScene, kFightSprite, this,
                         itemaction_selector(CBloodBattlePkShowSub1::gotoFightItemAction));
}

CBloodBattlePkShowSub1::~CBloodBattlePkShowSub1() {
    // The label is taken off the window before it is deleted, so no child pointer to it remains.
    // The other strips and the panel follow the same order.
    removeAll();
    delete m_pText;
}

bool CBloodBattlePkShowSub1::gotoFightItemAction(XAPPNode*, XAPPNode*) {
    // The press counts as handled even without a panel to pass it to.
    if (m_pPanel != nullptr)
        m_pPanel->gotoFightItemAction();
    return true;
}

// The strip with two ways on: one button leads to the panel's relive step, the other to the same
// defence step as the third strip's button.
CBloodBattlePkShowSub2::CBloodBattlePkShowSub2(CProject* project, CBloodBattleShowPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene);
    bloodshowpanel::artOff(*this, kStudioScene, {0});
    m_pText = bloodshowpanel::stripLabel(*this, kStudioScene, 0, true);
    m_pText1 = bloodshowpanel::stripLabel(*this, kStudioScene, 1, false);
    m_pNumber = newBloodDigits(*this, kStudioScene, 5, bloodshowpanel::kDigitSprite);
    // Unlike stripLabel, which appends its label itself, the digits are appended by the caller;
    // the destructor deletes them with the labels.
    append(m_pNumber);
    bloodshowpanel::wire(*this, kStudioScene, kReliveSprite, this,
                         itemaction_selector(CBloodBattlePkShowSub2::gotoReLiveItemAction));
    bloodshowpanel::wire(*this, kStudioScene, kBackSprite, this,
                         itemaction_selector(CBloodBattlePkShowSub2::gotoReDefenceItemAction));
}

CBloodBattlePkShowSub2::~CBloodBattlePkShowSub2() {
    removeAll();
    delete m_pText;
    delete m_pText1;
    delete m_pNumber;
}

bool CBloodBattlePkShowSub2::gotoReLiveItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoReLiveItemAction();
    return true;
}

bool CBloodBattlePkShowSub2::gotoReDefenceItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoReDefenceItemAction();
    return true;
}

// Has a single button, which ends in the same panel method as the back button of the second strip.
CBloodBattlePkShowSub3::CBloodBattlePkShowSub3(CProject* project, CBloodBattleShowPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pText = bloodshowpanel::stripLabel(*this, kStudioScene, 0, true);
    m_pNumber = newBloodDigits(*this, kStudioScene, 4, bloodshowpanel::kDigitSprite);
    append(m_pNumber);
    bloodshowpanel::wire(*this, kStudioScene, kBackSprite, this,
                         itemaction_selector(CBloodBattlePkShowSub3::gotoReDefenceItemAction));
}

CBloodBattlePkShowSub3::~CBloodBattlePkShowSub3() {
    removeAll();
    delete m_pText;
    delete m_pNumber;
}

bool CBloodBattlePkShowSub3::gotoReDefenceItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoReDefenceItemAction();
    return true;
}

CBloodBattleShowPanel::CBloodBattleShowPanel(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

// Strips that were never shown are still null here, which delete accepts.
CBloodBattleShowPanel::~CBloodBattleShowPanel() {
    removeAll();
    delete m_pSelfPlayer;
    delete m_pEnemyPlayer;
    delete m_pBeginSub;
    delete m_pReliveSub;
    delete m_pDefendSub;
}

// The columns are given the scene and not this panel, since the enemy's line-up pop-up is built on
// it. Both are made here without condition, so resetPanel can use them untested.
void CBloodBattleShowPanel::init() {
    m_pSelfPlayer = new CBloodBattlePlayer(getProject(), m_pScene, BLOODBATTLE_PLAYER_SELF);
    m_pSelfPlayer->setPosition(bloodshowpanel::kSelfX, bloodshowpanel::kColumnY);
    append(m_pSelfPlayer);
    m_pEnemyPlayer = new CBloodBattlePlayer(getProject(), m_pScene, BLOODBATTLE_PLAYER_ENEMY);
    m_pEnemyPlayer->setPosition(bloodshowpanel::kEnemyX, bloodshowpanel::kColumnY);
    append(m_pEnemyPlayer);
    bloodshowpanel::wire(*this, kStudioScene, kGeneralsSprite, this,
                         itemaction_selector(CBloodBattleShowPanel::gotoGeneralsItemAction));
}

void CBloodBattleShowPanel::show() {
    if (m_pScene == nullptr)
        return;
    // Removing first keeps the panel from being in the scene twice when it is already shown, and
    // puts it behind the other children in the list.
    m_pScene->remove(this);
    m_pScene->append(this);
}

void CBloodBattleShowPanel::hide() {
    if (m_pScene != nullptr)
        m_pScene->remove(this);
}

// Only the player's column changes: reset returns at once on the enemy side.
void CBloodBattleShowPanel::resetPanel() {
    m_pSelfPlayer->reset();
    m_pEnemyPlayer->reset();
}

// Sets all three strips in each call, so exactly one is visible afterwards whatever was shown
// before. It does not tell a won fight from a lost one; the caller passes just whether the fight
// has ended.
void CBloodBattleShowPanel::setFightBeginOrEnd(bool fightEnded) {
    m_bFightEnded = fightEnded;
    if (!fightEnded) {
        bloodshowpanel::showStrip(*this, m_pBeginSub, true);
        bloodshowpanel::showStrip(*this, m_pReliveSub, false);
        bloodshowpanel::showStrip(*this, m_pDefendSub, false);
        return;
    }
    bloodshowpanel::showStrip(*this, m_pBeginSub, false);
    CommData* data = panelCommData();
    // A report result of 2 gives the relive strip; another result, or no common data at all, gives
    // the back-only strip. The null test must stay in front, as the report is read through the
    // pointer.
    const bool relive = data != nullptr && data->m_stPkReport.result == kReliveResult;
    bloodshowpanel::showStrip(*this, m_pReliveSub, relive);
    bloodshowpanel::showStrip(*this, m_pDefendSub, !relive);
}

bool CBloodBattleShowPanel::gotoGeneralsItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.mode = kGeneralsMode;
    SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
    return true;
}

void CBloodBattleShowPanel::gotoFightItemAction() {
    // Starts from a fresh value, so no field set for an earlier fight carries over into this one.
    m_stFightPara = tag_FightPara();
    m_stFightPara.m_nFightType = FIGHT_TYPE_BLOOD;
    m_stFightPara.m_nSkipType = 0;
    m_stFightPara.m_eBattleFrom = BATTLE_FROM_BLOOD;
    m_stFightPara.m_nBgIndex = -1;
    TScenePara para;
    para.returnScene = SCENE_BLOOD_BATTLE;
    // Points into this panel and not at a local, which would be gone once this method returns. The
    // panel therefore has to stay alive until the fight scene has read it.
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
}

void CBloodBattleShowPanel::gotoReLiveItemAction() {
    // With no scene, or a scene of another class, the cast gives null and the press has no effect.
    // Otherwise the battle returns to the state before a fight.
    if (auto* scene = dynamic_cast<CBloodBattleScene*>(m_pScene))
        scene->setBloodBattleState(CBloodBattleScene::BLOODBATTLE_STATE_FIGHT_BEGIN);
}

// Differs from the relive step just in the state it sets: this one goes back to
// BLOODBATTLE_STATE_DIF_SEL.
void CBloodBattleShowPanel::gotoReDefenceItemAction() {
    if (auto* scene = dynamic_cast<CBloodBattleScene*>(m_pScene))
        scene->setBloodBattleState(CBloodBattleScene::BLOODBATTLE_STATE_DIF_SEL);
}

} // namespace tessel
