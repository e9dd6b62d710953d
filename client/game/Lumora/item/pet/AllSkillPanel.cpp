/*
 * Creates four skill rows once, refills them each time the pop-up is shown, and turns presses into
 * a screen change or a close. Each row reports to the panel as its listener, so itemAction
 * receives presses from the rows as well as from the panel's own sprites. The panel keeps the row
 * pointers in layout order and deletes them itself.
 */
#include "AllSkillPanel.h"

#include <algorithm>

#include "CABase.h"
#include "OneSkill.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"

namespace tessel {

AllSkillPanel::AllSkillPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    for (int i = 0; i < kRowCount; ++i) {
        auto* row = new OneSkill(getProject());
        // Row i takes its place from layout element i; without that element the row is still
        // created, so the list always has kRowCount entries.
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, i))
            row->setPosition(place->getX(), place->getY());
        row->setActionListener(this);
        append(row);
        m_vSkillItems.push_back(row);
    }
}

AllSkillPanel::~AllSkillPanel() {
    // The rows are children: detach them before the base takes the panel off its owner.
    for (OneSkill* row : m_vSkillItems) {
        remove(row);
        delete row;
    }
}

// The upgrade flag has to be stored before loadPanelInfo, which passes it on to each row it fills.
void AllSkillPanel::show(int petId, const std::vector<int16_t>& skills, const std::vector<int16_t>& learned,
                         bool canUpgrade) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    m_bCanUpgrade = canUpgrade;
    loadPanelInfo(skills, learned);
    showCentredOn(*this, *m_pScene);
}

void AllSkillPanel::hide() {
    // Asks the scene to remove the panel only while the scene has some pop-up standing.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void AllSkillPanel::loadPanelInfo(const std::vector<int16_t>& skills, const std::vector<int16_t>& learned) {
    const size_t rows = std::min(skills.size(), m_vSkillItems.size());
    for (size_t i = 0; i < rows; ++i) {
        // Ids that agree modulo 100 count as one skill: for skills[i] 105, a learned 305 matches
        // (both give 5), so the row shows 305 as learned. Without a match it shows 105 as not
        // learned.
        auto same =
            std::find_if(learned.begin(), learned.end(), [&](int16_t skill) { return skill % 100 == skills[i] % 100; });
        if (same != learned.end())
            m_vSkillItems[i]->setSkillId(*same, true, m_bCanUpgrade);
        else
            m_vSkillItems[i]->setSkillId(skills[i], false, m_bCanUpgrade);
    }
}

void AllSkillPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool AllSkillPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    auto row = std::find(m_vSkillItems.begin(), m_vSkillItems.end(), item);
    // Both buttons carry tag 1, so the tag alone cannot tell them apart. What decides is whether
    // item is one of the rows: if so, the upgrade screen opens on that row's skill, otherwise the
    // panel closes.
    if (sprite != nullptr && row != m_vSkillItems.end() && sprite->m_nType == kRowButtonTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        TScenePara para;
        para.arg = 1;
        para.arg2 = (*row)->m_nSkillId;
        SceneManager::getInstance()->showScene(SCENE_BOOK_UPGRADE, &para, true);
    } else if (sprite != nullptr && row == m_vSkillItems.end() && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    // Every press that gets here counts as handled, even one that matched neither button.
    return true;
}

bool AllSkillPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
