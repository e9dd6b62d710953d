#include "VipLeast.h"

namespace tessel {

int32_t DatingQueenScene::checkDatingQueenNeedTip() {
    return LeastCheck::answer("DatingQueenScene::checkDatingQueenNeedTip");
}

} // namespace tessel
