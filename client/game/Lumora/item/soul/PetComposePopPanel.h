// PetComposePopPanel: the pop-up that presents a general just recruited from
// tokens (studio scene 125): its name in the colour of its stars, its portrait,
// the first four skills of its species with a lock on those it has not learned
// (a learned skill matches a species skill by id modulo 100) and its four
// aptitudes coloured between the ranges of its class row, or of its species
// when it has none. The token scene and the general roster make one with
// themselves as owner and call SetPanelInfo, then show. Main thread only.
#pragma once

#include <vector>

#include "CommonPopPanel.h"
#include "PlayerState.h"
#include "ogeometry.h"

namespace tessel {

class CABase;
class CAction;
class ConfigManager;
class SceneBase;
class StringItem;

class PetComposePopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 125;
    // Layout-0 elements.
    static constexpr int kPortraitBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kHpLabelBase = 2;
    static constexpr int kAttackLabelBase = 3;
    static constexpr int kOutDefenceLabelBase = 4;
    static constexpr int kInDefenceLabelBase = 5;
    static constexpr int kHpValueBase = 6;
    static constexpr int kAttackValueBase = 7;
    static constexpr int kOutDefenceValueBase = 8;
    static constexpr int kInDefenceValueBase = 9;
    static constexpr int kFirstSkillBase = 10; // 10 to 13
    static constexpr int kSkillHeadingBase = 14;
    static constexpr int kSkillSlots = 4;
    // Layout-1 elements over the skill slots: their integer value 0 is the skill shown.
    static constexpr int kFirstSkillMark = 6; // 6 to 9
    // Sprite tags: 11 and 13 close, 14 opens the own generals on this general.
    static constexpr int kCloseTag = 11;
    static constexpr int kCloseTag2 = 13;
    static constexpr int kOwnGeneralsTag = 14;
    // Project objects: portraits by general id, skill icons by id modulo 100, the lock.
    static constexpr int kPortraitObject = 562;
    static constexpr int kSkillIconObject = 528;
    static constexpr int kLockObject = 349;
    static constexpr int kLockDx = -4;
    static constexpr int kLockDy = -5;
    static constexpr int kAptitudeFontSize = 18;

    explicit PetComposePopPanel(SceneBase* scene);
    ~PetComposePopPanel() override;

    // Replaces the content with the general's.
    void SetPanelInfo(const ORVL::TGeneralInfo& general);
    // On top of the owner's pop-ups, under the mask, centred; nothing without an owner.
    void show();
    void hide() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    ConfigManager* m_pConfigManager = nullptr;
    ORVL::TGeneralInfo m_stGeneral;
    std::vector<Component*> m_vItems; // made by the last SetPanelInfo, owned
    orect m_rcSkillSlots[kSkillSlots];
    CABase* m_pPortraitBase = nullptr;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pHpValue = nullptr;
    StringItem* m_pAttackLabel = nullptr;
    StringItem* m_pAttackValue = nullptr;
    StringItem* m_pOutDefenceValue = nullptr;
    StringItem* m_pInDefenceValue = nullptr;

private:
    void clear();
    // Appends c as one of this content's parts.
    void addItem(Component* c);
};

} // namespace tessel
