// RandomEquipNew: equipment forging, sub-scene 5 of the adventure hub, over
// studio scene 204. It shows the stocks of the three forging materials, the
// piece picked in the hub's forge picker (arriving as kSelMakeEquipNotice)
// with what forging it costs, and sends the forge (216) once the store has
// room, a piece is picked and the materials suffice; the server makes the
// piece. The hub forwards every event to it while it is the current tab, and
// the screen reaches the hub only through DrawHost. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class CABase;
class CSprite;
class StringItem;

class RandomEquipNew : public SceneBase {
public:
    static constexpr int kStudioScene = 204;
    static constexpr int kEquipPictures = 531;
    // Sprites of the scene.
    static constexpr int kForgeSprite = 0;
    static constexpr int kFusionSprite = 1;
    static constexpr int kHelpSprite = 2;
    static constexpr int kMaterialIcon = 3;
    static constexpr int kSelectSprite = 4;
    static constexpr int kHelpTopic = 8;

    RandomEquipNew(SceneBase* parent, CProject* project);
    ~RandomEquipNew() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The hub's tab parameters mean nothing here.
    void showMap(const TScenePara* para) override;

    void refresh();
    // The picked row (a SelEquipItem); null is ignored.
    void returnSelEquipAction(void* object);

    SceneBase* m_pParentScene = nullptr;
    int32_t m_nEquipId = 0;
    CSprite* m_pForgeButton = nullptr;
    CSprite* m_pSelectButton = nullptr;
    CABase* m_pMaterialIcon = nullptr;
    CSprite* m_pEquipPicture = nullptr;
    StringItem* m_pCommonStockText = nullptr;
    StringItem* m_pQuality4StockText = nullptr;
    StringItem* m_pQuality5StockText = nullptr;
    StringItem* m_pCommonNeedText = nullptr;
    StringItem* m_pOtherNeedText = nullptr;

private:
    void initScene();
    bool CheckItems();
    void sendRandomEquipMakeRequest(int32_t equipId);
    void dropPicture();
    void showError(int code);
};

} // namespace tessel
