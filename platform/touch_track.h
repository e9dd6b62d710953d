// Follows the fingers that are down and gives each its touch index: a finger
// gets the number of fingers tracked when its event arrives, plus its place k
// among the fingers that landed in that same event. Indices are never
// renumbered while fingers lift, so index 0 (the primary touch) goes only to a
// finger that lands alone. While the on-screen keyboard is shown no events are
// produced; cancellations still drop their tracks. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One finger in an event, in screen pixels; id is the window system's identity.
struct TouchPoint {
    int64_t id;
    int x;
    int y;
};

class TouchTracker {
public:
    // Receives {type (INPUT_TOUCH_DOWN, _MOVE or _UP), x, y, index}.
    typedef void (*Sink)(int type, int x, int y, int index);

    // A null sink queues into the platform (appOnTouchDown / Move / Up).
    explicit TouchTracker(Sink sink = nullptr);

    void began(const std::vector<TouchPoint>& touches);
    void moved(const std::vector<TouchPoint>& touches);
    void ended(const std::vector<TouchPoint>& touches);
    void cancelled(const std::vector<int64_t>& ids);

    void setKeyboardShown(bool shown) { m_bKeyboardShown = shown; }
    size_t trackedCount() const { return m_tracks.size(); }

private:
    struct Track {
        int64_t id;
        int index;
        int x;
        int y;
    };
    // The first track following id, or m_tracks.end().
    std::vector<Track>::iterator find(int64_t id);
    void emit(int type, int x, int y, int index);

    Sink m_sink;
    bool m_bKeyboardShown = false;
    std::vector<Track> m_tracks; // in the order the fingers went down
};
