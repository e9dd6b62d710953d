// CSymposiumFightStatusBanner: the strip above the tournament main window's
// brackets: the selected stage's title and description, and its status: "准备中"
// or "已结束" in red, or a count-down to the stage's fights in green, refreshed at
// most once per server second while the banner is visible. The main window sets
// all three; the banner only formats and counts. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace tessel {

class CProject;
class StringItem;

class CSymposiumFightStatusBanner : public StudioWindow {
public:
    static constexpr int kStudioScene = 370;
    static constexpr int kDesBase = 0;
    static constexpr int kTitleBase = 1;
    static constexpr int kStatusBase = 2;
    static constexpr int kTitleFontHeight = 20;
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;

    explicit CSymposiumFightStatusBanner(CProject* project);
    ~CSymposiumFightStatusBanner() override;

    void setFightTitle(const std::string& title);
    void setFightDes(const std::string& description);
    // Finished and preparing write their text at once; a count-down to
    // targetTime (server seconds) is written at the next refresh.
    void setFightStatus(SymposiumStatus status, unsigned long long targetTime);
    // Nothing while hidden; else the window's handling and the count-down.
    void handle(float dt) override;

    StringItem* m_pTitleText = nullptr;
    StringItem* m_pStatusText = nullptr;
    StringItem* m_pDesText = nullptr;
    long long m_llTargetTime = 0;
    SymposiumStatus m_nFightStatus = SYMPOSIUM_STATUS_PREPARING;
    int32_t m_nLastSecond = 0;

private:
    StringItem* addLabel(int base);
    void setStatusText(const std::string& text, uint32_t colour);
};

} // namespace tessel
