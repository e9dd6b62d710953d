/*
 * Fills three text bodies for one general: his bonded beauties, his group fates and his own
 * equipment. The constructor lays out the fixed headings and the empty bodies once, and bindData
 * then rewrites the bodies' text, so a bind creates no components. Data comes through the scene's
 * pointers, or through the panel-wide getters when the page was built without a scene.
 */
#include "SoulDetailWindowTab2.h"

#include <sstream>
#include <string>
#include <vector>

#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kTab2HeadingColour = 0xFFEAB933u;
const int kTab2HeadingFont = 16;

// The label gets its bounds from the layout area. With a null area it is still returned, just
// without bounds, so the constructor can append it and bindData can write to it without checks.
StringItem* soulFateBody(CABase* area) {
    auto* label = new StringItem(false);
    if (area != nullptr)
        label->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    label->setSupportRichTxt(true);
    label->setMultiLine(true);
    return label;
}

} // namespace

SoulDetailWindowTab2::SoulDetailWindowTab2(SceneBase* scene, bool flag)
    : m_pScene(scene), m_pConfigManager(scene != nullptr ? scene->m_pConfigManager : panelConfig()), m_bFlag(flag) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Appending makes the label a child of this page, and the recycle list takes over its
    // deletion, which is why no label is deleted by hand.
    auto add = [&](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    for (const auto& [id, text] : {std::make_pair(2, "尘缘"), std::make_pair(18, "组合"), std::make_pair(17, "专属装备")})
        add(newStringItem(base(id), kTab2HeadingFont, kTab2HeadingColour, text))->setAlign(1);
    m_pBondText = add(soulFateBody(base(6)));
    m_pComboText = add(soulFateBody(base(20)));
    m_pEquipText = add(soulFateBody(base(5)));
}

SoulDetailWindowTab2::~SoulDetailWindowTab2() {
    removeAll();
}

// A failed species lookup is logged and does not stop the bind. The groups and the equipment are
// looked up by speciesId itself, so they do not depend on that row.
void SoulDetailWindowTab2::bindData(int speciesId) {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    ORVL::TSpeciesInfoCF species;
    if (m_pConfigManager == nullptr || m_pConfigManager->getSpeciesInfoCF(speciesId, species) != 1)
        appLog("SoulDetailWindowTab2: species %d has no row; its pages show none\n", speciesId);

    std::string bonds;
    for (int32_t beautyId : species.beautyIds) {
        ORVL::TBeautyCF beauty;
        if (data == nullptr || data->getBeautyCF(beautyId, beauty) != 1) {
            appLog("SoulDetailWindowTab2: beauty %d of species %d has no row\n", beautyId, speciesId);
            continue;
        }
        // Signed, as the beauties' colours are written.
        bonds += metaTag(kTextFont, ConfigManager::getColorByLevel(beauty.quality)) + beauty.name + " ";
    }
    // The test is on the id list, not on the built text: a general whose listed beauties all lack
    // rows gets an empty body and log lines, not this word.
    if (species.beautyIds.empty())
        bonds = metaTag(kTextFont, unsignedColour(static_cast<int32_t>(kNoneColour))) + "无";
    m_pBondText->setString(bonds.c_str());

    std::string combos;
    if (data != nullptr) {
        std::vector<std::string> names, texts;
        data->getMyGroupList(speciesId, true, names, texts, static_cast<int32_t>(kMemberColour),
                             static_cast<int32_t>(kTeamColour), kComboFont);
        // Names and texts are parallel lists, and stopping at the shorter one keeps both indexes
        // in range: 3 names with 2 texts give 2 lines.
        for (size_t i = 0; i < names.size() && i < texts.size(); ++i)
            combos += names[i] + "    " + texts[i] + "\n";
    }
    m_pComboText->setString(combos.c_str());

    m_pEquipText->m_nLineSpacing = kEquipLineGap;
    std::stringstream equip;
    if (data != nullptr)
        data->getMyEquip(speciesId, equip, kTextFont);
    m_pEquipText->setString(equip.str().c_str());
}

bool SoulDetailWindowTab2::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

} // namespace tessel
