// SoulDetailWindowTab1: the species page beside the token grid, drawn from
// studio scene 121: the selected token's general with name in the quality
// colour, quality, sect, attack type, aptitude ranges, up to four innate skills
// (a tap on an icon shows that skill's text), the token icon and the recruit
// cost. Its recruit button sends 12 when the player does not own the general
// and holds enough tokens; the token scene takes the reply. Main thread only.
#pragma once

#include <vector>

#include "ConfGenerals.h"
#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class ConfigManager;
class CSprite;
class SceneBase;
class StringItem;

class SoulDetailWindowTab1 : public StudioWindow {
public:
    static constexpr int kStudioScene = 121;
    static constexpr int kPortraitObject = 562;
    static constexpr int kSkillIconObject = 528;
    static constexpr int kTokenIconObject = 490;
    static constexpr int kMarkObject = 1529;
    static constexpr int kTagRecruit = 0;
    static constexpr int kQualitySprite = 1;
    static constexpr int kTypeSprite = 3;
    static constexpr int kSkillMarkerBase = 2;
    static constexpr int kSkillSlots = 4;
    static constexpr const char* kOwnedText = "已经拥有该镖师！";
    static constexpr const char* kShortText = "需要的信物数不足";

    explicit SoulDetailWindowTab1(SceneBase* scene);
    ~SoulDetailWindowTab1() override;

    void bindData(const ORVL::TSpeciesInfoCF& species);
    // Removes and deletes what the last bind made.
    void clear();
    bool itemAction(Component* source, Component* item) override;
    void OnPetRecruit();
    // The text of skill entry i: tight closes the second tag with "/]" (bind), else " /]" (a tap).
    std::string skillText(size_t index, bool tight);

    SceneBase* m_pScene;
    ConfigManager* m_pConfigManager;
    ORVL::TSpeciesInfoCF m_stSpecies;
    std::vector<Component*> m_vItems;
    orect m_rcSkillSlots[kSkillSlots];
    StringItem* m_pNameText = nullptr;
    StringItem* m_pSectText = nullptr;
    StringItem* m_pTypeText = nullptr;
    StringItem* m_pHpRange = nullptr;
    StringItem* m_pAttackLabel = nullptr;
    StringItem* m_pAttackRange = nullptr;
    StringItem* m_pOutDefenceRange = nullptr;
    StringItem* m_pInDefenceRange = nullptr;
    StringItem* m_pSkillText = nullptr;
    StringItem* m_pCostText = nullptr;
    CSprite* m_pSkillMarker = nullptr;
    CSprite* m_pMarkSprite = nullptr;
};

} // namespace tessel
