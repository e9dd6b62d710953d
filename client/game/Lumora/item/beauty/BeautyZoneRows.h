// The five rows of the beauty detail zone, each on its own copy of a studio
// scene and filled from the beauty's configuration only: basic information
// (scene 495), fate generals (496), skills (497), the attribute bonus to the
// general who holds her (498) and the permanent bonus to the leading general
// (499). A row owns what it makes (on its recycle list; the skill icons by
// clearResource). Only a skill icon takes a tap: its toast. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class BeautyBaseInfo : public StudioWindow {
public:
    static constexpr int kStudioScene = 495;
    explicit BeautyBaseInfo(CProject* project);
    ~BeautyBaseInfo() override;
    // The mark of layer 1 shows when showMark.
    void setData(int32_t beautyId, int32_t level, bool showMark);

    StringItem* m_pIntroText = nullptr;
    StringItem* m_pConditionText = nullptr;
    StringItem* m_pRankText = nullptr;
    StringItem* m_pTypeText = nullptr;
    StringItem* m_pLevelText = nullptr;
};

class BeautyPet : public StudioWindow {
public:
    static constexpr int kStudioScene = 496;
    static constexpr int kFrameObject = 1709;
    static constexpr int kSlots = 6;
    explicit BeautyPet(CProject* project);
    ~BeautyPet() override;
    // The first six fate generals in their name colours; the other slots empty.
    void setData(int32_t beautyId);

    StringItem* m_pTitle = nullptr;
    std::vector<StringItem*> m_vNames;
    std::vector<CAction*> m_vFrames; // an entry is null where the project lacks the frame
};

class BeautySkill : public StudioWindow {
public:
    static constexpr int kStudioScene = 497;
    static constexpr int kIconObject = 529;
    // Skill s is action s - kSkillBase of the icon object.
    static constexpr int kSkillBase = 5000;
    explicit BeautySkill(CProject* project);
    ~BeautySkill() override;
    void setData(int32_t beautyId);
    void clearResource();
    // A skill icon shows its skill's name and text as a toast.
    bool itemAction(Component* source, Component* item) override;

    StringItem* m_pTitle = nullptr;
    CAction* m_pCommonSkillIcon = nullptr;
    CAction* m_pFateSkillIcon = nullptr;
    CABase* m_pCommonSkillAnchor = nullptr;
    CABase* m_pFateSkillAnchor = nullptr;

private:
    CAction* makeIcon(int32_t skillId, CABase* anchor);
};

class BeautyAttrAdd : public StudioWindow {
public:
    static constexpr int kStudioScene = 498;
    explicit BeautyAttrAdd(CProject* project);
    ~BeautyAttrAdd() override;
    // The half bonus of her abilities at the level.
    void setData(int32_t beautyId, int32_t level);

    StringItem* m_pTitle = nullptr;
    StringItem* m_pAttackValue = nullptr;
    StringItem* m_pHpValue = nullptr;
    StringItem* m_pOuterDefValue = nullptr;
    StringItem* m_pInnerDefValue = nullptr;
};

class BeautyPetAdd : public StudioWindow {
public:
    static constexpr int kStudioScene = 499;
    explicit BeautyPetAdd(CProject* project);
    ~BeautyPetAdd() override;
    // The first two bonuses of attack, health, outer and inner defence that apply.
    void setData(int32_t beautyId);

    StringItem* m_pTitle = nullptr;
    StringItem* m_pBonusLabels[2] = {nullptr, nullptr};
    StringItem* m_pBonusValues[2] = {nullptr, nullptr};
};

} // namespace tessel
