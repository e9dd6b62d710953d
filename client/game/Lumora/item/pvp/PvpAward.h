// PvpAward: the arena hub's season award pop-up on studio scene 210: how long
// the current season still runs (days, hours and minutes, redrawn every second
// while the panel is shown) and one row per band of season records with that
// band's awards, for the season the profile holds. The rows are built once, when
// the hub makes the panel; the panel sends nothing (the hub claims). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class List;
class PvpAwardItem;
class SceneBase;
class StringItem;

class PvpAward : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 210;
    static constexpr int kListBase = 0;
    static constexpr int kCountdownKeyBase = 1;
    static constexpr int kCountdownBase = 2;
    static constexpr int kNoteBase = 3;
    static constexpr int kKeyFontHeight = 16;
    static constexpr int kCloseTag = 4;
    static constexpr float kCountdownInterval = 1.0f;

    explicit PvpAward(SceneBase* owner);
    ~PvpAward() override;

    // Starts the count-down and stacks the panel centred on the owner; nothing without one.
    void show();
    // Stops the count-down and takes the panel off the owner's pop-ups.
    void hide() override;
    void clearData();
    // Redraws the count-down from the server clock.
    void seasonEndCallBack(float dt);
    // "DD天HH:MM" of the seconds left, seconds dropped; 0 or less reads "00天00:00".
    static std::string countdownText(int64_t secondsLeft);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    List* m_pList = nullptr;
    std::vector<PvpAwardItem*> m_vItems; // owned, in list order
    StringItem* m_pCountdownLabel = nullptr;
    bool m_bCounting = false; // the count-down is scheduled
};

} // namespace tessel
