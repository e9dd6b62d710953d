// EquipPartItem: one row of the fragment scene, from studio scene 165: the
// picture of the piece the fragments compose into, its name + "碎片" in its
// quality colour, the count held against the count needed (red while short,
// green when enough), and either the compose button (sprite 3, enough held) or
// the fill-up button (sprite 2, short; greyed without a fill-up rule for the
// missing count, though it still takes touches). Every sprite touch goes to the
// row's action listener, the scene. Main thread only.
#pragma once

#include <cstdint>

#include "SocialGameCommDef.h"
#include "EquipmentInfo.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class EquipPartItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 165;
    static constexpr int kFillSprite = 2;
    static constexpr int kComposeSprite = 3;
    static constexpr int kQualityFrame = 4; // layout element (1, 4)
    static constexpr int kIconObject = 531;
    static constexpr int32_t kShortColour = -65536;     // 0xFFFF0000
    static constexpr int32_t kEnoughColour = -16711936; // 0xFF00FF00
    static constexpr int kCountFontSize = 18;

    explicit EquipPartItem(CProject* project);
    ~EquipPartItem() override;

    void setData(const ORVL::TEquipmentInfo& info, int ownCount, int index);
    void setEquipPartCount(int own, int need);
    void setFocusStatus(bool focused) { m_bFocused = focused; }
    bool itemAction(Component* source, Component* item) override;

    ORVL::TEquipmentInfo m_stInfo;
    ORVL::TEquipComposeCF m_stComposeCF;
    int32_t m_nOwnCount = 0;
    CAction* m_pIcon = nullptr;
    CABase* m_pIconAnchor = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
    bool m_bFocused = false;
    bool m_bCanCompose = false;
    bool m_bCanFill = false;
    int32_t m_nIndex = 0;
};

// The rule before any fill-up rule is found: 0, 0, 1, 1, 0.
ORVL::TEquipComposeCF initialComposeRule();

} // namespace tessel
