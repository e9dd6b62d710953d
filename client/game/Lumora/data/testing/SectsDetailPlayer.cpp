/*
 * Builds eight sects with prestige ranks, books, gifts and disciples, and a player who stands
 * between two ranks of kSect. addConf first rewrites all eight sects from one table, then gives
 * kSect its own books, disciples and skills, and finally adds the tutorial stories. addPlayer sets
 * the balances, tokens and owned generals that put the disciples in their different states. row
 * and setNeeds let a test replace prestige rows afterwards; called before addConf, their effect on
 * these sects would be overwritten.
 */
#include "SectsDetailPlayer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "CommData.h"
#include "ConfBuilder.h"
#include "PlayerFixtures.h"
#include "SocialGameCommDef.h"

namespace tessel {

constexpr int32_t SectsDetailPlayer::kSects[8];
constexpr int32_t SectsDetailPlayer::kNeeds[4];
constexpr int32_t SectsDetailPlayer::kRankBooks[4];
constexpr int32_t SectsDetailPlayer::kHpRates[4];
constexpr int32_t SectsDetailPlayer::kAttackRates[4];
constexpr int32_t SectsDetailPlayer::kExtDefRates[4];
constexpr int32_t SectsDetailPlayer::kIntDefRates[4];
constexpr int32_t SectsDetailPlayer::kOtherNeeds[4];
constexpr int32_t SectsDetailPlayer::kBooks[5];
constexpr int32_t SectsDetailPlayer::kDisciples[7];

namespace {

const int32_t kSectsDetailScene = 20010;
const char* const kSectsDetailRanks[4] = {"友善", "尊敬", "崇敬", "崇拜"};

struct SectsDetailSect {
    int32_t id;
    const char* name;
    const char* text;
};
// Lists the same ids in the same order as kSects. addConf walks this table while giftItemOf
// searches kSects, so a sect added here alone would get gift item 0.
const SectsDetailSect kSectsDetailSects[8] = {
    {102, "武当派", "武当山上，太极生两仪。"},   {105, "少林派", "天下武功出少林。"},
    {106, "峨眉派", "峨眉金顶，佛光普照。"},     {107, "华山派", "华山论剑，独步天下。"},
    {108, "丐帮", "天下第一大帮。"},             {109, "明教", "焚我残躯，熊熊圣火。"},
    {110, "逍遥派", "逍遥于天地之间。"},         {111, "昆仑派", "昆仑之巅，剑气纵横。"},
};
// Runs parallel to kBooks, as the disciple names below do to kDisciples; a name belongs to the id
// at the same index.
const char* const kSectsDetailBookNames[5] = {"易筋经", "洗髓经", "金刚经", "达摩剑法", "罗汉拳"};
const char* const kSectsDetailDisciples[7] = {"玄慈", "玄苦", "玄难", "虚竹", "慧能", "慧明", "慧觉"};

// A level row of the book teaching the skill of kSect's book skillBook at that level.
ORVL::TEscotericaLvlCF sectsDetailLevel(int32_t book, int32_t level, int32_t skillBook, const std::string& desc) {
    // book and skillBook differ for the other sects: book 1021 is passed with skillBook 1 and
    // teaches skill 101 at level 1. Those books thus reuse kSect's skills and need no skill rows
    // of their own. The cost equals the level.
    ORVL::TEscotericaLvlCF l;
    l.param0 = book;
    l.level = level;
    l.skillId = SectsDetailPlayer::skillOf(skillBook, level);
    l.cost = level;
    l.desc = desc;
    return l;
}

} // namespace

// Levels 1 to 4 take their rank names; any other level gets a numbered one, such as "声望5", so a
// test can build longer tables. Attack and defence rates are left at their defaults.
ORVL::TPrestigeLvlCF SectsDetailPlayer::row(int32_t level, int32_t need, int32_t book, int32_t hpRate) {
    ORVL::TPrestigeLvlCF r;
    r.level = level;
    r.name = level >= 1 && level <= 4 ? kSectsDetailRanks[level - 1] : "声望" + std::to_string(level);
    r.prestigeNeed = need;
    r.bookId = book;
    r.hpRate = hpRate;
    return r;
}

// Thresholds are taken in the order given, without sorting. {50, 80} gives level 1 with need 50,
// book 1 and HP rate 100, then level 2 with need 80, book 2 and rate 200. An empty list leaves the
// sect with an entry but no rows.
void SectsDetailPlayer::setNeeds(ORVL::TConfData& conf, int32_t sect, const std::vector<int32_t>& needs) {
    std::vector<ORVL::TPrestigeLvlCF>& rows = conf.prestigeLvlsBySect[sect];
    rows.clear();
    for (size_t k = 0; k < needs.size(); ++k) {
        const int32_t level = static_cast<int32_t>(k) + 1;
        rows.push_back(row(level, needs[k], level, 100 * level));
    }
}

// The - 1 makes kSect, at index 1, land exactly on kGiftItem: sect 105 gives 42, sect 102 gives 41
// and sect 111 gives 48. An id outside kSects gives 0.
int32_t SectsDetailPlayer::giftItemOf(int32_t sect) {
    for (int i = 0; i < 8; ++i)
        if (kSects[i] == sect)
            return kGiftItem + i - 1;
    return 0;
}

// The configuration is moved into the builder, so c must not be read again until the assignment at
// the end.
void SectsDetailPlayer::addConf(ORVL::TConfData& c) {
    ConfBuilder b(std::move(c));
    b.edit([](ORVL::TConfData& conf) {
        for (const SectsDetailSect& s : kSectsDetailSects) {
            // An existing row is updated in place and keeps the fields not set here; a new one is
            // appended if none matches. The pointer is looked up afresh for each sect because
            // emplace_back may move the rows.
            ORVL::TSectsCF* sect = nullptr;
            for (ORVL::TSectsCF& existing : conf.sects)
                if (existing.id == s.id)
                    sect = &existing;
            if (sect == nullptr) {
                conf.sects.emplace_back();
                sect = &conf.sects.back();
            }
            sect->id = s.id;
            sect->name = s.name;
            sect->detailText = s.text;
            sect->param2 = giftItemOf(s.id);
            sect->param3 = kGiftPrestige;
            sect->contestFlag = 1;
            // kUnpricedSect still names gift item 48 in its sect row, but the item row is removed,
            // so a reader meets a gift without price or name.
            if (s.id != kUnpricedSect) {
                ORVL::TItemInfoCF item = confItem(giftItemOf(s.id), std::string(s.name) + "香火");
                item.yuanBaoPrice = kGiftPrice;
                item.param18 = kGiftValue;
                conf.itemInfos[item.itemId] = item;
            } else {
                conf.itemInfos.erase(giftItemOf(s.id));
            }

            std::vector<ORVL::TPrestigeLvlCF>& rows = conf.prestigeLvlsBySect[s.id];
            // Clearing rows and books first keeps a second call from piling up duplicates.
            rows.clear();
            std::vector<ORVL::TEscotericaCF>& books = conf.escotericasBySect[s.id];
            books.clear();
            for (int k = 0; k < 4; ++k) {
                const bool own = s.id == kSect;
                // Other sects' book ids run from 1021 to 1114, clear of kSect's 1 to 5.
                const int32_t book = own ? kRankBooks[k] : s.id * 10 + k + 1;
                ORVL::TPrestigeLvlCF r = row(k + 1, own ? kNeeds[k] : kOtherNeeds[k], book, own ? kHpRates[k] : 100);
                if (own) {
                    r.attackRate = kAttackRates[k];
                    r.extDefRate = kExtDefRates[k];
                    r.intDefRate = kIntDefRates[k];
                }
                rows.push_back(r);
                // kSect's books are left out here because the purge below removes their ids from
                // every sect, kSect included.
                if (!own) {
                    ORVL::TEscotericaCF cf;
                    cf.sectId = s.id;
                    cf.id = book;
                    cf.name = std::string(s.name) + "秘籍" + std::to_string(k + 1);
                    books.push_back(cf);
                    conf.escotericaLvlsByBook[book] = {sectsDetailLevel(book, 1, k + 1, cf.name + "，第一重")};
                }
            }
        }
        // kSect's book ids are the only rows of those ids, so every look-up finds kSect's.
        for (auto& [sect, books] : conf.escotericasBySect)
            books.erase(std::remove_if(books.begin(), books.end(),
                                       [](const ORVL::TEscotericaCF& r) {
                                           return std::find(std::begin(kBooks), std::end(kBooks), r.id) !=
                                                  std::end(kBooks);
                                       }),
                        books.end());
        // Comes after the purge, which would otherwise take these rows as well.
        std::vector<ORVL::TEscotericaCF>& own = conf.escotericasBySect[kSect];
        for (int i = 0; i < 5; ++i) {
            const int32_t book = kBooks[i];
            ORVL::TEscotericaCF cf;
            cf.sectId = kSect;
            cf.id = book;
            cf.name = kSectsDetailBookNames[i];
            own.push_back(cf);
            // Two levels for each book: book 3 teaches skill 103, then 203, matching the skills
            // added after this edit.
            conf.escotericaLvlsByBook[book] = {sectsDetailLevel(book, 1, book, cf.name + "第一重：强身健体"),
                                               sectsDetailLevel(book, 2, book, cf.name + "第二重：内力大增")};
        }

        // The size before the push is the new row's level, so a model with three rows gains levels
        // 3, 4 and 5. A longer table is kept.
        while (static_cast<int32_t>(conf.vipPrivileges.size()) < kVipLevels) {
            ORVL::TVipPrivilegeCF vip;
            vip.vipLevel = static_cast<int32_t>(conf.vipPrivileges.size());
            conf.vipPrivileges.push_back(vip);
        }
        // Sets the flag on every row, old ones included: levels 0 to 2 lose the privilege, 3 and
        // up have it.
        for (ORVL::TVipPrivilegeCF& vip : conf.vipPrivileges)
            vip.canTenGift = vip.vipLevel >= kTenGiftVip ? 1 : 0;

        std::vector<int32_t> disciples(std::begin(kDisciples), std::end(kDisciples));
        // Puts 2199 in fifth place, between 2104 and 2105, so a reader that skips it must still go
        // on to the three after it.
        disciples.insert(disciples.begin() + 4, kMissingSpecies);
        conf.speciesIdsBySect[kSect] = disciples;
        conf.speciesInfos.erase(kMissingSpecies);
    });
    // Ten skills, 101 to 105 and 201 to 205, each with its book's id as grade.
    for (int i = 0; i < 5; ++i)
        for (int32_t level : {1, 2})
            b.skill(skillOf(kBooks[i], level), std::string(kSectsDetailBookNames[i]) + "武功" + std::to_string(level),
                    static_cast<int16_t>(kBooks[i]));
    for (int i = 0; i < 7; ++i) {
        b.species(kDisciples[i], kSectsDetailDisciples[i], 2, kSect);
        b.edit([i](ORVL::TConfData& conf) { conf.speciesInfos[kDisciples[i]].recruitSouls = kRecruitCount; });
    }

    const char* const lines[2] = {"少侠，去学一本秘籍吧。", "秘籍要给镖师装上才有用。"};
    const int32_t groups[2] = {kStudyStory, kJumpStory};
    for (int i = 0; i < 2; ++i) {
        ORVL::TDialogCF line;
        line.id = groups[i];
        line.texts = {lines[i]};
        // The line goes into both dialogue tables, so the story reads the same whichever one is
        // used.
        b.dialog(line).dialog(line, true);
        b.storyGroup(groups[i], kSectsDetailScene, {{2, groups[i]}}, i + 1, i + 1)
            .triggerStory(kStoryGuideType, i + 1, kSectsDetailScene, groups[i]);
    }
    c = b.build();
}

void SectsDetailPlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    login.prestiges.clear();
    ORVL::TPrestigeInfo own;
    // 125 lies between the first two needs of kSect, 100 and 150, so one rank is reached and the
    // next is 25 away. The other sects get no record at all.
    own.prestige = kPrestige;
    login.prestiges[kSect] = own;
    for (int i = 0; i < 8; ++i)
        login.items.erase(giftItemOf(kSects[i]));
    // At 20 a gift, 1000 pays for fifty.
    login.yuanBao = kYuanBao;
    login.yuanBaoExtra = 0;
    login.generals[kOwned] = ORVL::fixtures::generalInfo(kOwned, 10);
    for (int32_t id : kDisciples)
        if (id != kOwned)
            login.generals.erase(id);
    // Exactly the recruit count for kEnough and one less, 9, for the next two. kKnown and kShort
    // hold the same tokens and differ just by kKnown's place in listedGenerals below.
    login.petSouls[kEnough] = kRecruitCount;
    login.petSouls[kKnown] = kRecruitCount - 1;
    login.petSouls[kShort] = kRecruitCount - 1;
    login.listedGenerals.push_back(kKnown);
    // VIP 0 is below kTenGiftVip, so the ten-gift privilege starts out withheld.
    data.m_stProfile.vip.vipLvl = 0;
    data.m_stProfile.triggerEvent.pendingEvents.clear();
    // Clears the stored local setting and the new-sect marks, so nothing the model carried over
    // affects the sects.
    data.m_mapLocalConfig.erase("sectsAttribute");
    data.m_mapNewSects.clear();
}

} // namespace tessel
