// QuitCountdownPanel: the two pop-ups that count down to a pending quit from a
// sect (the quit time is the server's, TRankDb.quitTime, in server seconds).
// show() schedules the count-down every second, draws it once at once and stacks
// the panel; hide() and the destructor stop it. The remaining time is computed in
// 64 bits and clamped to the int32 range: the quit time comes from the server and
// the difference can leave 32 bits. At 0 the count-down keeps running and stops
// on the tick after; it never closes the panel. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "RankPopPanel.h"

namespace tessel {

class StringItem;

class QuitCountdownPanel : public RankPopPanel {
public:
    static constexpr float kInterval = 1.0f;

    ~QuitCountdownPanel() override;

    void show();
    void hide() override;
    // Redraws the count-down; below 0 it stops and reads 0.
    void exitGroupCallBack(float dt);

    // Quit time minus server now, clamped to int32.
    static int32_t remaining(int64_t quitTime, int64_t serverNow);
    // "HH:MM:SS" of the seconds within a day; whole days are not shown.
    static std::string timeText(int32_t seconds);

    StringItem* m_pCountdownLabel = nullptr;
    bool m_bCounting = false;

protected:
    QuitCountdownPanel(SceneBase* owner, int studioScene, std::initializer_list<int> closeTypes);
    // The label's text around the time text.
    virtual std::string countdownText(const std::string& time) const = 0;
};

} // namespace tessel
