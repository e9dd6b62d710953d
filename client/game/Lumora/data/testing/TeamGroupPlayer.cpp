/*
 * Adds the second team's opening levels, the recommended groups with their fates, and a second
 * team to an existing model. The three public steps write separate data and can be used on their
 * own. Within addGroupConf the member species must exist first, because the fate ids are then
 * attached to those rows, and the groups refer to the same member ids.
 */
#include "TeamGroupPlayer.h"

#include <string>
#include <vector>

namespace tessel {

namespace {

ORVL::TFateCF fate(int32_t id, const char* name, std::vector<int32_t> members, int32_t kind,
                   std::map<int32_t, int32_t> values) {
    ORVL::TFateCF f;
    f.id = id;
    f.name = name;
    f.memberIds = std::move(members);
    f.attrType = kind;
    f.values = std::move(values);
    return f;
}

ORVL::TPetGroupRecommendCF group(int32_t id, const char* name, int32_t star, std::vector<int32_t> main,
                                 std::vector<int32_t> second) {
    ORVL::TPetGroupRecommendCF g;
    g.id = id;
    g.name = name;
    g.star = star;
    g.memberIds = std::move(main);
    g.secondTeamIds = std::move(second);
    return g;
}

} // namespace

void TeamGroupPlayer::addSecondTeamConf(ORVL::TConfData& conf) {
    // Gathers pointers to the shared settings and each zone's settings, so a lookup in either
    // finds the same levels. They stay valid because the loop below adds keys inside the sets and
    // adds no zone.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (int slot = 1; slot <= 6; ++slot)
            (*settings)["petteamoff_open" + std::to_string(slot)] = std::to_string(kOffOpenLevels[slot - 1]);
}

void TeamGroupPlayer::addGroupConf(ORVL::TConfData& conf) {
    const char* names[] = {"萧峰", "虚竹", "段誉", "阿朱", "王语嫣"};
    const char* secondNames[] = {"慕容复", "游坦之", "丁春秋", "包不同", "风波恶", "邓百川", "公冶乾", "阿紫"};
    // Finds a row or creates it, and returns a reference the caller can edit. When the row exists,
    // name and quality are ignored, so a model's own species keep theirs.
    auto species = [&](int32_t id, const char* name, int32_t quality) -> ORVL::TSpeciesInfoCF& {
        auto at = conf.speciesInfos.find(id);
        if (at == conf.speciesInfos.end()) {
            ORVL::TSpeciesInfoCF s;
            s.id = static_cast<int16_t>(id);
            s.name = name;
            s.speciesType = 1;
            s.quality = quality;
            at = conf.speciesInfos.emplace(id, s).first;
        }
        return at->second;
    };
    for (int i = 0; i < 5; ++i)
        species(kMain[i], names[i], 2 + i % 4);
    for (int i = 0; i < 8; ++i)
        species(kSecond[i], secondNames[i], 1 + i % 5);
    species(kOutsider, "鸠摩智", 5);

    const std::vector<ORVL::TFateCF> fates = {
        fate(5201, "兄弟", {kMain[0], kSecond[0]}, 1, {{1, 250}}),
        fate(5202, "宿敌", {kMain[0], kOutsider}, 5, {{1, 500}}),
        fate(5203, "结义", {kMain[1], kSecond[1]}, 2, {}),
        fate(5204, "师门", {kMain[1]}, 4, {{1, -150}}),
        fate(5205, "大理", {kMain[2]}, 3, {{1, 100}}),
        fate(5206, "六脉", {kMain[2], kMain[3]}, 7, {{1, 150}}),
        fate(5207, "凌波", {kMain[2], kSecond[7]}, 5, {{1, 300}}),
        fate(5208, "无量", {kMain[2]}, 6, {{1, 900}}),
        fate(5209, "燕云", {kMain[3], kSecond[2]}, 1, {{3, 700}, {1, 120}}),
        fate(5210, "听香", {kMain[3]}, 2, {{1, 200}}),
    };
    for (const ORVL::TFateCF& f : fates)
        conf.fates[f.id] = f;
    // The rows exist by now, so these calls just fetch them; the name and quality passed have no
    // effect. Assigning fateIds drops fates a kept row brought along, which would otherwise add to
    // the expected sums.
    species(kMain[0], names[0], 2).fateIds = {5201, 5202};
    species(kMain[0], names[0], 2).emblem = kMarkIndex;
    species(kMain[1], names[1], 3).fateIds = {5203, 5204};
    species(kMain[2], names[2], 4).fateIds = {5205, 5206, 5207, 5208};
    species(kMain[3], names[3], 5).fateIds = {5209, 5210};
    // Cleared explicitly because a row kept from the base model may have fates of its own.
    species(kMain[4], names[4], 2).fateIds.clear();

    conf.petGroupRecommends[kFirstCategory] = {
        group(kBigGroup, "天龙", kBigGroupStar, {kMain[0], kMain[1], kMain[2], kMain[3], kMain[4]},
              {kSecond[0], kSecond[1], kSecond[2], kSecond[3], kSecond[4], kSecond[5], kSecond[6], kSecond[7]}),
        group(kGapGroup, "双雄", 3, {kMain[2], 0, kMain[1]}, {kSecond[0]}),
    };
    conf.petGroupRecommends[kSecondCategory] = {group(kLoneGroup, "独行", 5, {kMain[3]}, {})};
    // Stores the key with an empty list, so the category exists but has no groups.
    conf.petGroupRecommends[kEmptyCategory] = {};
}

void TeamGroupPlayer::placeSecondTeam(CommData& data, const std::map<int32_t, int16_t>& generalBySlot) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    // The map passed in becomes the entire second team; an empty map leaves no one placed.
    login.offTeam.clear();
    for (const auto& [slot, general] : generalBySlot) {
        ORVL::TTeamGeneralDb placed;
        placed.generalId = general;
        login.offTeam[slot] = placed;
    }
}

} // namespace tessel
