/*
 * Both answers are true when LeastCheck gives a nonzero value for either the plain method name or
 * the name with ":" and the sect id appended.
 */
#include "BookLeast.h"

#include "LeastForms.h"

namespace tessel {

bool BookScene::isNewSects(int32_t sectId) {
    return LeastCheck::answer("BookScene::isNewSects") != 0 ||
           LeastCheck::answer("BookScene::isNewSects:" + std::to_string(sectId)) != 0;
}

bool BookScene::hasBookCanLearn(int32_t sectId) {
    return LeastCheck::answer("BookScene::hasBookCanLearn") != 0 ||
           LeastCheck::answer("BookScene::hasBookCanLearn:" + std::to_string(sectId)) != 0;
}

} // namespace tessel
