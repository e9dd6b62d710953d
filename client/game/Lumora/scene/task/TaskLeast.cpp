/*
 * Asks LeastCheck twice, first under a name carrying both arguments, then under the plain name,
 * whose answer is returned.
 */
#include "TaskLeast.h"

#include <string>

#include "LeastForms.h"

namespace tessel {

int32_t Achievement::isCanGetGift(int32_t honourId, int32_t level) {
    LeastCheck::answer("Achievement::isCanGetGift:" + std::to_string(honourId) + ":" + std::to_string(level));
    return LeastCheck::answer("Achievement::isCanGetGift");
}

} // namespace tessel
