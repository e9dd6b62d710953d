#include "StandinCultivationScenario.h"

#include <map>
#include <string>

#include "PlayerFixtures.h"
#include "StandinAddExpScenario.h"
#include "StandinDismissScenario.h"
#include "StandinRenewScenario.h"

namespace standin {

namespace {

struct CultivationItem {
    int32_t item, sale, price, icon;
    const char* name;
};
const CultivationItem kCultivationItems[] = {
    {kPlayExpBook, kPlayExpBookSale, 25, 6, "经验书"},
    {kPlayRenewItem, kPlayRenewSale, 20, 3, "洗髓丹"},
    {kPlayAdvRenewItem, kPlayAdvRenewSale, 50, 34, "高级洗髓丹"},
    {kPlayDismissItem, kPlayDismissSale, 15, 40, "遣散令"},
};

struct IdleGeneral {
    int16_t id;
    const char* name;
    int32_t star;
    int16_t level;
};
const IdleGeneral kIdleGenerals[] = {{kPlayIdleGeneral, "白展堂", 3, 12}, {kPlayStarGeneral, "郭芙蓉", 4, 20}};

} // namespace

void addPlayCultivationConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones) {
    for (const CultivationItem& c : kCultivationItems) {
        ORVL::TItemInfoCF item;
        item.itemId = c.item;
        item.name = c.name;
        item.iconId = std::to_string(c.icon);
        conf.itemInfos[c.item] = item;
        ORVL::TSaleItemCF sale;
        sale.saleId = c.sale;
        sale.itemId = c.item;
        sale.currencyType = 1;
        sale.category = 1;
        sale.price = c.price;
        sale.endTime = 0x7FFFFFFF;
        conf.saleItems[c.sale] = sale;
        for (int32_t zone : zones)
            conf.saleItemsByZone[zone][c.sale] = sale;
    }
    // Level rows up to the top level, so books have levels to fill; the rows
    // already there stay as they are.
    for (int32_t level = static_cast<int32_t>(conf.levels.size()) + 1; level <= kPlayTopLevel; ++level) {
        ORVL::TLevelCF row;
        row.param0 = level;
        row.generalExp = kPlayLevelStep * level;
        if (!conf.levels.empty())
            row.totalGeneralExp = conf.levels.back().totalGeneralExp + conf.levels.back().generalExp;
        conf.levels.push_back(row);
    }
    // The idle generals' species are like the team's first general's, with names of their own.
    const ORVL::TSpeciesInfoCF base =
        conf.speciesInfos.count(1002) ? conf.speciesInfos.at(1002) : ORVL::TSpeciesInfoCF();
    for (const IdleGeneral& g : kIdleGenerals) {
        ORVL::TSpeciesInfoCF row = base;
        row.id = g.id;
        row.name = g.name;
        row.petName = g.name;
        row.recruitSouls = 30;
        conf.speciesInfos[g.id] = row;
    }
    // A zone's own settings replace the shared ones, so every set carries the keys.
    auto inherit = [](std::map<std::string, std::string>& settings) {
        settings["inherit_main_level"] = std::to_string(kPlayInheritLevel);
        settings["inherit_main_soullevel"] = std::to_string(kPlayInheritStar);
    };
    inherit(conf.commConf);
    for (auto& zone : conf.commConfByZone)
        inherit(zone.second);
    addAddExpConf(conf);
    addRenewConf(conf);
    addDismissConf(conf);
}

void addPlayCultivationPlayer(ORVL::TLoginDataOut& login) {
    login.items[kPlayExpBook] = kPlayExpBooks;
    login.items[kPlayRenewItem] = kPlayRenewItems;
    login.items.erase(kPlayAdvRenewItem);
    login.items[kPlayDismissItem] = kPlayDismissItems;
    for (const IdleGeneral& g : kIdleGenerals) {
        ORVL::TGeneralInfo info = ORVL::fixtures::generalInfo(g.id, g.level, 0, 900 + 100 * g.star);
        info.star = g.star;
        info.general.exp = 2000;
        info.general.ability.extAttack = 100;
        info.general.ability.extDefence = 80;
        info.general.ability.hp = 120;
        info.general.ability.intAttack = 90;
        info.general.ability.intDefence = 70;
        login.generals[g.id] = info;
    }
}

std::vector<ScenarioEntry> playCultivationReplies(const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    // Each general's state on the session: the books fed so far and whether it was
    // rebuilt, so a rebuild keeps the books' experience and books keep the rebuild.
    for (const auto& [id, general] : login.generals) {
        const std::string gid = std::to_string(id);
        const std::string booksMark = playBooksMark(id), rebuiltMark = playRebuiltMark(id);
        for (bool rebuilt : {false, true}) {
            for (int32_t fed = 0; fed <= kPlayExpBooks; ++fed) {
                const ORVL::TGeneralInfo held = rebuilt ? rebuiltGeneral(generalWithBooks(general, fed),
                                                                         kPlayRebuiltAptitudes)
                                                        : generalWithBooks(general, fed);
                auto inState = [&](ScenarioEntry e) {
                    return whenMarked(booksMark, fed == 0 ? "" : std::to_string(fed),
                                      whenMarked(rebuiltMark, rebuilt ? "1" : "", keyedBy(3, gid, std::move(e))));
                };
                for (int32_t count = 1; fed + count <= kPlayExpBooks; ++count)
                    out.push_back(marking(booksMark, std::to_string(fed + count),
                                          inState(keyedBy(2, std::to_string(count),
                                                          addExpReply(generalWithBooks(held, count))))));
                out.push_back(
                    marking(rebuiltMark, "1", inState(renewReply(rebuiltGeneral(held, kPlayRebuiltAptitudes)))));
            }
        }
    }
    for (const ScenarioEntry& e : dismissReplies(login))
        out.push_back(e);
    return out;
}

std::string playBooksMark(int32_t generalId) {
    return "books:" + std::to_string(generalId);
}

std::string playRebuiltMark(int32_t generalId) {
    return "rebuilt:" + std::to_string(generalId);
}

} // namespace standin
