// Not yet built: what the home asks of the escort robbery: its two dot checks
// and the escort-formation query. They answer 0 unless a test sets them; the
// query is recorded, not sent. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class PvpScene {
public:
    static int32_t checkJieBiao();
    static int32_t checkPvpRank();
};

class JieBiaoScene {
public:
    // Recorded under "JieBiaoScene::onRequestJuZhen:<cmd>".
    static void onRequestJuZhen(int32_t cmd, bool showWaiting);
};

} // namespace tessel
