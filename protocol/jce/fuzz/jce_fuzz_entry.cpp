/*
 * Runs one input through seven independent decode attempts and builds five encoded inputs to start
 * from. Whole records are encoded again and compared, the nested read and the skip only have to
 * finish or throw a decode error, and the frame decoder gets the bytes in two pieces. The seeds
 * carry no selector byte, since jceFuzzOne hands the same bytes to every attempt.
 */
#include "jce_fuzz_entry.h"
#include "jce_fuzz_decode.h"

#include "CJceMsgManager.h"
#include "MiniGameClientProto.h"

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
        // Tags 1 and 2 are optional, so a body with tag 0 alone still succeeds, while a failure at
        // tag 0 throws before the containers are tried.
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

// An input of 7 bytes is fed as 3 and then 4, so a frame can straddle the two input calls. The
// packages left in the list are owned and deleted here.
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

}  // namespace

void jceFuzzOne(const uint8_t* data, size_t size) {
    jceFuzzWhole<TPackage>(data, size);
    jceFuzzWhole<TMsgResponseSitDown>(data, size);
    jceFuzzWhole<TMsgResponseListContestZoneInfo>(data, size);
    jceFuzzWhole<TBodyRoomEvents>(data, size);
    decodeNested<TTableInfo>(data, size);
    skipAll(data, size);
    decodeFrames(data, size);
}

namespace {

// The index scales the numbers to reach different integer widths: player 1 has 300, too big for
// one byte, -70000, too big for two, and 5000000000, too big for four, while player 0 has zeros
// there.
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

// Puts a two-byte length, high byte first, before the body and counts those two bytes in it: a
// 298-byte body gives 300, sent as 0x01 0x2C. The body can be at most 65533 bytes, as higher bits
// of the length are dropped.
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
        // This body is encoded in two layers: the table becomes bytes, which then travel as a
        // field of the outer record.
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
        // The letter x is 0x78, whose low four bits are 8, the eMap head code, so the body stops
        // right after a map head.
        second.msgBodies.push_back(std::vector<char>(1, 'x'));
        seeds.push_back(frame(pkg) + frame(second));
    }
    return seeds;
}
