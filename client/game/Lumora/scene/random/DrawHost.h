// DrawHost: what the draws' sub-scenes ask of the scene that hosts them. The
// shop hosts the recruit draw and takes its awards; the adventure hub hosts
// forging and charm boxing and owns the forge picker, the equipment detail
// panel and the tab dots. A sub-scene finds its host with drawHostOf, a checked
// cast of its parent scene; under any other scene the calls do nothing and log
// one line, as do the operations a host does not offer. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class SceneBase;

class DrawHost {
public:
    virtual ~DrawHost() = default;

    // The shop: one award of a draw in the open-box pop-up, several (already
    // sorted) in the common award panel; both redraw the balances first.
    virtual void showOpenBox(const std::vector<ORVL::TAwardCF>& awards);
    virtual void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);

    // The adventure hub: the forge picker (hidden 0.1 s after the call), the
    // detail panel of a new piece of that equipment id, and the tab dots.
    virtual void showSelEquipPanel();
    virtual void hideSelEquipPanel();
    virtual void ShowEquipInfoAction(int32_t equipId);
    virtual void refershTabFlag();
};

// The host of a sub-scene, or null (and one log line naming the operation)
// when parent is null or not a DrawHost.
DrawHost* drawHostOf(SceneBase* parent, const char* operation);

} // namespace tessel
