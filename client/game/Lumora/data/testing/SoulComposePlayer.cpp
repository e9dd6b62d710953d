/*
 * Builds a player and configuration for composing soul tokens. fill lays down the roster player,
 * then addConf rewrites the level, map and recipe tables and addPlayer sets held tokens, map
 * records and silver. The two halves meet through shared constants: recipe needs and map ids are
 * chosen against the held counts and recorded maps, so changing one number can turn an open recipe
 * into a closed or short one.
 */
#include "SoulComposePlayer.h"

#include "ConfBuilder.h"

namespace tessel {

// Indexing these arrays at run time odr-uses them, so before C++17 each needs this definition
// outside the class; from C++17 they are implicitly inline.
constexpr const char* SoulComposePlayer::kMapNames[kMaps];
constexpr int32_t SoulComposePlayer::kTutorialTokens[3];
constexpr int32_t SoulComposePlayer::kTutorialHeld[3];
constexpr int32_t SoulComposePlayer::kStoryKeys[4];

namespace {

// The recipe scene's index: its stories are played on it.
constexpr int32_t kSoulComposeRecipeScene = 20070;

ORVL::TSoulComposeCF soulComposeRecipe(int32_t target, std::vector<std::pair<int32_t, int32_t>> materials,
                                       int32_t mapId) {
    ORVL::TSoulComposeCF r;
    r.targetId = target;
    // Pads missing materials with id 0 and count 0 so that all three slots can be read; a fourth
    // entry would be dropped.
    materials.resize(3, {0, 0});
    r.material1Id = materials[0].first;
    r.material1Count = materials[0].second;
    r.material2Id = materials[1].first;
    r.material2Count = materials[1].second;
    r.material3Id = materials[2].first;
    r.material3Count = materials[2].second;
    r.silverCost = SoulComposePlayer::price(target);
    r.mapId = mapId;
    return r;
}

} // namespace

void SoulComposePlayer::addConf(ORVL::TConfData& conf) {
    // conf is moved from until b.build() is assigned back at the end, so nothing in between may
    // read it directly.
    ConfBuilder b(std::move(conf));
    b.edit([](ORVL::TConfData& c) {
        c.soulLevels.clear();
        for (int32_t q = 1; q <= kQualities; ++q) {
            ORVL::TSoulLevelCF row;
            row.param0 = q;
            row.silverCost = levelCost(q);
            c.soulLevels.push_back(row);
        }
        c.pveMaps.clear();
        c.pveMapIdsBySection.clear();
    });
    for (int32_t m = 1; m <= kMaps; ++m)
        b.pveMap(m, kMapNames[m - 1], 3);

    const char* const tutorialNames[3] = {"阿紫", "阿朱", "钟灵"};
    for (int i = 0; i < 3; ++i)
        b.species(kTutorialTokens[i], tutorialNames[i], 1);
    b.species(kTokenA, "萧峰", 2).species(kTokenB, "虚竹", 2).species(kTokenC, "慕容复", 2).species(kTokenEmpty, "游坦之", 2);
    b.species(kTutorialRecipe, "王语嫣", 5).species(kClosedRecipe, "扫地僧", 5).species(kOpenRecipe, "天山童姥", 5);
    b.species(kUnknownMapRecipe, "无崖子", 4).species(kShortRecipe, "李秋水", 4);
    b.edit([](ORVL::TConfData& c) {
        // The recipe for this target is still added below, so it has no species row even if the
        // base model had one.
        c.speciesInfos.erase(kNoSpeciesRecipe);
        c.soulComposes.clear();
        auto put = [&](const ORVL::TSoulComposeCF& r) { c.soulComposes[r.targetId] = r; };
        put(soulComposeRecipe(kTutorialRecipe, {{13, 2}, {17, 2}, {18, 2}}, 1));
        put(soulComposeRecipe(kClosedRecipe, {{kTokenA, 1}, {kTokenB, 1}}, 4));
        put(soulComposeRecipe(kOpenRecipe, {{kTokenA, 2}, {kTokenB, 1}, {kTokenC, 1}}, 2));
        put(soulComposeRecipe(kNoSpeciesRecipe, {{kTokenA, 1}}, 1));
        put(soulComposeRecipe(kUnknownMapRecipe, {{kTokenB, 1}}, kUnknownMap));
        // Needs 5 of a token held 4 times; the price, 10 * 47 = 470, is within the 5000 silver, so
        // only the material falls short.
        put(soulComposeRecipe(kShortRecipe, {{kTokenC, kShortNeed}}, 1));
    });

    const char* const lines[4] = {"先借你几枚信物。", "选中这道秘方。", "点合成试试。", "再去信物看看。"};
    for (int i = 0; i < 4; ++i) {
        const int32_t key = kStoryKeys[i];
        ORVL::TDialogCF line;
        // One number names the dialog, the story group and the trigger's target: key 40 gives 9040
        // for all three.
        line.id = kStoryGroupBase + key;
        line.texts = {lines[i]};
        b.dialog(line);
        b.storyGroup(kStoryGroupBase + key, kSoulComposeRecipeScene, {{2, kStoryGroupBase + key}}, key, 1)
            .triggerStory(kStoryGuideType, key, 1, kStoryGroupBase + key);
    }
    conf = b.build();
}

void SoulComposePlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    for (int i = 0; i < 3; ++i)
        login.petSouls[kTutorialTokens[i]] = kTutorialHeld[i];
    login.petSouls[kTokenA] = kOneKeyA;
    login.petSouls[kTokenB] = kOneKeyB;
    login.petSouls[kTokenC] = kOneKeyC;
    login.petSouls[kTokenEmpty] = 0;
    login.items[10000] = kSilver;
    auto& maps = data.m_stProfile.pveStat.maps;
    // Old records go first, so maps 4 and 5 have none and the recipe behind map 4 stays closed.
    maps.clear();
    for (int32_t m = 1; m <= kRecordedMaps; ++m)
        maps[m].passedCount = 10;
}

ORVL::TConfData SoulComposePlayer::conf() {
    ORVL::TConfData c = RosterPlayer::conf();
    addConf(c);
    return c;
}

void SoulComposePlayer::fill(CommData& data) {
    RosterPlayer::fill(data);
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
