// CItemNoNameComponent: the 74 x 74 tile that stands for one item of a gift
// package: its award's icon in a frame, a count plate reading "x" and the number,
// and no name. A tap opens the detail panel the resolved award asks for (a
// general's card, an equipment or fragment card, a beauty card, or the plain item
// card) on the tapped tile's scene. The four panels are class-wide: at most one
// exists at a time, and every scene or panel that makes tiles calls
// destroyItemPanels() from its destructor so none outlives its owner. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"
#include "ConfItems.h"

namespace tessel {

class CAction;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CSprite;
class EquipInfoPanel;
class IBeautyPopPanel;
class SceneBase;
class StringItem;
class XAPPNode;

class CItemNoNameComponent : public Component {
public:
    static constexpr int kSize = 74;
    // Project objects (category 5).
    static constexpr int kCountPlateObject = 591;
    static constexpr int kPortraitFrameObject = 827; // generals and beauties
    static constexpr int kItemFrameObject = 334;
    static constexpr int kEffectObject = 1449; // action 0 fragments, action 1 generals

    explicit CItemNoNameComponent(SceneBase* scene);
    // Deletes the icon, frame, effect, count plate and count text.
    ~CItemNoNameComponent() override;

    // Shows the item (not kept by reference) with its count.
    void bindData(const ORVL::TItemInfoCF& item, int32_t count);

    // The tap callback: destroys the class-wide panels, then opens the one for the
    // tapped tile's award on its scene. Always true.
    static bool processSelItem(XAPPNode* target, XAPPNode* clicked);
    // Deletes each class-wide panel that exists.
    static void destroyItemPanels();

    SceneBase* m_pScene;
    ORVL::TItemInfoCF m_stItemInfo;
    ORVL::TAwardCF m_stAward;
    CAction* m_pIcon = nullptr;
    CAction* m_pEffect = nullptr;
    CSprite* m_pFrame = nullptr;
    CSprite* m_pCountPlate = nullptr;
    StringItem* m_pCountText = nullptr;

    static CItemDetailPanel* m_pItemDetailPanel;
    static EquipInfoPanel* m_pEquipInfoPanel;
    static CGeneralInfoPanel* m_pGeneralInfoPanel;
    // Made by the beauty feature's maker; null while none is installed.
    static IBeautyPopPanel* m_pBeautyPanel;

private:
    // The member form the tap callback takes; it forwards to processSelItem.
    bool onTap(XAPPNode* clicked, XAPPNode* target);
};

} // namespace tessel
