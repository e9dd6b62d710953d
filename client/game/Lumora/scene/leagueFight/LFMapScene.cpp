#include "LFMapScene.h"

#include <string>

#include "ConfLeague.h"

namespace tessel {

LFMapScene::LFMapScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(800, 480);
}

void LFMapScene::showCityInfoPanel(int cityId) {
    m_vCalls.push_back("showCityInfoPanel(" + std::to_string(cityId) + ")");
}

void LFMapScene::showChallengePanel() {
    m_vCalls.push_back("showChallengePanel()");
}

void LFMapScene::showFightReportPanel(int page) {
    m_vCalls.push_back("showFightReportPanel(" + std::to_string(page) + ")");
}

void LFMapScene::doCityRepairRequest() {
    m_vCalls.push_back("doCityRepairRequest()");
}

void LFMapScene::doCityDestroyRequest() {
    m_vCalls.push_back("doCityDestroyRequest()");
}

void LFMapScene::showCityShopConfirmPanel(const ORVL::TCityProduceCF& row) {
    m_vCalls.push_back("showCityShopConfirmPanel(" + std::to_string(row.cityId) + ", " + std::to_string(row.itemId) +
                       ")");
}

} // namespace tessel
