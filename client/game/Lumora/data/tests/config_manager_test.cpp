// The local files under a temporary data root: their layers and names, the
// version and patch rules of the configuration cache, settings, the per-account
// local configuration, the remembered account, atomic replacement and the files
// read back as hostile input.
#include "ConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "CommData.h"
#include "LocalRecordFile.h"
#include "alloc_meter.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {
namespace {

// Gives each test a data root of its own and a manager attached to a fresh model. The fixture owns
// both, the manager holds only a plain pointer to the model, and tests that switch models have to
// keep that pointer valid.
class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lumora_data_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        // Set before the model and the manager are made, so that nothing they read or write falls
        // outside the temporary folder.
        appSetAppDataRoot(m_root);
        m_data = std::make_unique<CommData>();
        m_conf = std::make_unique<ConfigManager>(m_data.get(), nullptr);
    }
    void TearDown() override {
        // The model goes first because it saves its local configuration through the manager while
        // being destroyed, so the manager must still be alive. The folder is deleted last, since
        // that save creates a file in it.
        m_data.reset();
        m_conf.reset();
        appDeleteFile(m_root.c_str());
    }
    // The root has no slash at its end, so names are passed with a leading one, as in "/gset".
    std::string path(const std::string& name) const { return m_root + name; }
    std::string read(const std::string& name) const {
        std::string out;
        readWholeFile(path(name), out);
        return out;
    }
    // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with its
    // next line.
    void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(path(name), bytes)); }
    // Uses stat and opens nothing, so it cannot block on a special file and also answers true for
    // a folder.
    bool exists(const std::string& name) const {
        struct stat st;
        return ::stat(path(name).c_str(), &st) == 0;
    }

    std::string m_root;
    std::unique_ptr<CommData> m_data;
    std::unique_ptr<ConfigManager> m_conf;
};

TEST_F(LocalFilesTest, ConfigCacheIsGzipAndRoundTrips) {
    ORVL::TConfData& live = m_data->m_stConfData;
    live.value0 = 4;
    live.commConf = {{"K", "v"}};
    live.moduleVersions = {{1, "m1"}};
    ASSERT_TRUE(m_conf->saveConfig(live));
    // saveConfig changes the configuration passed to it, which is why it has to be a mutable
    // object here.
    EXPECT_EQ(live.commConf.at("GAMEVERSION"), "2201"); // the live configuration carries the key
    EXPECT_EQ(read("/version.txt"), "2201");

    const std::string gz = read("/gtion");
    const unsigned char header[] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF};
    ASSERT_GE(gz.size(), sizeof header);
    // The length is given explicitly because the header contains zero bytes. Built from the
    // pointer alone, the expected string would end at the first of them.
    EXPECT_EQ(gz.compare(0, sizeof header, std::string(reinterpret_cast<const char*>(header), sizeof header)), 0);
    // The new content is written under the name plus ".tmp" first. Nothing may remain there after
    // a successful save.
    EXPECT_FALSE(exists("/gtion.tmp"));

    // Loading through a second model shows that the values come from the file and not from what is
    // still in memory.
    CommData fresh;
    ConfigManager other(&fresh, nullptr);
    EXPECT_TRUE(other.loadConfig());
    EXPECT_EQ(fresh.m_nModuleConfigStage, 1);
    EXPECT_EQ(fresh.m_stConfData.value0, 4);
    EXPECT_EQ(fresh.m_stConfData.commConf.at("K"), "v");
    EXPECT_EQ(fresh.m_stConfData.moduleVersions.at(1), "m1");
    // fresh was declared first and so is destroyed last. Without the detach it would try to save
    // through a manager that is already gone. The same call closes the other tests that build a
    // local pair.
    other.setCommData(nullptr);
}

TEST_F(LocalFilesTest, OtherFilesAreBase64NeverGzip) {
    m_data->m_stSetting.soundOn = false;
    ASSERT_TRUE(m_conf->saveSetting());
    m_data->m_nZoneId = 3;
    m_data->m_stLoginParam.uid = 2048;
    ASSERT_TRUE(m_conf->saveLocConfig());
    for (const char* name : {"/gset", "/loc_config3_2048"}) {
        const std::string text = read(name);
        ASSERT_FALSE(text.empty()) << name;
        std::string raw;
        // Gzip data starts with bytes outside the Base64 alphabet, so a successful decode also
        // rules out compression.
        EXPECT_TRUE(taf::TC_Base64::decode(text, raw)) << name;
    }
}

TEST_F(LocalFilesTest, VersionFileMustHoldExactlyTheClientVersion) {
    // The cache itself is written once and stays valid, so only the text of the version file
    // decides each case below.
    m_conf->saveConfig(m_data->m_stConfData);
    struct Case {
        const char* text;
        bool used;
    };
    // The comparison is exact: a trailing newline is enough to refuse the cache. The empty text
    // stands for a missing file, which the loop produces by removing it.
    const Case cases[] = {{"2201", true}, {"2201\n", false}, {"2200", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (*c.text != '\0')
            write("/version.txt", c.text);
        else
            std::remove(path("/version.txt").c_str());
        CommData fresh;
        ConfigManager other(&fresh, nullptr);
        EXPECT_EQ(other.checkClientVersionUpdated(), c.used ? 0 : 1);
        EXPECT_EQ(other.loadConfig(), c.used);
        // The stage becomes 1 whether or not the cache was used, so it tells that loading was
        // tried and not that it succeeded.
        EXPECT_EQ(fresh.m_nModuleConfigStage, 1);
        EXPECT_EQ(fresh.m_stConfData.commConf.count("GAMEVERSION"), c.used ? 1u : 0u);
        other.setCommData(nullptr);
    }
}

// A cache from an older patch is still loaded, but only in part: the tables such as commConf
// survive, while moduleVersions is emptied and value0 goes from 8 back to 0.
TEST_F(LocalFilesTest, CacheSavedBeforeAPatchLosesItsModuleVersions) {
    m_data->m_stConfData.value0 = 8;
    m_data->m_stConfData.moduleVersions = {{1, "m1"}, {2, "m2"}};
    m_data->m_stConfData.commConf = {{"K", "v"}};
    ASSERT_TRUE(m_conf->saveConfig(m_data->m_stConfData)); // saved under 2201
    write("/patch.txt", "2205");

    CommData fresh;
    ConfigManager other(&fresh, nullptr);
    // This call has to come before loadConfig. The cache carries 2201, and only with 2205 known
    // can it be recognised as older.
    other.loadSetting(); // reads the patch version
    EXPECT_EQ(other.getClientMaxVer(), 2205);
    EXPECT_TRUE(other.loadConfig());
    EXPECT_TRUE(fresh.m_stConfData.moduleVersions.empty());
    EXPECT_EQ(fresh.m_stConfData.value0, 0);
    EXPECT_EQ(fresh.m_stConfData.commConf.at("K"), "v");

    // Saved again with the patch, the cache keeps its versions.
    fresh.m_stConfData.moduleVersions = {{1, "m1"}};
    // Saving stamps the current highest version into the cache, so the next load finds 2205 on
    // both sides and keeps the module versions.
    ASSERT_TRUE(other.saveConfig(fresh.m_stConfData));
    EXPECT_EQ(fresh.m_stConfData.commConf.at("GAMEVERSION"), "2205");
    CommData again;
    other.setCommData(&again);
    EXPECT_TRUE(other.loadConfig());
    EXPECT_EQ(again.m_stConfData.moduleVersions.at(1), "m1");
    other.setCommData(nullptr);
}

TEST_F(LocalFilesTest, PatchVersionsBelowTheClientCountAsTheClient) {
    struct Case {
        const char* text;
        int maxVer;
    };
    // The number is read from the leading digits, so "2210x" counts as 2210 and "abc" as 0.
    // Anything below the client's 2201 is raised to it. getClientPatchVer still returns the text
    // as it stands in the file.
    const Case cases[] = {{"2150", 2201}, {"abc", 2201}, {"2201", 2201}, {"2202", 2202}, {"2210x", 2210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write("/patch.txt", c.text);
        ConfigManager other(nullptr, nullptr);
        other.loadPatchVer();
        EXPECT_EQ(other.getClientMaxVer(), c.maxVer);
        EXPECT_EQ(other.getClientPatchVer(), c.text);
    }
    ConfigManager none(nullptr, nullptr);
    std::remove(path("/patch.txt").c_str());
    none.loadPatchVer();
    // Without a file the patch text falls back to the client version and is not left empty.
    EXPECT_EQ(none.getClientPatchVer(), "2201");
    EXPECT_EQ(none.getClientVer(), 2201);
}

TEST_F(LocalFilesTest, SavingAChangedPatchVersionRefusesTheCacheUntilRestart) {
    m_conf->saveConfig(m_data->m_stConfData);
    m_data->m_sPatchVersion = "2203";
    EXPECT_TRUE(m_conf->savePatchVer());
    EXPECT_EQ(read("/patch.txt"), "2203");
    // version.txt still holds 2201 at this point. The changed patch version alone makes the
    // manager report an update and refuse the cache.
    EXPECT_EQ(m_conf->checkClientVersionUpdated(), 1);
    EXPECT_FALSE(m_conf->loadConfig());

    // An empty patch version writes nothing, but still counts as a change.
    ConfigManager other(m_data.get(), nullptr);
    write("/patch.txt", "2204");
    other.loadPatchVer();
    // The manager has loaded "2204" and the model now holds "", so the two differ. That difference
    // is what counts as a change, although there is nothing to write.
    m_data->m_sPatchVersion.clear();
    other.savePatchVer();
    EXPECT_EQ(read("/patch.txt"), "2204");
    EXPECT_EQ(other.checkClientVersionUpdated(), 1);
    // other was built on the fixture's model, which outlives it, so the link is cut before other
    // is destroyed.
    other.setCommData(nullptr);
}

TEST_F(LocalFilesTest, BrokenConfigCacheFilesAreHandled) {
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"missing", "", false},
        {"not gzip expands to an empty configuration", "plain text", true},
        {"gzip of text that is not Base64", "", false},
        {"gzip unpacking past the 64 MiB limit", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The version must match in every case, or loading would stop before it reaches the broken
        // cache file.
        write("/version.txt", "2201");
        std::remove(path("/gtion").c_str());
        if (!c.bytes.empty())
            write("/gtion", c.bytes);
        // The case name selects the content here: names that start with "gzip" get packed text,
        // and those that also contain "limit" get the oversized one. Rewording a name can change
        // what is tested.
        if (std::string(c.name).rfind("gzip", 0) == 0) {
            // The four extra characters pass the limit and keep the length a multiple of four,
            // 67108868, so the text remains well-formed Base64 and only its size can be the reason
            // for refusal.
            const std::string text = std::string(c.name).find("limit") != std::string::npos
                                         ? std::string((size_t(64) << 20) + 4, 'A')
                                         : std::string("**!!");
            std::string gz;
            ASSERT_TRUE(ZipCompress::deflateCompress(text.data(), static_cast<unsigned int>(text.size()), gz));
            write("/gtion", gz);
        }
        CommData fresh;
        fresh.m_stConfData.commConf = {{"K", "before"}};
        ConfigManager other(&fresh, nullptr);
        EXPECT_EQ(other.loadConfig(), c.loads);
        EXPECT_EQ(fresh.m_nModuleConfigStage, 1);
        EXPECT_EQ(fresh.m_stConfData.commConf.at("K"), "before"); // an empty cache replaces no table
        other.setCommData(nullptr);
    }
}

TEST_F(LocalFilesTest, SettingsRoundTripAndBadFilesKeepTheSwitches) {
    m_data->m_stSetting.soundOn = false;
    m_data->m_stSetting.musicOn = false;
    ASSERT_TRUE(m_conf->saveSetting());
    CommData fresh;
    ConfigManager other(&fresh, nullptr);
    other.loadSetting();
    EXPECT_FALSE(fresh.m_stSetting.soundOn);
    EXPECT_FALSE(fresh.m_stSetting.musicOn);

    // The three texts stop at different points: an empty file, text that is not Base64, and
    // well-formed Base64 that still holds no usable settings.
    for (const char* bad : {"", "@@not base64@@", "AAAA"}) {
        SCOPED_TRACE(bad);
        write("/gset", bad);
        CommData d;
        // Set away from its default, so a reader that reset the settings on failure would show up
        // here. soundOn covers the opposite case by keeping its default.
        d.m_stSetting.musicOn = false;
        other.setCommData(&d);
        other.loadSetting();
        EXPECT_TRUE(d.m_stSetting.soundOn);
        EXPECT_FALSE(d.m_stSetting.musicOn);
    }
    other.setCommData(nullptr);
}

TEST_F(LocalFilesTest, LocalConfigIsNamedByZoneAndUser) {
    EXPECT_EQ(m_conf->getLocConfigPath(), path("/loc_config0_0"));
    m_data->m_nZoneId = 3;
    m_data->m_stLoginParam.uid = 2048;
    EXPECT_EQ(m_conf->getLocConfigPath(), path("/loc_config3_2048"));
    // The zone is signed and the user id is not: -2 keeps its minus sign, and the largest 32-bit
    // id must not turn into -1.
    m_data->m_nZoneId = -2;
    m_data->m_stLoginParam.uid = 4294967295u;
    EXPECT_EQ(m_conf->getLocConfigPath(), path("/loc_config-2_4294967295"));
}

TEST_F(LocalFilesTest, TwoAccountsKeepSeparateLocalConfigs) {
    m_data->m_nZoneId = 3;
    m_data->m_stLoginParam.uid = 100;
    m_data->m_mapLocalConfig["fightSpeed"] = {{1, 2}};
    m_data->m_mapNewSects = {{5, 1}};
    ASSERT_TRUE(m_conf->saveLocConfig());
    // Saving copies m_mapNewSects into the local configuration under "sects", and that is how it
    // reaches the file.
    EXPECT_EQ(m_data->m_mapLocalConfig.at("sects"), m_data->m_mapNewSects);

    // Switching accounts: the old model saves under its ids when it goes.
    m_data->m_mapLocalConfig["fightSpeed"] = {{1, 3}};
    auto next = std::make_unique<CommData>();
    next->m_stSetting = m_data->m_stSetting;
    // The old model has to go before the new one is attached, so that its last save still runs
    // through the manager with zone 3 and user 100.
    m_data.reset();
    m_conf->setCommData(next.get());
    // The file name is built from these ids, so they must be set before loading. With the defaults
    // the call would look for the file of zone 0 and user 0.
    next->m_nZoneId = 3;
    next->m_stLoginParam.uid = 200;
    EXPECT_FALSE(m_conf->loadLocConfig()); // the second account has no file yet
    next->m_mapLocalConfig["fightSpeed"] = {{1, 9}};
    ASSERT_TRUE(m_conf->saveLocConfig());

    CommData first;
    first.m_nZoneId = 3;
    first.m_stLoginParam.uid = 100;
    m_conf->setCommData(&first);
    ASSERT_TRUE(m_conf->loadLocConfig());
    EXPECT_EQ(first.m_mapLocalConfig.at("fightSpeed").at(1), 3);
    EXPECT_EQ(first.m_mapNewSects, (std::map<int32_t, int32_t>{{5, 1}}));

    m_conf->setCommData(next.get());
    ASSERT_TRUE(m_conf->loadLocConfig());
    EXPECT_EQ(next->m_mapLocalConfig.at("fightSpeed").at(1), 9);
    // The fixture takes the model over, so TearDown destroys it before the manager, in the usual
    // order.
    m_data = std::move(next);
}

TEST_F(LocalFilesTest, LocalConfigWithoutSectsKeepsTheNewSects) {
    ORVL::TLocalConfig record;
    record.config["beauty"] = {{7, 1}};
    // Written directly and not through saveLocConfig, which would have added "sects" to the
    // record. The name matches a model whose zone and user are both 0.
    ASSERT_TRUE(saveToFile(path("/loc_config0_0"), record));
    m_data->m_mapNewSects = {{2, 1}};
    m_data->m_mapLocalConfig["old"] = {{1, 1}};
    ASSERT_TRUE(m_conf->loadLocConfig());
    // Loading replaces the whole map and does not merge into it, so "old" disappears.
    // m_mapNewSects is left alone only because the record has no "sects".
    EXPECT_EQ(m_data->m_mapLocalConfig.count("old"), 0u);
    EXPECT_EQ(m_data->m_mapLocalConfig.at("beauty").at(7), 1);
    EXPECT_EQ(m_data->m_mapNewSects, (std::map<int32_t, int32_t>{{2, 1}}));
}

TEST_F(LocalFilesTest, LocalConfigIsWrittenOnceWhenTheModelGoes) {
    m_data->m_nZoneId = 1;
    m_data->m_stLoginParam.uid = 77;
    m_data->m_mapLocalConfig["mysteryshop"] = {{0, 123}};
    EXPECT_FALSE(exists("/loc_config1_77"));
    m_data.reset();
    ASSERT_TRUE(exists("/loc_config1_77"));
    // The dying model also detaches itself, so the manager is not left with a dangling pointer.
    EXPECT_EQ(m_conf->getCommData(), nullptr);

    // Removing the file first makes a second write visible if destroying the manager were to cause
    // one.
    std::remove(path("/loc_config1_77").c_str());
    m_conf.reset(); // the manager itself saves nothing
    EXPECT_FALSE(exists("/loc_config1_77"));

    CommData check;
    check.m_nZoneId = 1;
    check.m_stLoginParam.uid = 77;
    ConfigManager reader(&check, nullptr);
    EXPECT_FALSE(reader.loadLocConfig());
    reader.setCommData(nullptr);
}

TEST_F(LocalFilesTest, AFailedWriteLeavesTheOldFile) {
    m_data->m_stSetting.soundOn = false;
    ASSERT_TRUE(m_conf->saveSetting());
    const std::string before = read("/gset");
    // The comma operator runs the save first and then reads the cache it produced.
    const std::string cacheBefore = (m_conf->saveConfig(m_data->m_stConfData), read("/gtion"));

    // A folder where the temporary files go makes every write fail.
    ASSERT_TRUE(appCreateDirectory(path("/gset.tmp").c_str()));
    ASSERT_TRUE(appCreateDirectory(path("/gtion.tmp").c_str()));
    m_data->m_stSetting.soundOn = true;
    EXPECT_FALSE(m_conf->saveSetting());
    m_data->m_stConfData.commConf["K"] = "new";
    EXPECT_FALSE(m_conf->saveConfig(m_data->m_stConfData));
    EXPECT_EQ(read("/gset"), before);
    EXPECT_EQ(read("/gtion"), cacheBefore);

    CommData fresh;
    ConfigManager other(&fresh, nullptr);
    other.loadSetting();
    // The switch was turned on in memory, but the failed save never reached the file, so a new
    // model still reads the earlier value.
    EXPECT_FALSE(fresh.m_stSetting.soundOn);
    other.setCommData(nullptr);
}

TEST_F(LocalFilesTest, RememberedAccountAcceptsAnyDigestLength) {
    for (size_t len : {0u, 16u, 3u}) {
        SCOPED_TRACE(len);
        ORVL::TUserLocal saved;
        saved.account = "hero";
        saved.autoLogin = true;
        // The digest is stored with its length, so an empty one and one of 3 bytes must come back
        // as they were, with no padding to a fixed size.
        saved.passwordDigest.assign(len, '\x5A');
        ASSERT_TRUE(saveToFile(path("/user"), saved));
        ORVL::TUserLocal loaded;
        ASSERT_TRUE(loadFromFile(path("/user"), loaded));
        EXPECT_EQ(loaded.account, "hero");
        EXPECT_TRUE(loaded.autoLogin);
        EXPECT_EQ(loaded.passwordDigest.size(), len);
    }
    // A record missing its required fields is refused as a whole.
    ORVL::TSetting other;
    // A record of another type takes the place of the account file, so it decodes as data but
    // lacks what TUserLocal requires.
    ASSERT_TRUE(saveToFile(path("/user"), other));
    ORVL::TUserLocal loaded;
    EXPECT_FALSE(loadFromFile(path("/user"), loaded));
}

// Every file the start reads, standing as a FIFO (whose open once blocked the
// client for good) or as a sparse file four times the cap (once read whole):
// its reader gives up at once with one log line naming it, holds less than the
// cap at any moment, and what the model held stays.
TEST_F(LocalFilesTest, StartFilesThatAreFifosOrHugeAreRefused) {
    LUMORA_REQUIRE_ALLOC_METER();
    // None of these three values is a default, so a reader that cleared or reset the model would
    // be noticed.
    m_data->m_stSetting.soundOn = false;
    m_data->m_mapLocalConfig["beauty"] = {{7, 1}};
    m_data->m_stConfData.commConf = {{"K", "before"}};
    const struct Reader {
        const char* file;
        std::function<bool()> readsNothing; // the reader ran and the model is as it was
    } readers[] = {
        {"/gset", [&] {
             m_conf->loadSetting();
             return !m_data->m_stSetting.soundOn;
         }},
        {"/patch.txt", [&] {
             m_conf->loadPatchVer();
             return m_conf->getClientPatchVer() == "2201";
         }},
        {"/version.txt", [&] { return m_conf->checkClientVersionUpdated() == 1; }},
        {"/gtion", [&] { return !m_conf->loadConfig() && m_data->m_stConfData.commConf.at("K") == "before"; }},
        {"/loc_config0_0", [&] { return !m_conf->loadLocConfig() && m_data->m_mapLocalConfig.count("beauty") == 1; }},
        {"/user", [&] {
             ORVL::TUserLocal user;
             user.account = "kept";
             // Both halves are needed: the load must report failure, and the caller's record must
             // keep the name it had before.
             return !loadFromFile(path("/user"), user) && user.account == "kept";
         }},
    };
    for (const bool fifo : {true, false}) {
        for (const Reader& r : readers) {
            SCOPED_TRACE(std::string(r.file) + (fifo ? " as a FIFO" : " past the cap"));
            // Written anew in every round because the cache reader checks the version first and
            // would otherwise never open /gtion. In the round for /version.txt itself the file is
            // removed again right away.
            write("/version.txt", "2201");
            // mkfifo fails if the name already exists.
            std::remove(path(r.file).c_str());
            if (fifo) {
                ASSERT_EQ(::mkfifo(path(r.file).c_str(), 0600), 0);
            } else {
                write(r.file, "");
                // Extending the empty file sets its size to four times the cap without writing
                // that much data to disk.
                ASSERT_EQ(::truncate(path(r.file).c_str(), static_cast<off_t>(4 * kAppReadBackLimit)), 0);
            }
            testing::internal::CaptureStderr();
            size_t peak = 0;
            {
                lumora_test::AllocMeter meter;
                EXPECT_TRUE(r.readsNothing());
                peak = meter.peakBytes();
            }
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find(path(r.file)), std::string::npos) << log;
            EXPECT_LT(peak, kAppReadBackLimit);
            std::remove(path(r.file).c_str());
        }
    }
}

// A configuration cache of empty rows decodes under the memory budget of a
// reply of its size: 100,000 rows of two bytes each would take 160 bytes each,
// more than the 64 a byte a reply may cost, so it is no cache.
TEST_F(LocalFilesTest, AConfigCacheOfEmptyRowsPastTheReplyBudgetIsNoCache) {
    const size_t kRows = 100000;
    ORVL::TConfData rows;
    rows.beautyBattlefields.resize(kRows);
    // Checks the premise: 100,000 rows at 160 bytes are 16,000,000 bytes in memory, more than the
    // budget for their encoded size. If the row type became smaller, the test would stop here and
    // not pass for the wrong reason.
    ASSERT_GT(kRows * sizeof(ORVL::TBeautyBattlefield), taf::replyMemoryBudget(taf::jceBytes(rows).size()));
    write("/version.txt", "2201");
    ASSERT_TRUE(saveToFile(configCachePath(), rows));
    m_data->m_stConfData.commConf = {{"K", "before"}};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_conf->loadConfig());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("does not decode"), std::string::npos);
    EXPECT_EQ(m_data->m_stConfData.commConf.at("K"), "before");
    // No rows are left behind, so the refused cache does not reach the model even in part.
    EXPECT_TRUE(m_data->m_stConfData.beautyBattlefields.empty());

    // Within it, the same rows load.
    rows.beautyBattlefields.resize(1000);
    ASSERT_TRUE(saveToFile(configCachePath(), rows));
    EXPECT_TRUE(m_conf->loadConfig());
    EXPECT_EQ(m_data->m_stConfData.beautyBattlefields.size(), 1000u);
}

} // namespace
} // namespace tessel
