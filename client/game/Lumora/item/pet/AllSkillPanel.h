// AllSkillPanel: the pop-up listing the (up to four) skills of a general, one
// OneSkill row each, shown by the formation screen. A row's upgrade button opens
// the secret-book upgrade screen on that skill; the close sprite (tag 1 outside
// the rows) hides the pop-up. Stands on its scene's pop-ups under the scene's
// mask, centred; the back key closes it. Studio scene 102; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class OneSkill;
class SceneBase;

class AllSkillPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 102;
    static constexpr int kRowCount = 4;
    // Tag 1 is the close sprite on the pop-up and the upgrade button on a row.
    static constexpr int kCloseTag = 1;
    static constexpr int kRowButtonTag = 1;

    explicit AllSkillPanel(SceneBase* scene);
    ~AllSkillPanel() override;

    // Fills the rows and stands once on the scene's pop-ups, on top, centred;
    // nothing without a scene.
    void show(int petId, const std::vector<int16_t>& skills, const std::vector<int16_t>& learned, bool canUpgrade);
    void hide() override;
    // Row i shows skills[i], or the first learned skill of the same kind (id
    // modulo 100) in its place; rows past the skills keep what they showed.
    void loadPanelInfo(const std::vector<int16_t>& skills, const std::vector<int16_t>& learned);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    bool m_bCanUpgrade = false;
    std::vector<OneSkill*> m_vSkillItems;
};

} // namespace tessel
