// PreSelectGroup2: shown when the server has processed the player's quit from a
// sect, on studio scene 336, asking to choose again. The selection scene is its
// listener: sprite type 3 joins (the server chooses the sect), 4 and 5 close.
// Main thread only.
#pragma once

#include <cstdint>

#include "RankPopPanel.h"

namespace tessel {

class PreSelectGroup2 : public RankPopPanel {
public:
    static constexpr int kStudioScene = 336;
    static constexpr int kTagJoin = 3;
    static constexpr int kTagLater = 4;
    static constexpr int kTagClose = 5;

    explicit PreSelectGroup2(SceneBase* owner);

    // "你退出" + the sect's name (empty without its row) + "的申请处理完成", then the pattern.
    void show(int32_t sectId);

    StringItem* m_pResultLabel = nullptr;
    StringItem* m_pHintLabel = nullptr;
};

} // namespace tessel
