#include "VipLeast.h"

namespace tessel {

namespace {
const int64_t kZone8 = 8 * 3600;
const int64_t kDay = 86400;

// Floor division, so times before the epoch fall on the day before.
int64_t dayAtZone8(int32_t seconds) {
    const int64_t t = static_cast<int64_t>(seconds) + kZone8;
    return t >= 0 ? t / kDay : -((-t + kDay - 1) / kDay);
}
} // namespace

int32_t AddVitScene::checkAddVitNeedTip() {
    return LeastCheck::answer("AddVitScene::checkAddVitNeedTip");
}

int32_t DatingQueenScene::checkDatingQueenNeedTip() {
    return LeastCheck::answer("DatingQueenScene::checkDatingQueenNeedTip");
}

int32_t CFirstInChargeScene::dayDistance(int32_t now, int32_t then) {
    return static_cast<int32_t>(dayAtZone8(now) - dayAtZone8(then));
}

} // namespace tessel
