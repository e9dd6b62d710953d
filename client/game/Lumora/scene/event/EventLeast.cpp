#include "EventLeast.h"

#include <string>

#include "LeastForms.h"

namespace tessel {

namespace {
bool withArgument(const std::string& name, int32_t argument) {
    const bool byName = LeastCheck::answer(name) != 0;
    return LeastCheck::answer(name + ":" + std::to_string(argument)) != 0 || byName;
}
} // namespace

int32_t CBuisinessScene::checkChainActiveOpen(int32_t chainType) {
    const std::string name = "CBuisinessScene::checkChainActiveOpen";
    const int32_t byType = LeastCheck::answer(name + ":" + std::to_string(chainType));
    const int32_t byName = LeastCheck::answer(name);
    return byType != 0 ? byType : byName;
}

bool CBuisinessScene::checkLimitGiftOpen() {
    return LeastCheck::answer("CBuisinessScene::checkLimitGiftOpen") != 0;
}

bool CBuisinessScene::checkWonderfulAnnounceSceneOpen() {
    return LeastCheck::answer("CBuisinessScene::checkWonderfulAnnounceSceneOpen") != 0;
}

bool CBuisinessScene::checkTurnTableOpen() {
    return LeastCheck::answer("CBuisinessScene::checkTurnTableOpen") != 0;
}

bool CBuisinessScene::checkChargeAndConsumeOpen() {
    return LeastCheck::answer("CBuisinessScene::checkChargeAndConsumeOpen") != 0;
}

bool CBuisinessScene::checkExchangeActiveOpen(ExchangeActiveType type) {
    return withArgument("CBuisinessScene::checkExchangeActiveOpen", type);
}

bool CWonderfulAnnounceScene::checkActiveAnnounceNeedTip() {
    return LeastCheck::answer("CWonderfulAnnounceScene::checkActiveAnnounceNeedTip") != 0;
}

bool TurntableScene2::checkTurnTableNeedTip() {
    return LeastCheck::answer("TurntableScene2::checkTurnTableNeedTip") != 0;
}

bool CCostActiveScene::checkCostNeedTip() {
    return LeastCheck::answer("CCostActiveScene::checkCostNeedTip") != 0;
}

bool LimitedPackageScene::showGetLimitGiftTip() {
    return LeastCheck::answer("LimitedPackageScene::showGetLimitGiftTip") != 0;
}

bool CExchangeActive::checkCostNeedTip(ExchangeActiveType type) {
    return withArgument("CExchangeActive::checkCostNeedTip", type);
}

bool CExchangeActive::checkShow(int32_t kind) {
    return withArgument("CExchangeActive::checkShow", kind);
}

bool CExchangeActive::checkYTTXShow(int32_t kind) {
    return withArgument("CExchangeActive::checkYTTXShow", kind);
}

bool CExchangeActive::checkCostItemGetAwardShow() {
    return LeastCheck::answer("CExchangeActive::checkCostItemGetAwardShow") != 0;
}

} // namespace tessel
