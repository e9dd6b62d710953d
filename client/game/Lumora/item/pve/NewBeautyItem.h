// NewBeautyItem: the stage road's badge of the beauty met on the current map:
// her head picture and how far the player's relation with her has come. It is
// hidden on a map whose stages meet no beauty. The road builds it once, gives
// it its bounds, refreshes it with every rebuild of the map and answers its
// taps (the row passes them to its listener). Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class NewBeautyItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 456;
    static constexpr int kHeadFrameBase = 0; // layer 1
    static constexpr int kStateBase = 0;     // layer 0
    static constexpr int kHeadSprite = 493;  // action = beauty id - 1000
    static constexpr int kHeadOffset = 6;
    static constexpr float kHeadScale = 0.8f;
    static constexpr int kStateFont = 16;

    explicit NewBeautyItem(StudioWindow* scene);
    ~NewBeautyItem() override;

    // The first beauty of the current map's stages, her head and her state.
    void refresh();
    // Takes the head picture and the state text off and deletes them.
    void clearData();
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pOwnerScene;
    int32_t m_nBeautyId = 0;
    CAction* m_pHead = nullptr;
    StringItem* m_pStateLabel = nullptr;
};

} // namespace tessel
