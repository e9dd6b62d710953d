// LeagueMainInfoItem: the strip on the league main scene's left edge (studio
// scene 407) with the league's id, name, members over the limit and level. At
// rest only its last 52 points with the arrow show; the arrow slides it out, and
// it slides back by itself 5 s later or on a second toggle. The arrow takes no
// tap while the strip moves. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class StringItem;

class LeagueMainInfoItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 407;
    static constexpr int kIdBase = 1;
    static constexpr int kNameBase = 3;
    static constexpr int kMemberBase = 5;
    static constexpr int kLevelBase = 7;
    static constexpr int kArrowTag = 0;
    // What shows at rest, and the slide and auto-hide times in seconds.
    static constexpr int kShownWidth = 52;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kAutoHideSeconds = 5.0f;

    explicit LeagueMainInfoItem(StudioWindow* owner);
    ~LeagueMainInfoItem() override;

    void refresh();
    // Slides back when out, else out.
    void playMoveAction();
    void ShowThis();
    void hideThis();
    void onMoveEnd();
    // The auto-hide.
    void dissCntDownCallBack(float dt);

    StudioWindow* m_pOwner;
    StringItem* m_pIdText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pMemberText = nullptr;
    StringItem* m_pLevelText = nullptr;
    bool m_bOpen = false;

private:
    void setArrowTouchable(bool on);
    void slideBy(int dx);
};

} // namespace tessel
