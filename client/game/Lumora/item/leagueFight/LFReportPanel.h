// LFReportPanel: the pop-up with the battle reports of one city, on the outer
// battle's tab or the inner battle's, read from the report caches of CommData;
// the city map screen and the strategy screen each own one. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class Component;
class SceneBase;

class LFReportPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 564;

    // The owner shows the panel on its pop-up stack and gets its replies.
    explicit LFReportPanel(SceneBase* owner);
    ~LFReportPanel() override;

    // Opens on the city: type 1 the outer battle's tab, any other the inner one's.
    void show(int cityId, int type);
    void hide() override;
    // Rebuilds from the caches; the owner's show after a reply ends here.
    void loadPanelInfo();
    bool itemAction(Component* source, Component* data) override;

    SceneBase* m_pScene = nullptr;
    int32_t m_nType = 1;
    int32_t m_nCityId = 0;
};

} // namespace tessel
