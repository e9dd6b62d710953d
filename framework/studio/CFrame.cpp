/*
 * Reads, copies and paints a frame, kept as a list of clips and a parallel array of offsets that
 * share one index. InputStream sizes both to the same count and fills them slot by slot, and each
 * stored offset widens the bounds that give the frame its origin and size. paint writes the
 * offsets into the clips just before drawing them. SkipRecord steps over the same bytes without
 * building anything, so the two must change together.
 */
#include "CFrame.h"

#include <algorithm>

#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CFrame::CFrame(CProject* project)
    : m_pProject(project), m_pClipPos(nullptr), m_nClipPosCount(0), m_nMinX(0), m_nMinY(0), m_nMaxX(0), m_nMaxY(0) {}

CFrame::~CFrame() {
    releaseClipPos();
}

void CFrame::releaseClipPos() {
    delete[] m_pClipPos;
    m_pClipPos = nullptr;
    m_nClipPosCount = 0;
}

int CFrame::InputStream(app_ifstream& stream, int mode) {
    // Cleared up front because the early return for an empty or refused count never reaches the
    // setSize at the end.
    setSize(0, 0);
    // Base properties are in the record only when this check holds; reading them otherwise would
    // consume the bytes of the clip count.
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    short n = 0;
    stream >> n;
    releaseClipPos();
    InitBaseActionSize(0);
    if (n <= 0 || !StudioRead::fits(stream, n, 4, "frame clip count") ||
        !StudioRead::charge(static_cast<int64_t>(n) * sizeof(opoint), "frame clips")) {
        return 0;
    }
    m_pClipPos = new opoint[n];
    m_nClipPosCount = n;
    InitBaseActionSize(n);
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0, index = 0;
        StudioRead::readPlacement(stream, x, y, index);
        // The clip goes in before its position, because SetClipPositionImp takes the clip's width
        // and height from the same slot.
        SetAction(m_pProject ? m_pProject->GetObject(index, TYPE_CLIP) : nullptr, i);
        SetClipPositionImp(i, x, y);
    }
    m_ptOrigin = opoint(m_nMinX, m_nMinY);
    setSize(m_nMaxX, m_nMaxY);
    return 0;
}

void CFrame::SkipRecord(CProject& project, app_ifstream& stream, int) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    short n = 0;
    stream >> n;
    if (n <= 0 || !StudioRead::fits(stream, n, 4, "frame clip count")) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0, index = 0;
        StudioRead::readPlacement(stream, x, y, index);
    }
}

void CFrame::SetClipPositionImp(int i, int x, int y) {
    if (!m_pClipPos || i < 0 || i >= m_nClipPosCount) {
        return;
    }
    m_pClipPos[i] = opoint(x, y);
    CABase* clip = GetAction(i);
    const int w = clip ? clip->getWidth() : 0;
    const int h = clip ? clip->getHeight() : 0;
    // A 20 x 10 clip at (-5, 3) on fresh bounds gives x from -5 to 15 and y from 0 to 13. The
    // bounds only grow here, and a null clip counts as a point.
    m_nMinX = std::min(m_nMinX, x);
    m_nMinY = std::min(m_nMinY, y);
    m_nMaxX = std::max(m_nMaxX, x + w);
    m_nMaxY = std::max(m_nMaxY, y + h);
}

int CFrame::GetClipPositionX(int i) {
    return (m_pClipPos && i >= 0 && i < m_nClipPosCount) ? m_pClipPos[i].x : 0;
}

int CFrame::GetClipPositionY(int i) {
    return (m_pClipPos && i >= 0 && i < m_nClipPosCount) ? m_pClipPos[i].y : 0;
}

void CFrame::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CFrame* frame = dynamic_cast<CFrame*>(src);
    if (!frame) {
        return;
    }
    releaseClipPos();
    // If the charge is refused the array stays null, and the position getters then answer 0 for
    // each clip.
    if (frame->m_pClipPos && frame->m_nClipPosCount > 0 &&
        StudioRead::charge(static_cast<int64_t>(frame->m_nClipPosCount) * sizeof(opoint), "frame clips")) {
        m_nClipPosCount = frame->m_nClipPosCount;
        m_pClipPos = new opoint[m_nClipPosCount];
        std::copy(frame->m_pClipPos, frame->m_pClipPos + m_nClipPosCount, m_pClipPos);
    }
    m_nMinX = frame->m_nMinX;
    m_nMinY = frame->m_nMinY;
    m_nMaxX = frame->m_nMaxX;
    m_nMaxY = frame->m_nMaxY;
    m_ptOrigin = frame->m_ptOrigin;
}

orect CFrame::GetClipRect() {
    return orect(m_ptOrigin, osize(getWidth(), getHeight()));
}

void CFrame::freshFrameRect() {
    addToFreshRect(m_nMinX, m_nMinY, m_nMaxX - m_nMinX, m_nMaxY - m_nMinY);
}

void CFrame::paint() {
    if (!isVisible()) {
        return;
    }
    for (int i = 0; i < m_nActionCount; ++i) {
        CABase* clip = m_pActions[i];
        if (!clip) {
            continue;
        }
        // The clip is shared and may still carry the state of its last use, so position, scale,
        // alpha and rotation are all set before each draw.
        clip->setPosition(GetClipPositionX(i), GetClipPositionY(i));
        clip->setScale(1.0f);
        clip->setAlpha(1.0f);
        clip->setRotate(0.0f, 0, 0);
        clip->draw();
    }
}

} // namespace tessel
