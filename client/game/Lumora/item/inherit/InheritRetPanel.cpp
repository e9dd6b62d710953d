/*
 * Shows the result pop-up for one receiver and can be shown again for another. The constructor
 * makes the list and the name label once; show then has loadPanelInfo clear the former row and
 * portrait and build new ones before the panel is centred on its scene. Hiding only takes the
 * panel off the pop-ups, so its contents stay until the next load or destruction.
 */
#include "InheritRetPanel.h"

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "InheritRetItem.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kRetNameElement = 0;
const int kRetListElement = 1;
const int kRetPortraitKind = 2;
} // namespace

// m_pScene is the scene the panel pops up on; the sprites of the panel's own layout are reached
// through getScene().
InheritRetPanel::InheritRetPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pResultList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kRetListElement))
        m_pResultList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pResultList);
    m_pNameLabel = panelKeyLabel(*this, kStudioScene, kRetNameElement, "", 0, kFactory);
}

InheritRetPanel::~InheritRetPanel() {
    // The rows are deleted while the list that holds them still exists.
    clear();
    // The children go before the base takes the panel off its owner.
    for (Component* c : {static_cast<Component*>(m_pResultList), static_cast<Component*>(m_pNameLabel)}) {
        remove(c);
        delete c;
    }
}

void InheritRetPanel::clear() {
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        // Reset so that a second clear, such as the one in the destructor after a hide, does not
        // delete the portrait twice.
        m_pPortrait = nullptr;
    }
    deleteAllListItem(*m_pResultList);
}

void InheritRetPanel::show(int petId) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void InheritRetPanel::hide() {
    // With no pop-up on the scene there is nothing to take off, so the call is skipped.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void InheritRetPanel::loadPanelInfo() {
    clear();
    ORVL::TGeneralInfo receiver;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data != nullptr)
        data->getGeneralInfo(m_nPetId, receiver);
    const int32_t grade = receiver.general.appearance;

    auto* row = new InheritRetItem(getProject());
    // The row is filled before it enters the list, and updateView runs once it is in.
    row->setPetId(m_nPetId);
    m_pResultList->insertListItem(row, 0);
    m_pResultList->updateView();

    CABase* place = getScene() != nullptr ? getScene()->GetSprite(kPortraitSprite) : nullptr;
    // The pointer is assigned inside the condition: if no portrait can be made it stays null, and
    // clear passes over it.
    if (config != nullptr && (m_pPortrait = getPetAction(*config, m_nPetId, kRetPortraitKind, true, grade))) {
        if (place != nullptr)
            m_pPortrait->setPosition(place->getX() + 8, place->getY() + 8);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
    }
    ORVL::TSpeciesInfoCF species;
    if (config != nullptr)
        config->getSpeciesInfoCF(m_nPetId, species);
    m_pNameLabel->setString(species.name.c_str());
    // The cast gives null for a missing scene, a missing sprite and a sprite of another type, so
    // one test covers all three.
    if (auto* gradeSprite =
            dynamic_cast<CSprite*>(getScene() != nullptr ? getScene()->GetSprite(kGradeSprite) : nullptr)) {
        gradeSprite->m_bPressEffect = false;
        gradeSprite->SetSubIndex(gradeFrame(grade));
    }
}

void InheritRetPanel::handle(float dt) {
    // Calls StudioWindow directly, so a handle of CommonPopPanel would be passed over.
    StudioWindow::handle(dt);
}

bool InheritRetPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite != nullptr && getScene() != nullptr && getScene()->GetSprite(kCloseTag) == sprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    // Reports true for every source, although only the close sprite has an effect.
    return true;
}

bool InheritRetPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
