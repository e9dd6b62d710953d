/*
 * Puts a small shop into a player model: product rows, their items, three cities, today's
 * purchases and the yuanbao. A row finds its item by itemId, its city's owner by cityId, and its
 * bought count by both. add overwrites these parts, so it belongs after whatever fills the rest of
 * the player.
 */
#include "CityBattleShopWorld.h"

#include <string>

#include "CommData.h"
#include "LeagueFixtures.h"

namespace tessel {

namespace city_battle_shop_world {

ORVL::TItemInfoCF shopItem(int32_t id, const char* name, const char* icon) {
    ORVL::TItemInfoCF item;
    item.itemId = id;
    item.name = name;
    item.iconId = icon;
    return item;
}

ORVL::TCityInfo namedCity(int32_t id, const std::string& owner, const char* name) {
    ORVL::TCityInfo city = ORVL::fixtures::cityInfo(id, owner, 5000);
    city.mapLabel = name;
    return city;
}

} // namespace city_battle_shop_world

ORVL::TCityProduceCF CityBattleShopWorld::product(int32_t cityId, int32_t itemId, int32_t price, int32_t formerPrice,
                                                  int32_t dailyLimit, int32_t iconId) {
    ORVL::TCityProduceCF row;
    row.cityId = cityId;
    row.itemId = itemId;
    row.price = price;
    row.formerPrice = formerPrice;
    row.dailyLimit = dailyLimit;
    row.iconId = iconId;
    return row;
}

std::vector<ORVL::TCityProduceCF> CityBattleShopWorld::products() {
    // The order is fixed by the row constants kSoldOut to kUnknownRow, which are indexes into this
    // list. The last row alone has an icon of its own, 6, since its item has no table entry to
    // take one from.
    return {product(kHeldCity, kSalve, 50, 80, 5, 0), product(kHeldCity, kPill, 120, 200, 3, 0),
            product(kOtherCity, kSalve, 60, 90, 4, 0), product(kHeldCity, kUnknownItem, 10, 20, 2, 6)};
}

void CityBattleShopWorld::add(CommData& data, int32_t yuanbao) {
    namespace w = city_battle_shop_world;
    data.m_stConfData.cityProduces = products();
    data.m_stConfData.itemInfos[kSalve] = w::shopItem(kSalve, "金疮药", "3");
    data.m_stConfData.itemInfos[kPill] = w::shopItem(kPill, "大还丹", "5");
    // Erased in case the configuration already had this item.
    data.m_stConfData.itemInfos.erase(kUnknownItem);
    data.m_vCities = {w::namedCity(kHeldCity, std::to_string(kLeague), "洛阳"),
                      w::namedCity(kOtherCity, std::to_string(kRival), "长安"), w::namedCity(7, "", "襄阳")};
    data.m_stProfile.leagueSelf.leagueId = kLeague;
    // Counts are kept per city and item. Salve in kHeldCity has 5 of 5 bought, so 0 are left,
    // while the same salve in kOtherCity still has all 4.
    data.m_stProfile.cityProductBuys = {{kHeldCity, {{kSalve, 5}}}};
    data.m_stLoginData.items[kPill] = kHeldPotions;
    data.m_stLoginData.yuanBao = yuanbao;
    data.m_stLoginData.yuanBaoExtra = 0;
}

} // namespace tessel
