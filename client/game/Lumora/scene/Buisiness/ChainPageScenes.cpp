/*
 * Enters five chain pages into BuisinessPages, each as a factory that builds its page when the hub
 * asks for it and with no dot check of its own. The boxing, charm and rose pages receive just the
 * project and the hub. The two collection chain pages also receive a step id, looked up at the
 * moment the page is made.
 */
#include "ChainPageScenes.h"

#include <cstdint>

#include "BoxingScene.h"
#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CBuisinessScene.h"
#include "DandyScene.h"
#include "GJXSActiveScene.h"
#include "MeiliScene.h"
#include "YTTXActiveScene.h"

namespace tessel {

// The tabs' dots of these pages are the exchange page's checks, entered with it.
void registerChainPageScenes() {
    BuisinessPages::enter(
        SUB_CHAIN_BOXING,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new BoxingScene(project, hub); },
        nullptr);
    BuisinessPages::enter(
        SUB_CHAIN_CHARM,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new MeiliScene(project, hub); }, nullptr);
    BuisinessPages::enter(
        SUB_CHAIN_ROSE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new DandyScene(project, hub); }, nullptr);
    // The open step's id is asked inside the factory, not at registration, so each new page is
    // bound to the step open at that moment. These two constructors take the hub before the
    // project, the reverse of the three above.
    BuisinessPages::enter(
        SUB_CHAIN_GJXS,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new GJXSActiveScene(hub, project, CBuisinessScene::checkChainActiveOpen(CHAIN_GJXS));
        },
        nullptr);
    BuisinessPages::enter(
        SUB_CHAIN_YTTX,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new YTTXActiveScene(hub, project, CBuisinessScene::checkChainActiveOpen(CHAIN_YTTX));
        },
        nullptr);
}

} // namespace tessel
