#include "reply_fuzz_entry.h"
#include "jce_fuzz_decode.h"
#include "reply_fuzz_records.h"
#include "reply_fuzz_state_records.h"

#include "LoginMsg.h"
#include "OrvlProtocol.h"
#include "SocialGameCommDef.h"
#include "TC_Base64.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Selector of the first byte: even picks the record decoders.
const uint8_t kRecordsMode = 0;

// The game server's reply frame, raw and as the request queue takes it off the
// wire (Base64 text first). Bytes left over can never exceed the bytes given.
void decodeReplyFrame(const char* data, size_t size) {
    tessel::OrvlProtocol::packs reply;
    unsigned int left = static_cast<unsigned int>(size);
    try {
        reply.Decode(data, left);
        if (left > size) {
            fprintf(stderr, "reply fuzz: more bytes left than given\n");
            abort();
        }
    } catch (const tessel::OrvlProtocol_Invalid&) {
    }
    std::string frame;
    if (taf::TC_Base64::decode(std::string(data, size), frame)) {
        tessel::OrvlProtocol::packs fromText;
        unsigned int n = static_cast<unsigned int>(frame.size());
        try {
            fromText.Decode(frame.data(), n);
        } catch (const tessel::OrvlProtocol_Invalid&) {
        }
    }
}

void decodeRecords(const uint8_t* data, size_t size) {
    jceFuzzWhole<ORVL::TConfData>(data, size);
    jceFuzzWhole<ORVL::TCommondInfo>(data, size);
    decodeReplyFrame(reinterpret_cast<const char*>(data), size);
    replyFuzzRecords(data, size);
    replyFuzzStateRecords(data, size);
}

std::string withMode(uint8_t mode, const std::string& body) {
    return std::string(1, static_cast<char>(mode)) + body;
}

std::vector<std::string> recordSeeds() {
    std::vector<std::string> seeds;

    ORVL::TConfData conf;
    conf.value0 = -5;
    conf.moduleVersions[1] = "1.0.3";
    conf.moduleVersions[70000] = std::string(300, 'v');
    conf.intLists[2] = {1, -1, 300, 70000};
    conf.commConf["key"] = "value";
    conf.commConfByZone[3]["k"] = "v";
    conf.errorMessages[-1] = "error";
    conf.guideStoryGroups[1][2] = 3;
    conf.triggerStoryGroups[1][2][3] = 4;
    conf.beautySounds[1001][1] = {"a.ogg", "b.ogg"};
    conf.beautyCountAwards[5][2] = 9;
    conf.intValues2[146] = 146;
    // A few configuration rows: nested records, lists of records, deep maps.
    conf.itemInfos[1001].name = "item";
    conf.packetInfos[2001].items.resize(2);
    conf.pveMaps[1].levels.resize(1);
    conf.pveMaps[1].levels[0].firstAwards.resize(1);
    conf.speciesInfos[5].myEquips[1] = {3};
    conf.beauties[1005].pkAttr.param7[1] = 2;
    conf.lotteryEquipLvls[1][2][3].param0 = 4;
    conf.chainActives[1][2].bindShops.resize(1);
    seeds.push_back(taf::jceBytes(conf));

    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    info.sdkName = "sdk";
    seeds.push_back(taf::jceBytes(info));

    // A reply frame (command 7, status -3001) and its Base64 text.
    const std::string replyFrame("\x00\x00\x00\x18\x00\x01\x00\x00\x00\x01\xF4\x47"
                                 "\x00\x00\x00\x07\x00\x00\x00\x04"
                                 "BgI0",
                                 24);
    seeds.push_back(replyFrame);
    seeds.push_back(taf::TC_Base64::encode(replyFrame));
    for (std::string& reply : replyFuzzRecordSeeds())
        seeds.push_back(reply);
    for (std::string& reply : replyFuzzStateRecordSeeds())
        seeds.push_back(reply);
    return seeds;
}

} // namespace

void replyFuzzOne(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    if ((data[0] & 1) == kRecordsMode)
        decodeRecords(data + 1, size - 1);
}

std::vector<std::string> replyFuzzSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& s : recordSeeds())
        seeds.push_back(withMode(kRecordsMode, s));
    return seeds;
}
