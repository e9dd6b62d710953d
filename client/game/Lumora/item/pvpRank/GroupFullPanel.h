// GroupFullPanel: the members of a full sect, on studio scene 333, one
// GroupFullItem each in the order of the latest last-N list; beating one in a
// fight is the way in. The rows' listener is the owner scene; the panel has none
// and closes itself on sprite type 2. An empty list toasts that no player
// matched. Main thread only.
#pragma once

#include <vector>

#include "RankPopPanel.h"

namespace tessel {

class BaseList;
class GroupFullItem;

class GroupFullPanel : public RankPopPanel {
public:
    static constexpr int kStudioScene = 333;
    static constexpr int kHintBase = 0;
    static constexpr int kListBase = 1;
    static constexpr int kTagClose = 2;
    static constexpr int kHintFontHeight = 16;
    static constexpr uint32_t kHintColour = 0xFF00FF00u;

    explicit GroupFullPanel(SceneBase* owner);
    ~GroupFullPanel() override;

    void loadPanelInfo() override;
    // Deletes every row and empties the list; the scroll position stays.
    void clear();

    BaseList* m_pList = nullptr;
    std::vector<GroupFullItem*> m_vRows; // owned, in list order
};

} // namespace tessel
