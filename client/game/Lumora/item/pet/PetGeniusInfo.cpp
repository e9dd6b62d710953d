/*
 * Shows a general's four aptitudes against the range that applies to it. setData first sets the
 * buttons and hint by whether the general is the own hero, then settles on a range and passes each
 * aptitude with its bounds to setAptitudeText. Labels are made once in the constructor, so a call
 * rewrites texts and adds no labels.
 */
#include "PetGeniusInfo.h"

#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PetClassStep.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kGeniusInternalAttack = 1;
const int kGeniusHintFont = 16;
const int kGeniusCentred = 1;
} // namespace

PetGeniusInfo::PetGeniusInfo(CProject* project) : PetInfoRow(project, kStudioScene) {
    noPressEffect(0);
    noPressEffect(1);
    panelKeyLabel(*this, kStudioScene, 0, "气血", 0, kFactory);
    m_pAttackKey = panelKeyLabel(*this, kStudioScene, 2, "外攻", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 4, "外防", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 6, "内防", 0, kFactory);
    // Values sit on the odd elements and their keys on the even ones: k = 2 goes to element 5, the
    // value for key 4.
    for (int k = 0; k < 4; ++k)
        m_pValues[k] = panelValueLabel(*this, kStudioScene, 2 * k + 1, "", 0, kFactory);
    m_pHint = panelKeyLabel(*this, kStudioScene, 8, "", 0, kGeniusHintFont);
    m_pHint->setAlign(kGeniusCentred);
}

void PetGeniusInfo::setData(const ORVL::TGeneralInfo& info) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const ORVL::TGeneralDb& general = info.general;
    const int32_t id = general.petId;
    const bool hero = CommData::isNaturalPet(id);
    const bool own = data->m_bShowingOwnTeam;
    // Sprites 0 and 1 swap by hero or not; 2 and 3 do the same but also need the own team to be
    // shown.
    showSprite(0, !hero);
    showSprite(1, hero);
    showSprite(2, !hero && own);
    showSprite(3, hero && own);

    // Stays 0 for other generals; only the hero passes a class quality on to setAptitudeText.
    int32_t level = 0;
    if (hero) {
        ORVL::TMainSpeciesInfoCF row;
        config->getMainSpeciesInfoCF(id, general.classPlus, row);
        level = row.quality;
        m_pHint->setString("进阶可提升主角资质");
    } else {
        m_pHint->setString("洗髓可重置资质及天赋武功");
    }

    ORVL::TSpeciesInfoCF species;
    config->getSpeciesInfoCF(id, species);
    // The species' own range is the fallback, replaced when a class row for this star and class
    // level is found.
    ORVL::TAbilAttr range = species.abilAttr;
    ORVL::TSpeciesClassCF row;
    if (config->getSpeciesClassCF(id, info.star, general.classPlus, false, row))
        range = row.abilAttr;

    // Pairs are (upper, lower): the even tag of each pair holds the upper end.
    const ORVL::TAbility& apt = general.ability;
    // Key, bounds and value all follow this one flag, so the line can't mix the two attacks.
    const bool internal = species.attackType == kGeniusInternalAttack;
    m_pAttackKey->setString(internal ? "内攻" : "外攻");
    setAptitudeText(m_pValues[0], range.hpMin, range.hpMax, apt.hp, level);
    if (internal)
        setAptitudeText(m_pValues[1], range.intAttackMin, range.intAttackMax, apt.intAttack, level);
    else
        setAptitudeText(m_pValues[1], range.extAttackMin, range.extAttackMax, apt.extAttack, level);
    setAptitudeText(m_pValues[2], range.extDefenceMin, range.extDefenceMax, apt.extDefence, level);
    setAptitudeText(m_pValues[3], range.intDefenceMin, range.intDefenceMax, apt.intDefence, level);
}

} // namespace tessel
