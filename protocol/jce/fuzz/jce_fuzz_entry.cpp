#include "jce_fuzz_entry.h"
#include "jce_fuzz_decode.h"
#include "jce_fuzz_replies.h"
#include "jce_fuzz_state_replies.h"

#include "CJceMsgManager.h"
#include "LoginMsg.h"
#include "MiniGameClientProto.h"
#include "OrvlProtocol.h"
#include "TC_Base64.h"
#include "SocialGameCommDef.h"

#include <cstdio>
#include <cstdlib>
#include <list>

namespace {

using namespace MiniGameClientProto;

// Reads T as a nested record at tag 0, then skips to the end of the data.
template <typename T> void decodeNested(const uint8_t* data, size_t size) {
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(reinterpret_cast<const char*>(data), size);
        T rec;
        is.read(rec, 0, true);
        std::vector<T> list;
        is.read(list, 1, false);
        std::map<taf::Int32, T> map;
        is.read(map, 2, false);
    } catch (const taf::JceDecodeException&) {
    }
}

void skipAll(const uint8_t* data, size_t size) {
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(reinterpret_cast<const char*>(data), size);
        is.skipToStructEnd();
    } catch (const taf::JceDecodeException&) {
    }
}

void decodeFrames(const uint8_t* data, size_t size) {
    CJceMsgManager manager;
    std::list<CPackage*> out;
    // Half through the buffered path, half through the frame loop.
    size_t half = size / 2;
    manager.input(reinterpret_cast<const char*>(data), static_cast<int>(half));
    manager.decode(out);
    manager.input(reinterpret_cast<const char*>(data + half), static_cast<int>(size - half));
    manager.decode(out);
    for (CPackage* p : out)
        delete p;
}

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

}  // namespace

void jceFuzzOne(const uint8_t* data, size_t size) {
    jceFuzzWhole<ORVL::TConfData>(data, size);
    jceFuzzWhole<ORVL::TCommondInfo>(data, size);
    jceFuzzWhole<TPackage>(data, size);
    jceFuzzWhole<TMsgResponseSitDown>(data, size);
    jceFuzzWhole<TMsgResponseListContestZoneInfo>(data, size);
    jceFuzzWhole<TBodyRoomEvents>(data, size);
    decodeNested<TTableInfo>(data, size);
    decodeNested<ORVL::TCommondInfo>(data, size);
    skipAll(data, size);
    decodeFrames(data, size);
    decodeReplyFrame(reinterpret_cast<const char*>(data), size);
    jceFuzzReplies(data, size);
    jceFuzzStateReplies(data, size);
}

namespace {

TPlayerInfo samplePlayer(int i) {
    TPlayerInfo p;
    p.intA = 1000 + i;
    p.textA = "player" + std::to_string(i);
    p.byteA = static_cast<char>(i);
    p.shortA = static_cast<short>(300 * i);
    p.longA = 5000000000LL * i;
    p.intF = -70000 * i;
    p.bytesA.assign(3, static_cast<char>(i));
    return p;
}

TTableInfo sampleTable() {
    TTableInfo t;
    t.shortA = 7;
    t.shortB = -2;
    for (int i = 0; i < 3; ++i)
        t.players.push_back(samplePlayer(i));
    TCEVPlayerCTInfo ct;
    ct.intA = 9;
    t.ctInfos.push_back(ct);
    TPlayerItemList items;
    items.intA = 4;
    items.items.resize(2);
    items.items[1].intD = 123456;
    t.itemLists.push_back(items);
    return t;
}

std::string frame(const TPackage& pkg) {
    std::string body = taf::jceBytes(pkg);
    std::string f;
    size_t len = body.size() + 2;
    f.push_back(static_cast<char>(len >> 8));
    f.push_back(static_cast<char>(len & 0xFF));
    return f + body;
}

template <typename T> std::vector<char> bodyOf(const T& rec) {
    std::string s = taf::jceBytes(rec);
    return std::vector<char>(s.begin(), s.end());
}

}  // namespace

std::vector<std::string> jceFuzzSeeds() {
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

    TMsgResponseSitDown sit;
    sit.tableInfo = sampleTable();
    sit.sequence = 77;
    sit.contestCfg.textA = "contest";
    seeds.push_back(taf::jceBytes(sit));

    TMsgResponseListContestZoneInfo zones;
    zones.contestZones[1].rewards.resize(2);
    zones.contestZones[2].textA = "zone";
    seeds.push_back(taf::jceBytes(zones));

    TBodyRoomEvents events;
    events.value0.resize(2);
    events.value0[1].player = samplePlayer(4);
    events.value0[1].itemList.items.resize(1);
    seeds.push_back(taf::jceBytes(events));

    // A nested form: TTableInfo at tag 0, a list at 1 and a map at 2.
    {
        taf::JceOutputStream<taf::BufferWriter> os;
        TTableInfo t = sampleTable();
        os.write(t, 0);
        os.write(std::vector<TTableInfo>(2, t), 1);
        std::map<taf::Int32, TTableInfo> m;
        m[5] = t;
        os.write(m, 2);
        seeds.push_back(std::string(os.getBuffer(), os.getLength()));
    }

    // Two frames of plain packages with several message types.
    {
        TPackage pkg;
        pkg.headerA = 1;
        TMsgHead head;
        head.msgType = 8;
        pkg.msgHeads.push_back(head);
        pkg.msgBodies.push_back(bodyOf(sit));
        head.msgType = 18;
        pkg.msgHeads.push_back(head);
        pkg.msgBodies.push_back(bodyOf(events));
        head.msgType = 104;
        pkg.msgHeads.push_back(head);
        pkg.msgBodies.push_back(bodyOf(zones));
        TBodyShortBytes alloc;
        alloc.value0 = 3;
        TCEVAllocTable table;
        table.sequence = 12;
        alloc.value1 = bodyOf(table);
        head.msgType = 101;
        pkg.msgHeads.push_back(head);
        pkg.msgBodies.push_back(bodyOf(alloc));
        TPackage second;
        head.msgType = 999;
        second.msgHeads.push_back(head);
        second.msgBodies.push_back(std::vector<char>(1, 'x'));
        seeds.push_back(frame(pkg) + frame(second));
    }
    // A game server reply frame (command 7, status -3001) and its Base64 text.
    {
        const std::string replyFrame("\x00\x00\x00\x18\x00\x01\x00\x00\x00\x01\xF4\x47"
                                     "\x00\x00\x00\x07\x00\x00\x00\x04" "BgI0",
                                     24);
        seeds.push_back(replyFrame);
        seeds.push_back(taf::TC_Base64::encode(replyFrame));
    }
    for (std::string& reply : jceFuzzReplySeeds())
        seeds.push_back(reply);
    for (std::string& reply : jceFuzzStateReplySeeds())
        seeds.push_back(reply);
    return seeds;
}
