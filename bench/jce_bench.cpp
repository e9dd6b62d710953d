// Decoding and encoding speed of large generated records: the configuration
// record (nested maps, lists and texts; decoded at every start) and a room
// reply of nested records. Reported as bytes per second of JCE data.
#include "ConfBuilder.h"
#include "MiniGameClientProto.h"
#include "SocialGameCommDef.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

ORVL::TConfData bigConf() {
    ORVL::TConfData c;
    c.value0 = 7;
    for (int i = 0; i < 200; ++i)
        c.moduleVersions[i] = "1.0." + std::to_string(i);
    for (int i = 0; i < 20000; ++i)
        c.errorMessages[i] = "error text number " + std::to_string(i);
    for (int i = 0; i < 5000; ++i)
        c.commConf["key_" + std::to_string(i)] = std::to_string(i * 37);
    for (int z = 0; z < 20; ++z)
        for (int i = 0; i < 500; ++i)
            c.commConfByZone[z]["key_" + std::to_string(i)] = std::to_string(i);
    for (int i = 0; i < 2000; ++i)
        for (int k = 0; k < 20; ++k)
            c.intLists[i].push_back(i * 100000 + k);
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 50; ++b)
            for (int d = 0; d < 20; ++d)
                c.triggerStoryGroups[a][b][d] = a * b * d;
    for (int a = 1001; a < 1100; ++a)
        for (int b = 0; b < 8; ++b)
            c.beautySounds[a][b] = {"voice_" + std::to_string(a) + "_a.ogg", "voice_" + std::to_string(a) + "_b.ogg"};
    return c;
}

MiniGameClientProto::TMsgResponseListTable bigTables() {
    MiniGameClientProto::TMsgResponseListTable r;
    r.tables.resize(500);
    for (size_t t = 0; t < r.tables.size(); ++t) {
        MiniGameClientProto::TTableInfo& table = r.tables[t];
        table.shortA = static_cast<short>(t);
        table.players.resize(8);
        for (size_t p = 0; p < table.players.size(); ++p) {
            table.players[p].intA = static_cast<int>(t * 10 + p);
            table.players[p].textA = "player name " + std::to_string(p);
            table.players[p].longA = 5000000000LL + static_cast<long long>(p);
            table.players[p].bytesA.assign(16, 'b');
        }
        table.itemLists.resize(2);
        table.itemLists[1].items.resize(4);
    }
    return r;
}

template <typename T> void decodeBench(benchmark::State& state, const T& sample) {
    std::string bytes = taf::jceBytes(sample);
    for (auto _ : state) {
        T rec;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes);
        rec.readFrom(is);
        benchmark::DoNotOptimize(rec);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["record_bytes"] = static_cast<double>(bytes.size());
}

template <typename T> void encodeBench(benchmark::State& state, const T& sample) {
    size_t size = 0;
    for (auto _ : state) {
        taf::JceOutputStream<taf::BufferWriter> os;
        sample.writeTo(os);
        size = os.getLength();
        benchmark::DoNotOptimize(os.getBuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void BM_DecodeConfData(benchmark::State& state) { decodeBench(state, bigConf()); }
void BM_EncodeConfData(benchmark::State& state) { encodeBench(state, bigConf()); }
// The full configuration fixture (every member and row type filled) at about a
// server's size: 300 repetitions, some 1.5 MB of JCE data.
void BM_DecodeFullConf(benchmark::State& state) { decodeBench(state, tessel::fullConfData(300)); }
void BM_EncodeFullConf(benchmark::State& state) { encodeBench(state, tessel::fullConfData(300)); }
void BM_DecodeNestedRecords(benchmark::State& state) { decodeBench(state, bigTables()); }
void BM_EncodeNestedRecords(benchmark::State& state) { encodeBench(state, bigTables()); }

}  // namespace

BENCHMARK(BM_DecodeConfData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeConfData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFullConf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFullConf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeNestedRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeNestedRecords)->Unit(benchmark::kMillisecond);
