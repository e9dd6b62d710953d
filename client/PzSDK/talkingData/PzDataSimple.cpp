/*
 * Hands each numbered action to the shared statistics object, as decimal text, for reporting.
 */
#include "PzDataSimple.h"

#include <string>

#include "HovSDKTalkingData.h"

PzDataSimple& PzDataSimple::sharedData() {
    static PzDataSimple data;
    return data;
}

void PzDataSimple::transmitOn(int actionId) {
    HovSDKTalkingData::sharedInstance().HovSDKTalkingReport(std::to_string(actionId));
}
