// What "play" holds and answers for the events hub: an announcement of kind 3
// (listed and shown) in its window around play's server time, first of the
// shared and every zone's rows, so the hub opens on its text and the home's
// events icon shows; and the chain gift's
// claim (280) answered with code 0 and one award, which the events pages'
// walks see in the hub's award panel. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playEventsReplies, in the order it lists them.
const uint32_t kEventsCommands[] = {280};

// The announcement's window: from a day before play's server time for a year.
const int32_t kPlayAnnounceBefore = 86400;
const int32_t kPlayAnnounceAfter = 365 * 86400;
extern const char* const kPlayAnnouncement;
// The chain gift's one award: 2000 silver.
const int32_t kPlayChainAwardSilver = 2000;

void addPlayEventsConf(ORVL::TConfData& conf);
std::vector<ScenarioEntry> playEventsReplies();

} // namespace standin
