// CSymposiumRegWin: what the tournament scene shows while no tournament runs,
// before the current one starts and between one's results and the next start:
// the whole days and the hours, minutes and seconds left to the start the scene
// gives it, refreshed at most once per server second while it is visible, the
// rules text of the configuration, and the award button, which opens the
// scene's award panel. The scene makes it once, places it, and decides when it
// shows: the count-down never moves the tournament on. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSymposiumScene;
class StringItem;
class TextItem;
class XAPPNode;

class CSymposiumRegWin : public StudioWindow {
public:
    static constexpr int kStudioScene = 369;
    static constexpr int kDayBase = 1;
    static constexpr int kTimeBase = 2;
    static constexpr int kRulesBase = 3;
    static constexpr int kAwardSprite = 0;
    // The rules row of the configuration's scroll messages.
    static constexpr int kRulesTextId = 1;
    static constexpr uint32_t kDayColour = 0xFFFF9933u;
    static constexpr uint32_t kTimeColour = 0xFF00FF00u;

    CSymposiumRegWin(CProject* project, CSymposiumScene* scene);
    ~CSymposiumRegWin() override;

    void initWin();
    // Server seconds the window counts down to.
    void setNextBeinTime(int time);
    // Nothing while hidden; else the window's handling and the refresh.
    void handle(float dt) override;
    void refreshTime();
    // The award button's callback.
    bool awardItemAction(XAPPNode* source, XAPPNode* item);

    StringItem* m_pDayText = nullptr;
    StringItem* m_pTimeText = nullptr;
    TextItem* m_pRuleText = nullptr;
    CSymposiumScene* m_pScene;
    int32_t m_nNextBeginTime = 0;
    int32_t m_nLastSecond = 0;
};

} // namespace tessel
