// A fresh model filled with the mid-game player, its configuration store and the
// test clock, for the lookup tests. The store goes first, so the model saves no
// local configuration when it goes.
#pragma once

#include <gtest/gtest.h>

#include "CommData.h"
#include "ConfigManager.h"
#include "MidGamePlayer.h"
#include "fake_clock.h"

namespace tessel {

class MidGameTest : public ::testing::Test {
protected:
    using P = MidGamePlayer;
    MidGameTest() { MidGamePlayer::fill(data); }

    // Server now, with the model's clock offset at 0.
    void setNow(int64_t seconds) { lumora_test::FakeClock::set(static_cast<uint64_t>(seconds) * 1000); }

    lumora_test::FakeClock clock{1700000000000ull};
    CommData data;
    ConfigManager config{&data, nullptr};
};

} // namespace tessel
