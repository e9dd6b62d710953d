// Merging a received configuration into the model and the per-zone overrides.
#include "CommData.h"

#include <gtest/gtest.h>

#include "ConfBuilder.h"

namespace tessel {
namespace {

// Comparing encoded bytes lets one assertion cover a whole record, so a table that was merged by
// mistake or left out shows up without a field-by-field list.
std::string bytesOf(const ORVL::TConfData& c) {
    return encodeConf(c);
}

// Builds a record whose other tables stay empty. The merge skips empty tables, so a test using it
// changes commConf and what it adds itself.
ORVL::TConfData withCommConf(std::map<std::string, std::string> kv) {
    ORVL::TConfData c;
    c.commConf = std::move(kv);
    return c;
}

TEST(ConfigMerge, FullConfigurationIsTakenExceptTheSoulPoolTables) {
    CommData d;
    ORVL::TConfData full = fullConfData(1);
    d.setConfData(full, 6);

    // The expectation starts as the full record and loses the tables the merge skips. The model
    // starts fresh, so a skipped table must still be empty there.
    ORVL::TConfData expected = full;
    // Never taken from a received record.
    expected.soulPools.clear();
    expected.soulPools2.clear();
    expected.paySoulPools.clear();
    expected.paySoulPools2.clear();
    expected.paySoulPools3.clear();
    expected.paySoulPools4.clear();
    expected.paySoulPools5.clear();
    expected.vip2SoulLvls.clear();
    expected.awardList.clear();
    expected.randSoulRatios.clear();
    // Module versions of the first phase go through the phase rule instead.
    expected.moduleVersions = d.m_stConfData.moduleVersions;
    // These guards keep the byte comparison meaningful: if the fixture left soulPools empty,
    // clearing it in the expectation would prove nothing.
    ASSERT_FALSE(full.soulPools3.empty()); // the same row types at 148 are merged
    ASSERT_FALSE(full.soulPools.empty());
    EXPECT_EQ(bytesOf(d.m_stConfData), bytesOf(expected));
}

TEST(ConfigMerge, EmptyTablesLeaveTheStoredOnesAndTagZeroIsAlwaysCopied) {
    CommData d;
    d.m_nZoneId = 7;
    ORVL::TConfData stored = fullConfData(1);
    stored.value0 = 3;
    d.m_stConfData = stored;

    // An empty table means "nothing sent", not "delete", while the scalar value0 has no such empty
    // state and goes from 3 to 9. The zone is 7, but the received record has no zone entries, so
    // no override applies either.
    ORVL::TConfData received; // every table empty
    received.value0 = 9;
    d.setConfData(received, 6);
    stored.value0 = 9;
    EXPECT_EQ(bytesOf(d.m_stConfData), bytesOf(stored));
}

TEST(ConfigMerge, AReceivedTableReplacesTheStoredOneWhole) {
    CommData d;
    d.m_stConfData.commConf = {{"A", "1"}, {"B", "2"}};
    d.m_stConfData.soulPools.resize(2);
    ORVL::TConfData received = withCommConf({{"C", "3"}});
    received.soulPools.resize(5);
    d.setConfData(received, 0);
    // Keys A and B are gone: a non-empty table is swapped in as a unit, not merged key by key. The
    // pool keeps its 2 rows although 5 were received, because soulPools is on the skipped list.
    EXPECT_EQ(d.m_stConfData.commConf, (std::map<std::string, std::string>{{"C", "3"}}));
    EXPECT_EQ(d.m_stConfData.soulPools.size(), 2u);
}

TEST(ConfigMerge, ModuleVersionsFollowTheSourceAndPhase) {
    struct Case {
        int sourceCmd;
        int stage;
        bool wholesale;
    };
    // Commands 0 and 4 replace the versions at the stages tried here. For command 6 the stage
    // decides: 4 and 5 replace, while 1 and 3 go through the phase rule.
    const Case cases[] = {{0, 1, true}, {4, 2, true}, {6, 4, true}, {6, 5, true}, {6, 1, false}, {6, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cmd " + std::to_string(c.sourceCmd) + " stage " + std::to_string(c.stage));
        CommData d;
        d.m_nModuleConfigStage = c.stage;
        d.m_stConfData.moduleVersions = {{2, "old2"}, {9, "old9"}};
        ORVL::TConfData received;
        received.moduleVersions = {{2, "new2"}, {5, "new5"}};
        d.setConfData(received, c.sourceCmd);
        if (c.wholesale) {
            EXPECT_EQ(d.m_stConfData.moduleVersions, received.moduleVersions);
            EXPECT_EQ(d.m_nModuleConfigStage, c.stage);
        } else {
            // Key 9 is missing from the received map, so its survival shows that the map was not
            // replaced. The phase rule also advances the stage by one, from 1 to 2 or from 3 to 4,
            // whereas a wholesale copy leaves it alone.
            EXPECT_EQ(d.m_stConfData.moduleVersions.at(9), "old9");
            EXPECT_EQ(d.m_nModuleConfigStage, c.stage + 1);
        }
    }
}

TEST(ConfigMerge, ZoneOverridesTakeTheCurrentZonesEntry) {
    struct Case {
        const char* name;
        int32_t zone;
        std::vector<int32_t> entries;
        const char* expectedValue;
    };
    // Zone 0 means no override even when the record carries an entry under key 0. For zone 7,
    // entries {5, 7} give "zone7" and entries {5, 6} leave "shared", since received.commConf
    // itself is empty.
    const Case cases[] = {
        {"zone 0 never overrides", 0, {0, 5, 7}, "shared"},
        {"zone 7 takes its entry", 7, {5, 7}, "zone7"},
        {"zone 7 without an entry keeps the shared map", 7, {5, 6}, "shared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommData d;
        d.m_nZoneId = c.zone;
        d.m_stConfData.commConf = {{"K", "shared"}};
        ORVL::TConfData received;
        for (int32_t z : c.entries)
            received.commConfByZone[z] = {{"K", "zone" + std::to_string(z)}};
        d.setConfData(received, 6);
        EXPECT_EQ(d.m_stConfData.commConf.at("K"), c.expectedValue);
        EXPECT_EQ(d.m_stConfData.commConfByZone, received.commConfByZone); // stored like any table
    }
}

TEST(ConfigMerge, AnEmptyZoneEntryEmptiesTheSharedTable) {
    CommData d;
    d.m_nZoneId = 7;
    d.m_stConfData.saleItems[1] = ORVL::TSaleItemCF();
    ORVL::TConfData received;
    // Indexing creates the key with an empty map. For an override the presence of the key decides,
    // unlike a top-level table, where empty means keep; sale item 1 therefore disappears.
    received.saleItemsByZone[7]; // present but empty
    d.setConfData(received, 6);
    EXPECT_TRUE(d.m_stConfData.saleItems.empty());
}

TEST(ConfigMerge, EveryZonePairIsApplied) {
    CommData d;
    d.m_nZoneId = 3;
    ORVL::TConfData source;
    // Each table gets its own key or row count (11, 12, 13, and 2 or 3 rows), so an override
    // written to the wrong shared table fails the checks below.
    source.commConfByZone[3] = {{"K", "v"}};
    source.giftMsgsByZone[3][11] = ORVL::TGiftMsgCF();
    source.scrollMsgsByZone[3].resize(2);
    source.saleItemsByZone[3][12] = ORVL::TSaleItemCF();
    source.rankBattleAwardsByZone[3].resize(3);
    source.titleTemplatesByZone[3][13] = ORVL::TTitleTemplateCF();
    // Called directly, without setConfData, so the shared tables can be filled from the zone
    // entries alone.
    d.setConfData4Zone(source);
    EXPECT_EQ(d.m_stConfData.commConf.at("K"), "v");
    EXPECT_EQ(d.m_stConfData.giftMsgs.count(11), 1u);
    EXPECT_EQ(d.m_stConfData.scrollMsgs.size(), 2u);
    EXPECT_EQ(d.m_stConfData.saleItems.count(12), 1u);
    EXPECT_EQ(d.m_stConfData.rankBattleAwards.size(), 3u);
    EXPECT_EQ(d.m_stConfData.titleTemplates.count(13), 1u);
}

TEST(ConfigMerge, OverridesComeFromTheReceivedRecordNotTheMergedCopy) {
    CommData d;
    d.m_nZoneId = 7;
    // The stored entry for zone 7 is the trap: the received record has no zone entries, so this
    // one survives the merge but must not be applied by it.
    d.m_stConfData.commConfByZone[7] = {{"K", "stored-zone"}};
    d.m_stConfData.commConf = {{"K", "shared"}};
    ORVL::TConfData received = withCommConf({{"K", "received"}});
    d.setConfData(received, 6);
    EXPECT_EQ(d.m_stConfData.commConf.at("K"), "received");
    // The same record is source and target here, so applying overrides has to work when the
    // argument is the model's own configuration.
    d.setConfData4Zone(d.m_stConfData); // entering the game applies the merged copy
    EXPECT_EQ(d.m_stConfData.commConf.at("K"), "stored-zone");
}

} // namespace
} // namespace tessel
