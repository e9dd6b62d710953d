/*
 * Fills a model with a small token exchange: one row table drives the species configuration, and a
 * second step sets how many tokens the player holds. The two halves share the ids and thresholds
 * in the header, so a held count means something only against the threshold of its row. They can
 * be applied apart or together through fill, in either order.
 */
#include "ShopExchangeFixtures.h"

#include <string>

#include "CommData.h"
#include "ConfBuilder.h"

namespace tessel {

namespace shop_exchange_fixtures {

struct ExchangeSpeciesRow {
    int32_t id;
    const char* name;
    int32_t quality;
    // Ends up in param21 of the species row, the count that held tokens are measured against.
    int32_t need;
    int32_t gems;
};

const ExchangeSpeciesRow kExchangeSpeciesRows[] = {
    {ShopExchangeFixtures::kNone3, "无名", 3, ShopExchangeFixtures::kNeed3, 4},
    {ShopExchangeFixtures::kTwinLow, "杨过", 3, ShopExchangeFixtures::kNeed3, ShopExchangeFixtures::kGems31},
    {ShopExchangeFixtures::kTwinHigh, "郭靖", 3, ShopExchangeFixtures::kNeed3, ShopExchangeFixtures::kGems32},
    {ShopExchangeFixtures::kBelow3, "黄蓉", 3, ShopExchangeFixtures::kNeed3, 7},
    {ShopExchangeFixtures::kReady4, "无崖子", 4, ShopExchangeFixtures::kNeed4, ShopExchangeFixtures::kGems46},
    {ShopExchangeFixtures::kShort4, "岳不群", 4, ShopExchangeFixtures::kNeed4, 45},
    {ShopExchangeFixtures::kAt5, "扫地僧", 5, ShopExchangeFixtures::kNeed5, ShopExchangeFixtures::kGems51},
    {ShopExchangeFixtures::kNone5, "风清扬", 5, ShopExchangeFixtures::kNeed5, 120},
    {ShopExchangeFixtures::kQuality2, "吴一", 2, 5, 1},
    {ShopExchangeFixtures::kHero, "主角", 3, 1, 1},
};

} // namespace shop_exchange_fixtures

using namespace shop_exchange_fixtures;

void ShopExchangeFixtures::addConf(ORVL::TConfData& conf) {
    // Emptied first, so that no species row already in conf stays beside the ten below.
    conf.speciesInfos.clear();
    ConfBuilder b(conf);
    for (const ExchangeSpeciesRow& r : kExchangeSpeciesRows) {
        // The builder call takes only id, name and quality, so the other two values are written
        // into the row afterwards.
        b.species(r.id, r.name, r.quality).edit([&r](ORVL::TConfData& c) {
            c.speciesInfos[r.id].param21 = r.need;
            c.speciesInfos[r.id].param22 = r.gems;
        });
    }
    b.commConf("compose_openlvl", kComposeOpenLevel);
    b.edit([](ORVL::TConfData& c) { c.pveMaps[4].name = kMap4Name; });
    conf = b.build();
}

void ShopExchangeFixtures::addPlayer(CommData& data) {
    auto& souls = data.m_stLoginData.petSouls;
    souls.clear();
    souls[kNone3] = 0;
    souls[kTwinLow] = kTwinCount;
    souls[kTwinHigh] = kTwinCount;
    // One short of the threshold: 10 - 1 = 9.
    souls[kBelow3] = kNeed3 - 1;
    souls[kReady4] = kReady4Count;
    souls[kShort4] = kShort4Count;
    souls[kAt5] = kNeed5;
    souls[kNone5] = 0;
    souls[kQuality2] = 50;
    // 11 * 10000 + 10031 = 120031, the same key as 12 * 10000 + 31 for kTwinLow, so changing
    // either count or id loses the collision.
    souls[kHero] = kHeroCount;
    data.m_stProfile.tokenCount = kGems;
}

void ShopExchangeFixtures::fill(CommData& data) {
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
