/*
 * Fills a two-column comparison of a general's current and next class and queues the request that
 * raises it. loadPanelInfo must run before a tap on the level-up sprite, because it leaves its
 * verdict on the price in m_bCanUpgrade and levelUp tests that flag instead of counting again.
 * Both work on m_nPetId and read their data through the scene.
 */
#include "PetRoleLvUp.h"

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "GotoBeautyPanel.h"
#include "PanelLayout.h"
#include "PetOptScene.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kRoleInternalAttack = 1;
const int kRoleCostFont = 18;
const uint32_t kRoleEnoughBlue = 0xFF3366FFu;
const uint32_t kRoleShortRed = 0xFFFF0000u;
// Map 1 must be passed beyond this stage before the hero may advance.
const int kRoleGateMap = 1;
const int kRoleGateStage = 6;
const float kRoleToastSeconds = 2.0f;

// The values are listed in the order HP, attack, external defence, internal defence, and the four
// labels in texts must follow the same order. All four take one colour, chosen by the quality of
// the row and not by the single values.
void roleFillAptitudes(StringItem* const texts[4], const ORVL::TMainSpeciesInfoCF& row) {
    const int32_t values[4] = {row.hpApt, row.attackApt, row.extDefenceApt, row.intDefenceApt};
    const uint32_t colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality));
    for (int k = 0; k < 4; ++k) {
        texts[k]->setString(std::to_string(values[k]).c_str());
        texts[k]->setFrontColor(colour);
    }
}
} // namespace

PetRoleLvUp::PetRoleLvUp(SceneBase* scene) : PetOptCompareTab(scene, kStudioScene) {
    m_pCurClassText = panelValueLabel(*this, kStudioScene, 5, "", 0, kFactory);
    m_pNextClassText = panelValueLabel(*this, kStudioScene, 6, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 22, "进阶条件", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 23, " 花 红 ", 0, kFactory);
    m_pCostText = panelValueLabel(*this, kStudioScene, 24, "", 0, kFactory);
    m_pCostText->setSupportRichTxt(true);
}

PetRoleLvUp::~PetRoleLvUp() {
    // The panel is created on the first help tap and owned here; if help was never tapped the
    // pointer is null and the delete does nothing.
    delete m_pGotoBeautyPanel;
}

void PetRoleLvUp::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    if (data == nullptr || config == nullptr)
        return;
    ORVL::TGeneralInfo info;
    data->getGeneralInfo(m_nPetId, info);
    ORVL::TSpeciesInfoCF species;
    config->getSpeciesInfoCF(m_nPetId, species);
    m_pAttackKey->setString(species.attackType == kRoleInternalAttack ? "内攻资质" : "外攻资质");

    const int32_t level = info.general.classPlus;
    // One record for both names: a missing next level repeats the current name.
    ORVL::TSpeciesClassLvlCF name;
    config->getSpeciesClassLvlCF(level, name);
    m_pCurClassText->setString(name.name.c_str());
    config->getSpeciesClassLvlCF(level + 1, name);
    m_pNextClassText->setString(name.name.c_str());

    ORVL::TMainSpeciesInfoCF row;
    // A failed lookup is only logged, and the tab is still drawn from whatever the record holds.
    if (config->getMainSpeciesInfoCF(m_nPetId, level, row) != 0)
        appLog("PetRoleLvUp: no main-species row for general %d at class level %d\n", m_nPetId, level);
    // Must come before both placeFigure calls, whose results overwrite the figure pointers.
    dropFigures();
    m_pCurFigure = placeFigure(row.star, 20);
    roleFillAptitudes(m_pCurAptTexts, row);

    // In 64 bits: both counts come from the server and the configuration.
    const int64_t need = row.advanceCost;
    const int64_t have = data->m_stProfile.advancePoints;
    // An exact match is enough: 50 owned against a price of 50 sets the flag. The price belongs to
    // the current level's row, so it has to be read before the next level's row is loaded into the
    // same record below.
    m_bCanUpgrade = need <= have;
    const std::string tag =
        metaTag(kRoleCostFont, static_cast<int32_t>(m_bCanUpgrade ? kRoleEnoughBlue : kRoleShortRed));
    // The owned count comes first: 30 owned against a price of 50 reads "30 / 50", all of it in
    // the red of a shortage.
    m_pCostText->setString((tag + std::to_string(have) + tag + " / " + tag + std::to_string(need)).c_str());

    // A missing next row leaves the current values in the record.
    config->getMainSpeciesInfoCF(m_nPetId, level + 1, row);
    m_pNextFigure = placeFigure(row.star, 21);
    roleFillAptitudes(m_pNextAptTexts, row);
}

void PetRoleLvUp::levelUp() {
    CommData* data = m_pScene->m_pCommData;
    // The price is tested before the map, so a player who fails both conditions sees only the
    // message about the price. m_pScene is used unchecked here; itemAction has already ruled out
    // null.
    if (!m_bCanUpgrade) {
        Toast::show("当前花红数不足，与红颜缠绵可获得花红", false, kRoleToastSeconds, 0);
        return;
    }
    if (!data->isPassedMap(kRoleGateMap, kRoleGateStage)) {
        Toast::show("通关第一个地图后才能进阶", false, kRoleToastSeconds, 0);
        return;
    }
    ORVL::TUpgradeGeneralClassParamIn in;
    in.generalId = static_cast<int16_t>(m_nPetId);
    // When the request is not queued, the recorded look stays as it was.
    if (!queueSceneRequest(*m_pScene, kCommand, in, true, false))
        return;
    ORVL::TGeneralInfo info;
    data->getGeneralInfo(m_nPetId, info);
    // In a scene of another type the cast gives null and no look is recorded.
    if (auto* opt = dynamic_cast<PetOptScene*>(m_pScene))
        opt->m_nOldLook = info.general.appearance;
}

void PetRoleLvUp::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetRoleLvUp::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr || m_pScene == nullptr)
        return true;
    if (sprite->m_nType == kHelpTag) {
        // Built once and kept, so later taps show the same panel again.
        if (m_pGotoBeautyPanel == nullptr)
            m_pGotoBeautyPanel = new GotoBeautyPanel(m_pScene);
        m_pGotoBeautyPanel->show();
    } else if (sprite->m_nType == kLevelUpTag) {
        m_pScene->playClickSound();
        levelUp();
    }
    return true;
}

bool PetRoleLvUp::execute(int, void*) {
    return false;
}

} // namespace tessel
