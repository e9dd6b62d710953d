/*
 * Shows four attributes as caption and value pairs on eight layout elements, captions on the even
 * ones and values on the odd ones. The constructor creates the labels with "0" as value, and
 * setData rewrites the values and the attack caption.
 */
#include "PetAttrInfo.h"

#include <string>

#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kBlockInternalAttack = 1;
} // namespace

PetAttrInfo::PetAttrInfo(CProject* project) {
    setProject(project);
    // Shared with the project: the block changes none of the scene's sprites.
    loadMapScene(kStudioScene);
    panelKeyLabel(*this, kStudioScene, 0, "气血", 0, kFactory);
    m_pHpText = panelValueLabel(*this, kStudioScene, 1, "0", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 2, "外防", 0, kFactory);
    m_pExtDefText = panelValueLabel(*this, kStudioScene, 3, "0", 0, kFactory);
    // The one caption that is kept, because setData may change it.
    m_pAttackKeyText = panelKeyLabel(*this, kStudioScene, 4, "外攻", 0, kFactory);
    m_pAttackText = panelValueLabel(*this, kStudioScene, 5, "0", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 6, "内防", 0, kFactory);
    m_pIntDefText = panelValueLabel(*this, kStudioScene, 7, "0", 0, kFactory);
}

PetAttrInfo::~PetAttrInfo() {
    // The labels are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        // Index 0 is taken every time because remove shortens the list; without the remove the
        // loop would not end.
        Component* label = getComponent(0);
        remove(label);
        delete label;
    }
}

void PetAttrInfo::setData(const ORVL::TGeneralInfo& info) {
    ORVL::TSpeciesInfoCF species;
    const ConfigManager* config = panelConfig();
    const bool found = config != nullptr && config->getSpeciesInfoCF(info.general.petId, species) == 1;
    // With attackType 1, intAttack 120 and extAttack 80 the block shows "内攻" and 120; with another
    // type, "外攻" and 80.
    const bool internal = found && species.attackType == kBlockInternalAttack;
    const ORVL::TPkAttr& attr = info.pkAttr;
    m_pAttackKeyText->setString(internal ? "内攻" : "外攻");
    m_pAttackText->setString(std::to_string(internal ? attr.intAttack : attr.extAttack).c_str());
    m_pHpText->setString(std::to_string(attr.hp).c_str());
    m_pExtDefText->setString(std::to_string(attr.extDefence).c_str());
    m_pIntDefText->setString(std::to_string(attr.intDefence).c_str());
}

} // namespace tessel
