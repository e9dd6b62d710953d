// The started client of the SDK's whole-road programs: the bridge installed
// before the client starts (the root reads the platform id once, as it is
// made), the game's stand-in on "play", the game's "Config" list with the
// publisher stand-in's consumer and the SDK's resource bundle in the resource
// root, as the application package carries them. Main thread.
#pragma once

#include <gtest/gtest.h>

#include "LMGameSystem.h"
#include "PublisherStandin.h"
#include "PzGameSdk.h"
#include "ScreenHarness.h"
#include "SdkUserDefaults.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"
#include "app_os.h"

namespace sdk_started_client {

inline void startWithSdk(screentest::ScreenHarness& harness) {
    pzsdk_testing::PublisherStandin& standin = pzsdk_testing::PublisherStandin::shared();
    pzsdk_testing::pointSdkSettingsAt(standin);
    tessel::PzGameSdk::install();
    screentest::ScreenHarness::Options options;
    options.standin = true;
    ASSERT_TRUE(harness.start(options)) << harness.error();
    harness.setPixels(false);
    standin::addEntries(harness.server()->scenario(), standin::playScenario());
    harness.server()->scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    ASSERT_EQ(harness.root()->m_nSdkPlatformId, 103);
    pzsdk_testing::writeConfigList(appGetResRoot(), standin.appKey(), standin.appSecret());
    ASSERT_TRUE(pzsdk_testing::copySdkBundleInto(appGetResRoot()));
    SdkUserDefaults::reload();
}

} // namespace sdk_started_client
