// SoulDetailWindowTab2: the fate page beside the token grid, drawn from studio
// scene 122: the beauties bound to the selected token's general in their quality
// colours, the fates he belongs to and his own equipment, each body replaced
// whole on every bind. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class ConfigManager;
class SceneBase;
class StringItem;

class SoulDetailWindowTab2 : public StudioWindow {
public:
    static constexpr int kStudioScene = 122;
    static constexpr int kTextFont = 16;
    static constexpr uint32_t kNoneColour = 0xFF2F1101u;
    static constexpr uint32_t kMemberColour = 0xFF5D4A4Au;
    static constexpr uint32_t kTeamColour = 0xFF640000u;
    static constexpr int kComboFont = 18;
    static constexpr int kEquipLineGap = 5;

    // The flag is kept and read by nothing.
    SoulDetailWindowTab2(SceneBase* scene, bool flag);
    ~SoulDetailWindowTab2() override;

    void bindData(int speciesId);
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pScene;
    ConfigManager* m_pConfigManager;
    bool m_bFlag;
    StringItem* m_pBondText = nullptr;
    StringItem* m_pComboText = nullptr;
    StringItem* m_pEquipText = nullptr;
};

} // namespace tessel
