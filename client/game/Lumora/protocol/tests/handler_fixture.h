// The fixture of the reply handler tests: a reply bench whose model holds the
// small world; send() arms a command the way a screen does and feeds it a reply
// record, changesOf() also names the members of the model the reply changed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "ReplyHarness.h"

namespace tessel {

// A notify that sets the count of one item (notify kind 2).
inline ORVL::TDataNotify itemNotify(int32_t itemId, const std::string& count) {
    ORVL::TDataNotify n;
    n.changes[2][itemId] = count;
    return n;
}

class HandlerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    // The reply's result code.
    template <typename R> int send(int cmd, const R& record, int16_t status = 0) {
        bench.arm(cmd);
        return bench.reply(cmd, record, status).code;
    }
    // The members the reply changes (the request ids of its arming left out); its code must be status.
    template <typename R> std::vector<std::string> changesOf(int cmd, const R& record, int16_t status = 0) {
        bench.arm(cmd);
        const CommDataSnapshot before = bench.snapshot();
        EXPECT_EQ(bench.reply(cmd, record, status).code, status);
        return bench.snapshot().changedSince(before);
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace tessel
