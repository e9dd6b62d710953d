// HouseItem: one beauty's house tile on the tile strip: her frame picture by grade
// and state, her name in the grade colour, a favour bar, a badge when she is ready
// for intimacy and a gift button while her plate is unopened. It takes the player
// whose beauties are shown as its user id, so a friend's strip reads the visited
// friend's favours. The owner scene makes and deletes the tiles and hears their
// taps and the gift's reply; the strip loads their studio scene. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace tessel {

class CommData;
class EnergyBar;
class StringItem;
class XAPPNode;

class HouseItem : public StudioWindow {
public:
    static constexpr int kSmallScene = 185;
    static constexpr int kScene = 186;
    static constexpr int kFavourBack = 417;
    static constexpr int kFavourFill = 418;
    static constexpr int kReadyBadge = 1002;
    static constexpr int kGiftButton = 1827;
    // Int values the owner and the strip store on a tile.
    static constexpr int kValueBeautyId = 0;
    static constexpr int kValueIndex = 1;
    static constexpr int kValueBaseX = 2;

    // beautyId -1 is an empty tile; uin is the user id, in decimal, of the player
    // whose beauties are shown.
    HouseItem(CProject* project, CommData* data, int beautyId, std::string uin, int state);
    ~HouseItem() override;

    // Loads the tile's studio scene and builds what the beauty shows.
    void initItem(int sceneId);
    // The gift button's callback: sends the open-plate request.
    bool getBeautyAward(XAPPNode* source, XAPPNode* item);

    CProject* m_pProject;
    CommData* m_pCommData;
    int32_t m_nBeautyId;
    EnergyBar* m_pBar = nullptr;
    StringItem* m_pNameText = nullptr;
    std::string m_sUin;
    int32_t m_nState;
    int32_t m_nSceneId = 0;
    Component* m_pReadyBadge = nullptr; // null when not ready
    Component* m_pGiftButton = nullptr; // null when hidden
};

} // namespace tessel
