// Memory of decoding hostile input, measured: a count that the data does not
// back costs at most about the size of the input, however large the claim;
// and under a memory budget, valid input that would cost more than the budget
// is refused before it allocates.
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
using CodecTest::TSparse;
using taf::Int32;

namespace {

const size_t kReply = size_t(1) << 20; // a large reply
const Int32 kClaim = 1000000;
const size_t kSlack = 64 * 1024; // exception objects and other small change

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

} // namespace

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

TEST(JceMemory, TheReplyBudgetIsSixtyFourTimesTheSizeBetweenOneAnd256Megabytes) {
    const size_t MB = size_t(1) << 20;
    const struct {
        size_t reply, budget;
    } cases[] = {{0, MB}, {1000, MB}, {MB / 64, MB}, {MB, 64 * MB}, {4 * MB, 256 * MB}, {100 * MB, 256 * MB}};
    for (const auto& c : cases)
        EXPECT_EQ(taf::replyMemoryBudget(c.reply), c.budget) << c.reply;
}

// A megabyte list of empty records (two bytes each) would take some 300 MB.
TEST(JceMemory, ValidInputPastItsBudgetIsRefusedBeforeItAllocates) {
    LUMORA_REQUIRE_ALLOC_METER();
    std::string input = claiming(taf::DataHead::eList, static_cast<Int32>(kReply / 2), 0);
    for (size_t i = 0; i < kReply / 2; ++i)
        input += "\x0A\x0B"; // struct begin, struct end
    const size_t budget = taf::replyMemoryBudget(input.size());
    ASSERT_GT(kReply / 2 * sizeof(TSparse), budget);
    lumora_test::AllocMeter meter;
    In is;
    is.setBuffer(input);
    is.setMemoryBudget(budget);
    std::vector<TSparse> v;
    try {
        is.read(v, 0, true);
        ADD_FAILURE() << "decoded past the budget";
    } catch (const taf::JceDecodeException& e) {
        EXPECT_NE(std::string(e.what()).find("memory budget"), std::string::npos) << e.what();
    }
    EXPECT_LE(meter.peakBytes(), kSlack);
    EXPECT_LE(is.memoryCharged(), budget);
}

// Within its budget a list of empty records takes the room it was charged for
// once: grown by doubling it would hold up to twice the charge at the last step.
TEST(JceMemory, UnderABudgetAListHoldsNoMoreThanItsCharge) {
    LUMORA_REQUIRE_ALLOC_METER();
    const Int32 count = 50000;
    std::string input = claiming(taf::DataHead::eList, count, 0);
    for (Int32 i = 0; i < count; ++i)
        input += "\x0A\x0B";
    const size_t charge = static_cast<size_t>(count) * sizeof(TSparse);
    const size_t budget = 3 * charge;
    size_t peak = 0;
    {
        lumora_test::AllocMeter meter;
        In is;
        is.setBuffer(input);
        is.setMemoryBudget(budget);
        std::vector<TSparse> v;
        is.read(v, 0, true);
        ASSERT_EQ(v.size(), static_cast<size_t>(count));
        EXPECT_EQ(is.memoryCharged(), charge);
        peak = meter.peakBytes();
    }
    EXPECT_LE(peak, charge + kSlack);
}

// What is charged: element count x element size for lists, entry and node for
// maps, and texts past the string's own buffer; the same input decodes under
// a budget of exactly that and is refused under one byte less.
TEST(JceMemory, ChargesCountContainersAndLongTextsAndDecideAtTheExactBudget) {
    typedef std::map<Int32, std::string> Texts;
    Texts texts = {{1, "short"}, {2, std::string(40, 'x')}, {3, std::string(300, 'y')}};
    std::vector<std::vector<Int32>> lists = {{1, 2, 3}, {}, {7}};
    Out os;
    os.write(texts, 0);
    os.write(lists, 1);
    const std::string input = data(os);
    const size_t mapCost = 3 * (sizeof(std::pair<const Int32, std::string>) + 4 * sizeof(void*)) + 41 + 301;
    const size_t listCost = 3 * sizeof(std::vector<Int32>) + 4 * sizeof(Int32);
    const size_t expected = mapCost + listCost;

    auto decodeUnder = [&](size_t budget, Texts& m, std::vector<std::vector<Int32>>& l) {
        In is;
        is.setBuffer(input);
        is.setMemoryBudget(budget);
        is.read(m, 0, true);
        is.read(l, 1, true);
        return is.memoryCharged();
    };
    Texts m;
    std::vector<std::vector<Int32>> l;
    EXPECT_EQ(decodeUnder(expected, m, l), expected);
    EXPECT_EQ(m, texts);
    EXPECT_EQ(l, lists);
    Texts m2;
    std::vector<std::vector<Int32>> l2;
    EXPECT_THROW(decodeUnder(expected - 1, m2, l2), taf::JceDecodeException);
}
