/*
 * Enters the charge and consume gifts and the cost-item award list into the hub's page table. The
 * two gifts share one page class and one dot check, and the index they are opened with picks the
 * tab.
 */
#include "CostActiveScenes.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CCostActiveScene.h"
#include "CostItemGetAwardScene.h"

namespace tessel {

// The hub's index is handed to CCostActiveScene unchanged as its tab, so the two numberings must
// stay equal.
static_assert(CCostActiveScene::kChargeTab == SUB_CHARGE_GIFT && CCostActiveScene::kConsumeTab == SUB_CONSUME_GIFT,
              "the page's tabs are the hub's indices");

namespace costactivescenes {
SceneBase* makeCostActive(SceneBase* hub, CProject* project, int32_t index) {
    return new CCostActiveScene(hub, project, index);
}
// The index is ignored: both tabs light and clear together.
bool costTip(int32_t) {
    return CCostActiveScene::checkCostNeedTip();
}
} // namespace costactivescenes

void registerCostActiveScenes() {
    namespace k = costactivescenes;
    BuisinessPages::enter(SUB_CHARGE_GIFT, &k::makeCostActive, &k::costTip);
    BuisinessPages::enter(SUB_CONSUME_GIFT, &k::makeCostActive, &k::costTip);
    BuisinessPages::enter(
        SUB_COST_ITEM,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new CostItemGetAwardScene(project, hub);
        },
        nullptr);
}

} // namespace tessel
