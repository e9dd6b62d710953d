/*
 * Keeps one track per finger that is down and turns finger events into down, move and up calls.
 * began fixes the index and stores it in the track; moved and ended find the track by id and reuse
 * that index. emit passes the result to the sink or, without one, to the platform's input
 * functions.
 */
#include "touch_track.h"

#include <algorithm>

#include "app_render.h"

TouchTracker::TouchTracker(Sink sink) : m_sink(sink) {}

std::vector<TouchTracker::Track>::iterator TouchTracker::find(int64_t id) {
    return std::find_if(m_tracks.begin(), m_tracks.end(), [id](const Track& t) { return t.id == id; });
}

void TouchTracker::emit(int type, int x, int y, int index) {
    if (m_sink != nullptr) {
        m_sink(type, x, y, index);
        return;
    }
    switch (type) {
    case INPUT_TOUCH_DOWN:
        appOnTouchDown(x, y, index);
        break;
    case INPUT_TOUCH_MOVE:
        appOnTouchMove(x, y, index);
        break;
    case INPUT_TOUCH_UP:
        appOnTouchUp(x, y, index);
        break;
    default:
        break;
    }
}

void TouchTracker::began(const std::vector<TouchPoint>& touches) {
    if (m_bKeyboardShown) {
        return;
    }
    // Taken before the loop because push_back changes the size: with one finger tracked, two new
    // ones get 1 and 2.
    const int before = (int)m_tracks.size();
    int k = 0;
    for (const TouchPoint& p : touches) {
        const int index = before + k++;
        m_tracks.push_back(Track{p.id, index, p.x, p.y});
        emit(INPUT_TOUCH_DOWN, p.x, p.y, index);
    }
}

void TouchTracker::moved(const std::vector<TouchPoint>& touches) {
    if (m_bKeyboardShown) {
        return;
    }
    for (const TouchPoint& p : touches) {
        auto it = find(p.id);
        if (it == m_tracks.end()) {
            continue;
        }
        it->x = p.x;
        it->y = p.y;
        emit(INPUT_TOUCH_MOVE, p.x, p.y, it->index);
    }
}

void TouchTracker::ended(const std::vector<TouchPoint>& touches) {
    if (m_bKeyboardShown) {
        return;
    }
    for (const TouchPoint& p : touches) {
        auto it = find(p.id);
        if (it == m_tracks.end()) {
            continue;
        }
        // Copied first, because erase invalidates the iterator. The track is gone by the time the
        // sink runs.
        const int index = it->index;
        m_tracks.erase(it);
        emit(INPUT_TOUCH_UP, p.x, p.y, index);
    }
}

// Has no keyboard check, unlike the other three, so a finger cancelled under the keyboard does not
// inflate later indices.
void TouchTracker::cancelled(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        auto it = find(id);
        if (it != m_tracks.end()) {
            m_tracks.erase(it);
        }
    }
}
