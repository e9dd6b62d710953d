// Memory of decoding hostile input, measured: a count that the data does not
// back costs at most about the size of the input, however large the claim.
#include "CodecTestRecords.h"
#include "alloc_meter.h"
#include "jce_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace jcetest;
using CodecTest::TFat;
using taf::Int32;

namespace {

const size_t kReply = size_t(1) << 20;  // a large reply
const Int32 kClaim = 1000000;
const size_t kSlack = 64 * 1024;  // exception objects and other small change

// A list (or map) head at tag 0 claiming count elements, then prefix, then
// zero heads at tag 0 up to size bytes: no record, text or list takes one.
std::string claiming(int type, Int32 count, size_t size, const std::string& prefix = "") {
    Out os;
    os.writeHead(static_cast<uint8_t>(type), 0);
    os.write(count, 0);
    std::string s = data(os) + prefix;
    if (s.size() < size)
        s.resize(size, '\x0C');
    return s;
}

// Peak heap of one read of the whole input, which must fail as a decode error.
size_t peakOfFailedRead(const std::string& input, const std::function<void(In&)>& read) {
    lumora_test::AllocMeter meter;
    In is;
    is.setBuffer(input);
    EXPECT_THROW(read(is), taf::JceDecodeException);
    return meter.peakBytes();
}

template <typename T> std::function<void(In&)> readAtTag0() {
    return [](In& is) {
        T v;
        is.read(v, 0, true);
    };
}

}  // namespace

TEST(JceMemory, ACountTheDataDoesNotBackCostsAtMostTheInputSize) {
    LUMORA_REQUIRE_ALLOC_METER();
    const std::string innerClaim = claiming(taf::DataHead::eList, kClaim, 6);
    struct Case {
        const char* name;
        std::string input;
        std::function<void(In&)> read;
        size_t bound;
    } cases[] = {
        // Each in-flight list reserves at most the bytes left to read.
        {"records", claiming(taf::DataHead::eList, kClaim, kReply), readAtTag0<std::vector<TFat>>(), kReply},
        {"texts", claiming(taf::DataHead::eList, kClaim, kReply), readAtTag0<std::vector<std::string>>(), kReply},
        {"lists of records", claiming(taf::DataHead::eList, kClaim, kReply, innerClaim),
         readAtTag0<std::vector<std::vector<TFat>>>(), 2 * kReply},
        {"map of records", claiming(taf::DataHead::eMap, kClaim, kReply), readAtTag0<std::map<Int32, TFat>>(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(peakOfFailedRead(c.input, c.read), c.bound + kSlack);
    }
}

TEST(JceMemory, AFalseCountCostsNoMoreThanTheElementsPresent) {
    LUMORA_REQUIRE_ALLOC_METER();
    // 64 KB of the shortest TFat elements, once with their true count and
    // once claiming one element per byte (the most the count check lets
    // through): the claim adds nothing to the peak.
    Out element;
    element.write(TFat(), 0);
    const std::string one = data(element);
    const Int32 present = static_cast<Int32>((64 * 1024) / one.size());
    std::string elements;
    for (Int32 i = 0; i < present; ++i)
        elements += one;

    Out honest;
    honest.writeHead(taf::DataHead::eList, 0);
    honest.write(present, 0);
    const std::string truthful = data(honest) + elements;
    size_t truthPeak = 0;
    {
        lumora_test::AllocMeter meter;
        In is;
        is.setBuffer(truthful);
        std::vector<TFat> v;
        is.read(v, 0, true);
        ASSERT_EQ(static_cast<size_t>(present), v.size());
        truthPeak = meter.peakBytes();
    }
    EXPECT_GE(truthPeak, present * sizeof(TFat));

    const std::string lying = claiming(taf::DataHead::eList, static_cast<Int32>(elements.size()), 0) + elements;
    EXPECT_LE(peakOfFailedRead(lying, readAtTag0<std::vector<TFat>>()), truthPeak + kSlack);
}
