// The meridian model as the client sees it: up to eight lines of 25 points per
// general (TGeneralDb.channels, line 1 first, unopened lines absent), the point
// index and id that key the point table, the point qualities and the ten
// attribute kinds with their labels, and the two grade keys of the count table.
// Shared by the meridian tab, the meridian point screen and its widgets, the
// formation's meridian section and the inheritance preview. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ORVL {
struct TGeneralInfo;
}

namespace tessel {

class ConfigManager;
class StringItem;

constexpr int CHNL_MAX_LINES = 8;
constexpr int CHNL_POINTS_PER_LINE = 25;

// A point's quality by the type's value ranges; the colours are getColorByLevel's.
enum EChnlQuality : int32_t {
    CHNL_QUALITY_NONE = 0,
    CHNL_QUALITY_WHITE = 1,
    CHNL_QUALITY_GREEN = 2,
    CHNL_QUALITY_BLUE = 3,
    CHNL_QUALITY_PURPLE = 4,
    CHNL_QUALITY_GOLD = 5,
};
constexpr int CHNL_QUALITY_MAX = CHNL_QUALITY_GOLD;

// The battle attribute a point type raises (the type table's tag 1).
enum EChnlAttrKind : int32_t {
    CHNL_ATTR_HP = 1,
    CHNL_ATTR_ATTACK = 2,
    CHNL_ATTR_OUTER_DEF = 3,
    CHNL_ATTR_INNER_DEF = 4,
    CHNL_ATTR_SMASH = 5,
    CHNL_ATTR_TOUGHNESS = 6,
    CHNL_ATTR_AGILITY = 7,
    CHNL_ATTR_HIT = 8,
    CHNL_ATTR_EFFECT_ATK = 9,
    CHNL_ATTR_RESIST = 10,
};
constexpr int CHNL_ATTR_KIND_COUNT = CHNL_ATTR_RESIST;

// "气血" to "抗力" for kinds 1 to 10; "" for any other kind.
std::string chnlAttrLabel(int32_t kind);

// Point index 0 to 199 of position 0 to 24 on line 1 to 8; the point id (the
// point table's key and the point request's field) is one more.
constexpr int chnlPointIndex(int line, int position) {
    return (line - 1) * CHNL_POINTS_PER_LINE + position;
}
constexpr int chnlPointId(int line, int position) {
    return chnlPointIndex(line, position) + 1;
}

// The count-table key of the general's own grade, which gives the per-line open
// levels: the appearance for the player's own hero, else the species quality
// (0 without a species row or configuration). The line count is read with the
// star grade (TGeneralInfo.star) instead.
int32_t chnlOwnGradeKey(const ORVL::TGeneralInfo& info, const ConfigManager* config);

// item's text = prefix + values[key] in decimal (0 when absent) + suffix; nothing
// without an item.
void setStringItemValue(StringItem* item, const std::map<int, int>& values, int key, const std::string& prefix,
                        const std::string& suffix);

} // namespace tessel
