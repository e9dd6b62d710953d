// CAction: the animation a project stores and sprites use: one layer, or from
// file version 7.0 several layers played together (entry 0 of m_pLayers is the
// action itself). Game code copies a project action into its own CAction,
// appends it and starts it; the tree's per-tick handle advances it.
#pragma once

#include <vector>

#include "CActionLayer.h"

namespace tessel {

class CAction : public CActionLayer {
public:
    explicit CAction(CProject* project);
    // Deletes the extra layers.
    ~CAction() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    void StartAnim(bool loop) override;
    void StopAnim() override;
    void handle(float dt) override;
    void paint() override;
    void freshActionRect() override;

    void resetAction();
    void ResetLayers();
    float GetActionTotalTime();
    float GetActionTotalTimeOfSecond() { return GetActionTotalTime() / 1000.0f; }
    bool IsAllLayersFinish();
    void UpdateLayers();

    int32_t m_nLayerCount;
    std::vector<CActionLayer*> m_pLayers;

private:
    void FreeLayers();
};

} // namespace tessel
