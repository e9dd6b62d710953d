// BagDetail: the pop-up that lists what a package holds, from studio scene 244:
// its contents two to a row in the list at element 0, each with its icon, name
// and quantity for the packages shown. A tap on a content opens the detail
// pop-up of what it grants (general, equipment, beauty or item), each made on
// first use after a showing and deleted at the next. Sprites 3 and 4 close it;
// sprite 1 is the title, whose frame the caller may pick. The shop screens, the
// bag and the VIP screen each own one. Main thread only.
#pragma once

#include "ConfItems.h"
#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class CGeneralInfoPanel;
class CItemDetailPanel;
class EquipInfoPanel;
class IBeautyPopPanel;
class SceneBase;
class XAPPNode;

class BagDetail : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 244;
    static constexpr int kListElement = 0;
    static constexpr int kTitleSprite = 1;
    static constexpr int kCloseSprite = 3;
    static constexpr int kCornerCloseSprite = 4;

    explicit BagDetail(SceneBase* scene);
    ~BagDetail() override;

    // Copies the package, rebuilds the rows with every quantity times packetCount,
    // drops the detail pop-ups, and stacks the panel once on top of the scene's
    // pop-ups under the mask, centred. Nothing without a scene.
    void show(const ORVL::TPacketInfoCF& packet, int packetCount);
    // 1 with the title frame shown; 0, the title kept, for a frame outside the sprite's.
    int setTitle(int frame);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;
    // A content cell's tap: the detail pop-up of what the content grants.
    bool gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode* target);

    SceneBase* m_pScene;
    ORVL::TPacketInfoCF m_stPacket;
    int m_nPacketCount = 0;
    BaseList* m_pContentList = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    // Made by the beauty feature's maker; null while none is installed.
    IBeautyPopPanel* m_pPonyRollPopPanel = nullptr;

private:
    void clearRows();
    void deleteDetailPanels();
};

} // namespace tessel
