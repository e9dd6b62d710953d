/*
 * Fills the comparison rows inherited from PetOptCompareTab and adds the status, token and pill
 * texts. The base class's show calls loadPanelInfo, which looks up the class step once and takes
 * the class levels, figures, aptitude ranges and material costs from it, so that both sides
 * describe the same step. A tap on the class-up button goes through itemAction to classUp, which
 * queues the request and then notes the star held before the reply.
 */
#include "PetOptClassUp.h"

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "PanelLayout.h"
#include "PetClassStep.h"
#include "PetOptScene.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
// The species' attackType with this value selects the internal attack row; any other value selects
// the external one.
const int kOptClassInternalAttack = 1;
const int kOptClassCentred = 1;
const int kOptClassRight = 2;

// (max, min) of one aptitude row in a range record, as the panel lists them: HP,
// attack (external or internal), external defence, internal defence.
struct ClassUpRange {
    int32_t max, min;
};
// Fills four pairs in the order of the base class's text arrays, so index k means the same
// aptitude here, in values and on the labels. The record's Min field goes to the max place and its
// Max field to the min place; keep that order when adding a row.
void classUpRangesOf(const ORVL::TAbilAttr& r, bool internal, ClassUpRange out[4]) {
    out[0] = {r.hpMin, r.hpMax};
    out[1] = internal ? ClassUpRange{r.intAttackMin, r.intAttackMax} : ClassUpRange{r.extAttackMin, r.extAttackMax};
    out[2] = {r.extDefenceMin, r.extDefenceMax};
    out[3] = {r.intDefenceMin, r.intDefenceMax};
}
} // namespace

PetOptClassUp::PetOptClassUp(SceneBase* scene) : PetOptCompareTab(scene, kStudioScene) {
    // Elements 5 and 6 only lend their places; the two big texts are appended by hand below, which
    // also makes them children that the base destructor deletes.
    m_pCurClassText = newBigValueString(panelLayoutBase(*this, kStudioScene, 0, 5), "");
    m_pNextClassText = newBigValueString(panelLayoutBase(*this, kStudioScene, 0, 6), "");
    for (StringItem* big : {m_pCurClassText, m_pNextClassText}) {
        big->setAlign(kOptClassCentred);
        append(big);
    }
    m_pStatusText = panelValueLabel(*this, kStudioScene, 4, "", 0, kFactory);
    m_pStatusText->setAlign(kOptClassCentred);
    panelKeyLabel(*this, kStudioScene, 28, "升阶条件", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 24, "同名信物", 0, kFactory)->setAlign(kOptClassRight);
    panelKeyLabel(*this, kStudioScene, 25, "升阶丹", 0, kFactory)->setAlign(kOptClassRight);
    m_pTokenText = panelValueLabel(*this, kStudioScene, 26, "", 0, kFactory);
    m_pPillText = panelValueLabel(*this, kStudioScene, 27, "", 0, kFactory);
}

// Nothing to free here: the base destructor takes the tab off the scene and deletes figures and
// children.
PetOptClassUp::~PetOptClassUp() = default;

void PetOptClassUp::setString(StringItem* item, int max, int min, int value, int level) {
    setAptitudeText(item, max, min, value, level);
}

void PetOptClassUp::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    if (data == nullptr || config == nullptr)
        return;
    ORVL::TGeneralInfo info;
    data->getGeneralInfo(m_nPetId, info);
    ORVL::TSpeciesInfoCF species;
    config->getSpeciesInfoCF(m_nPetId, species);
    const int32_t star = info.star;
    // Star and classPlus together pick the current row of the list. A missing next step is only
    // logged, and the rows below are still filled.
    const PetClassStep step = lookupClassStep(*config, m_nPetId, star, info.general.classPlus);
    if (!step.hasNext)
        appLog("PetOptClassUp: general %d has no class step after star %d +%d\n", m_nPetId, star,
               info.general.classPlus);

    const std::string status = classUpStatusText(star, config->getSpeciesClassMaxClassLv(m_nPetId, star));
    if (!status.empty())
        m_pStatusText->setString(status.c_str());
    m_pCurClassText->setString(("+" + std::to_string(step.current.classLevel)).c_str());
    m_pNextClassText->setString(("+" + std::to_string(step.next.classLevel)).c_str());

    // The old figures must go before new ones are placed: the assignments overwrite the only
    // pointers dropFigures can free them by, and a refresh would otherwise stack figures on the
    // tab.
    dropFigures();
    m_pCurFigure = placeFigure(step.current.star, 20);
    m_pNextFigure = placeFigure(step.next.star, 21);

    // One choice drives the key text, the value and both ranges, so the attack row cannot mix
    // internal and external figures.
    const bool internal = species.attackType == kOptClassInternalAttack;
    m_pAttackKey->setString(internal ? "内攻资质" : "外攻资质");
    const ORVL::TAbility& apt = info.general.ability;
    const int32_t values[4] = {apt.hp, internal ? apt.intAttack : apt.extAttack, apt.extDefence, apt.intDefence};
    ClassUpRange cur[4];
    ClassUpRange next[4];
    classUpRangesOf(step.current.abilAttr, internal, cur);
    classUpRangesOf(step.next.abilAttr, internal, next);
    for (int k = 0; k < 4; ++k) {
        setString(m_pCurAptTexts[k], cur[k].max, cur[k].min, values[k], 0);
        // The next side has no stored value, so it is computed from the present value and the two
        // ranges.
        setString(m_pNextAptTexts[k], next[k].max, next[k].min,
                  projectAptitude(cur[k].max, cur[k].min, values[k], next[k].max, next[k].min), 0);
    }

    const bool own = data->m_bShowingOwnTeam;
    // Costs come from the next step's row, the one being bought, not from the current one.
    const ClassUpMaterial tokens = classUpMaterial(own, ownedClassUpTokens(*data, m_nPetId), step.next.soulCost);
    const ClassUpMaterial pills = classUpMaterial(own, ownedClassUpPills(*data), step.next.pillCost);
    m_pTokenText->setString(tokens.text.c_str());
    m_pTokenText->setFrontColor(tokens.colour);
    m_pPillText->setString(pills.text.c_str());
    m_pPillText->setFrontColor(pills.colour);
}

// Relies on the caller for a scene: the pointer is dereferenced at once, and itemAction tests it
// before calling.
void PetOptClassUp::classUp() {
    ORVL::TUpgradeNormalGeneralClassParamIn in;
    in.generalId = static_cast<int16_t>(m_nPetId);
    // If the request cannot be queued, the method ends here and m_nOldLook keeps its former value.
    if (!queueSceneRequest(*m_pScene, kCommand, in, true, false))
        return;
    ORVL::TGeneralInfo info;
    m_pScene->m_pCommData->getGeneralInfo(m_nPetId, info);
    // The star is read from the model while it still holds the state before the reply; hosts of
    // another type are left alone.
    if (auto* opt = dynamic_cast<PetOptScene*>(m_pScene))
        opt->m_nOldLook = info.star;
}

void PetOptClassUp::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetOptClassUp::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite != nullptr && m_pScene != nullptr && sprite->m_nType == kClassUpTag) {
        m_pScene->playClickSound();
        classUp();
    }
    // Taps that match nothing count as handled too, so the caller gets true in every case.
    return true;
}

bool PetOptClassUp::execute(int, void*) {
    return false;
}

} // namespace tessel
