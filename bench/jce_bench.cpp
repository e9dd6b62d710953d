// Decoding and encoding speed of generated records: the configuration record
// (nested maps, lists and texts; decoded at every start), a room reply of
// nested records, the player profile (a record of many small fields, the
// shape of a typical reply), a reply of mixed maps and rows and a large byte
// vector. Reported as bytes per second of JCE data.
#include "BenchRecords.h"
#include "ConfBuilder.h"
#include "MiniGameClientProto.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The content comes from the loop counters alone, so each call builds the same record and the
// decoding and encoding benchmarks of this record work on the same data.
ORVL::TConfData bigConf() {
    ORVL::TConfData c;
    c.value0 = 7;
    for (int i = 0; i < 200; ++i)
        c.moduleVersions[i] = "1.0." + std::to_string(i);
    for (int i = 0; i < 20000; ++i)
        c.errorMessages[i] = "error text number " + std::to_string(i);
    // Keys and values are both text here, ending with "key_4999" and 4999 * 37 = "184963".
    for (int i = 0; i < 5000; ++i)
        c.commConf["key_" + std::to_string(i)] = std::to_string(i * 37);
    // Each of the 20 zones repeats the same 500 keys, which makes 10,000 entries in maps one level
    // deeper than commConf.
    for (int z = 0; z < 20; ++z)
        for (int i = 0; i < 500; ++i)
            c.commConfByZone[z]["key_" + std::to_string(i)] = std::to_string(i);
    // Indexing creates the list on its first number. The largest number is 1999 * 100000 + 19 =
    // 199900019, which still fits a 32-bit int, while list 0 holds just the small values 0 to 19.
    for (int i = 0; i < 2000; ++i)
        for (int k = 0; k < 20; ++k)
            c.intLists[i].push_back(i * 100000 + k);
    // Three levels of maps hold 12 * 50 * 20 = 12,000 numbers. The product is 0 as soon as one
    // counter is 0 and at most 11 * 49 * 19 = 10241.
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 50; ++b)
            for (int d = 0; d < 20; ++d)
                c.triggerStoryGroups[a][b][d] = a * b * d;
    // This gives 99 * 8 = 792 rows. The texts depend on a alone, so the eight rows under one a are
    // equal.
    for (int a = 1001; a < 1100; ++a)
        for (int b = 0; b < 8; ++b)
            c.beautySounds[a][b] = {"voice_" + std::to_string(a) + "_a.ogg", "voice_" + std::to_string(a) + "_b.ogg"};
    return c;
}

MiniGameClientProto::TMsgResponseListTable bigTables() {
    MiniGameClientProto::TMsgResponseListTable r;
    // 500 tables of 8 players make 4,000 nested player records, so the cost of entering and
    // leaving records weighs heavily.
    r.tables.resize(500);
    for (size_t t = 0; t < r.tables.size(); ++t) {
        MiniGameClientProto::TTableInfo& table = r.tables[t];
        table.shortA = static_cast<short>(t);
        table.players.resize(8);
        for (size_t p = 0; p < table.players.size(); ++p) {
            // As p stays below 8, t * 10 + p is different for every player: table 3, player 5 gets
            // 35.
            table.players[p].intA = static_cast<int>(t * 10 + p);
            table.players[p].textA = "player name " + std::to_string(p);
            // 5,000,000,000 is beyond the 32-bit range, so this member needs a full 64-bit
            // integer.
            table.players[p].longA = 5000000000LL + static_cast<long long>(p);
            table.players[p].bytesA.assign(16, 'b');
        }
        // The first list stays as resize made it and only the second gets items, so each table
        // carries both an untouched and a filled list.
        table.itemLists.resize(2);
        table.itemLists[1].items.resize(4);
    }
    return r;
}

// Every int32 member takes another width of the encoding (1, 2 and 4 bytes);
// the list of small records carries 32-bit unsigned values sent as int64.
ORVL::TProfileDb smallFields() {
    using P = ORVL::TProfileDb;
    ORVL::TProfileDb p;
    p.roleName = "swordsman";
    p.aux1 = 1200;
    p.avatarLvl = 35;
    p.aux2 = 7;
    // Pointers to members let one loop fill all 36 members. A member's position in this array
    // decides its value, so reordering the rows changes which member gets which width.
    int32_t P::*ints[] = {&P::dayStamp,
                          &P::createTime,
                          &P::strength,
                          &P::aux6,
                          &P::aux7,
                          &P::guideId,
                          &P::strengthResumeTime,
                          &P::strengthResumeQuota,
                          &P::strengthMax,
                          &P::aux16,
                          &P::aux17,
                          &P::aux18,
                          &P::aux19,
                          &P::aux20,
                          &P::arenaGuideStep,
                          &P::visualId,
                          &P::charmExp,
                          &P::charmLvl,
                          &P::passionPoints,
                          &P::arrayLvl,
                          &P::energy,
                          &P::exp,
                          &P::pvpWage,
                          &P::fateId,
                          &P::pvpSeason,
                          &P::offlineSeconds,
                          &P::offlineStrength,
                          &P::dailyResetTime,
                          &P::masterId,
                          &P::pveTaskId,
                          &P::tokenCount,
                          &P::sectionPoints,
                          &P::featureOpenFlag,
                          &P::energyResumeTime,
                          &P::freeBoostCount,
                          &P::eliteExtraTimes};
    const int32_t widths[] = {9, 1200, 1700000000, -3};
    int k = 0;
    for (int32_t P::*m : ints) {
        // k % 4 walks through the four base values, and adding k keeps the members distinct: k = 0
        // gives 9, k = 5 gives 1205 and k = 6 gives 1700000006.
        p.*m = widths[k % 4] + k;
        ++k;
    }
    p.auxFlag30 = true;
    p.auxFlag81 = false;
    p.auxBytes11.assign(8, 'x');
    p.vip.chargeTotal = 6480;
    p.vip.vipLvl = 6;
    p.rankBattle.assistUids = {"u1000231", "u1000232", "u1000987"};
    for (int i = 0; i < 20; ++i) {
        ORVL::TPkRecord r;
        // 3,000,000,000 is above the largest signed 32-bit value (2,147,483,647), so the sum is
        // kept unsigned throughout.
        r.aux0 = 3000000000u + static_cast<uint32_t>(i);
        r.aux1 = i * 3;
        p.pkRecords.push_back(r);
        p.dailyVitClaims.push_back(i);
    }
    return p;
}

// About 1.06 MB: 20,000 texts by id, 5,000 texts by name, 2,000 lists of 20
// numbers by id and 4,000 rows of five fields (int32, text, int64, 16 bytes,
// int16).
BenchRec::TBenchMixed mixedReply() {
    BenchRec::TBenchMixed m;
    for (int i = 0; i < 20000; ++i)
        m.textsById[i] = "error text number " + std::to_string(i);
    for (int i = 0; i < 5000; ++i)
        m.textsByName["key_" + std::to_string(i)] = std::to_string(i * 37);
    for (int i = 0; i < 2000; ++i)
        for (int k = 0; k < 20; ++k)
            m.listsById[i].push_back(i * 100000 + k);
    m.rows.resize(4000);
    for (size_t i = 0; i < m.rows.size(); ++i) {
        BenchRec::TBenchRow& r = m.rows[i];
        r.id = static_cast<int32_t>(i * 3);
        r.name = "row name " + std::to_string(i);
        r.stamp = 1700000000000LL + static_cast<int64_t>(i);
        // The remainder keeps the letter within 'a' to 'z': row 27 gets sixteen times 'b'.
        r.key.assign(16, static_cast<char>('a' + i % 26));
        // Kinds run from 0 to 299, so some fit a signed byte and those from 128 on need two bytes.
        r.kind = static_cast<int16_t>(i % 300);
    }
    return m;
}

// One player carrying a 1 MB byte vector.
MiniGameClientProto::TPlayerInfo largeBytes() {
    MiniGameClientProto::TPlayerInfo p;
    p.intA = 1;
    p.textA = "carrier";
    // 1 << 20 is 1,048,576 bytes. The other fields set here add only a few more, so the result
    // mostly shows how fast one block of bytes is moved.
    p.bytesA.assign(1 << 20, 'z');
    return p;
}

// The sample is encoded once before the loop, so only decoding is timed. Record and stream are
// made anew in every iteration: the stream starts at the first byte, the record holds nothing from
// the pass before, and building and destroying both counts as part of the measured time.
template <typename T> void decodeBench(benchmark::State& state, const T& sample) {
    std::string bytes = taf::jceBytes(sample);
    for (auto _ : state) {
        T rec;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes);
        rec.readFrom(is);
        // Without this the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize(rec);
    }
    // The library divides this total by the elapsed time. For example, 100 iterations over a
    // record of 1,500,000 bytes report 150,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    // A plain counter, neither averaged nor turned into a rate, so the report shows the encoded
    // size itself.
    state.counters["record_bytes"] = static_cast<double>(bytes.size());
}

// Each iteration writes into a new stream, so the growth of its buffer from empty is part of the
// measured time.
template <typename T> void encodeBench(benchmark::State& state, const T& sample) {
    size_t size = 0;
    for (auto _ : state) {
        taf::JceOutputStream<taf::BufferWriter> os;
        sample.writeTo(os);
        // The length has to be read before the stream ends with the iteration. Every pass writes
        // the same sample, so the last size holds for all of them when the total is computed.
        size = os.getLength();
        benchmark::DoNotOptimize(os.getBuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// The sample is built as an argument, before the timed loop starts, and the temporary lives until
// the call returns. The other benchmarks below follow the same pattern.
void BM_DecodeConfData(benchmark::State& state) {
    decodeBench(state, bigConf());
}
void BM_EncodeConfData(benchmark::State& state) {
    encodeBench(state, bigConf());
}
// The full configuration fixture (every member and row type filled) at about a
// server's size: 300 repetitions, some 1.5 MB of JCE data.
void BM_DecodeFullConf(benchmark::State& state) {
    decodeBench(state, tessel::fullConfData(300));
}
void BM_EncodeFullConf(benchmark::State& state) {
    encodeBench(state, tessel::fullConfData(300));
}
void BM_DecodeNestedRecords(benchmark::State& state) {
    decodeBench(state, bigTables());
}
void BM_EncodeNestedRecords(benchmark::State& state) {
    encodeBench(state, bigTables());
}
void BM_DecodeSmallFields(benchmark::State& state) {
    decodeBench(state, smallFields());
}
void BM_EncodeSmallFields(benchmark::State& state) {
    encodeBench(state, smallFields());
}
void BM_DecodeMixedReply(benchmark::State& state) {
    decodeBench(state, mixedReply());
}
void BM_EncodeMixedReply(benchmark::State& state) {
    encodeBench(state, mixedReply());
}
void BM_DecodeLargeBytes(benchmark::State& state) {
    decodeBench(state, largeBytes());
}
void BM_EncodeLargeBytes(benchmark::State& state) {
    encodeBench(state, largeBytes());
}

} // namespace

BENCHMARK(BM_DecodeConfData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeConfData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFullConf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFullConf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeNestedRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeNestedRecords)->Unit(benchmark::kMillisecond);
// The unit changes only how the time is printed, not what is measured.
BENCHMARK(BM_DecodeSmallFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeSmallFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeMixedReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeMixedReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLargeBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeLargeBytes)->Unit(benchmark::kMicrosecond);
