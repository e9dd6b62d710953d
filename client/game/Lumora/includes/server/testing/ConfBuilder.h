// Test support for the configuration records: a builder with chainable setters
// that fill rows of any table, makers for the rows features use most, and one
// full configuration that touches every member of TConfData, encoded and
// compressed as the server sends it. Built for tests and benchmarks only.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessel {

// Row makers: the given members set, everything else at its default.
ORVL::TAwardCF confAward(int32_t type, int32_t id, int32_t count);
ORVL::TItemInfoCF confItem(int32_t itemId, const std::string& name, int16_t kind = 1);
ORVL::TPacketInfoCF confPacket(int32_t packetId, const std::vector<std::pair<int32_t, int32_t>>& contents);
// A dialogue line with every required member set (the continue mark off); the
// optional voice, layout, side and open animation stay at their defaults.
ORVL::TDialogCF confDialog(int32_t id, int32_t speaker, int32_t kind, std::vector<std::string> texts,
                           int32_t closeMode = 0);
// A step of a story group: kind 1 an animation, 2 a dialogue line, and the row's id.
struct ConfStoryStep {
    int32_t kind;
    int32_t rowId;
};

// The seven keys of the tournament clock, in seconds, in the order the clock
// names them: B, P, O, F, D1, D2, M. Wide enough for values past int32, which
// the reader clamps.
struct SymposiumClockKeys {
    int64_t begin = 0;     // B, "wulin_begin_time"
    int64_t period = 0;    // P, "wulin_period"
    int64_t oddPeriod = 0; // O, "wulin_odd_period"
    int64_t forServer = 0; // F, "curr_wulin_for_server"
    int64_t delay1 = 0;    // D1, "curr_wulin_delay_time1"
    int64_t delay2 = 0;    // D2, "curr_wulin_delay_time2"
    int64_t showMax = 0;   // M, "curr_wulin_show_max_time"
};
// The seven keys by name, each as its decimal text (for settings maps such as a
// zone's, which no builder holds).
std::map<std::string, std::string> symposiumClockSettings(const SymposiumClockKeys& keys);

class ConfBuilder {
public:
    ConfBuilder() = default;
    explicit ConfBuilder(ORVL::TConfData base) : m_conf(std::move(base)) {}

    // Any keyed table: sets the row (or inner table) under key.
    template <typename K, typename V, typename Key>
    ConfBuilder& put(std::map<K, V> ORVL::TConfData::*table, Key key, V row) {
        (m_conf.*table)[static_cast<K>(key)] = std::move(row);
        return *this;
    }
    // Any list table: appends the row.
    template <typename V> ConfBuilder& add(std::vector<V> ORVL::TConfData::*table, V row) {
        (m_conf.*table).push_back(std::move(row));
        return *this;
    }
    // Anything else, in place.
    ConfBuilder& edit(const std::function<void(ORVL::TConfData&)>& change) {
        change(m_conf);
        return *this;
    }

    ConfBuilder& value0(int32_t v);
    ConfBuilder& commConf(const std::string& key, const std::string& value);
    // The seven clock keys through commConf.
    ConfBuilder& symposiumClock(const SymposiumClockKeys& keys);
    ConfBuilder& errorMessage(int32_t code, const std::string& text);
    ConfBuilder& item(int32_t itemId, const std::string& name, int16_t kind = 1);
    ConfBuilder& packet(int32_t packetId, const std::vector<std::pair<int32_t, int32_t>>& contents);
    // Appends the row of the next level (levels are positional).
    ConfBuilder& level(int32_t generalExp, int32_t totalGeneralExp);
    ConfBuilder& species(int32_t id, const std::string& name, int32_t quality, int32_t sectId = 0);
    ConfBuilder& skill(int32_t id, const std::string& name, int16_t quality = 1);
    ConfBuilder& equipment(int32_t id, const std::string& name, int32_t quality, int32_t posType);
    ConfBuilder& beauty(int16_t id, const std::string& name, int16_t quality);
    ConfBuilder& sect(int32_t id, const std::string& name, int32_t contestFlag = 1);
    // A map with levelCount fight levels (ids 1..levelCount), one monster each.
    ConfBuilder& pveMap(int32_t id, const std::string& name, int32_t levelCount, int32_t sectionId = 1);
    ConfBuilder& monster(int32_t id, const std::string& name, int32_t fightPower = 1);
    ConfBuilder& saleItem(int32_t zoneId, int32_t saleId, int32_t itemId, int32_t currency, int32_t price);
    // Appends the row of the next VIP level (position equals level).
    ConfBuilder& vipLevel(int32_t chargeNeeded, int32_t maxFightSpeed = 0);
    // Appends a charge activity tip (chargeActives2) listed while server now is before endTime.
    ConfBuilder& chargeActiveTip(const std::string& text, int32_t endTime);
    // Three tips, "before", "at" and "after", ending one second before, at and one second after now.
    ConfBuilder& chargeActiveTipsAround(int32_t now);
    ConfBuilder& titleTemplate(int32_t id, int32_t kind, int16_t category, const std::string& title,
                               int16_t channel = 0);
    ConfBuilder& giftMsg(int32_t giftId, int32_t needLevel, int32_t expireTime, std::vector<ORVL::TAwardCF> awards);
    // Story tables: a group of steps on a scene index with its two trigger values
    // and action flag; a line in the first or the second dialogue table; an
    // animation of a project object; a group under a guide step or two trigger keys.
    ConfBuilder& storyGroup(int32_t id, int32_t sceneId, std::vector<ConfStoryStep> steps, int32_t triggerType = 0,
                            int32_t triggerCode = 0, int32_t guideAction = 0);
    ConfBuilder& dialog(const ORVL::TDialogCF& line, bool secondTable = false);
    ConfBuilder& animation(int32_t id, int32_t objectId);
    ConfBuilder& guideStory(int32_t guideType, int32_t step, int32_t groupId);
    ConfBuilder& triggerStory(int32_t guideType, int32_t key1, int32_t key2, int32_t groupId);
    // VIP levels 0 to count - 1 in place of the table, each granting the double
    // offline compensation from level opens on (none when opens is below 0).
    ConfBuilder& offlineDoubleVipRows(int32_t opens, int32_t count = 16);
    // Appends a notice row shown from start to end (server seconds, both excluded),
    // of that show kind, going to scene (0: no go-to); its text is title + "的内容".
    ConfBuilder& notice(const std::string& title, int32_t start, int32_t end, int32_t showMode, int32_t scene = 0);

    const ORVL::TConfData& conf() const { return m_conf; }
    ORVL::TConfData build() const { return m_conf; }

private:
    ORVL::TConfData m_conf;
};

// The full configuration: every one of the 161 members non-empty, every row
// type present, rows with non-default values. scale repeats the keyed rows
// under further keys, for benchmarks of a server-sized configuration.
ORVL::TConfData fullConfData(int scale = 1);

// JCE encoding of a configuration (the plain field sequence, no struct frame).
std::string encodeConf(const ORVL::TConfData& conf);
// A configuration encoded, then packed the two ways a server sends it.
std::string confGzip(const ORVL::TConfData& conf);
std::string confZlib(const ORVL::TConfData& conf);
// The full configuration encoded, then packed the two ways a server sends it.
std::string fullConfBytes(int scale = 1);
std::string fullConfGzip(int scale = 1);
std::string fullConfZlib(int scale = 1);

} // namespace tessel
