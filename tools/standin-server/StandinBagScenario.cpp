/*
 * Fills the bag of the play scenario: item, package, sale and message template rows in the
 * configuration, the counts the player holds, and the replies to using an item and loading world
 * messages. The same item ids run through all of them, so a held item has a row and an award names
 * a known item. Further helpers add a beauty and build use-item replies for tests.
 */
#include "StandinBagScenario.h"

#include "ConfBuilder.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinPlayScenario.h"

namespace standin {

const char kPlayBoxMsgPlayer[] = "风清扬";

namespace {

const uint32_t kCmdUseItem = 122;
const uint32_t kCmdLoadWorldMsg = 96;
const int32_t kNotifyItems = 2;
const int32_t kItemAward = 1;
const int32_t kBoxSaleBase = 7000;

ORVL::TItemInfoCF bagItem(int32_t id, const std::string& name, int32_t weight, int32_t useKind,
                          const std::string& desc) {
    ORVL::TItemInfoCF it = tessel::confItem(id, name);
    it.param12 = weight;
    it.markType = useKind;
    it.desc = desc;
    it.showInBag = true;
    return it;
}

} // namespace

void addPlayBagConf(ORVL::TConfData& conf) {
    conf.itemInfos[kPlayBagPill] = bagItem(kPlayBagPill, "回春丹", 50, 5, "服用后精神百倍");
    conf.itemInfos[kPlayBoxItem] = bagItem(kPlayBoxItem, "铜宝箱", 40, 5, "需要铜钥匙开启的宝箱");
    conf.itemInfos[kPlayBoxKey] = bagItem(kPlayBoxKey, "铜钥匙", 40, 5, "开启铜宝箱的钥匙");
    for (int32_t refill : {1, 2}) {
        ORVL::TItemInfoCF& row = conf.itemInfos[refill];
        // Indexing creates an empty row when the refill is missing, seen by its id 0, and only
        // then is it named. An existing row keeps its name and has just the three bag fields set.
        if (row.itemId == 0)
            row = tessel::confItem(refill, refill == 1 ? "大力肉包" : "九花玉露");
        row.param12 = 30;
        row.markType = 5;
        row.showInBag = true;
    }
    ORVL::TPacketInfoCF package = tessel::confPacket(kPlayBagPackage, {{kPlayBagPill, 3}, {kPlayBoxKey, 1}});
    package.item = bagItem(kPlayBagPackage, "新手礼包", 20, 0, "打开可获得丹药与钥匙");
    // The package's item row is stored twice, here and inside the packet; copying it after it is
    // set keeps both the same.
    conf.itemInfos[kPlayBagPackage] = package.item;
    conf.packetInfos[kPlayBagPackage] = package;
    for (int32_t sold : {kPlayBoxItem, kPlayBoxKey}) {
        ORVL::TSaleItemCF s;
        // Derived from the item id, so the box and the key get separate sale rows.
        s.saleId = kBoxSaleBase + sold;
        s.itemId = sold;
        s.currencyType = 1;
        s.category = 1;
        s.price = 20;
        // The largest signed 32-bit value, putting the end of the sale as late as such a field
        // allows.
        s.endTime = 0x7FFFFFFF;
        conf.saleItems[s.saleId] = s;
        for (auto& zone : conf.saleItemsByZone)
            zone.second[s.saleId] = s;
    }
    ORVL::TTitleTemplateCF tmpl;
    tmpl.kind = kPlayBoxTemplateKind;
    tmpl.category = 1;
    // The names in ${} have to match the parameter keys that playBagReplies sends, pnm and item.
    tmpl.title = "${pnm}开启铜宝箱，获得了${item}";
    conf.titleTemplates[kPlayBoxTemplate] = tmpl;
    // A zone's own templates replace the shared ones.
    for (auto& zone : conf.titleTemplatesByZone)
        zone.second[kPlayBoxTemplate] = tmpl;
}

// Boxes and keys are held in equal number, so every box has its key. Counts already present for
// these items are overwritten.
void addPlayBagPlayer(ORVL::TLoginDataOut& login) {
    login.items[kPlayBagPill] = kPlayBagPillHeld;
    login.items[kPlayBoxItem] = kPlayBoxHeld;
    login.items[kPlayBoxKey] = kPlayBoxHeld;
    login.items[kPlayBagPackage] = 1;
    login.items[1] = kPlayRefillHeld;
    login.items[2] = kPlayRefillHeld;
}

void addPlayFreeBeautyConf(ORVL::TConfData& conf) {
    // Starts from beauty 1001 when there is one, so the remaining fields hold real values; id and
    // name must then be replaced, or the row would still describe 1001.
    ORVL::TBeautyCF row = conf.beauties.count(1001) ? conf.beauties.at(1001) : ORVL::TBeautyCF();
    row.id = kPlayFreeBeauty;
    row.name = "王语嫣";
    conf.beauties[kPlayFreeBeauty] = row;
}

void addPlayFreeBeauty(ORVL::TLoginDataOut& login) {
    ORVL::TBeautyInfo& free = login.beauties[kPlayFreeBeauty];
    free.beauty.beautyId = kPlayFreeBeauty;
    free.beauty.state = 3;
}

ScenarioEntry useItemReply(int32_t itemId, int32_t restored, const std::vector<ORVL::TAwardCF>& awards,
                           const std::map<int32_t, int32_t>& countsAfter) {
    ORVL::TUseItemParamOut out;
    out.restored = restored;
    out.awards = awards;
    // The notify carries the count left after the use, as text, not the difference.
    for (const auto& [id, count] : countsAfter)
        out.notify.changes[kNotifyItems][id] = std::to_string(count);
    // Keyed by item id, so replies for several items can stand side by side; anyUseItemReply sets
    // no key.
    return keyedBy(1, std::to_string(itemId), recordReply(kCmdUseItem, out));
}

// Sends no counts in the notify, unlike useItemReply.
ScenarioEntry anyUseItemReply(int32_t restored, const std::vector<ORVL::TAwardCF>& awards, bool once) {
    ORVL::TUseItemParamOut out;
    out.restored = restored;
    out.awards = awards;
    return recordReply(kCmdUseItem, out, 0, once);
}

ScenarioEntry useItemRefusal(int code, bool once) {
    return recordReply(kCmdUseItem, ORVL::TUseItemParamOut(), code, once);
}

ScenarioEntry worldMsgReply(const std::vector<ORVL::TWorldMsg>& msgs) {
    return bareReply(kCmdLoadWorldMsg, msgs);
}

std::vector<ScenarioEntry> playBagReplies() {
    ORVL::TWorldMsg msg;
    msg.templateId = kPlayBoxTemplate;
    // Repeats the name addPlayBagConf gives the pill, which is also the award of the use reply
    // below; a new name has to be set in both places.
    msg.params = {{"pnm", kPlayBoxMsgPlayer}, {"item", "回春丹"}};
    return {
        anyUseItemReply(0, {tessel::confAward(kItemAward, kPlayBagPill, kPlayBagAwardCount)}),
        worldMsgReply({msg}),
    };
}

} // namespace standin
