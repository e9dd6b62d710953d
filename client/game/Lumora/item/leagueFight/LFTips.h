// LFTips: the league main scene's banner for the week's city battle (sign-in,
// layout, bouts), studio scene 572 at (110, 350) on its owner. Hiding a tip that
// was shown records the day and phase in the local configuration under
// "leaguefightstatustips" for the zone. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class StringItem;

class LFTips : public StudioWindow {
public:
    static constexpr int kStudioScene = 572;
    static constexpr int kX = 110;
    static constexpr int kY = 350;
    static constexpr const char* kMarkerKey = "leaguefightstatustips";

    explicit LFTips(SceneBase* owner);

    // The phase now picks the text; the tip is put back on top of the owner's
    // children, or left off it outside the battle.
    void show();
    // Off the owner; a tip that was shown writes month x 10000 + day x 100 + phase.
    void hide();

    SceneBase* m_pOwner;
    StringItem* m_pTextLabel = nullptr;
    int32_t m_nPhase = 0;
    bool m_bShown = false;
};

} // namespace tessel
