/*
 * Fills the tables for the meridian points, gives the player's star-4 general one line of points
 * with pills to spend, and builds the 165 reply from that state. The reply is derived from the
 * login data, so addPlayChnlPointPlayer has to run first on the same login; otherwise the result
 * depends on whatever lines the general already has, and is empty when there are none.
 */
#include "StandinChnlPointScenario.h"

#include <string>

#include "GeneralMsg.h"
#include "StandinCultivationScenario.h"

namespace standin {

namespace {

const uint32_t kCmdChnlPoint = 165;
const int32_t kLines = 8;
const int32_t kPointsPerLine = 25;
const char* const kTypeNames[10] = {"气血", "攻击", "外防", "内防", "猛击", "韧性", "身法", "命中", "异攻", "抗力"};

ORVL::TGeneralChannelInfo point(int32_t type, int32_t value) {
    ORVL::TGeneralChannelInfo p;
    p.attrType = type;
    p.attrValue = value;
    return p;
}

} // namespace

void addPlayChnlPointConf(ORVL::TConfData& conf) {
    for (int32_t id = 1; id <= kLines * kPointsPerLine; ++id) {
        ORVL::TGeneralChannelInfoCF row;
        row.id = id;
        row.text = "穴" + std::to_string(id);
        // The two types are three apart in a ring of ten, so they always differ: point 7 gets
        // types 8 and 1, point 10 types 1 and 4.
        row.typeIds = {1 + id % 10, 1 + (id + 3) % 10};
        row.openCost = kPlayChnlOpenCost;
        row.refineCost = kPlayChnlTrainCost;
        row.refineItems = kPlayChnlCalmNeed;
        conf.generalChannelInfos[id] = row;
    }
    for (int32_t id = 1; id <= 10; ++id) {
        ORVL::TGeneralChannelTypeCF t;
        t.id = id;
        t.attrType = id;
        t.name = kTypeNames[id - 1];
        // White 1-10, green 11-20, blue 21-30, purple 31-40, gold 41-50.
        int32_t* bounds[10] = {&t.grade1Min, &t.grade1Max, &t.grade2Min, &t.grade2Max, &t.grade3Min,
                               &t.grade3Max, &t.grade4Min, &t.grade4Max, &t.grade5Min, &t.grade5Max};
        // Even slots are lower bounds and odd ones upper: i = 2 gives 10 * 1 + 1 = 11 and i = 3
        // gives 10 * 2 = 20.
        for (int i = 0; i < 10; ++i)
            *bounds[i] = i % 2 == 0 ? 10 * (i / 2) + 1 : 10 * (i / 2 + 1);
        conf.generalChannelTypes[id] = t;
    }
    const char* const names[2] = {"修炼丹", "定神丹"};
    const int32_t items[2] = {kPlayChnlPillItem, kPlayChnlCalmItem};
    for (int i = 0; i < 2; ++i) {
        ORVL::TItemInfoCF item;
        item.itemId = items[i];
        item.name = names[i];
        conf.itemInfos[items[i]] = item;
    }
    ORVL::TSaleItemCF sale;
    sale.saleId = kPlayCalmPillSale;
    sale.itemId = kPlayChnlCalmItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kPlayCalmPillPrice;
    // The largest int32, so no int32 time lies past the sale's end.
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kPlayCalmPillSale] = sale;
    // A zone's own rows replace the shared ones.
    for (auto& zone : conf.saleItemsByZone)
        zone.second[kPlayCalmPillSale] = sale;
}

void addPlayChnlPointPlayer(ORVL::TLoginDataOut& login) {
    auto star = login.generals.find(kPlayStarGeneral);
    if (star != login.generals.end()) {
        ORVL::TGeneralChannel line;
        // White, green and blue points of kinds 1 to 3.
        for (int32_t i = 0; i < kPlayChnlPoints; ++i)
            line.points.push_back(point(1 + i, 10 * i + 5));
        // Replaces whatever lines the general had, leaving exactly this one.
        star->second.general.channels = {line};
    }
    login.items[kPlayChnlPillItem] = kPlayChnlPillsHeld;
    login.items[kPlayChnlCalmItem] = kPlayChnlCalmHeld;
}

std::vector<ScenarioEntry> playChnlPointReplies(const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    auto star = login.generals.find(kPlayStarGeneral);
    if (star == login.generals.end() || star->second.general.channels.empty())
        return out;
    ORVL::TGeneralChannelsOptParamOut reply;
    // A copy: the added point and the 10 more fight power exist in the reply alone, and login
    // stays as it was.
    reply.general = star->second;
    reply.general.general.channels[0].points.push_back(point(kPlayChnlNewType, kPlayChnlNewValue));
    reply.general.fightPower += 10;
    out.push_back(keyedBy(1, std::to_string(kPlayStarGeneral), recordReply(kCmdChnlPoint, reply)));
    return out;
}

} // namespace standin
