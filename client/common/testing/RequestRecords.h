// The request records the stand-in received from the client under test, decoded
// as the server decodes them: what a screen test reads to check a request.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ProtocolData.h"
#include "ScreenHarness.h"
#include "StandinServer.h"

namespace screentest {

// The last request under cmd, decoded into T; a test failure (and a default
// record) when none came or its frame did not decode.
template <typename T> T lastRequestRecord(const ScreenHarness& screen, uint32_t cmd) {
    const std::vector<standin::RecordedRequest> seen = screen.requestsOf(cmd);
    T out;
    if (seen.empty()) {
        ADD_FAILURE() << "no request " << cmd;
        return out;
    }
    EXPECT_TRUE(seen.back().frameOk) << seen.back().error;
    tessel::ProtocolData::stringDecode(seen.back().params, out);
    return out;
}

} // namespace screentest
