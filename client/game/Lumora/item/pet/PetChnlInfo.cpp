/*
 * Lists the meridian bonuses of a general by attribute kind. The constructor pairs a value with a
 * caption for each kind, and setData adds up the general's meridians and writes the sums into the
 * values.
 */
#include "PetChnlInfo.h"

#include <map>

#include "CSprite.h"
#include "CommData.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

PetChnlInfo::PetChnlInfo(CProject* project) {
    setProject(project);
    // A copy of its own: the own-team sprite shows per formation.
    loadMapScene(kStudioScene, true);
    // Kinds count from 1, layout elements and the array from 0: kind 10 lands on element 9, which
    // leaves element 10 for the note.
    for (int k = CHNL_ATTR_HP; k <= CHNL_ATTR_KIND_COUNT; ++k) {
        m_pAttrText[k - 1] = panelValueLabel(*this, kStudioScene, k - 1, "+999", 0, kFactory);
        StringItem* label = panelKeyLabel(*this, kStudioScene, k - 1, chnlAttrLabel(k), 0, kFactory);
        // Both texts are placed on the same element, so the caption is moved aside: from x 120 to
        // 75.
        label->setPosition(label->getX() - kAttrLabelLeft, label->getY());
    }
    StringItem* note = panelKeyLabel(*this, kStudioScene, kNoteBase, "经脉加成可被改变", 0, kNoteFontSize);
    note->setAlign(1);
    if (auto* fold = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, 0)))
        fold->m_bPressEffect = false;
}

PetChnlInfo::~PetChnlInfo() {
    // The labels are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void PetChnlInfo::setData(const ORVL::TGeneralInfo& info) {
    CommData* data = panelCommData();
    std::map<int, int> sums;
    // Without player data the map stays empty and the ten values read "+0".
    if (data != nullptr)
        data->getPetChnlAddValue(info.general.channels, sums);
    for (int k = CHNL_ATTR_HP; k <= CHNL_ATTR_KIND_COUNT; ++k)
        setStringItemValue(m_pAttrText[k - 1], sums, k, "+", "");
    if (CABase* own = panelSceneSprite(*this, kStudioScene, kOwnTeamSprite))
        own->setVisible(data != nullptr && data->m_bShowingOwnTeam);
}

} // namespace tessel
