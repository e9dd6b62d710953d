// The whole configuration: all 161 members in tag order, the full fixture
// round trip (also through gzip and zlib, as the server sends it), and the
// container rules of the members.
#include "ConfBuilder.h"
#include "SocialGameCommDef.h"
#include "ZipCompress.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ORVL;
using recordtest::decode;
using recordtest::encode;
using recordtest::hex;
using recordtest::topLevelTags;
using recordtest::unhex;
using tessel::fullConfBytes;
using tessel::fullConfData;
using tessel::fullConfGzip;
using tessel::fullConfZlib;

// An empty container or a default value leaves no bytes in this record, so finding all the tags
// also proves that the fixture gives every member something to write. A new member needs fixture
// data as well as a new count here.
TEST(ConfData, FullFixtureWritesAll161MembersInTagOrder) {
    std::vector<int> tags = topLevelTags(fullConfBytes());
    // Stops the test on a wrong count, since the loop below indexes up to 160.
    ASSERT_EQ(161u, tags.size());
    for (int t = 0; t <= 160; ++t)
        EXPECT_EQ(t, tags[static_cast<size_t>(t)]);
}

TEST(ConfData, FullFixtureDecodesAndReencodesByteIdentical) {
    for (int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        std::string bytes = fullConfBytes(scale);
        TConfData conf = decode<TConfData>(bytes);
        EXPECT_EQ(bytes, encode(conf));
        // Building the data a second time must give the same bytes, so the fixture has to be
        // deterministic at each scale.
        EXPECT_EQ(bytes, encode(fullConfData(scale)));
    }
}

TEST(ConfData, FullFixtureSurvivesGzipAndZlibPacking) {
    const std::string raw = fullConfBytes();
    for (const std::string& packed : std::vector<std::string>{fullConfGzip(), fullConfZlib()}) {
        std::string unpacked;
        // One call unpacks both formats, with no argument to say which one it is given; 0 means
        // success.
        ASSERT_EQ(0, tessel::ZipCompress::deflateUncompress(packed.data(), static_cast<unsigned int>(packed.size()),
                                                            unpacked));
        ASSERT_EQ(raw, unpacked);
        EXPECT_EQ(raw, encode(decode<TConfData>(unpacked)));
    }
    // Confirms that the loop really saw two formats: 1F 8B starts a gzip stream, and 0x78 is the
    // usual first byte of a zlib stream.
    EXPECT_EQ("1F 8B", hex(fullConfGzip().substr(0, 2)));
    EXPECT_EQ(0x78, static_cast<unsigned char>(fullConfZlib()[0]));
}

TEST(ConfData, EveryPrefixOfTheFixtureDecodesOrThrowsTheCodecError) {
    const std::string bytes = fullConfBytes();
    int thrown = 0;
    // Cuts the input at 0, 97, 194 and so on. A cut that falls between two members can decode as a
    // shorter configuration, so not each one has to throw. An exception of another type is not
    // caught and fails the test.
    for (size_t n = 0; n < bytes.size(); n += 97) {
        TConfData conf;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes.data(), n);
        try {
            conf.readFrom(is);
        } catch (const taf::JceDecodeException&) {
            ++thrown;
        }
    }
    EXPECT_GT(thrown, 0);
}

TEST(ConfData, OnlyTheLastMemberSetEncodesToThatOneField) {
    TConfData conf;
    TPetGroupRecommendCF row;
    row.id = 3;
    conf.petGroupRecommends[5] = {row};
    // Tags from 15 up do not fit in half a byte, so the head is F plus the type, followed by the
    // tag: F8 A0 is a map at tag 160. Then come one entry, key 5, and at tag 1 a list holding one
    // row with id 3.
    EXPECT_EQ("F8 A0 00 01 00 05 19 00 01 0A 00 03 0B", hex(encode(conf)));
    TConfData back = decode<TConfData>(encode(conf));
    EXPECT_EQ(encode(conf), encode(back));
    EXPECT_TRUE(back.levels.empty());
    EXPECT_TRUE(back.cities.empty());
    EXPECT_EQ(0, back.value0);
}

TEST(ConfData, MapOfAnEmptyListIsWrittenAnEmptyMapIsNot) {
    TConfData conf;
    // The index operator creates key 1 with an empty list. That entry is enough to get the map
    // written: F8 1D is tag 29, then count 1, key 1 and the empty list 19 0C.
    conf.pveMapGuideAwards[1];
    conf.mapTreasureAwards.clear();
    EXPECT_EQ("F8 1D 00 01 00 01 19 0C", hex(encode(conf)));
}

TEST(ConfData, Int16KeyedMembersKeepTheirKeys) {
    TConfData conf;
    // The two ends of the int16 range: a key narrowed or read as unsigned on the way would no
    // longer be found.
    conf.beauties[-32768].id = -32768;
    conf.wines[32767].param0 = 1;
    conf.mainSpeciesInfos[10001].resize(1);
    TConfData back = decode<TConfData>(encode(conf));
    EXPECT_EQ(1u, back.beauties.count(-32768));
    EXPECT_EQ(1u, back.wines.count(32767));
    EXPECT_EQ(1u, back.mainSpeciesInfos[10001].size());
}

TEST(ConfData, RepeatedMapKeyKeepsTheFirstRow) {
    // wines (tag 44, int16 key): two entries under key 5.
    std::string bytes =
        unhex("F8 2C 00 02 00 05 1A 00 01 1C 2C 3C 4C 5C 6C 7C 0B 00 05 1A 00 02 1C 2C 3C 4C 5C 6C 7C 0B");
    // The rows differ only in their first field, 1 and then 2, so the value left under key 5 shows
    // which one was kept. The second row is still read through to its end.
    TConfData conf = decode<TConfData>(bytes);
    ASSERT_EQ(1u, conf.wines.size());
    EXPECT_EQ(1, conf.wines[5].param0);
}

TEST(ConfData, ContainersPresentInTheInputReplaceWhatTheRecordHeld) {
    TConfData conf = fullConfData();
    // A map with count 0 empties the member; an absent member is kept.
    TConfData back = conf;
    taf::JceInputStream<taf::BufferReader> is;
    std::string bytes = unhex("F8 11 0C"); // equipments (tag 17), no entries
    is.setBuffer(bytes);
    // Reading goes into a filled record, so members missing from the input keep their old
    // contents. Code that wants only what the input holds has to start from a fresh record.
    back.readFrom(is);
    EXPECT_TRUE(back.equipments.empty());
    EXPECT_EQ(conf.itemInfos.size(), back.itemInfos.size());
}

TEST(ConfData, FieldsWithUndeclaredTagsAreSkipped) {
    // value0 = 3, a field at tag 200 after the last member.
    TConfData conf = decode<TConfData>(unhex("00 03 F0 C8 07"));
    EXPECT_EQ(3, conf.value0);
    // The skipped field is not remembered, so decoding and encoding again drops it.
    EXPECT_EQ("00 03", hex(encode(conf)));
}

TEST(ConfBuilder, ChainableSettersFillRows) {
    // The setters also fill in linked data: the map call makes three levels and lists map 1 under
    // section 1, and the second VIP call lands at index 1 with level 1. put and add take a pointer
    // to a member, which covers tables without a setter of their own.
    TConfData conf = tessel::ConfBuilder()
                         .value0(2)
                         .commConf("pet_female_max_status", "4")
                         .errorMessage(-3001, "重新登录")
                         .item(1001, "金疮药")
                         .packet(2001, {{1001, 2}})
                         .level(100, 100)
                         .level(200, 300)
                         .species(5, "李寻欢", 4, 101)
                         .sect(101, "少林")
                         .equipment(3, "倚天剑", 5, 1)
                         .beauty(1005, "林诗音", 3)
                         .pveMap(1, "洛阳", 3)
                         .monster(101, "山贼", 900)
                         .saleItem(7, 11, 1001, 1, 50)
                         .vipLevel(0)
                         .vipLevel(100, 2)
                         .titleTemplate(40, 44, 6, "${x}", 8)
                         .giftMsg(9, 2, 1700000000, {tessel::confAward(2, 0, 100)})
                         .put(&TConfData::skillLvls, 105, TSkillLvlCF())
                         .add(&TConfData::charges, TChargeCF())
                         .build();
    EXPECT_EQ(2u, conf.levels.size());
    EXPECT_EQ(2, conf.packetInfos[2001].items[0].count);
    EXPECT_EQ(3u, conf.pveMaps[1].levels.size());
    EXPECT_EQ(std::vector<int32_t>{1}, conf.pveMapIdsBySection[1]);
    EXPECT_EQ(50, conf.saleItemsByZone[7][11].price);
    EXPECT_EQ(1, conf.vipPrivileges[1].vipLevel);
    EXPECT_EQ(1u, conf.skillLvls.count(105));
    EXPECT_EQ(encode(conf), encode(decode<TConfData>(encode(conf))));
}
