// RollText: the narrow bar that shows the world or league messages one after
// another. Each text is laid out in a text item; vertically, each line slides up
// into view one step per tick, rests, and gives way to the next; horizontally,
// each bar-wide page slides in sideways. When the last segment has rested the bar
// asks its source (the player model's world or league buffers) for the next
// text, every tick until one is due. Time is counted in ticks of one counter that
// all bars share and that every newly loaded text resets. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Component.h"

namespace tessel {

class TextItem;

enum RollDirection : int32_t {
    ROLL_HORIZONTAL = 0, // one line, page by page sideways
    ROLL_VERTICAL = 1,   // wrapped lines, line by line upwards
};

// Where a bar takes its texts.
enum RollTYPE : int32_t {
    ROLL_TYPE_WORLD = 0,
    ROLL_TYPE_LEAGUE = 1,
};

class RollText : public Component {
public:
    // Ticks a move may last (also the divisor of the step) and ticks of rest after it.
    static const int sm_iMovingTime = 40;
    static const int sm_iNapTime = 100;
    // Ticks counted by every bar's handle; each newly loaded text resets it to 0.
    static int32_t sm_iTickCount;

    enum State : int32_t { STATE_WAITING = 0, STATE_LOADED = 1, STATE_MOVING = 2, STATE_RESTING = 3 };

    explicit RollText(RollDirection direction);
    ~RollText() override;

    // Places and sizes the bar and its text; vertically the line pitch becomes the
    // height. A new size lays a shown text out again and rolls it from its start.
    void initBound(int x, int y, int width, int height);
    // Chooses the source and asks it at once.
    void setType(int type);
    void setJustSysMessage(bool on) { m_bJustSysMessage = on; }
    // Stores the position only: the old area is not marked for redrawing.
    void setPosition(int x, int y) override;
    void handle(float dt) override;
    // Prepares the geometry of a newly set text: segment count, step, start offset.
    void initData();

    int32_t m_nStep = 1; // pixels per tick, at least 1
    TextItem* m_pTextItem;
    int32_t m_nIndex = 0; // segment shown: line or page
    int32_t m_nCount = 0; // segments of the current text
    int32_t m_nState = STATE_WAITING;
    int64_t m_llStateTime = 0; // the shared counter when the state began
    RollDirection m_eDirection;
    bool m_bJustSysMessage = false; // world source only: pass over the chat lines
    int32_t m_nType = ROLL_TYPE_WORLD;

protected:
    // The next text of the source of m_nType: 1 with one, 0 when none is due. The
    // player model's buffers of the running game; tests give their own.
    virtual int fetchText(std::string& text);

private:
    int linePitch();
    // Lays the current text out for the bar's size and starts its roll again.
    void relayout();
    // Moves the text one step towards the current segment.
    void move();
};

} // namespace tessel
