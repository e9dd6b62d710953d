/*
 * Each query passes its own qualified name to LeastCheck::answer and returns true for any nonzero
 * result.
 */
#include "EventLeast.h"

#include <string>

#include "LeastForms.h"

namespace tessel {

bool CCostActiveScene::checkCostNeedTip() {
    return LeastCheck::answer("CCostActiveScene::checkCostNeedTip") != 0;
}

bool LimitedPackageScene::showGetLimitGiftTip() {
    return LeastCheck::answer("LimitedPackageScene::showGetLimitGiftTip") != 0;
}

} // namespace tessel
