// JionStauts (studio scene 580): the join-status block of the city information
// screen. For one city it shows what declaring war costs against the league's
// funds, and either the declare-war button (leader or vice leader, declaring
// open, a city neither declared on nor held) or a marker saying whether the
// league has declared on it. The button's click goes to the action listener;
// the block sends nothing itself. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class StringItem;

class JionStauts : public StudioWindow {
public:
    static constexpr int kStudioScene = 580;
    // Layout 0.
    static constexpr int kCostBase = 6;
    static constexpr int kInfoBase = 7;
    // Layout 1.
    static constexpr int kDeclareTag = 0;
    static constexpr int kMarkerTag = 1;
    static constexpr int kHiddenTag = 2;
    static constexpr int kFontHeight = 16;
    static constexpr int kCostWidth = 150;
    // The marker's frames.
    static constexpr int kDeclaredFrame = 0;
    static constexpr int kNotDeclaredFrame = 1;
    static constexpr int32_t kTooDearColour = -65536;       // 0xFFFF0000
    static constexpr int32_t kAffordableColour = -16711936; // 0xFF00FF00

    explicit JionStauts(CProject* project);
    ~JionStauts() override;

    void refresh(int cityId);

    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pInfoLabel = nullptr;
    CSprite* m_pDeclareButton = nullptr;
    CSprite* m_pStateMarker = nullptr;
};

} // namespace tessel
