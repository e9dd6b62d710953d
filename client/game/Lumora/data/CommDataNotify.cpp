// Applying the change notify of a reply (m_stDataNotify) to the player model.
// The reply handlers copy a reply's notify in and call updateLocalDataBuffer
// before the reply event reaches the screen, so screens read a model already in
// step. Values are server text: decimal numbers, bar ("|") or and ("&") lists,
// or the raw JCE bytes of a record. Main thread, inside the reply handling.
#include "CommData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ConfAwards.h"
#include "FileLoger.h"
#include "GenMsg.h"
#include "SplitStr.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

using Entries = std::map<int32_t, std::string>;

// The order in which updateLocalDataBuffer applies the kinds of one notify, whatever order they
// arrived in. It is not numeric: 25 follows 1 directly, 10 comes before 6, and 15 comes between 7
// and 8. A kind that is not listed here never reaches applyKind and stays in
// m_stDataNotify.changes, so a new kind needs an entry here as well as a case there.
const int kKindOrder[] = {1, 25, 2, 3, 4, 10, 6, 7, 15, 8, 9, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 26};

// One sender for the whole process, not one per model, which is why the model is passed along as
// an argument. Null until setGeneralQuerySender is called; applyGeneralsChanged checks for that.
CommData::GeneralQuerySender s_generalQuerySender = nullptr;

// Every decimal value: clamped to the int32 range, 0 without a leading number.
int32_t num(const std::string& text) {
    return TextUtil::strToInt(text);
}

// The numbers of a bar or and list; empty pieces are dropped.
std::vector<int32_t> numbers(const std::string& text, const char* delimiter) {
    std::vector<int32_t> out;
    // Dropping empty pieces moves the later ones forward: "3||5" gives {3, 5}, not {3, 0, 5}.
    // Callers that read by position therefore test the size first. A piece without a leading
    // number is kept as 0.
    for (const auto& piece : splitStr<std::string>(text, delimiter, false))
        out.push_back(num(piece));
    return out;
}

// A record in its top-level JCE form, under the memory budget of a reply of its
// size; the decoder's exception is let through.
template <typename T> T decodeRecord(const std::string& bytes) {
    taf::JceInputStream<taf::BufferReader> in;
    in.setBuffer(bytes);
    // The budget has to be set before readFrom, which does the allocating. It grows with the size
    // of the received bytes, so a short text cannot claim the memory of a large record.
    in.setMemoryBudget(taf::replyMemoryBudget(bytes.size()));
    T record;
    record.readFrom(in);
    return record;
}

void logNotifyLine(const std::string& line) {
    FileLoger::getInstance()->addLog("[notify]|" + line);
}

// Kind 1 codes that store a plain int32 of the profile.
struct ProfileField {
    int32_t code;
    // Returns a reference into the profile it is given, so one table can reach nested members such
    // as rankBattle.score as well as direct ones. The lambdas capture nothing, which is what lets
    // them convert to this plain function pointer.
    int32_t& (*field)(ORVL::TProfileDb&);
};

// clang-format off
const ProfileField kProfileFields[] = {
    {1,  [](ORVL::TProfileDb& p) -> int32_t& { return p.exp; }},
    {4,  [](ORVL::TProfileDb& p) -> int32_t& { return p.strength; }},
    {5,  [](ORVL::TProfileDb& p) -> int32_t& { return p.strengthMax; }},
    {7,  [](ORVL::TProfileDb& p) -> int32_t& { return p.strengthResumeQuota; }},
    {9,  [](ORVL::TProfileDb& p) -> int32_t& { return p.rankBattle.score; }},
    {10, [](ORVL::TProfileDb& p) -> int32_t& { return p.rankBattle.honourBalance; }},
    {11, [](ORVL::TProfileDb& p) -> int32_t& { return p.rankBattle.scoreRank; }},
    {12, [](ORVL::TProfileDb& p) -> int32_t& { return p.dayStamp; }},
    {13, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux18; }},
    {16, [](ORVL::TProfileDb& p) -> int32_t& { return p.guideId; }},
    {17, [](ORVL::TProfileDb& p) -> int32_t& { return p.strengthResumeTime; }},
    {21, [](ORVL::TProfileDb& p) -> int32_t& { return p.vip.chargeTotal; }},
    {22, [](ORVL::TProfileDb& p) -> int32_t& { return p.vip.vipLvl; }},
    {23, [](ORVL::TProfileDb& p) -> int32_t& { return p.vip.aux2; }},
    {31, [](ORVL::TProfileDb& p) -> int32_t& { return p.charmExp; }},
    {33, [](ORVL::TProfileDb& p) -> int32_t& { return p.passionPoints; }},
    {34, [](ORVL::TProfileDb& p) -> int32_t& { return p.arrayLvl; }},
    {35, [](ORVL::TProfileDb& p) -> int32_t& { return p.energy; }},
    {36, [](ORVL::TProfileDb& p) -> int32_t& { return p.advancePoints; }},
    {37, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux54; }},
    {38, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux55; }},
    {39, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux56; }},
    {40, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux57; }},
    {42, [](ORVL::TProfileDb& p) -> int32_t& { return p.rankBattle.attemptsLeft; }},
    {44, [](ORVL::TProfileDb& p) -> int32_t& { return p.aux84; }},
    {57, [](ORVL::TProfileDb& p) -> int32_t& { return p.rank.honor; }},
    {59, [](ORVL::TProfileDb& p) -> int32_t& { return p.rankBattle.tally; }},
    {62, [](ORVL::TProfileDb& p) -> int32_t& { return p.tokenCount; }},
    {64, [](ORVL::TProfileDb& p) -> int32_t& { return p.sectionPoints; }},
    {65, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.activeAmount; }},
    {66, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.activeId; }},
    {67, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.aux2; }},
    {68, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.aux4; }},
    {69, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.aux5; }},
    {70, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.consumeTurntableId; }},
    {71, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.consumeDraws; }},
    {72, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.consumeTotal; }},
    {73, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.consumeProgress; }},
    {75, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.aux16; }},
    {76, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.chargeDraws; }},
    {77, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.chargeTotal; }},
    {78, [](ORVL::TProfileDb& p) -> int32_t& { return p.charge.chargeProgress; }},
    {79, [](ORVL::TProfileDb& p) -> int32_t& { return p.eliteExtraTimes; }},
    {80, [](ORVL::TProfileDb& p) -> int32_t& { return p.freeBoostCount; }},
};
// clang-format on

void applyProfileCode(CommData& d, int32_t code, const std::string& text) {
    ORVL::TProfileDb& p = d.m_stProfile;
    // Code 58 carries record bytes instead of a number, so it is handled before num() sees the
    // text. Decoding finishes before the assignment; if it throws, the stored lottery is
    // unchanged.
    if (code == 58) {
        p.newYearLottery = decodeRecord<ORVL::TNewYearLottery>(text);
        return;
    }
    const int32_t v = num(text);
    switch (code) {
    case 2:
        d.m_stProfileBrief.nextLevelExp = v;
        return;
    case 3: {
        // Narrowed once, so that the comparison and the stored level use the same value. The old
        // level and the flag must be taken before avatarLvl is overwritten: with level 12 stored
        // and "13" received, the old level becomes 12, the flag true and the level 13. Receiving
        // "13" again sets the flag back to false.
        const int16_t level = static_cast<int16_t>(v);
        d.m_nOldAvatarLvl = p.avatarLvl;
        d.m_bLevelUp = level > p.avatarLvl;
        p.avatarLvl = level;
        return;
    }
    case 6:
        d.updateLocalTime(v);
        return;
    case 30:
        p.auxFlag30 = v != 0;
        return;
    case 32:
        // As with code 3, the old level and the flag read charmLvl before it is replaced.
        d.m_nOldCharmLvl = static_cast<int16_t>(p.charmLvl);
        d.m_bCharmLvlUp = v > p.charmLvl;
        p.charmLvl = v;
        return;
    case 43:
        // Only the value 1 sets this flag; a 2 clears it. Codes 30, 45, 46 and 47 take any nonzero
        // value as true.
        d.m_bStageGuideFlag = v == 1;
        return;
    case 45:
        p.auxFlag81 = v != 0;
        return;
    case 46:
        p.auxFlag82 = v != 0;
        return;
    case 47:
        p.auxFlag83 = v != 0;
        return;
    default:
        break;
    }
    // Reached only by codes the switch did not handle, since each of its cases returns. A code
    // added to both places would never get to its table row.
    for (const auto& f : kProfileFields) {
        if (f.code == code) {
            f.field(p) = v;
            return;
        }
    }
    // Any other code is not the client's to store.
}

// The texts are new totals, not differences: "5" sets the count to 5 whatever it was before. A
// count of 0 is stored as an entry and does not remove the item.
void applyItems(CommData& d, const Entries& entries) {
    for (const auto& [itemId, text] : entries) {
        const int32_t count = num(text);
        d.m_stLoginData.items[itemId] = count;
        // Item 10001 is also kept as a balance in two other places, and all three are written
        // together so that they agree.
        if (itemId == 10001) {
            d.m_stYuanBaoStatus.yuanBao = count;
            d.m_stLoginData.yuanBao = count;
        }
    }
}

// Only the keys count here; the texts are not read. The ids are added to m_vChangedGeneralIds
// first, so they are recorded even when no query can be sent. Ids from earlier notifies stay in
// that list, and an id that changes twice appears twice.
void applyGeneralsChanged(CommData& d, const Entries& entries) {
    std::vector<int32_t> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.first);
    d.m_vChangedGeneralIds.insert(d.m_vChangedGeneralIds.end(), ids.begin(), ids.end());
    // Without this an empty kind would send a query for no generals, or log a missing sender for
    // nothing.
    if (ids.empty())
        return;
    if (s_generalQuerySender == nullptr) {
        logNotifyLine("no protocol client: the details of " + std::to_string(ids.size()) +
                      " changed generals are not asked for");
        return;
    }
    // One query covers all ids of this notify; ids left in m_vChangedGeneralIds from before are
    // not asked for again.
    s_generalQuerySender(d, ids);
}

// Adds pieces to the per-type lists, one list element for each piece. Entries are judged one by
// one, so a skipped entry does not stop those after it.
void applyEquipAdded(CommData& d, const Entries& entries) {
    int64_t added = 0;
    for (const auto& [key, text] : entries) {
        const int32_t count = num(text);
        // The key packs id and level as id * 1000 + level: 2034005 is equipment 2034 at level 5.
        // Levels above 999 do not fit this form.
        const int32_t id = key / 1000;
        const int32_t level = key % 1000;
        auto row = d.m_stConfData.equipments.find(id);
        // Quality and list type come from the configuration row, so a piece without one cannot be
        // stored. Ruling out counts of 0 and below here also keeps the size_t cast further down
        // from turning a negative into a huge number.
        if (row == d.m_stConfData.equipments.end() || count <= 0)
            continue;
        // The limit covers the whole notify and protects memory from a huge server count. An entry
        // that would pass it is skipped whole, not cut down, and a smaller one after it may still
        // fit: with a limit of 100 and 90 added, 20 is skipped but a following 10 goes in. The
        // int64 sum cannot wrap.
        if (added + count > CommData::kMaxEquipPiecesPerNotify) {
            logNotifyLine("kind 6: " + std::to_string(count) + " pieces of equipment " + std::to_string(key) +
                          " would pass " + std::to_string(CommData::kMaxEquipPiecesPerNotify) +
                          " in one notify; entry skipped");
            continue;
        }
        added += count;
        TEquipmentSort piece;
        piece.id = id;
        piece.level = level;
        piece.quality = row->second.quality;
        auto& list = d.m_mapEquipStoreByType[row->second.posType];
        list.insert(list.end(), static_cast<size_t>(count), piece);
    }
    // New pieces were appended at the end, so the lists need sorting again. The stable sort keeps
    // pieces that compare equal in their old order, with the new ones behind them.
    for (auto& [type, list] : d.m_mapEquipStoreByType)
        std::stable_sort(list.begin(), list.end(), sortEquipment);
    // Called once after the loop, when the per-type lists are complete and in order.
    d.sortEquipStore();
}

// The counterpart of applyEquipAdded with the same packed key; here the text is the number of
// pieces to take away, not the number left.
void applyEquipRemoved(CommData& d, const Entries& entries) {
    for (const auto& [key, text] : entries) {
        const int32_t count = num(text);
        const int32_t id = key / 1000;
        const int32_t level = key % 1000;
        auto row = d.m_stConfData.equipments.find(id);
        if (count < 1 || row == d.m_stConfData.equipments.end())
            continue;
        auto store = d.m_mapEquipStoreByType.find(row->second.posType);
        if (store == d.m_mapEquipStoreByType.end())
            continue;
        // The list is rebuilt without the first matching pieces. With three pieces of 2034 at
        // level 5 and the text "2", the first two go and the third stays. The others keep their
        // order, so no new sort of the list is needed. If fewer pieces match than were asked for,
        // all matches go and nothing is reported.
        std::vector<TEquipmentSort> kept;
        kept.reserve(store->second.size());
        int32_t removed = 0;
        for (const auto& piece : store->second) {
            if (removed < count && piece.id == id && piece.level == level) {
                ++removed;
                continue;
            }
            kept.push_back(piece);
        }
        store->second.swap(kept);
    }
    d.sortEquipStore();
}

void applyEquipParts(CommData& d, const Entries& entries) {
    for (const auto& [partId, text] : entries) {
        const int32_t count = num(text);
        // The text is the new total. Unlike items, a part with a total of 0 or less loses its
        // entry, so equipParts gets no empty rows from here.
        if (count > 0)
            d.m_stLoginData.equipParts[partId] = count;
        else
            d.m_stLoginData.equipParts.erase(partId);
    }
    d.sortEquipPartStore();
}

void applyGeneralDetail(CommData& d, const Entries& entries) {
    for (const auto& [generalId, text] : entries) {
        const std::vector<std::string> parts = splitStr<std::string>(text, "|", false);
        auto general = d.m_stLoginData.generals.find(generalId);
        // Checked before anything is written, so a short text changes nothing in the general. An
        // id the player does not own is skipped and no general is created for it.
        if (parts.size() < 6 || general == d.m_stLoginData.generals.end())
            continue;
        ORVL::TGeneralInfo& info = general->second;
        info.pkAttr.extAttack = num(parts[0]);
        info.pkAttr.extDefence = num(parts[1]);
        info.pkAttr.hp = num(parts[2]);
        info.pkAttr.intAttack = num(parts[3]);
        info.pkAttr.intDefence = num(parts[4]);
        const int32_t power = num(parts[5]);
        // Has to come before fightPower is overwritten, because the gain is the difference between
        // the stored and the received power.
        d.addPendingPowerGain(info.fightPower, power, info.teamPos);
        info.fightPower = power;
        // The two lists are read only together: with six or seven parts both stay as they were.
        // They use "&" inside, since "|" already separates the parts.
        if (parts.size() >= 8) {
            info.auxList6 = numbers(parts[6], "&");
            info.general.books = numbers(parts[7], "&");
            for (int32_t skillId : info.general.books)
                d.setEscotericaSkillOwn(skillId, generalId);
        }
    }
}

void applyMessage(CommData& d, const Entries& entries) {
    int32_t templateId = 0;
    std::map<std::string, std::string> params;
    // Key 0 names the template, and every other key becomes a parameter named by its decimal text.
    // For example {0: "12", 1: "gold", 2: "5"} selects template 12 with "1" = "gold" and "2" =
    // "5".
    for (const auto& [key, text] : entries) {
        if (key == 0)
            templateId = num(text);
        else
            params[std::to_string(key)] = text;
    }
    // The model's own configuration: what ConfigManager::getMsgTitleTemplateCF reads
    // when it points at this model, without needing a manager.
    ORVL::TTitleTemplateCF tmpl;
    // Here 0 means found. Without a template the previous urgent message stays.
    if (conf::getMsgTitleTemplateCF(d.m_stConfData, templateId, tmpl) != 0)
        return;
    std::string text;
    // The text is built in a local string and stored only on success, so a failed build does not
    // leave half a message for the screens.
    if (GenMsg({}, params, tmpl.title, text) == 0)
        d.m_stWorldMsgInfo.m_sUrgentMsg = text;
}

void applyLotteryActs(CommData& d, const Entries& entries) {
    for (const auto& [actId, text] : entries) {
        const std::vector<int32_t> n = numbers(text, "|");
        // Exactly four numbers are required, and the test comes before operator[], which would
        // otherwise create an empty act for a malformed text.
        if (n.size() != 4)
            continue;
        ORVL::TLotteryActDb& act = d.m_stProfile.lotteryActs[actId];
        act.aux0 = n[0];
        act.freeUsed = n[1];
        act.aux2 = n[2];
        act.guaranteeCount = n[3];
    }
}

void applyCurrency(CommData& d, const Entries& entries) {
    // Only keys 41, 54 and 55 are taken. A field whose key is not in the notify keeps its value.
    for (const auto& [key, text] : entries) {
        if (key == 55)
            d.m_stLoginData.firstChargeTime = num(text);
        else if (key == 54)
            d.m_stLoginData.yuanBaoExtra = num(text);
        else if (key == 41)
            d.m_stLoginData.yuanBao = num(text);
    }
}

void applyAchievements(CommData& d, const Entries& entries) {
    // An empty kind must not reset the stamp, or it would cause a fetch although nothing was
    // achieved.
    if (!entries.empty())
        d.m_nStampAchievement = 0; // fetch the achievements again at the next check
    for (const auto& entry : entries)
        d.m_vNewAchievementIds.push_back(entry.first);
}

void applyVipCard(CommData& d, const Entries& entries) {
    // Each key sets one time on its own, so a notify that carries only key 53 changes the last
    // draw and leaves begin and end alone.
    for (const auto& [key, text] : entries) {
        if (key == 51)
            d.m_stLoginData.vipCard.endTime = num(text);
        else if (key == 52)
            d.m_stLoginData.vipCard.beginTime = num(text);
        else if (key == 53)
            d.m_stLoginData.vipCard.lastDrawTime = num(text);
    }
}

void applyMysticShop(CommData& d, const Entries& entries) {
    for (const auto& [slot, text] : entries) {
        const std::vector<int32_t> n = numbers(text, "|");
        // Six numbers are the minimum. Shorter texts are skipped before operator[] can create the
        // slot.
        if (n.size() < 6)
            continue;
        ORVL::TMysticShopItemDB& item = d.m_stProfile.mysticShopItems[slot];
        item.awardType = n[0];
        item.awardId = n[1];
        item.count = n[2];
        item.price = n[3];
        item.priceType = n[4];
        item.sold = static_cast<int16_t>(n[5]);
        // The slot's record is reused when its item changes, so a text of six numbers sets aux6 to
        // 0 instead of leaving the value of the former item.
        item.aux6 = n.size() == 7 ? n[6] : 0;
    }
}

void applyChargeGifts(CommData& d, const Entries& entries) {
    for (const auto& [giftId, text] : entries) {
        const std::vector<int32_t> n = numbers(text, "|");
        // Tested before operator[] so that a short text adds no gift. Numbers after the third are
        // ignored.
        if (n.size() < 3)
            continue;
        ORVL::TChargeGift& gift = d.m_stProfile.charge.activeGifts[giftId];
        // The record's giftId comes from the text while the map key comes from the entry; the two
        // are not compared.
        gift.giftId = n[0];
        gift.aux1 = n[1];
        gift.taken = n[2];
    }
}

void applyTaskLimitGifts(CommData& d, const Entries& entries) {
    for (const auto& [giftId, text] : entries) {
        const std::vector<int32_t> n = numbers(text, "|");
        // At least five numbers, again tested before the task is created; any further ones are
        // ignored.
        if (n.size() < 5)
            continue;
        ORVL::TGiftTaskStatusDb& task = d.m_stProfile.taskLimitGift.giftTasks[giftId];
        task.giftId = n[0];
        task.aux1 = n[1];
        task.status = n[2];
        task.readyCount = n[3];
        task.takenCount = n[4];
    }
}

void applyPrestige(CommData& d, const Entries& entries) {
    for (const auto& [sectId, bytes] : entries) {
        // Decoded before the entry is made, so bytes that fail create nothing.
        const ORVL::TPrestigeInfo received = decodeRecord<ORVL::TPrestigeInfo>(bytes);
        // Only the three fields below are copied. Whatever else an existing entry holds survives,
        // so this must not become a plain assignment of the record.
        ORVL::TPrestigeInfo& stored = d.m_stLoginData.prestiges[sectId];
        stored.prestige = received.prestige;
        stored.auxValue = received.auxValue;
        stored.books = received.books;
    }
}

void applyChainActives(CommData& d, const Entries& entries) {
    for (const auto& [actId, bytes] : entries) {
        // Decoded into a local first, as in applyPrestige. Here the whole record then replaces the
        // stored one.
        const ORVL::TChainActiveDb received = decodeRecord<ORVL::TChainActiveDb>(bytes);
        d.m_stProfile.chainActives[actId] = received;
    }
}

namespace comm_data_notify {

// The map hands out the codes in ascending order, so a level from code 3 is stored before code 32
// is looked at. If the record of code 58 cannot be decoded, the exception leaves this loop: lower
// codes are already applied, while higher ones such as 59 are lost with the kind.
void applyProfile(CommData& d, const Entries& entries) {
    for (const auto& [code, text] : entries)
        applyProfileCode(d, code, text);
}

// Key 74 is the only one stored; others are passed over without a log line.
void applyLoginExtra(CommData& d, const Entries& entries) {
    for (const auto& [key, text] : entries) {
        if (key == 74)
            d.m_stLoginData.beautyStunt = num(text);
    }
}

void applyPetSouls(CommData& d, const Entries& entries) {
    for (const auto& [soulId, text] : entries)
        d.m_stLoginData.petSouls[soulId] = num(text);
}

// Looks the general up with find, not operator[], so experience for one the player does not own
// creates no general.
void applyGeneralExp(CommData& d, const Entries& entries) {
    for (const auto& [generalId, text] : entries) {
        auto general = d.m_stLoginData.generals.find(generalId);
        if (general != d.m_stLoginData.generals.end())
            general->second.general.exp = num(text);
    }
}

// Appends the keys to the list and does not replace it, so ids from earlier notifies stay and a
// repeated one is listed again.
void applyListedGenerals(CommData& d, const Entries& entries) {
    for (const auto& entry : entries)
        d.m_stLoginData.listedGenerals.push_back(entry.first);
}

// Also appends. Within one notify the order is that of the map, ascending by key, and not the
// order in which the server wrote the entries.
void applyBeautyOrder(CommData& d, const Entries& entries) {
    for (const auto& entry : entries)
        d.m_stLoginData.beautyOrder.push_back(static_cast<int16_t>(entry.first));
}

} // namespace comm_data_notify

// Sends one kind to its handler. Exceptions from record decoding pass through here to the caller
// of updateLocalDataBuffer.
void applyKind(CommData& d, int kind, const Entries& entries) {
    switch (kind) {
    case NOTIFY_PROFILE:
        comm_data_notify::applyProfile(d, entries);
        break;
    case NOTIFY_LOGIN_EXTRA:
        comm_data_notify::applyLoginExtra(d, entries);
        break;
    case NOTIFY_ITEMS:
        applyItems(d, entries);
        break;
    case NOTIFY_PET_SOULS:
        comm_data_notify::applyPetSouls(d, entries);
        break;
    case NOTIFY_GENERALS_CHANGED:
        applyGeneralsChanged(d, entries);
        break;
    case NOTIFY_GENERAL_EXP:
        comm_data_notify::applyGeneralExp(d, entries);
        break;
    case NOTIFY_EQUIP_ADDED:
        applyEquipAdded(d, entries);
        break;
    case NOTIFY_EQUIP_REMOVED:
        applyEquipRemoved(d, entries);
        break;
    case NOTIFY_EQUIP_PARTS:
        applyEquipParts(d, entries);
        break;
    case NOTIFY_GENERAL_DETAIL:
        applyGeneralDetail(d, entries);
        break;
    case NOTIFY_MESSAGE:
        applyMessage(d, entries);
        break;
    case NOTIFY_LOTTERY_ACTS:
        applyLotteryActs(d, entries);
        break;
    case NOTIFY_LOGIN_LIST10:
        comm_data_notify::applyListedGenerals(d, entries);
        break;
    case NOTIFY_LOGIN_LIST16:
        comm_data_notify::applyBeautyOrder(d, entries);
        break;
    case NOTIFY_CURRENCY:
        applyCurrency(d, entries);
        break;
    case NOTIFY_ACHIEVEMENTS:
        applyAchievements(d, entries);
        break;
    case NOTIFY_VIP_CARD:
        applyVipCard(d, entries);
        break;
    case NOTIFY_MYSTIC_SHOP:
        applyMysticShop(d, entries);
        break;
    case NOTIFY_CHARGE_GIFTS:
        applyChargeGifts(d, entries);
        break;
    case NOTIFY_TASK_LIMIT_GIFTS:
        applyTaskLimitGifts(d, entries);
        break;
    case NOTIFY_PRESTIGE:
        applyPrestige(d, entries);
        break;
    case NOTIFY_CHAIN_ACTIVES:
        applyChainActives(d, entries);
        break;
    // Entries that end up here are gone, since the caller has already removed them from the
    // notify.
    default:
        break;
    }
}

} // namespace

// Has to be called before the first notify with changed generals, because a query skipped for want
// of a sender is not made up for later. Passing null switches the queries off again.
void CommData::setGeneralQuerySender(GeneralQuerySender send) {
    s_generalQuerySender = send;
}

// Applies the stored notify and uses it up: each applied kind leaves the changes, so a second call
// without a new notify finds none of them. If a handler throws, earlier kinds stay applied and
// later ones remain in the changes for the next call.
void CommData::updateLocalDataBuffer() {
    auto& changes = m_stDataNotify.changes;
    for (int kind : kKindOrder) {
        auto it = changes.find(kind);
        if (it == changes.end())
            continue;
        // Taken out before it is applied: an entry that throws is dropped with its
        // kind, so a later update without a new notify does not fail on it again.
        const Entries entries = std::move(it->second);
        // The iterator is not used after this line, and the handler works on the local entries, so
        // nothing it does to m_stDataNotify can pull them away.
        changes.erase(it);
        applyKind(*this, kind, entries);
    }
}

// Collects rises in power only; a drop is not subtracted, and a team mark of 0 adds nothing. With
// 100 pending, a change from 500 to 650 makes it 250.
void CommData::addPendingPowerGain(int32_t oldPower, int32_t newPower, int32_t teamMark) {
    if (teamMark == 0 || newPower <= oldPower)
        return;
    // Widened: a rise between far-apart server values must not wrap.
    const int64_t sum = static_cast<int64_t>(m_nPendingPowerGain) + (static_cast<int64_t>(newPower) - oldPower);
    // Only the upper end needs a limit because the gain added is above 0 here. A rise from
    // -2000000000 to 2000000000 is 4000000000, which is stored as 2147483647.
    m_nPendingPowerGain = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

} // namespace tessel
