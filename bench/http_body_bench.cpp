// Collecting one HTTP reply body on the main thread, as the request queue's
// connection does every tick: 4 MB fed to the transfer's head parser in the
// 1 KiB pieces its handle() reads, once framed by Content-Length and once
// chunked (64 KiB chunks). The chunked body must cost about what the plain one
// does: the third benchmark reports chunked time over length time as "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "CHttpTransfer.h"

using namespace tessel;

namespace {

const size_t kBody = 4 * 1024 * 1024;
const size_t kPiece = 1024;
const size_t kChunk = 65536;

std::string byLength() {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n" + std::string(kBody, 'x');
}

std::string chunked() {
    std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    char size[16];
    snprintf(size, sizeof(size), "%zx", kChunk);
    for (size_t at = 0; at < kBody; at += kChunk) out += std::string(size) + "\r\n" + std::string(kChunk, 'x') + "\r\n";
    return out + "0\r\n\r\n";
}

// Feeds the whole reply; answers the body length, which must be kBody.
int collect(const std::string& reply) {
    CHttpTransfer t;
    for (size_t at = 0; at < reply.size(); at += kPiece) {
        size_t n = reply.size() - at < kPiece ? reply.size() - at : kPiece;
        t.getHttpHeadUnPacker()->input(reply.data() + at, static_cast<int>(n));
    }
    return t.isBodyComplete() ? t.getReceivedContentDataLen() : -1;
}

void check(benchmark::State& state, int len) {
    if (len != static_cast<int>(kBody)) state.SkipWithError("the body did not come out whole");
}

void BM_HttpBody_4MB_ByLength(benchmark::State& state) {
    const std::string reply = byLength();
    for (auto _ : state) check(state, collect(reply));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBody));
}
BENCHMARK(BM_HttpBody_4MB_ByLength)->Unit(benchmark::kMillisecond);

void BM_HttpBody_4MB_Chunked(benchmark::State& state) {
    const std::string reply = chunked();
    for (auto _ : state) check(state, collect(reply));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBody));
}
BENCHMARK(BM_HttpBody_4MB_Chunked)->Unit(benchmark::kMillisecond);

// Both in every iteration, timed apart, so the ratio comes from the same run.
void BM_HttpBody_4MB_ChunkedOverLength(benchmark::State& state) {
    const std::string plain = byLength();
    const std::string framed = chunked();
    double lengthTime = 0;
    double chunkedTime = 0;
    for (auto _ : state) {
        auto a = std::chrono::steady_clock::now();
        check(state, collect(plain));
        auto b = std::chrono::steady_clock::now();
        check(state, collect(framed));
        auto c = std::chrono::steady_clock::now();
        lengthTime += std::chrono::duration<double>(b - a).count();
        chunkedTime += std::chrono::duration<double>(c - b).count();
    }
    state.counters["ratio"] = lengthTime > 0 ? chunkedTime / lengthTime : 0;
}
BENCHMARK(BM_HttpBody_4MB_ChunkedOverLength)->Unit(benchmark::kMillisecond);

} // namespace
