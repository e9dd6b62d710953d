/*
 * Enters the limited-time sale and the limited packages into the hub's page table, each with a
 * factory and a dot check that ignores the page index.
 */
#include "EventSalePages.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CBuisinessScene.h"
#include "LimitSaleScene.h"
#include "LimitedPackageScene.h"

namespace tessel {

void registerEventSalePages() {
    // The sale's dot shows whenever its tab exists.
    BuisinessPages::enter(
        SUB_LIMIT_SALE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new LimitSaleScene(project, hub); },
        [](int32_t) { return CBuisinessScene::checkLimitSaleOpen(); });
    // LimitedPackageScene takes the hub first and LimitSaleScene the project first, so the two
    // factories cannot be copied from each other blindly.
    BuisinessPages::enter(
        SUB_LIMIT_GIFT,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new LimitedPackageScene(hub, project); },
        [](int32_t) { return LimitedPackageScene::showGetLimitGiftTip(); });
}

} // namespace tessel
