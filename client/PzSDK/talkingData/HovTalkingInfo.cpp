/*
 * Keeps one process-wide record, built empty on the first call.
 */
#include "HovTalkingInfo.h"

HovTalkingInfo& HovTalkingInfo::shareInstance() {
    static HovTalkingInfo info;
    return info;
}
