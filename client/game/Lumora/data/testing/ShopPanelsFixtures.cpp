/*
 * Lays the shop's side panels over the panel player: cards, sale rows, one package and the rows
 * its contents refer to. A single content table feeds both the package and the item table, so the
 * two agree on name, kind and icon. fill gives a base without a card or world messages, and
 * setCardEnd and addWorldMessages are then called on it as a case needs.
 */
#include "ShopPanelsFixtures.h"

#include <map>
#include <string>

#include "CommData.h"
#include "ConfBuilder.h"
#include "PanelPlayer.h"
#include "SocialGameCommDef.h"

namespace tessel {

namespace shoppanelsfixtures {

struct Content {
    int32_t id;
    const char* name;
    int16_t kind;
    const char* iconId; // the common icon of an item of kind 1
};

// The order here is the order of the package's contents. Each name is repeated in the general,
// equipment or beauty row that addConf adds, so rename both together.
const Content kContents[] = {
    {ShopPanelsFixtures::kGeneralItem, "燕五", 2, ""},
    {ShopPanelsFixtures::kFragmentItem, ShopPanelsFixtures::kFragmentName, 4, ""},
    {ShopPanelsFixtures::kEquipItem, "玄铁甲", 3, ""},
    {ShopPanelsFixtures::kBeautyItem, "小翠", 1, "86"},
    {ShopPanelsFixtures::kPlainItem, "回春丹", 1, "72"},
};

// Looks the id up in the table above. An id outside it still gets a row, named after its number,
// such as "item 99", so packet accepts ids that have no content entry.
ORVL::TItemInfoCF contentItem(int32_t id) {
    for (const Content& c : kContents) {
        if (c.id != id)
            continue;
        ORVL::TItemInfoCF item = confItem(c.id, c.name, c.kind);
        item.iconId = c.iconId;
        return item;
    }
    return confItem(id, "item " + std::to_string(id));
}

} // namespace shoppanelsfixtures

// Every entry gets the same count. An empty list gives a package with its own item row and no
// contents, and a repeated id gives repeated entries.
ORVL::TPacketInfoCF ShopPanelsFixtures::packet(const std::vector<int32_t>& items, int32_t count) {
    ORVL::TPacketInfoCF p;
    p.item = confItem(kPacket, "侠客礼包");
    for (int32_t id : items) {
        ORVL::TPacketItemCF entry;
        entry.item = shoppanelsfixtures::contentItem(id);
        entry.count = count;
        p.items.push_back(entry);
    }
    return p;
}

void ShopPanelsFixtures::addConf(ORVL::TConfData& conf) {
    ORVL::TItemInfoCF week = confItem(kWeekCard, "超值周卡");
    week.yuanBaoPrice = kWeekPrice;
    ORVL::TItemInfoCF month = confItem(kMonthCard, "超值月卡");
    month.yuanBaoPrice = kMonthPrice;
    ConfBuilder b(conf);
    b.put(&ORVL::TConfData::itemInfos, kWeekCard, week)
        .put(&ORVL::TConfData::itemInfos, kMonthCard, month)
        .saleItem(1, kWeekSale, kWeekCard, 1, kWeekPrice)
        .saleItem(1, kMonthSale, kMonthCard, 1, kMonthPrice)
        .species(kGeneral, "燕五", 4)
        .equipment(7, kFragmentName, 4, 1)
        .equipment(3, "玄铁甲", 2, 2)
        .beauty(1002, "小翠", 3)
        .pveMap(kContestMap, kContestMapName, 3)
        .titleTemplate(kBoxMsgTemplate, 397, 0, "少侠开启宝箱获得了神兵")
        .titleTemplate(kOtherMsgTemplate, 480, 0, "少侠招募了一位镖师");
    std::vector<int32_t> all;
    for (const shoppanelsfixtures::Content& c : shoppanelsfixtures::kContents)
        all.push_back(c.id);
    b.put(&ORVL::TConfData::packetInfos, kPacket, packet(all, kContentCount));
    // The same five contents also go into the item table, so a lookup by id finds what the package
    // carries inside itself.
    for (const shoppanelsfixtures::Content& c : shoppanelsfixtures::kContents)
        b.put(&ORVL::TConfData::itemInfos, c.id, shoppanelsfixtures::contentItem(c.id));
    conf = b.build();
}

void ShopPanelsFixtures::fill(CommData& data) {
    // Must come first: the lines below replace parts of what it sets, and run earlier they could
    // be overwritten.
    PanelPlayer::fill(data);
    addConf(data.m_stConfData);
    data.m_stLoginData.yuanBao = kYuanBao;
    data.m_stLoginData.vipCard = ORVL::TVIPCardDb();
    data.m_vWorldMsgs.clear();
}

// The card began, and was last drawn, 86400 seconds (one day) before server now. With seconds =
// 3600 it ends an hour ahead, while 0 or a negative value gives a card already at or past its end.
void ShopPanelsFixtures::setCardEnd(CommData& data, int64_t seconds) {
    const int64_t now = data.getServerNow();
    ORVL::TVIPCardDb& card = data.m_stLoginData.vipCard;
    card.beginTime = static_cast<int32_t>(now - 86400);
    card.endTime = static_cast<int32_t>(now + seconds);
    card.lastDrawTime = static_cast<int32_t>(now - 86400);
}

// Appends without clearing, so a second call leaves six messages. fill empties the list.
void ShopPanelsFixtures::addWorldMessages(CommData& data) {
    for (int32_t t : {kBoxMsgTemplate, kBoxMsgTemplate, kOtherMsgTemplate}) {
        ORVL::TWorldMsg msg;
        msg.templateId = t;
        data.m_vWorldMsgs.push_back(msg);
    }
}

} // namespace tessel
