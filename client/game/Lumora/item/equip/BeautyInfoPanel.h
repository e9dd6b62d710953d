// BeautyInfoPanel: the pop-up that shows one beauty as the support of one
// general (studio scene 96): portrait, name, grade, the own hero's level, the
// four bonuses, two skills (each tap toasts its text), the destined generals
// and whether the shown general is one of them. With its buttons on (a beauty
// placed on the own formation) it also replaces her (the beauty change scene)
// or takes her off (request 41, whose reply goes to the scene on show). Each
// owner screen makes one and shows it many times; it stands once on the
// owner's pop-ups, centred under the mask. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyView.h"
#include "OwnedInfoPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class BeautyInfoPanel : public OwnedInfoPanel {
public:
    static constexpr int kStudioScene = 96;
    // Sprites of the scene: close, replace, take off; the grade frame.
    static constexpr int kCloseSprite = 0;
    static constexpr int kReplaceSprite = 2;
    static constexpr int kTakeOffSprite = 3;
    static constexpr int kGradeFrame = 10;
    // The skill icons' places, also their int values: the common skill, the fate skill.
    static constexpr int kSkillPlace = 10;
    static constexpr int kFateSkillPlace = 11;

    explicit BeautyInfoPanel(SceneBase* scene);
    ~BeautyInfoPanel() override;

    // The beauty, the general she supports (0: none, no match) and whether the
    // replace and take-off buttons show.
    void show(const ORVL::TBeautyInfo& beauty, int generalId, bool showButtons);
    // Takes the portrait, the fate marker and both skill icons away.
    void clearResource();

    bool itemAction(Component* source, Component* item) override;

    ORVL::TBeautyInfo m_stBeauty;
    ORVL::TBeautyCF m_stRow;
    int32_t m_nGeneralId = 0;
    bool m_bShowButtons = false;
    BeautyView m_stView;
    CAction* m_pSkillIcon = nullptr;
    CAction* m_pFateSkillIcon = nullptr;
    CAction* m_pLevelDecoration = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pFateText = nullptr;
    StringItem* m_pBonusText[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<StringItem*> m_vLabels;

private:
    void loadPanelInfo();
    void takeOff();
    void toastSkill(int32_t skillId);
};

} // namespace tessel
