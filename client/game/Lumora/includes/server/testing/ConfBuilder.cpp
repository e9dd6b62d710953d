/*
 * Fills configuration tables row by row and turns a finished TConfData into bytes. The setters
 * change the builder's one configuration and return the builder for chaining; most go through put,
 * which replaces a row with the same key, or add, which appends. Order therefore matters for list
 * tables, and for keyed ones when a key repeats. The byte functions work on any configuration:
 * encodeConf serialises it, then confGzip or confZlib packs the result, and the fullConf variants
 * send fullConfData down the same path.
 */
#include "ConfBuilder.h"

#include "ORVLDef.h"
#include "ZipCompress.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace tessel {

using namespace ORVL;

TAwardCF confAward(int32_t type, int32_t id, int32_t count) {
    TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

TItemInfoCF confItem(int32_t itemId, const std::string& name, int16_t kind) {
    TItemInfoCF it;
    it.itemId = itemId;
    it.itemKind = kind;
    it.name = name;
    // The icon id and the bag flag are fixed here instead of being left at their defaults, and the
    // contents made by confPacket get them too.
    it.iconId = "1";
    it.showInBag = true;
    return it;
}

TPacketInfoCF confPacket(int32_t packetId, const std::vector<std::pair<int32_t, int32_t>>& contents) {
    TPacketInfoCF p;
    p.item = confItem(packetId, "packet " + std::to_string(packetId));
    // Each pair is an item id and a count. Order and duplicates are kept: {{5, 2}, {5, 1}} gives
    // two contents, both named "item 5".
    for (const auto& c : contents) {
        TPacketItemCF e;
        e.item = confItem(c.first, "item " + std::to_string(c.first));
        e.count = c.second;
        p.items.push_back(e);
    }
    return p;
}

ConfBuilder& ConfBuilder::value0(int32_t v) {
    m_conf.value0 = v;
    return *this;
}

ConfBuilder& ConfBuilder::commConf(const std::string& key, const std::string& value) {
    m_conf.commConf[key] = value;
    return *this;
}

// The values become text because commConf maps strings to strings, and a number past int32 such as
// 3000000000 is written in full.
std::map<std::string, std::string> symposiumClockSettings(const SymposiumClockKeys& keys) {
    return {
        {ORVLDef::WULIN_BEGIN_TIME, std::to_string(keys.begin)},
        {ORVLDef::WULIN_PERIOD, std::to_string(keys.period)},
        {ORVLDef::WULIN_ODD_PERIOD, std::to_string(keys.oddPeriod)},
        {ORVLDef::CURR_WULIN_FOR_SERVER, std::to_string(keys.forServer)},
        {ORVLDef::CURR_WULIN_DELAY_TIME1, std::to_string(keys.delay1)},
        {ORVLDef::CURR_WULIN_DELAY_TIME2, std::to_string(keys.delay2)},
        {ORVLDef::CURR_WULIN_SHOW_MAX_TIME, std::to_string(keys.showMax)},
    };
}

ConfBuilder& ConfBuilder::symposiumClock(const SymposiumClockKeys& keys) {
    // All seven keys are written, so a field left at 0 overwrites an earlier setting with "0".
    for (const auto& key : symposiumClockSettings(keys))
        commConf(key.first, key.second);
    return *this;
}

ConfBuilder& ConfBuilder::errorMessage(int32_t code, const std::string& text) {
    m_conf.errorMessages[code] = text;
    return *this;
}

ConfBuilder& ConfBuilder::item(int32_t itemId, const std::string& name, int16_t kind) {
    return put(&TConfData::itemInfos, itemId, confItem(itemId, name, kind));
}

ConfBuilder& ConfBuilder::packet(int32_t packetId, const std::vector<std::pair<int32_t, int32_t>>& contents) {
    // Only the packet table is changed. A test that also looks the contents up in itemInfos has to
    // add them with item.
    return put(&TConfData::packetInfos, packetId, confPacket(packetId, contents));
}

ConfBuilder& ConfBuilder::level(int32_t generalExp, int32_t totalGeneralExp) {
    TLevelCF l;
    l.generalExp = generalExp;
    l.totalGeneralExp = totalGeneralExp;
    // The row is given no level number, so its place in the list is what identifies it and calls
    // must follow level order.
    return add(&TConfData::levels, l);
}

ConfBuilder& ConfBuilder::species(int32_t id, const std::string& name, int32_t quality, int32_t sectId) {
    TSpeciesInfoCF s;
    // The row's id is narrowed to 16 bits while the key comes from the full id, so ids must stay
    // within int16 for the two to match.
    s.id = static_cast<int16_t>(id);
    s.speciesType = 1;
    s.name = name;
    s.petName = name;
    s.quality = quality;
    s.sectId = sectId;
    return put(&TConfData::speciesInfos, id, s);
}

ConfBuilder& ConfBuilder::skill(int32_t id, const std::string& name, int16_t quality) {
    TSkillCF s;
    s.id = static_cast<int16_t>(id);
    s.layer = 1;
    s.name = name;
    s.quality = quality;
    return put(&TConfData::skills, id, s);
}

ConfBuilder& ConfBuilder::equipment(int32_t id, const std::string& name, int32_t quality, int32_t posType) {
    TEquipmentCF e;
    e.id = id;
    e.name = name;
    e.quality = quality;
    e.posType = posType;
    return put(&TConfData::equipments, id, e);
}

ConfBuilder& ConfBuilder::beauty(int16_t id, const std::string& name, int16_t quality) {
    TBeautyCF b;
    b.id = id;
    b.name = name;
    b.quality = quality;
    // Every beauty gets the same rank, so a test of list order has to set the ranks itself,
    // through edit or a row passed to put.
    b.listRank = 1;
    return put(&TConfData::beauties, id, b);
}

ConfBuilder& ConfBuilder::sect(int32_t id, const std::string& name, int32_t contestFlag) {
    TSectsCF s;
    s.id = id;
    s.name = name;
    s.contestFlag = contestFlag;
    return add(&TConfData::sects, s);
}

ConfBuilder& ConfBuilder::pveMap(int32_t id, const std::string& name, int32_t levelCount, int32_t sectionId) {
    TPveMapCF m;
    m.id = id;
    m.name = name;
    m.sectionId = sectionId;
    for (int32_t i = 1; i <= levelCount; ++i) {
        TPveLvlCF l;
        l.id = i;
        l.name = name + "-" + std::to_string(i);
        // Map 3 with two levels refers to monsters 301 and 302. Ids stay distinct between maps up
        // to 100 levels each; the monster rows themselves must be added with monster.
        l.monsterIds.push_back(id * 100 + i);
        m.levels.push_back(l);
    }
    // This list is appended to while the map row is replaced, so adding the same map id twice
    // leaves it listed twice.
    m_conf.pveMapIdsBySection[sectionId].push_back(id);
    return put(&TConfData::pveMaps, id, m);
}

ConfBuilder& ConfBuilder::monster(int32_t id, const std::string& name, int32_t fightPower) {
    TMonsterInfoCF m;
    m.id = id;
    m.name = name;
    m.fightPower = fightPower;
    return put(&TConfData::monsterInfos, id, m);
}

ConfBuilder& ConfBuilder::saleItem(int32_t zoneId, int32_t saleId, int32_t itemId, int32_t currency, int32_t price) {
    TSaleItemCF s;
    s.saleId = saleId;
    s.itemId = itemId;
    s.currencyType = currency;
    s.category = 1;
    s.price = price;
    // The largest int32, so the sale does not run out at any ordinary test time.
    s.endTime = 0x7FFFFFFF;
    // The row is stored under its zone and in the flat table. Using one saleId in two zones keeps
    // both zone rows, but the flat table holds only the later one.
    m_conf.saleItemsByZone[zoneId][saleId] = s;
    return put(&TConfData::saleItems, saleId, s);
}

ConfBuilder& ConfBuilder::vipLevel(int32_t chargeNeeded, int32_t maxFightSpeed) {
    TVipPrivilegeCF v;
    // The size before appending is the new row's level: 0 on an empty table, 16 after
    // offlineDoubleVipRows with its default count.
    v.vipLevel = static_cast<int32_t>(m_conf.vipPrivileges.size());
    v.chargeNeeded = chargeNeeded;
    v.maxFightSpeed = maxFightSpeed;
    return add(&TConfData::vipPrivileges, v);
}

ConfBuilder& ConfBuilder::chargeActiveTip(const std::string& text, int32_t endTime) {
    TChargeActiveCF tip;
    tip.text = text;
    tip.endTime = endTime;
    return add(&TConfData::chargeActives2, tip);
}

ConfBuilder& ConfBuilder::chargeActiveTipsAround(int32_t now) {
    // Each end is computed in 64 bits and kept within the record's range.
    auto clamped = [](int64_t v) {
        return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
    };
    // For now = 1000 the ends are 999, 1000 and 1001, and only "after" is still listed. At
    // INT32_MAX the clamp gives "after" the same end as "at", so neither is.
    return chargeActiveTip("before", clamped(static_cast<int64_t>(now) - 1))
        .chargeActiveTip("at", now)
        .chargeActiveTip("after", clamped(static_cast<int64_t>(now) + 1));
}

ConfBuilder& ConfBuilder::titleTemplate(int32_t id, int32_t kind, int16_t category, const std::string& title,
                                        int16_t channel) {
    TTitleTemplateCF t;
    t.kind = kind;
    t.category = category;
    t.title = title;
    t.channel = channel;
    return put(&TConfData::titleTemplates, id, t);
}

ConfBuilder& ConfBuilder::giftMsg(int32_t giftId, int32_t needLevel, int32_t expireTime, std::vector<TAwardCF> awards) {
    TGiftMsgCF g;
    g.needLevel = needLevel;
    g.expireTime = expireTime;
    g.awards = std::move(awards);
    // The gift id is only the map key; the row itself is not given it.
    return put(&TConfData::giftMsgs, giftId, g);
}

TDialogCF confDialog(int32_t id, int32_t speaker, int32_t kind, std::vector<std::string> texts, int32_t closeMode) {
    TDialogCF d;
    d.id = id;
    d.speakerPic = speaker;
    d.frameLayout = kind;
    d.texts = std::move(texts);
    d.showContinueMark = false;
    d.closeMode = closeMode;
    return d;
}

ConfBuilder& ConfBuilder::storyGroup(int32_t id, int32_t sceneId, std::vector<ConfStoryStep> steps, int32_t triggerType,
                                     int32_t triggerCode, int32_t guideAction) {
    TStoryGroupCF g;
    g.id = id;
    g.sceneId = sceneId;
    g.triggerType = triggerType;
    g.triggerCode = triggerCode;
    g.guideAction = guideAction;
    for (const ConfStoryStep& step : steps) {
        TStoryCF s;
        // Steps are numbered from 1 by the count already stored, so the numbers follow the order
        // of the vector passed in.
        s.param0 = static_cast<int32_t>(g.stories.size()) + 1;
        s.stepType = step.kind;
        // The row id goes into dialogId for both kinds of step, so for kind 1 this member holds an
        // animation's id.
        s.dialogId = step.rowId;
        g.stories.push_back(s);
    }
    return put(&TConfData::storyGroups, id, g);
}

ConfBuilder& ConfBuilder::dialog(const TDialogCF& line, bool secondTable) {
    // The two tables are separate maps keyed by the line's own id, so the same id may hold a
    // different line in each.
    return put(secondTable ? &TConfData::dialogs2 : &TConfData::dialogs, line.id, line);
}

ConfBuilder& ConfBuilder::animation(int32_t id, int32_t objectId) {
    TAnimationCF a;
    a.id = id;
    a.objectId = objectId;
    return put(&TConfData::animations, id, a);
}

ConfBuilder& ConfBuilder::guideStory(int32_t guideType, int32_t step, int32_t groupId) {
    m_conf.guideStoryGroups[guideType][step] = groupId;
    return *this;
}

ConfBuilder& ConfBuilder::triggerStory(int32_t guideType, int32_t key1, int32_t key2, int32_t groupId) {
    // Missing inner maps are created on the way, and a repeated set of keys replaces the group id.
    m_conf.triggerStoryGroups[guideType][key1][key2] = groupId;
    return *this;
}

std::string encodeConf(const TConfData& conf) {
    return taf::jceBytes(conf);
}

std::string fullConfBytes(int scale) {
    return encodeConf(fullConfData(scale));
}

std::string confGzip(const ORVL::TConfData& conf) {
    std::string raw = encodeConf(conf);
    std::string out;
    if (!ZipCompress::deflateCompress(raw.data(), static_cast<unsigned int>(raw.size()), out))
        throw std::runtime_error("gzip packing of the configuration failed");
    return out;
}

std::string confZlib(const ORVL::TConfData& conf) {
    std::string raw = encodeConf(conf);
    // compressBound gives the worst-case size, so the buffer is large enough even for data that
    // does not shrink. compress2 reads len as the capacity and sets it to the size written.
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    std::string out(len, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&out[0]), &len, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib packing of the configuration failed");
    // Cuts off the unused tail, which would otherwise follow the stream as zero bytes.
    out.resize(len);
    return out;
}

std::string fullConfGzip(int scale) {
    return confGzip(fullConfData(scale));
}

std::string fullConfZlib(int scale) {
    return confZlib(fullConfData(scale));
}

ConfBuilder& ConfBuilder::offlineDoubleVipRows(int32_t opens, int32_t count) {
    // Rows added earlier are dropped, so any vipLevel call meant to extend this table has to come
    // after.
    m_conf.vipPrivileges.clear();
    for (int32_t level = 0; level < count; ++level) {
        TVipPrivilegeCF v;
        v.vipLevel = level;
        // With opens 3 and count 5, levels 0 to 2 get 0 and levels 3 and 4 get 1. An opens of 0
        // grants every level, and one at or above count grants none.
        v.canDoubleOfflineExp = opens >= 0 && level >= opens ? 1 : 0;
        m_conf.vipPrivileges.push_back(v);
    }
    return *this;
}

ConfBuilder& ConfBuilder::notice(const std::string& title, int32_t start, int32_t end, int32_t showMode,
                                 int32_t scene) {
    TScrollMsgCF row;
    row.startTime = start;
    row.endTime = end;
    row.title = title;
    row.content = title + "的内容";
    row.gotoSceneIndex = scene;
    row.showMode = showMode;
    // Notices stay in call order, and rows with equal titles or overlapping times are all kept.
    return add(&TConfData::scrollMsgs, row);
}

} // namespace tessel
