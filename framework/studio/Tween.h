// Tween and SubTween: the blend from one frame of an action layer into the
// next while the first is shown. Each clip of the first frame moves, resizes,
// fades and turns toward the matching clip (same image, same source rectangle)
// of the next frame, driven by the layer's elapsed time on the frame.
#pragma once

#include <cstdint>
#include <vector>

#include "ogeometry.h"

namespace tessel {

class CActionLayer;
class CClip;
class CFrame;
class Component;

class SubTween {
public:
    SubTween(CFrame* frameA, CFrame* frameB, int i, int j, int duration, CActionLayer* layer);

    int GetXOffset();
    int GetYOffset();
    int GetXScaleOffset();
    int GetYScaleOffset();
    int GetAlphaOffset();
    int GetAngleOffset();
    void Paint(int x, int y);
    orect GetFreshRect();

    int32_t m_nFromX, m_nToX, m_nFromY, m_nToY, m_nFromW, m_nToW, m_nFromH, m_nToH;
    int32_t m_nFromAlpha, m_nToAlpha, m_nFromCode, m_nToCode;
    int32_t m_nAngle;
    int32_t m_nDuration;
    CActionLayer* m_pLayer;
    CClip* m_pDrawClip;
    CClip* m_pFromClip;
    CClip* m_pToClip;
    orect m_rcFresh;

private:
    double progress();
    int offset(int from, int to);
};

class Tween {
public:
    Tween(int index, CActionLayer* layer);
    ~Tween();

    void InitSubTweens(CFrame* frameA, CFrame* frameB, int duration, CActionLayer* layer);
    // Index in frame of the first clip with the same image and source rectangle; -1 when none.
    static int FindClipFromFrame(CClip* clip, CFrame* frame);
    void Paint(int x, int y);
    void AddFreshRectTo(Component* obj);

    std::vector<SubTween*> m_vSubTweens;
};

} // namespace tessel
