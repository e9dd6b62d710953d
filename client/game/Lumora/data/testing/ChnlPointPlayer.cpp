/*
 * Builds the meridian point tables and three generals whose lines exercise them. The configuration
 * half clears and refills the three channel tables but leaves unrelated item and sale rows alone;
 * the player half adds generals and pills over whatever the model holds. Lines are drawn from one
 * repeating cycle, so their content depends only on their length.
 */
#include "ChnlPointPlayer.h"

#include <iterator>
#include <map>
#include <string>

#include "PlayerFixtures.h"

namespace tessel {

constexpr ChnlPointPlayer::Point ChnlPointPlayer::kCycle[7];
constexpr int32_t ChnlPointPlayer::kProducible[3];

namespace {
const char* const kTypeNames[10] = {"气血", "攻击", "外防", "内防", "猛击", "韧性", "身法", "命中", "异攻", "抗力"};
} // namespace

// Position p takes entry p mod 7, so 13 points give one full cycle and then entries 0 to 5, ending
// on the type 6 point. A count of 0 or less gives an empty line.
ORVL::TGeneralChannel ChnlPointPlayer::cycleLine(int32_t count) {
    ORVL::TGeneralChannel line;
    for (int32_t p = 0; p < count; ++p) {
        ORVL::TGeneralChannelInfo point;
        point.attrType = kCycle[p % 7].type;
        point.attrValue = kCycle[p % 7].value;
        line.points.push_back(point);
    }
    return line;
}

void ChnlPointPlayer::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    conf.generalChannelTypes.clear();
    for (int32_t id = 1; id <= 10; ++id) {
        ORVL::TGeneralChannelTypeCF t;
        t.id = id;
        t.attrType = id;
        t.name = kTypeNames[id - 1];
        // The five ranges adjoin without gaps from 1 to 99, so only a value outside them, such as
        // the cycle's 500, has no quality.
        t.grade1Min = 1;
        t.grade1Max = 9;
        t.grade2Min = 10;
        t.grade2Max = 24;
        t.grade3Min = kBlueLow;
        t.grade3Max = kBlueHigh;
        t.grade4Min = 41;
        t.grade4Max = 60;
        t.grade5Min = 61;
        t.grade5Max = kGoldHigh;
        conf.generalChannelTypes[id] = t;
    }
    conf.generalChannelInfos.clear();
    for (int32_t id = 1; id <= kLastPointId; ++id) {
        ORVL::TGeneralChannelInfoCF row;
        row.id = id;
        row.text = "穴" + std::to_string(id);
        row.typeIds.assign(kProducible, kProducible + 3);
        row.openCost = kOpenCost;
        row.refineCost = kTrainCost;
        row.refineItems = kCalmNeed;
        conf.generalChannelInfos[id] = row;
    }
    conf.generalChannelCnts.clear();
    for (int32_t key = 0; key <= 5; ++key) {
        ORVL::TGeneralChannelCntCF row;
        row.param0 = key;
        row.maxLines = 8;
        row.line1Level = row.line2Level = row.line3Level = row.line4Level = 1;
        row.line5Level = row.line6Level = row.line7Level = row.line8Level = 1;
        conf.generalChannelCnts[key] = row;
    }
    const char* const names[2] = {"修炼丹", "定神丹"};
    const int32_t items[2] = {kPillItem, kCalmItem};
    for (int i = 0; i < 2; ++i) {
        ORVL::TItemInfoCF item;
        item.itemId = items[i];
        item.name = names[i];
        conf.itemInfos[items[i]] = item;
    }
    // The calming pill's only sale row is this one, whatever the model held.
    auto dropCalmRows = [](std::map<int32_t, ORVL::TSaleItemCF>& rows) {
        // The loop head must not advance the iterator: erase hands back the following row, and
        // std::next steps past a kept one.
        for (auto it = rows.begin(); it != rows.end();)
            it = it->second.itemId == kCalmItem ? rows.erase(it) : std::next(it);
    };
    // Shared and per-zone rows are both purged before the new row goes in; an old row left in
    // either would be a second offer of the pill.
    dropCalmRows(conf.saleItems);
    for (auto& zone : conf.saleItemsByZone)
        dropCalmRows(zone.second);
    ORVL::TSaleItemCF sale;
    sale.saleId = kCalmSale;
    sale.itemId = kCalmItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kCalmPrice;
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kCalmSale] = sale;
    // operator[] creates the zone's table when there is none yet, so the zone need not have sale
    // rows beforehand.
    conf.saleItemsByZone[zoneId][kCalmSale] = sale;
}

void ChnlPointPlayer::addPlayer(CommData& data) {
    auto general = [&](int32_t id, std::vector<ORVL::TGeneralChannel> lines) {
        ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(static_cast<int16_t>(id), 50, 0, 1000 + id);
        g.star = 4;
        g.general.channels = std::move(lines);
        data.m_stLoginData.generals[id] = g;
    };
    // 25 points are three full cycles plus entries 0 to 3. The long-line general further down has
    // 27, two more than a complete line.
    general(kFullGeneral, {cycleLine(25), cycleLine(kSecondLinePoints)});
    general(kNoLineGeneral, {});
    general(kLongLineGeneral, {cycleLine(kLongLinePoints)});
    data.m_stLoginData.items[kPillItem] = kPillsHeld;
    // Held equals needed (4), so the player can pay for exactly one calming.
    data.m_stLoginData.items[kCalmItem] = kCalmHeld;
}

void ChnlPointPlayer::fill(CommData& data) {
    addConf(data.m_stConfData, data.m_nZoneId);
    addPlayer(data);
}

} // namespace tessel
