/*
 * Passes the courtyard's notice question to LeastCheck under a fixed name.
 */
#include "BeautyLeast.h"

#include "LeastForms.h"

namespace tessel {

int32_t CourtyardScene::isCanOverBeauty() {
    return LeastCheck::answer("CourtyardScene::isCanOverBeauty");
}

} // namespace tessel
