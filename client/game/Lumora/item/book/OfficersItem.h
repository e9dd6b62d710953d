// OfficersItem: one disciple of a sect on the disciples tab (studio scene 137):
// the general's portrait, a picture of how far the player has come with it
// (none, token known, tokens enough to recruit, owned) and its name in the
// general's name colour. Its taps go to the owner. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

// One disciple as the tab shows it.
struct TSpeciesInfo {
    enum State : int32_t { NONE = 0, TOKEN_KNOWN = 1, TOKENS_ENOUGH = 2, OWNED = 3 };
    int32_t speciesId = 0;
    int32_t state = NONE;
    std::string name;
};

class OfficersItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 137;
    static constexpr int kPortraitBase = 0;
    static constexpr int kStateBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kPortraitObject = 489; // frame = species id
    static constexpr int kStateObject = 579;    // frame = state

    explicit OfficersItem(StudioWindow* owner);
    ~OfficersItem() override;

    void bindData(const TSpeciesInfo& info);

    StudioWindow* m_pOwner;
    int32_t m_nSpeciesId = 0;
    int32_t m_nState = TSpeciesInfo::NONE;
    std::string m_sName;
    CSprite* m_pPortrait = nullptr;
    CSprite* m_pStateSprite = nullptr;
    StringItem* m_pNameText = nullptr;
};

} // namespace tessel
