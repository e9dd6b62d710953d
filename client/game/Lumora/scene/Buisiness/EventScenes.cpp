/*
 * Registers the events hub as a scene and then fills its page table by calling the register
 * function of each page group. The hub is built from its factory when the scene is asked for, and
 * the pages from theirs. The order matters at the end, where the dot checks are laid over pages
 * already entered.
 */
#include "EventScenes.h"

#include <cstdint>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CBuisinessScene.h"
#include "CWonderfulAnnounceScene.h"
#include "ExchangeActivePages.h"
#include "ExchangeActiveTipsEntry.h"
#include "HubTurntablePages.h"
#include "ChainActiveScenes.h"
#include "ChainPageScenes.h"
#include "CostActiveScenes.h"
#include "EventSalePages.h"
#include "JuBaoPenScenes.h"
#include "NewYearScenes.h"
#include "SceneRegistry.h"
#include "TurntableScenes.h"

namespace tessel {

void registerEventScenes() {
    registerTurntableScenes();
    SceneRegistry::registerScene(SCENE_BUISINESS, [](CProject* project) { return new CBuisinessScene(project); });
    // The announcement page is entered directly here and keeps this dot check, since
    // enterExchangeActiveTips does not touch it.
    BuisinessPages::enter(
        SUB_ANNOUNCE,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* {
            return new CWonderfulAnnounceScene(hub, project);
        },
        [](int32_t) { return CWonderfulAnnounceScene::checkActiveAnnounceNeedTip(); });
    registerHubTurntablePages();
    registerChainActiveScenes();
    registerChainPageScenes();
    registerCostActiveScenes();
    registerEventSalePages();
    registerNewYearTurntableScene();
    registerJuBaoPenScene();
    // A new page group belongs above the call below if that call sets one of its dots.
    registerExchangeActivePages();
    // Last: entering a page replaces its dot check.
    enterExchangeActiveTips();
}

} // namespace tessel
