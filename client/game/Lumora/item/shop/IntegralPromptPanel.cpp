/*
 * Offers two ways to earn honour and opens the screen of the one tapped. The constructor runs
 * init, which makes the labels and go buttons; a touch then comes to itemAction, which tells the
 * buttons apart by the value stored in them. The tournament opens directly, while the contest goes
 * through a check of the player's progress. The owner supplies the project, the player model and
 * the pop-up stack.
 */
#include "IntegralPromptPanel.h"

#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace integralpromptpanel {

const int kAlignCentre = 1;
const int kContestX = 260;
const int kContestY = 98;
const int kTournamentX = 260;
const int kTournamentY = 159;
const float kToastSeconds = 2.0f;

// Returns the label it was given, so init can create, align and append in one expression.
StringItem* line(IntegralPromptPanel& panel, StringItem* label) {
    label->setAlign(kAlignCentre);
    panel.append(label);
    return label;
}

CSprite* goButton(IntegralPromptPanel& panel, int x, int y, int value) {
    CSprite* sprite = copyProjectSprite(panel.getProject(), IntegralPromptPanel::kButtonObject);
    // A null button is allowed: itemAction compares it with a non-null sprite, so it never matches
    // there, and deleting it does nothing.
    if (sprite == nullptr)
        return nullptr;
    sprite->m_nId = IntegralPromptPanel::kButtonObject;
    sprite->setPosition(x, y);
    // Slot 0 carries the button's purpose; both buttons share one object number, so m_nId cannot
    // tell them apart.
    sprite->setIntValue(0, value);
    // Clickable as a component too: the touch reaches the panel as a child's release.
    sprite->Component::m_bClickable = true;
    sprite->m_bClickable = true;
    sprite->setFocusable(true);
    sprite->setActionListener(&panel);
    panel.append(sprite);
    return sprite;
}

} // namespace integralpromptpanel

IntegralPromptPanel::IntegralPromptPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    init();
}

IntegralPromptPanel::~IntegralPromptPanel() {
    // Labels and buttons are owned here: they are detached first, then deleted.
    removeAll();
    delete m_pTitleText;
    delete m_pContestText;
    delete m_pTournamentText;
    delete m_pContestButton;
    delete m_pTournamentButton;
}

void IntegralPromptPanel::init() {
    using namespace integralpromptpanel;
    m_pTitleText = line(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "如何获得荣誉"));
    m_pContestText = line(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "掌门之争挑战胜利"));
    m_pTournamentText = line(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 2), "武林大会获胜"));
    m_pContestButton = goButton(*this, kContestX, kContestY, kContestButton);
    m_pTournamentButton = goButton(*this, kTournamentX, kTournamentY, kTournamentButton);
}

void IntegralPromptPanel::show() {
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
}

void IntegralPromptPanel::hide() {
    // The panel is taken off the owner's stack but not deleted, so it can be shown again.
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool IntegralPromptPanel::itemAction(Component* source, Component* item) {
    // The base class goes first; what it handles does not reach the buttons or the close sprite.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite == m_pContestButton || sprite == m_pTournamentButton) {
        const int value = sprite->getIntValue(0);
        if (value == kContestButton) {
            goZhangMenZhiZheng();
        } else if (value == kTournamentButton) {
            SceneManager::getInstance()->showScene(SCENE_SYMPOSIUM, nullptr, true);
        }
    } else if (sprite->m_nType == kCloseSprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

void IntegralPromptPanel::goZhangMenZhiZheng() {
    // Without an owner the shared panel model stands in; if that is null too, the contest counts
    // as closed and the toast is shown.
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
    if (data != nullptr && data->isPassedMap(kContestMap, kContestStage)) {
        const int32_t sect = data->m_stProfile.rank.sectId;
        // A positive sect id opens the contest on that sect, passed in arg2. Zero or less means no
        // sect, so the player is sent to choose one.
        if (sect > 0) {
            TScenePara para;
            para.arg = 0;
            para.arg2 = sect;
            SceneManager::getInstance()->showScene(SCENE_RANK_CONTEST, &para, true);
        } else {
            SceneManager::getInstance()->showScene(SCENE_PVP_RANK_SELECT, nullptr, true);
        }
        return;
    }
    ConfigManager* config = m_pOwner != nullptr ? m_pOwner->m_pConfigManager : panelConfig();
    ORVL::TPveMapCF map;
    // The lookup reports success by returning the map id it was asked for. On failure the name
    // stays empty and the toast begins with "-1" instead of the map name followed by "-1".
    const std::string name = config != nullptr && config->getPveMapCF(kContestMap, map) == kContestMap ? map.name : "";
    Toast::show(name + "-" + std::to_string(kContestStage) + "开启，可争夺各门派掌门之位", false,
                integralpromptpanel::kToastSeconds, 0.0f);
}

bool IntegralPromptPanel::execute(int, void*) {
    return false;
}

void IntegralPromptPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

} // namespace tessel
