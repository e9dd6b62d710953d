// The class-up step of an ordinary general as its panels show it: the current
// and the next row of the species' class list, the aptitude text rule, the
// projection of an aptitude into the next step's range, and the material counts
// (tokens of the same general, class-up pills) with their colours. The class-up
// tab of the cultivation screen and the formation's class-up row share it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SocialGameCommDef.h"

namespace tessel {

class CommData;
class ConfigManager;
class StringItem;

// The item id of the class-up pill.
constexpr int32_t kClassUpPillItem = 54;

struct PetClassStep {
    ORVL::TSpeciesClassCF current; // default record when the list has no such row
    ORVL::TSpeciesClassCF next;    // a copy of current at the last step
    bool hasNext = false;
};

// The step of the general at (star, classLevel), from the species' class list.
PetClassStep lookupClassStep(const ConfigManager& config, int32_t generalId, int32_t star, int32_t classLevel);

// Colour by grade level when level is not 0, else by where value lies in (max, min);
// the text is the decimal value.
void setAptitudeText(StringItem* item, int32_t max, int32_t min, int32_t value, int32_t level);

// Where value lies in (max, min), carried into (nextMax, nextMin), rounded half up;
// a range without width counts as its top.
int32_t projectAptitude(int32_t max, int32_t min, int32_t value, int32_t nextMax, int32_t nextMin);

struct ClassUpMaterial {
    std::string text;
    uint32_t colour = 0xFFFFFFFFu;
};

// "-/need" in white while the generals shown are not the player's own; else
// "owned/need", red when short, green otherwise.
ClassUpMaterial classUpMaterial(bool ownTeam, int64_t owned, int64_t need);
// The tokens of the general (its petSouls entry) and the pills the player holds.
int64_t ownedClassUpTokens(const CommData& data, int32_t generalId);
int64_t ownedClassUpPills(const CommData& data);

// The status line of a star: "+N可升阶五星镖师" below 5, "该镖师已为五星镖师" at 5;
// empty above 5, where the caller keeps its text.
std::string classUpStatusText(int32_t star, int32_t maxClassLevel);

} // namespace tessel
