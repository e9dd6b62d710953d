/*
 * Each check hands its own qualified name to LeastCheck::answer and returns the result.
 */
#include "PvpLeast.h"

#include "LeastForms.h"

namespace tessel {

int32_t PvpScene::checkJieBiao() {
    return LeastCheck::answer("PvpScene::checkJieBiao");
}

int32_t PvpScene::checkPvpRank() {
    return LeastCheck::answer("PvpScene::checkPvpRank");
}

} // namespace tessel
