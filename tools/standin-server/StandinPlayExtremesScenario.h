// "play-extremes": "play" with every number of its replies and of its
// configuration rows that is a count, amount, level, price, progress, star,
// grade, time, position or id-derived value (a picture, icon or effect number)
// set to INT32_MIN, -1, 0 or INT32_MAX, clamped to its field's type. Each such
// field (a record's field by name) takes the four in turn over its
// occurrences, every field starting one further on than the field first met
// before it, so a field of many records or rows meets every extreme. Status
// codes, command and request ids, versions, kinds, modes, states and flags,
// the ids that name another record and map keys stay as they are, and so do
// the unnamed aux and param fields. The configuration travels gzip-packed
// inside the configuration and enter-game replies and is walked there; the
// numbers of its key-value settings too, by key. Built into the tests and the
// scenario tool only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "StandinScenarioWriter.h"

namespace standin {

enum class NumberKind { Kept, Count, Amount, Level, Price, Progress, Star, Grade, Time, Position, IdDerived };

// What an integer field holds, judged from its name (camelCase or snake_case
// words): Kept for what the extremes leave alone.
NumberKind numberKindOf(const std::string& fieldName);
const char* numberKindName(NumberKind kind);

// The extremes in the order a field meets them.
extern const int32_t kPlayExtremes[4];

// What the transform changed: integers set by kind, and the commands whose
// answers it could not walk (no reply record known, or data that does not
// decode as it), each once.
struct ExtremesReport {
    std::map<NumberKind, size_t> setByKind;
    std::vector<uint32_t> notWalked;
};

// The entries with their answers' numbers at the extremes as above; the
// counting runs over the entries in order.
std::vector<ScenarioEntry> withExtremes(const std::vector<ScenarioEntry>& entries, ExtremesReport* report = nullptr);
std::vector<ScenarioEntry> playExtremesScenario(ExtremesReport* report = nullptr);

} // namespace standin
