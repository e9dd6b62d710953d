// CFrame: one picture of an animation: shared project clips, each at its own
// offset. The bounds cover every clip and always include (0, 0).
#pragma once

#include "CABase.h"
#include "ogeometry.h"

namespace tessel {

class CProject;

class CFrame : public CABase {
public:
    explicit CFrame(CProject* project);
    ~CFrame() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    void paint() override;
    int GetActWidth() override { return 0; }
    int GetActHeight() override { return 0; }
    // Marks the bounds dirty.
    virtual void freshFrameRect();

    orect GetClipRect();
    bool IsEmptyFrame() { return m_nActionCount == 0; }
    int GetClipPositionX(int i);
    int GetClipPositionY(int i);
    void SetClipPositionImp(int i, int x, int y);
    void releaseClipPos();

    CProject* m_pProject;
    opoint* m_pClipPos;
    int32_t m_nClipPosCount;
    opoint m_ptOrigin;
    int32_t m_nMinX, m_nMinY, m_nMaxX, m_nMaxY;
};

} // namespace tessel
