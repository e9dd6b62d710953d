// The team tab of the interaction screen (studio scene 250): what the beauty
// adds to the general who holds her in the battle team. The four attribute
// bonuses at the own hero's level, full when her general is the own hero or
// one of her fate generals and half otherwise (the arrows and the mark show
// the full bonus), her two skill icons (touched: the skill's text as a toast),
// and her general's state with the button that opens the team formation for a
// recruited beauty no general holds. In friend mode it shows a visited
// friend's beauty from the friend data the model keeps, the friend's level and
// names coming from the owner's copy of the friend's summary. It reads the
// model and the configuration only and sends nothing. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace ORVL {
struct THotDataInfo;
}

namespace tessel {

class CAction;
class CABase;
class StringItem;

// A screen that shows a visited friend's beauty on the beauty tabs: the
// friend's summary (uin, level, nickname, head style), null while it has none.
class BeautyFriendOwner {
public:
    virtual const ORVL::THotDataInfo* getFriendHotData() = 0;

protected:
    ~BeautyFriendOwner() = default;
};

class BeautyTeamPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 250;
    // Layer 0 elements.
    static constexpr int kOuterDefValueBase = 0;
    static constexpr int kOuterDefKeyBase = 1;
    static constexpr int kInnerDefKeyBase = 2;
    static constexpr int kInnerDefValueBase = 3;
    static constexpr int kAttackValueBase = 4;
    static constexpr int kAttackKeyBase = 5;
    static constexpr int kHpKeyBase = 6;
    static constexpr int kHpValueBase = 7;
    static constexpr int kTitleBase = 8;
    static constexpr int kCommonSkillLabelBase = 9;
    static constexpr int kCommonSkillBase = 10;
    static constexpr int kFateSkillLabelBase = 11;
    static constexpr int kFateSkillBase = 12;
    static constexpr int kGeneralLabelBase = 13;
    static constexpr int kGeneralNameBase = 14;
    static constexpr int kHintBase = 15;
    // Layer 1 sprites: the general button (frames 0 to 5) and the full-bonus mark.
    static constexpr int kGeneralButtonSprite = 0;
    static constexpr int kFullBonusSprite = 5;
    // Project objects: the skill icons (action = skill id - 5000) and the arrow.
    static constexpr int kSkillIconObject = 529;
    static constexpr int kFirstSkill = 5000;
    static constexpr int kArrowObject = 852;
    // The arrow stands this far left of its value element's right edge.
    static constexpr int kArrowInset = 40;
    // Frames of the general button.
    enum {
        FRAME_NONE = 0,
        FRAME_NOT_RECRUITED = 2,
        FRAME_HELD = 3,
        FRAME_FRIEND_NONE = 4,
        FRAME_FRIEND_HELD = 5,
    };
    static constexpr uint32_t kGreyTint = 0xFF444444u;

    BeautyTeamPanel(Component* parent, CProject* project, bool own);
    ~BeautyTeamPanel() override;

    // Shows the beauty; the second argument is not read. A beauty missing from
    // the relevant map, without a row, or (friend) neither pursued nor won leaves
    // the texts as they were and the panel without skill icons.
    void refresh(int32_t beautyId, int32_t unused);
    // The general holding m_nBeautyId (-1 for none) and whether her bonus is full.
    bool getTeamGeneral(int32_t& generalId);
    // Takes the two skill icons off the panel and deletes them.
    void clearResource();
    // The general button opens the team formation, pushed; a skill icon toasts its skill.
    bool itemAction(Component* source, Component* item) override;

    Component* m_pParent = nullptr;
    StringItem* m_pCommonSkillLabel = nullptr;
    StringItem* m_pFateSkillLabel = nullptr;
    StringItem* m_pHpValue = nullptr;
    StringItem* m_pAttackValue = nullptr;
    StringItem* m_pOuterDefValue = nullptr;
    StringItem* m_pInnerDefValue = nullptr;
    StringItem* m_pGeneralLabel = nullptr;
    StringItem* m_pGeneralName = nullptr;
    StringItem* m_pHintText = nullptr;
    CABase* m_pGeneralButton = nullptr;
    CAction* m_pCommonSkillIcon = nullptr;
    CAction* m_pFateSkillIcon = nullptr;
    CABase* m_pFullBonusMark = nullptr;
    CAction* m_pHpArrow = nullptr;
    CAction* m_pOuterDefArrow = nullptr;
    CAction* m_pAttackArrow = nullptr;
    CAction* m_pInnerDefArrow = nullptr;
    int32_t m_nBeautyId = 0;
    bool m_bOwn = true;

private:
    void initScene();
    // The parent's copy of the friend's summary; null in own mode or without one.
    const ORVL::THotDataInfo* friendHotData() const;
    CAction* addSkillIcon(int32_t skillId, int element);
    void showGeneralState(int16_t state, int32_t generalId);
};

} // namespace tessel
