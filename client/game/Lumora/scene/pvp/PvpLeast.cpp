#include "PvpLeast.h"

#include <string>

#include "LeastForms.h"
#include "app_os.h"

namespace tessel {

int32_t PvpScene::checkJieBiao() {
    return LeastCheck::answer("PvpScene::checkJieBiao");
}

int32_t PvpScene::checkPvpRank() {
    return LeastCheck::answer("PvpScene::checkPvpRank");
}

void JieBiaoScene::onRequestJuZhen(int32_t cmd, bool) {
    LeastCheck::answer("JieBiaoScene::onRequestJuZhen:" + std::to_string(cmd));
    appLog("JieBiaoScene: not yet built; the escort-formation query %d is not sent", cmd);
}

} // namespace tessel
