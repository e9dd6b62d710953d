// CWonderfulAnnounceScene: the events hub's announcement page (index 0), a
// scrolling text of the first announcement row of kind 2 or 3 in its window.
// Its tab's notice dot, which the home shows too, lights once per zone until
// the player opens the page. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class TextItem;

class CWonderfulAnnounceScene : public SceneBase {
public:
    static const int kStudioScene = 485;
    static const int kTextBase = 4; // layout 0
    static constexpr const char* kSeenKey = "activeAnnounce";
    // The text's colour on the page's dark panel; a run of the announcement without one takes it.
    static constexpr uint32_t kTextColour = 0xFFFFFFFFu;

    CWonderfulAnnounceScene(SceneBase* hub, CProject* project);
    ~CWonderfulAnnounceScene() override;

    // Marks the zone seen (saved once) and shows the announcement.
    void showNotify() override;
    // The text of the first shown row in its window; none keeps the text.
    void refresh();

    // A counted row (kind 1 or 3) is in its window and the zone is not marked.
    static bool checkActiveAnnounceNeedTip();

    SceneBase* m_pHub = nullptr; // not owned
    TextItem* m_pText = nullptr;

private:
    void init();
};

} // namespace tessel
