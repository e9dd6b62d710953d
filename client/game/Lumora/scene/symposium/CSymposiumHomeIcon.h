// CSymposiumHomeIcon: the tournament's entry on the home. It shows at a glance
// where the tournament stands, worked out from the server time and the
// tournament clock's keys without the tournament scene: a count-down to the
// start, a running tournament, the champion's portrait and name, or a
// count-down to the next start. The home makes it, places it and opens the
// tournament on its tap; the icon only displays. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class StringItem;

class CSymposiumHomeIcon : public StudioWindow {
public:
    static constexpr int kStudioScene = 401;
    static constexpr int kTimeBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kAvatarSprite = 1;
    static constexpr int kCountDownSprite = 3;
    static constexpr int kStateSprite = 4;
    // The portrait's place in its holder.
    static constexpr int kAvatarX = 4;
    static constexpr int kAvatarY = 6;
    static constexpr int kFontHeight = 16;
    static constexpr uint32_t kTimeColour = 0xFF00FF00u;
    // Frames of the state sprite.
    static constexpr int kRunningFrame = 0;
    static constexpr int kResultFrame = 1;

    enum State : int32_t {
        kBeforeStart = 0, // counting down to the start
        kBeforeNext = 1,  // the results' show time is over: counting down to the next start
        kRunning = 2,
        kResult = 3, // the champion's portrait and name
    };

    explicit CSymposiumHomeIcon(CProject* project);
    ~CSymposiumHomeIcon() override;

    // The window's handling, then refresh once per server second.
    void handle(float dt) override;
    // The state by the server time. The tournament number is taken again each
    // time, so once the next tournament's slot has begun the icon follows it.
    void refresh();
    void updateWithStates(int state);
    // Whole days ("2天后") above one day, else hours:minutes:seconds; below zero reads 0.
    void showLastSeconds(int64_t seconds);

    int32_t m_nWulinId = 0;
    int32_t m_nLastSecond = 0;
    int32_t m_nState = -1;
    StringItem* m_pTimeText = nullptr; // owned
    StringItem* m_pNameText = nullptr; // owned
    CSprite* m_pCountDownSprite = nullptr;
    CSprite* m_pAvatarHolder = nullptr;
    CAction* m_pAvatar = nullptr; // owned, in the holder
    CSprite* m_pStateSprite = nullptr;

private:
    CSprite* sceneSprite(int type);
    // Hides the name, the holder and the portrait; shows the count-down sprite.
    void showCountDownLook();
    void dropAvatar();
};

} // namespace tessel
