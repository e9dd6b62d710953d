/*
 * Moves a target component along a list of timed points. startOnPath arms the movement, and each
 * handle call adds the frame time, asks ExePoint for the interpolated point and shifts the target
 * by the change since the last one.
 */
#include "CPath.h"

#include "StudioRead.h"
#include "app_file.h"
#include "app_render.h"

namespace tessel {

CPath::CPath() : m_bMoving(false), m_llElapsed(-1), m_pTarget(nullptr) {}

int CPath::InputStream(app_ifstream& stream, int mode) {
    CABase::InputStream(stream, mode);
    short n = 0;
    stream >> n;
    m_vPoints.clear();
    // Twelve bytes per point: two shorts and two ints.
    if (n <= 0 || !StudioRead::fits(stream, n, 12, "path point count") ||
        !StudioRead::charge(static_cast<int64_t>(n) * sizeof(PathPoint), "path points")) {
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        short x = 0, y = 0;
        int time = 0, value = 0;
        stream >> x;
        stream >> y;
        stream >> time;
        stream >> value;
        m_vPoints.push_back(PathPoint{x, y, time, value});
    }
    return 0;
}

void CPath::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CPath* path = dynamic_cast<CPath*>(src);
    if (path && StudioRead::charge(static_cast<int64_t>(path->m_vPoints.size()) * sizeof(PathPoint), "path points")) {
        m_vPoints = path->m_vPoints;
    }
}

void CPath::startOnPath(bool start, Component* target) {
    m_bMoving = start;
    m_llElapsed = -1;
    // Starting from (0, 0) makes the points offsets from where the target stands at the start. The
    // target is not owned and must outlive the movement.
    m_ptLast = opoint(0, 0);
    m_pTarget = target;
}

int CPath::ExePoint(int64_t t, opoint& out) {
    // From the last point's time onwards the answer is 0, which handle takes as the end of the
    // path.
    if (t < 0 || m_vPoints.empty() || t >= m_vPoints.back().time) {
        return 0;
    }
    for (size_t i = 0; i < m_vPoints.size(); ++i) {
        const PathPoint& cur = m_vPoints[i];
        if (t == cur.time) {
            out = opoint(cur.x, cur.y);
            return 1;
        }
        // Requiring a later time than the previous point keeps span above zero. Between (0, 0) at
        // 0 and (100, 50) at 200, t = 50 gives (25, 12).
        if (t < cur.time && i > 0 && cur.time > m_vPoints[i - 1].time) {
            const PathPoint& prev = m_vPoints[i - 1];
            const int64_t span = static_cast<int64_t>(cur.time) - prev.time;
            const int64_t dt = t - prev.time;
            out.x = static_cast<int32_t>(prev.x + dt * (cur.x - prev.x) / span);
            out.y = static_cast<int32_t>(prev.y + dt * (cur.y - prev.y) / span);
            return 1;
        }
    }
    return 0;
}

void CPath::handle(float dt) {
    Component::handle(dt);
    if (!m_bMoving || !m_pTarget) {
        return;
    }
    if (m_vPoints.empty()) {
        m_bMoving = false;
        return;
    }
    if (m_llElapsed == -1) {
        m_llElapsed = 0;
    }
    m_llElapsed += appGetTimePerFrame();
    if (m_llElapsed == 0) {
        return;
    }
    opoint p;
    if (!ExePoint(m_llElapsed, p)) {
        const PathPoint& last = m_vPoints.back();
        p = opoint(last.x, last.y);
        m_bMoving = false;
    }
    // Only the difference is applied, so movement from elsewhere is kept: going from path x 10 to
    // 25 takes a target at 310 to 325.
    m_pTarget->moveTo(m_pTarget->getX() + p.x - m_ptLast.x, m_pTarget->getY() + p.y - m_ptLast.y);
    m_ptLast = p;
}

} // namespace tessel
