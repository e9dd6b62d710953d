/*
 * Hands BuisinessPages a maker for each turntable, so no page is built until the table calls it;
 * the consume page's dot check is static and can run without a page.
 */
#include "HubTurntablePages.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "ChargeTurntableScene.h"
#include "TurntableScene2.h"

namespace tessel {

void registerHubTurntablePages() {
    BuisinessPages::enter(
        SUB_TURNTABLE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new TurntableScene2(hub, project); },
        [](int32_t) { return TurntableScene2::checkTurnTableNeedTip(); });
    // The charge turntable's dot comes with the exchange page's checks.
    BuisinessPages::enter(
        SUB_CHARGE_TURNTABLE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new ChargeTurntableScene(hub, project); },
        nullptr);
}

} // namespace tessel
