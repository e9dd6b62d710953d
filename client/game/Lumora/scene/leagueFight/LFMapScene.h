// LFMapScene: the city-battle map screen. Not yet built: the markers, the city
// panel and the shop cells call six of its operations; until the screen itself
// comes, this least form records each call with its arguments and does nothing
// else. It is not registered: the map's scene id keeps its placeholder. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TCityProduceCF;
}

namespace tessel {

class LFMapScene : public SceneBase {
public:
    explicit LFMapScene(CProject* project);

    // Each records "name(arguments)": the city id, the page, the product's city
    // and item ids.
    void showCityInfoPanel(int cityId);
    void showChallengePanel();
    void showFightReportPanel(int page);
    void doCityRepairRequest();
    void doCityDestroyRequest();
    void showCityShopConfirmPanel(const ORVL::TCityProduceCF& row);

    std::vector<std::string> m_vCalls;
};

} // namespace tessel
