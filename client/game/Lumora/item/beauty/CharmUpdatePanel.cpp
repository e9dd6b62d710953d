/*
 * Shows a rise in charm level as a pop-up: the old and new level, the beauties who need exactly
 * the new level, and an animation. The constructor builds the labels, the list and three hidden
 * effects; show refreshes the numbers and the list, starts a burst and puts the panel on its
 * owner. When the burst ends, NotifyActionEnd calls standEffectsAt, which shows the effects at the
 * burst's place and sets one spinning. hide takes the panel off and hides the effects, ready for
 * another show.
 */
#include "CharmUpdatePanel.h"

#include <string>
#include <vector>

#include "CAction.h"
#include "CCActions.h"
#include "CSprite.h"
#include "CharmUpdatePanelItem.h"
#include "CommData.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kCharmPanelFontHeight = 20;
const int kCharmNoteFontHeight = 16;
// No alpha byte: the label draws it opaque.
const uint32_t kCharmNoteColour = 0x00EF5DCEu;
const int kCharmBurstX = 155;
const int kCharmBurstY = 22;
const int kCharmSpinCentreX = 70;
const int kCharmSpinCentreY = 20;
} // namespace

CharmUpdatePanel::CharmUpdatePanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (m_pOwner != nullptr)
        setProject(m_pOwner->getProject());
    // init reads layout elements of this scene, so the scene must be loaded before it.
    loadMapScene(kStudioScene);
    init();
}

CharmUpdatePanel::~CharmUpdatePanel() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // The spin repeats forever and would never finish by itself, so it has to be removed before
    // its target is deleted.
    if (m_pSpinEffect != nullptr)
        CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pSpinEffect);
    clearList();
}

// Never returns null, which lets hide and standEffectsAt use the three effects without a test. The
// effect starts hidden and belongs to the recycle list.
CAction* CharmUpdatePanel::addEffect(int index) {
    CAction* action = copyProjectAction(getProject(), kEffectSprite, index);
    // Without the art the effect stands empty, so the burst's end still has its parts.
    if (action == nullptr)
        action = new CAction(nullptr);
    action->setVisible(false);
    action->setFocusable(false);
    append(action);
    addToRecycleList(action);
    return action;
}

void CharmUpdatePanel::init() {
    addToRecycleList(panelValueLabel(*this, kStudioScene, 0, "魅力等级", 0, kCharmPanelFontHeight));
    m_pOldLevelText = panelValueLabel(*this, kStudioScene, 1, "", 0, kCharmPanelFontHeight);
    m_pOldLevelText->setAlign(2);
    addToRecycleList(m_pOldLevelText);
    m_pNewLevelText = panelValueLabel(*this, kStudioScene, 2, "", 0, kCharmPanelFontHeight);
    addToRecycleList(m_pNewLevelText);
    StringItem* note = panelValueLabel(*this, kStudioScene, 3, "该魅力等级可追求红颜", kCharmNoteColour, kCharmNoteFontHeight);
    note->setAlign(1);
    addToRecycleList(note);

    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // In drawing order.
    m_pSpinEffect = addEffect(kSpinAction);
    m_pSpinEffect->setRotateCenter(kCharmSpinCentreX, kCharmSpinCentreY);
    m_pMidEffect = addEffect(kMidAction);
    m_pTopEffect = addEffect(kTopAction);
}

// Does nothing without an owner. Values and list are rebuilt at each call, so they follow the
// model as it stands at that moment.
void CharmUpdatePanel::show() {
    if (m_pOwner == nullptr)
        return;
    updateValue();
    buildList();
    playAnimation();
    showCentredOn(*this, *m_pOwner);
}

void CharmUpdatePanel::hide() {
    if (m_pOwner == nullptr)
        return;
    if (m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
    // The effects are hidden so that the next show starts with the burst alone.
    for (CAction* effect : {m_pSpinEffect, m_pTopEffect, m_pMidEffect})
        effect->setVisible(false);
}

void CharmUpdatePanel::updateValue() {
    const CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    m_pOldLevelText->setString(std::to_string(data->m_nOldCharmLvl).c_str());
    m_pNewLevelText->setString(std::to_string(data->m_stProfile.charmLvl).c_str());
}

void CharmUpdatePanel::buildList() {
    // Comes before the model test, so a missing model gives an empty list and a repeated show does
    // not double the entries.
    clearList();
    const CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    for (const auto& row : data->m_stConfData.beauties) {
        // Equality, not a minimum: at charm level 5 a beauty who needs 5 is listed, one who needs
        // 4 is not.
        if (row.second.charmLvlNeeded != data->m_stProfile.charmLvl)
            continue;
        auto* head = new CharmUpdatePanelItem(getProject(), m_pOwner);
        head->setData(row.second);
        head->setPanel(this);
        // The current size as index appends the item, which keeps the order of the configuration
        // map.
        m_pList->insertListItem(head, static_cast<int>(m_pList->getList().size()));
    }
}

void CharmUpdatePanel::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void CharmUpdatePanel::playAnimation() {
    CAction* burst = copyProjectAction(getProject(), kEffectSprite, kBurstAction);
    if (burst == nullptr) {
        // Without the burst nothing would end it: the effects stand at its place at once.
        standEffectsAt(kCharmBurstX, kCharmBurstY);
        return;
    }
    // The burst gets this panel as listener before it starts, because its end is what brings out
    // the effects. addEffect sets no such listener, so the effects do not report here.
    burst->setActionChangeListener(this);
    burst->setFocusable(false);
    burst->setPosition(kCharmBurstX, kCharmBurstY);
    burst->resetAction();
    burst->StartAnim(false);
    append(burst);
    addToRecycleList(burst);
}

void CharmUpdatePanel::standEffectsAt(int x, int y) {
    for (CAction* effect : {m_pSpinEffect, m_pTopEffect, m_pMidEffect}) {
        effect->setVisible(true);
        effect->setPosition(x, y);
    }
    // One spin at a time: the rotation an earlier showing started stops first,
    // so a second showing does not turn it faster.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pSpinEffect);
    // Each turn of kSpinDegrees takes kSpinSeconds and is repeated until the action is removed.
    m_pSpinEffect->runAction(CCRepeatForever::create(CCRotateBy::create(kSpinSeconds, kSpinDegrees)));
}

void CharmUpdatePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool CharmUpdatePanel::itemAction(Component* source, Component* item) {
    // What Component handles ends here, before the close test.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseSprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    // Returns true for a source that is not the close sprite as well, so the panel reports each
    // action as handled.
    return true;
}

bool CharmUpdatePanel::execute(int, void*) {
    return false;
}

void CharmUpdatePanel::NotifyActionStart(Component*) {}

void CharmUpdatePanel::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    // The place is read from the burst itself, so the effects appear where it played. The burst is
    // only hidden; the recycle list holds it for deletion.
    standEffectsAt(c->getX(), c->getY());
    c->setVisible(false);
}

} // namespace tessel
