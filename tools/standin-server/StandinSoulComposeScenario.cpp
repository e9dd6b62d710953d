/*
 * Fills the compose configuration and builds the matching answers. The level and recipe tables are
 * replaced whole, while the species table gains just the two recipe targets. Their rows are copied
 * from the making token's row, so addPlayTokenConf has to run first if they are to carry its other
 * fields. The replies use the same ids as the configuration, which keeps what is asked and what is
 * given in step.
 */
#include "StandinSoulComposeScenario.h"

#include <string>

#include "SoulMsg.h"
#include "StandinTokenScenario.h"

namespace standin {

namespace {

const uint32_t kCmdMake = 13;
const uint32_t kCmdCompose = 14;
const uint32_t kCmdOneKey = 175;

ORVL::TSoulComposeOut soulComposeResult(int32_t id, int32_t count, int32_t kind) {
    ORVL::TSoulComposeOut r;
    r.count = count;
    r.generalId = id;
    r.resultKind = kind;
    return r;
}

} // namespace

void addPlaySoulComposeConf(ORVL::TConfData& conf) {
    conf.soulLevels.clear();
    for (int32_t q = 1; q <= 5; ++q) {
        ORVL::TSoulLevelCF row;
        row.param0 = q;
        // Cost grows in step with quality: q = 3 gives 300 silver.
        row.silverCost = kPlaySoulLevelCost * q;
        conf.soulLevels.push_back(row);
    }
    const struct {
        int16_t id;
        const char* name;
        int32_t quality;
    } targets[] = {{kPlayOpenRecipe, "无崖子", 4}, {kPlayClosedRecipe, "扫地僧", 5}};
    for (const auto& t : targets) {
        // Without the making token's row the target starts from a default one, and only the five
        // fields below are set.
        ORVL::TSpeciesInfoCF row = conf.speciesInfos.count(kPlayMakingToken) ? conf.speciesInfos.at(kPlayMakingToken)
                                                                              : ORVL::TSpeciesInfoCF();
        row.id = t.id;
        row.name = t.name;
        row.petName = t.name;
        row.quality = t.quality;
        row.recruitSouls = 30;
        conf.speciesInfos[t.id] = row;
    }
    conf.soulComposes.clear();
    ORVL::TSoulComposeCF open;
    open.targetId = kPlayOpenRecipe;
    open.material1Id = kPlayRecipeMaterialA;
    open.material1Count = 2;
    open.material2Id = kPlayRecipeMaterialB;
    open.material2Count = 1;
    open.silverCost = kPlayOpenRecipeCost;
    open.mapId = kPlayOpenRecipeMap;
    conf.soulComposes[kPlayOpenRecipe] = open;
    // Copying open keeps its first material (1002 x2) and its 1000 silver; the second material is
    // zeroed below, leaving a one-material recipe.
    ORVL::TSoulComposeCF closed = open;
    closed.targetId = kPlayClosedRecipe;
    closed.material2Id = closed.material2Count = 0;
    closed.mapId = kPlayClosedRecipeMap;
    conf.soulComposes[kPlayClosedRecipe] = closed;
}

std::vector<ORVL::TSoulComposeOut> playOneKeyResults() {
    return {soulComposeResult(kPlayMadeToken, 1, 1), soulComposeResult(kPlayMadeToken, 1, 1),
            soulComposeResult(kPlayMakingToken, 1, 0), soulComposeResult(kPlayRecipeMaterialB, 2, 2)};
}

std::vector<ScenarioEntry> playSoulComposeReplies() {
    std::vector<ScenarioEntry> out;
    ORVL::TComposeRandSoulParamOut made;
    made.result = soulComposeResult(kPlayMadeToken, 1, 1);
    out.push_back(recordReply(kCmdMake, made));
    ORVL::TComposeTargetSoulParamOut composed;
    composed.result = soulComposeResult(kPlayOpenRecipe, 1, 2);
    // The key is the open recipe's id as text, 46; the closed recipe gets no answer here.
    out.push_back(keyedBy(1, std::to_string(kPlayOpenRecipe), recordReply(kCmdCompose, composed)));
    ORVL::TComposeRandSoulBatchParamOut batch;
    batch.results = playOneKeyResults();
    out.push_back(recordReply(kCmdOneKey, batch));
    return out;
}

} // namespace standin
