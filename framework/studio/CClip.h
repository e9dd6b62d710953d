// CClip: a rectangle cut out of one project image, with an orientation, a
// transparency, a scale and a rotation taken from its properties. Clips are
// the sub-actions of frames and the elements of map layers.
#pragma once

#include "CABase.h"

namespace tessel {

class CProject;
class CImageItem;
class CResFile;

class CClip : public CABase {
public:
    explicit CClip(CProject* project);
    ~CClip() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    void HandleRes(bool release) override;
    void HandleTextureRes(bool release) override;
    void FreeFileRes() override;
    void paint() override;
    // For tweens: the image drawn at a given place, size, alpha and angle.
    void Paint(int x, int y, int w, int h, float alpha, int angle);
    void SetClipRect(CResFile* res, int alpha, int code, int x, int y, int w, int h);

    CProject* m_pProject;
    CImageItem* m_pImage;
    int32_t m_nResIndex;
};

} // namespace tessel
