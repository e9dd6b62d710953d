/*
 * Works out what the class-up panels show, without drawing anything beyond the text of a label
 * passed in. One part reads the current and next class rows and projects aptitudes between their
 * ranges, the other counts materials and words the status. The functions keep no state between
 * calls.
 */
#include "PetClassStep.h"

#include <cmath>
#include <cstdint>

#include "CommData.h"
#include "ConfigManager.h"
#include "StringItem.h"

namespace tessel {

namespace {
const uint32_t kStepWhite = 0xFFFFFFFFu;
const uint32_t kStepShortRed = 0xFFFF0000u;
const uint32_t kStepEnoughGreen = 0xFF00FF00u;
const int32_t kStepTopStar = 5;
} // namespace

PetClassStep lookupClassStep(const ConfigManager& config, int32_t generalId, int32_t star, int32_t classLevel) {
    PetClassStep step;
    // The flag picks the row: false asks for the current step, true for the one after it.
    config.getSpeciesClassCF(generalId, star, classLevel, false, step.current);
    step.hasNext = config.getSpeciesClassCF(generalId, star, classLevel, true, step.next) != 0;
    // Copying the current row lets callers compare the two without a special case at the last
    // step.
    if (!step.hasNext)
        step.next = step.current;
    return step;
}

void setAptitudeText(StringItem* item, int32_t max, int32_t min, int32_t value, int32_t level) {
    if (item == nullptr)
        return;
    const int32_t colour =
        level != 0 ? ConfigManager::getColorByLevel(level) : ConfigManager::getPetGiftColor(max, min, value);
    item->setFrontColor(static_cast<uint32_t>(colour));
    item->setString(std::to_string(value).c_str());
}

// Value 60 in (100, 20) has ratio 0.5; carried into (151, 50) that is 50 + floor(50.5 + 0.5) =
// 101. A value outside the old range is carried on in proportion, not cut to the new one.
int32_t projectAptitude(int32_t max, int32_t min, int32_t value, int32_t nextMax, int32_t nextMin) {
    // In double: the server's ranges and values may sit anywhere in int32.
    const double ratio = min < max ? (static_cast<double>(value) - min) / (static_cast<double>(max) - min) : 1.0;
    const double projected =
        static_cast<double>(nextMin) + std::floor(ratio * (static_cast<double>(nextMax) - nextMin) + 0.5);
    // Converting a double outside int32 is undefined behaviour, so the result is limited before
    // the cast.
    if (projected > INT32_MAX)
        return INT32_MAX;
    if (projected < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(projected);
}

ClassUpMaterial classUpMaterial(bool ownTeam, int64_t owned, int64_t need) {
    ClassUpMaterial m;
    if (!ownTeam) {
        m.text = "-/" + std::to_string(need);
        m.colour = kStepWhite;
        return m;
    }
    m.text = std::to_string(owned) + "/" + std::to_string(need);
    // Having exactly enough is green: 5/5 is green, 4/5 red.
    m.colour = owned < need ? kStepShortRed : kStepEnoughGreen;
    return m;
}

int64_t ownedClassUpTokens(const CommData& data, int32_t generalId) {
    const auto& souls = data.m_stLoginData.petSouls;
    auto it = souls.find(generalId);
    // A general without an entry has 0 tokens.
    return it != souls.end() ? it->second : 0;
}

int64_t ownedClassUpPills(const CommData& data) {
    return data.getItemCount(kClassUpPillItem);
}

std::string classUpStatusText(int32_t star, int32_t maxClassLevel) {
    if (star < kStepTopStar)
        return "+" + std::to_string(maxClassLevel) + "可升阶五星镖师";
    if (star == kStepTopStar)
        return "该镖师已为五星镖师";
    return "";
}

} // namespace tessel
