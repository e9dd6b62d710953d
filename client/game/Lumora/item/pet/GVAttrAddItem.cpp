/*
 * Builds a small attribute card once and fills it in a separate step. The constructor copies the
 * group, lays out the name, four fixed captions and four empty value labels, then calls
 * refreshInfo. That method walks the fates of the general's species, adds the value of each
 * completed one to one of four sums and writes the sums out through showSum. The labels must exist
 * before refreshInfo runs, as it uses them without null checks.
 */
#include "GVAttrAddItem.h"

#include <algorithm>
#include <string>

#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PetGroupViewScene.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kGvaNameBase = 0, kGvaFirstKeyBase = 1, kGvaFirstValueBase = 5;
const int kGvaFontHeight = 16;
const int kGvaCentre = 1, kGvaRight = 2;
const uint32_t kGvaGreen = 0xFF00FF00u, kGvaWhite = 0xFFFFFFFFu;
const char* const kGvaKeys[] = {"基础气血", "基础攻击", "基础外防", "基础内防"};
// Fate kinds by the sum they add to.
const int32_t kGvaAttackKinds[] = {1, 3, 7};
const int32_t kGvaOutDefKind = 2, kGvaInDefKind = 4, kGvaHpKind = 5;

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "+" and the sum in whole percent (the sum counts hundredths), green when above 0.
void showSum(StringItem* label, int64_t sum) {
    // Integer division drops the remainder: a sum of 1250 shows +12%. The colour tests the raw
    // sum, not the shown percent.
    label->setFrontColor(sum > 0 ? kGvaGreen : kGvaWhite);
    label->setString(("+" + std::to_string(sum / 100) + "%").c_str());
}
} // namespace

GVAttrAddItem::GVAttrAddItem(PetGroupViewScene* owner, const ORVL::TPetGroupRecommendCF& group, int petId)
    : m_pScene(owner), m_nPetId(petId), m_stGroup(group) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pNameLabel = newNormalValueString(base(kGvaNameBase), "");
    m_pNameLabel->setAlign(kGvaCentre);
    append(m_pNameLabel);
    addToRecycleList(m_pNameLabel);
    for (int i = 0; i < 4; ++i) {
        StringItem* key = newNormalKeyString(base(kGvaFirstKeyBase + i), kGvaKeys[i]);
        key->setFontHeight(kGvaFontHeight);
        key->setAlign(kGvaRight);
        append(key);
        addToRecycleList(key);
    }
    // The order follows kGvaKeys, since index i picks both: i = 2 puts the third caption on base 3
    // and m_pOutDefValue on base 7.
    StringItem** values[] = {&m_pHpValue, &m_pAttackValue, &m_pOutDefValue, &m_pInDefValue};
    for (int i = 0; i < 4; ++i) {
        StringItem* value = newNormalValueString(base(kGvaFirstValueBase + i), "");
        value->setFrontColor(kGvaGreen);
        value->setFontHeight(kGvaFontHeight);
        append(value);
        addToRecycleList(value);
        *values[i] = value;
    }
    refreshInfo();
}

GVAttrAddItem::~GVAttrAddItem() = default;

void GVAttrAddItem::refreshInfo() {
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    ORVL::TSpeciesInfoCF species;
    // Leaves before touching a label, so the texts stay as they were.
    if (config == nullptr || config->getSpeciesInfoCF(m_nPetId, species) != 1)
        return;
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
    m_pNameLabel->setString(species.name.c_str());

    int64_t hp = 0, attack = 0, outDef = 0, inDef = 0;
    for (int32_t fateId : species.fateIds) {
        ORVL::TFateCF fate;
        if (config->getFateCF(fateId, fate) != 0)
            continue;
        // Members may be split between the two lists: with 11 and 12 in the main team and 13 in
        // the second, a fate of 11, 12 and 13 is complete. all_of is also true for an empty member
        // list.
        const bool complete = std::all_of(fate.memberIds.begin(), fate.memberIds.end(), [&](int32_t member) {
            return contains(m_stGroup.memberIds, member) || contains(m_stGroup.secondTeamIds, member);
        });
        if (!complete)
            continue;
        // Just the first entry of values is used; a fate with none adds 0.
        const int64_t v = fate.values.empty() ? 0 : fate.values.begin()->second;
        if (contains(std::vector<int32_t>(std::begin(kGvaAttackKinds), std::end(kGvaAttackKinds)), fate.attrType))
            attack += v;
        else if (fate.attrType == kGvaOutDefKind)
            outDef += v;
        else if (fate.attrType == kGvaInDefKind)
            inDef += v;
        else if (fate.attrType == kGvaHpKind)
            hp += v;
    }
    showSum(m_pHpValue, hp);
    showSum(m_pAttackValue, attack);
    showSum(m_pOutDefValue, outDef);
    showSum(m_pInDefValue, inDef);
}

} // namespace tessel
