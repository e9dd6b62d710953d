/*
 * Shows the pop-up for a raised agency level, with old and new level and caps side by side and a
 * note on the VIP bonus. The constructor creates the texts and two hidden effects once; show()
 * refreshes the texts, starts a burst effect and puts the panel on the scene. When the burst ends,
 * NotifyActionEnd() reveals the glow and the turning halo in its place. A click on the close
 * sprite leads to hide(), which takes the panel off the scene and hides both effects for the next
 * show().
 */
#include "EscortUpdatePanel.h"

#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CCActions.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kBrown = 0x4D372B;
const int kEscortFontHeight = 20;
const int kVipFontHeight = 16;
const int32_t kVipRed = 0xD24040;
const uint32_t kPopMask = 0xA0000000u;
const int kCloseSprite = 0;

// Puts a font tag in front of the text, with the colour as a decimal number: 0x4D372B is written
// as 5060395. There is no closing tag; the next run brings its own settings.
std::string richRun(int32_t colour, const std::string& text) {
    return "[meta fontSize=\"" + std::to_string(kVipFontHeight) + "\" fontColor=\"" + std::to_string(colour) + "\" /]" +
           text;
}

} // namespace

EscortUpdatePanel::EscortUpdatePanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (m_pScene != nullptr) {
        setProject(m_pScene->getProject());
    }
    // The scene is loaded before init(), which takes the position of every text from its layout.
    loadMapScene(kStudioScene);
    init();
}

EscortUpdatePanel::~EscortUpdatePanel() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // The halo turns under a CCRepeatForever, which never ends by itself, so it has to be taken
    // off the manager here.
    if (m_pHaloAction != nullptr) {
        CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pHaloAction);
    }
}

StringItem* EscortUpdatePanel::addText(int base, const char* text) {
    StringItem* label = newNormalValueString(getBaseInLayout(0, base), text);
    label->setFontHeight(kEscortFontHeight);
    label->setFrontColor(kBrown);
    append(label);
    addToRecycleList(label);
    return label;
}

CAction* EscortUpdatePanel::addEffect(int index) {
    CProject* project = getProject();
    CABase* sprite = project != nullptr ? project->GetObject(kEffectSprite, TYPE_SPRITE) : nullptr;
    CABase* source = sprite != nullptr ? sprite->GetAction(index) : nullptr;
    // A missing action is only logged. The CAction is created all the same, so callers use the
    // result without a null check.
    if (source == nullptr) {
        appLog("EscortUpdatePanel: the project has no action %d of sprite %d", index, kEffectSprite);
    }
    auto* action = new CAction(nullptr);
    action->CopyFrom(source);
    action->setFocusable(false);
    append(action);
    addToRecycleList(action);
    return action;
}

void EscortUpdatePanel::init() {
    addText(0, "镖局等级");
    addText(1, "镖师等级上限");
    addText(2, "装备等级上限");
    m_pOldLevelText = addText(6, "");
    m_pOldPetCapText = addText(7, "");
    m_pOldEquipCapText = addText(8, "");
    for (StringItem* old : {m_pOldLevelText, m_pOldPetCapText, m_pOldEquipCapText}) {
        old->setAlign(2);
    }
    m_pNewLevelText = addText(3, "");
    m_pNewPetCapText = addText(4, "");
    m_pNewEquipCapText = addText(5, "");
    m_pVipText = newNormalValueString(getBaseInLayout(0, 9), "");
    m_pVipText->setSupportRichTxt(true);
    // Stays hidden until updateContent() finds a bonus to report.
    m_pVipText->setVisible(false);
    append(m_pVipText);
    addToRecycleList(m_pVipText);

    m_pHaloAction = addEffect(1);
    m_pHaloAction->setVisible(false);
    m_pHaloAction->setRotateCenter(63, 16);
    m_pGlowAction = addEffect(2);
    m_pGlowAction->setVisible(false);
}

void EscortUpdatePanel::show() {
    if (m_pScene == nullptr) {
        return;
    }
    updateContent();
    playAnimation();
    // Taken off first, so that adding puts it on top of the pop-ups.
    if (m_pScene->getPopComponentsCount() > 0) {
        m_pScene->removePopComponent(this);
    }
    m_pScene->addPopComponent(this, true);
    m_pScene->m_bPopMaskEnabled = true;
    m_pScene->m_nPopMaskColor = kPopMask;
    // Centres the panel: a panel 400 wide on a scene 800 wide goes to x 200.
    setPosition((m_pScene->getWidth() - getWidth()) / 2, (m_pScene->getHeight() - getHeight()) / 2);
}

void EscortUpdatePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0) {
        m_pScene->removePopComponent(this);
    }
    // Both must be hidden again, or the next show() would display them during its burst. The
    // halo's rotation is left running until NotifyActionEnd() replaces it or the destructor
    // removes it.
    m_pGlowAction->setVisible(false);
    m_pHaloAction->setVisible(false);
}

void EscortUpdatePanel::updateContent() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    const int oldLevel = data != nullptr ? data->m_nOldAvatarLvl : 0;
    const int newLevel = data != nullptr ? data->m_stProfile.avatarLvl : 0;
    // Both caps are three times the agency level.
    m_pOldLevelText->setString(TextUtil::intToString(oldLevel).c_str());
    m_pOldPetCapText->setString(TextUtil::intToString(oldLevel * 3).c_str());
    m_pOldEquipCapText->setString(TextUtil::intToString(oldLevel * 3).c_str());
    m_pNewLevelText->setString(TextUtil::intToString(newLevel).c_str());
    m_pNewPetCapText->setString(TextUtil::intToString(newLevel * 3).c_str());
    m_pNewEquipCapText->setString(TextUtil::intToString(newLevel * 3).c_str());

    // The lookup leaves these untouched when it finds nothing, so the zeros are what hides the
    // note below.
    short vipLevel = 0, extraCap = 0;
    getFirstVipInfoByVip(getVipIndex(), vipLevel, extraCap);
    if (vipLevel < 1) {
        m_pVipText->setVisible(false);
        return;
    }
    // Three runs are needed because the colour changes twice: brown bracket, red VIP level, brown
    // rest. Level 3 with a bonus of 5 begins with "(Vip 3" and ends with "+5)".
    const std::string note =
        richRun(static_cast<int32_t>(kBrown), "(") + richRun(kVipRed, "Vip " + TextUtil::intToString(vipLevel)) +
        richRun(static_cast<int32_t>(kBrown), "装备等级上限额外+" + TextUtil::intToString(extraCap) + ")");
    m_pVipText->setString(note.c_str());
    m_pVipText->setVisible(true);
}

// Finds the configuration row of the player's VIP level. The -1 for no match becomes the largest
// unsigned long, which getFirstVipInfoByVip() rejects as being past the last row.
unsigned long EscortUpdatePanel::getVipIndex() const {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr) {
        return static_cast<unsigned long>(-1);
    }
    const std::vector<ORVL::TVipPrivilegeCF>& rows = data->m_stConfData.vipPrivileges;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].vipLevel == data->m_stProfile.vip.vipLvl) {
            return i;
        }
    }
    return static_cast<unsigned long>(-1);
}

// Finds where the player's present bonus begins, walking back from their row until the bonus
// differs and reporting the row after that. With bonuses 0, 0, 5, 5, 5 and index 4, row 1 is the
// first to differ, so the level and bonus of row 2 are returned.
void EscortUpdatePanel::getFirstVipInfoByVip(unsigned long index, short& vipLevel, short& extraCap) {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr) {
        return;
    }
    const std::vector<ORVL::TVipPrivilegeCF>& rows = data->m_stConfData.vipPrivileges;
    // Index 0 has no earlier row to compare with, and excluding it also keeps index - 1 below from
    // wrapping round.
    if (index == 0 || index >= rows.size()) {
        return;
    }
    // Row 0 is never compared.
    for (unsigned long k = index - 1; k >= 1; --k) {
        if (rows[k].strengthenCapBonus != rows[index].strengthenCapBonus) {
            vipLevel = static_cast<short>(rows[k + 1].vipLevel);
            extraCap = static_cast<short>(rows[k + 1].strengthenCapBonus);
            return;
        }
    }
}

// Each call adds a fresh burst. Its position matters beyond the burst itself, since
// NotifyActionEnd() copies it to the glow and the halo.
void EscortUpdatePanel::playAnimation() {
    CAction* burst = addEffect(0);
    burst->setActionChangeListener(this);
    burst->setPosition(155, 22);
    burst->resetAction();
    burst->StartAnim(false);
}

void EscortUpdatePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool EscortUpdatePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item)) {
        return true;
    }
    // The window reports a click on its scene's sprite as the source.
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is compared because dynamic_cast also accepts classes derived from CSprite.
    // The null test has to come first, as typeid on a null pointer's target throws.
    if (sprite != nullptr && typeid(*sprite) == typeid(CSprite) && sprite->m_nType == kCloseSprite) {
        if (m_pScene != nullptr) {
            m_pScene->playClickSound();
        }
        hide();
    }
    return true;
}

bool EscortUpdatePanel::execute(int, void*) {
    return false;
}

void EscortUpdatePanel::NotifyActionStart(Component*) {}

void EscortUpdatePanel::NotifyActionEnd(Component* c) {
    if (c == nullptr) {
        return;
    }
    // The finished burst is only hidden, not deleted; it stays in the panel and its recycle list.
    c->setVisible(false);
    for (CAction* stay : {m_pGlowAction, m_pHaloAction}) {
        stay->setVisible(true);
        stay->setPosition(c->getX(), c->getY());
    }
    // One spin at a time: a later burst does not speed the halo up.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pHaloAction);
    // A step of -60 degrees every half second makes a full turn in 3 seconds.
    m_pHaloAction->runAction(CCRepeatForever::create(CCRotateBy::create(0.5f, -60.0f)));
}

} // namespace tessel
