// Reading action trees from studio streams and building runnable actions.
#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <typeindex>

#include "action_probe.h"
#include "app_file.h"

using namespace actions_test;

namespace {

// A prototype read from `bytes` after the type code `code` (read by the caller).
struct Prototype {
    // The bytes are moved into the member first, and the stream reads from the member's memory.
    // For a code without a class `action` stays null and nothing is read, so tests check it before
    // use.
    Prototype(int8_t code, std::vector<unsigned char> bytes) : data(std::move(bytes)) {
        action = CCActionData::getDefaultCCActionByClassType(code);
        if (action) {
            app_ifstream stream(data.data(), static_cast<int>(data.size()));
            action->InputStream(stream, 0);
        }
    }
    // The prototype's holder frees it (and with it its children); its count is 0.
    ~Prototype() { delete action; }
    std::vector<unsigned char> data;
    CCAction* action = nullptr;
};

// Writes the value as four bytes, highest first; 500 becomes 00 00 01 F4. The cast to unsigned
// keeps the bit pattern of negative values, so -1 becomes FF FF FF FF.
void appendInt(std::vector<unsigned char>& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    out.insert(out.end(), {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
                           static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)});
}

} // namespace

// The move is 07, then 500 for the duration, 300000 for x (00 04 93 E0) and 0 for y. The delay is
// 0x15, which is code 21, then 1000. Times are in milliseconds and coordinates in thousandths of a
// pixel.
TEST(Stream, TheSequenceExampleReadsIntoAMoveThenADelay) {
    // After the code 01: two children, a move to (300, 0) in 0.5 s and a delay of 1 s.
    Prototype proto(1, {0x02, 0x07, 0x00, 0x00, 0x01, 0xF4, 0x00, 0x04, 0x93, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x15, 0x00,
                        0x00, 0x03, 0xE8});
    ASSERT_NE(proto.action, nullptr);
    ASSERT_NE(proto.action->m_pChildren, nullptr);
    ASSERT_EQ(proto.action->m_pChildren->size(), 2u);

    // Building returns a new tree that the test has to hold itself; the prototype stays with
    // `proto`.
    CCAction* built = proto.action->getCCActionCopyByChilds();
    ASSERT_NE(built, nullptr);
    Held hold(built);
    auto* sequence = dynamic_cast<CCSequence*>(built);
    ASSERT_NE(sequence, nullptr);
    auto* move = dynamic_cast<CCMoveTo*>(sequence->m_pActions[0]);
    auto* delay = dynamic_cast<CCDelayTime*>(sequence->m_pActions[1]);
    ASSERT_NE(move, nullptr);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(move->getDuration(), 0.5f);
    EXPECT_EQ(move->m_ptEnd.x, 300);
    EXPECT_EQ(move->m_ptEnd.y, 0);
    EXPECT_EQ(delay->getDuration(), 1.0f);
    EXPECT_EQ(sequence->getDuration(), 1.5f);
    // Built from copies: the prototype's children are not part of the tree.
    EXPECT_NE(sequence->m_pActions[0], (*proto.action->m_pChildren)[0]);

    Component target;
    sequence->startWithTarget(&target);
    // The first step only starts the clock, so three steps of 0.25 amount to 0.5 s. That is
    // exactly where the move ends and the delay begins, so x must already be 300.
    for (int i = 0; i < 3; ++i) {
        sequence->step(0.25f);
    }
    EXPECT_EQ(target.getX(), 300);
}

TEST(Stream, TypeCodesNameTheirClasses) {
    const std::vector<std::pair<int8_t, std::type_index>> table = {
        {1, typeid(CCSequence)},
        {2, typeid(CCSpawn)},
        {3, typeid(CCRepeat)},
        {4, typeid(CCReverseTime)},
        {5, typeid(CCRepeatForever)},
        {6, typeid(CCSpeed)},
        {7, typeid(CCMoveTo)},
        {8, typeid(CCMoveBy)},
        {9, typeid(CCScaleTo)},
        {10, typeid(CCScaleBy)},
        {11, typeid(CCFadeIn)},
        {12, typeid(CCFadeOut)},
        {13, typeid(CCFadeTo)},
        {14, typeid(CCJumpBy)},
        {15, typeid(CCJumpTo)},
        {16, typeid(CCRotateBy)},
        {17, typeid(CCRotateTo)},
        {20, typeid(CCBlink)},
        {21, typeid(CCDelayTime)},
        {23, typeid(CCHide)},
        {24, typeid(CCShow)},
        {25, typeid(CCPlace)},
        {26, typeid(CCToggleVisibility)},
        {27, typeid(CCEaseBackIn)},
        {28, typeid(CCEaseBackInOut)},
        {29, typeid(CCEaseBackOut)},
        {30, typeid(CCEaseBounceIn)},
        {31, typeid(CCEaseBounceInOut)},
        {32, typeid(CCEaseBounceOut)},
        {33, typeid(CCEaseElasticIn)},
        {34, typeid(CCEaseElasticInOut)},
        {35, typeid(CCEaseElasticOut)},
        {36, typeid(CCEaseExponentialIn)},
        {37, typeid(CCEaseExponentialInOut)},
        {38, typeid(CCEaseExponentialOut)},
        {39, typeid(CCEaseIn)},
        {40, typeid(CCEaseInOut)},
        {41, typeid(CCEaseOut)},
        {42, typeid(CCEaseSineIn)},
        {43, typeid(CCEaseSineInOut)},
        {44, typeid(CCEaseSineOut)},
    };
    for (const auto& entry : table) {
        CCAction* action = CCActionData::getDefaultCCActionByClassType(entry.first);
        ASSERT_NE(action, nullptr) << int(entry.first);
        // typeid of the dereferenced pointer gives the dynamic type, so a base or derived class
        // returned in place of the listed one fails here. A dynamic_cast would let derived classes
        // pass.
        EXPECT_EQ(std::type_index(typeid(*action)), entry.second) << int(entry.first);
        delete action;
    }
    // These are the gaps in the table, the first code past its end and the limits of int8_t. Codes
    // are signed, so a stream byte of 0xFF arrives as -1. Each of them must give null, not some
    // default action.
    for (int8_t code : {0, 18, 19, 22, 45, 127, -1, -128}) {
        EXPECT_EQ(CCActionData::getDefaultCCActionByClassType(code), nullptr) << int(code);
    }
}

// The count is a signed byte, so 0xFF means -1 and not 255. In both cases the child list is never
// created, and the bytes that follow, a valid delay of 1000 ms, stay unread as children.
TEST(Stream, AChildCountOfZeroOrMinusOneReadsNoChildren) {
    for (unsigned char count : {0x00, 0xFF}) {
        // The count, then bytes that would be children if it were read as positive.
        Prototype proto(1, {count, 0x15, 0x00, 0x00, 0x03, 0xE8});
        EXPECT_EQ(proto.action->m_pChildren, nullptr);
        EXPECT_EQ(proto.action->getCCActionCopyByChilds(), nullptr); // a composite without children
    }
}

// Code 19 uses up its own byte and one of the two promised children, but adds nothing to the list.
// Were any bytes skipped as its payload, the delay's code 0x15 would be swallowed and the rest
// misread.
TEST(Stream, AnUnknownChildCodeIsSkippedWithoutItsPayload) {
    // Two children: code 19 (nothing), then a delay whose payload follows at once.
    Prototype proto(2, {0x02, 0x13, 0x15, 0x00, 0x00, 0x01, 0xF4});
    ASSERT_NE(proto.action->m_pChildren, nullptr);
    ASSERT_EQ(proto.action->m_pChildren->size(), 1u);
    auto* delay = dynamic_cast<CCDelayTime*>((*proto.action->m_pChildren)[0]);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->getDuration(), 0.5f);
}

TEST(Stream, IntToFloatIsThousandths) {
    EXPECT_EQ(CCAction::intToFloat(1500), 1.5f);
    EXPECT_EQ(CCAction::intToFloat(-250), -0.25f);
}

// Coordinates are divided by 1000 and then cut toward zero, so -40500 gives -40 and not -41. Two
// builds from one prototype must be different objects, since each may run on its own target.
TEST(Stream, ALeafBuildsIntoIndependentCopiesWithTheStreamsParameters) {
    std::vector<unsigned char> bytes;
    appendInt(bytes, 2000);   // ms
    appendInt(bytes, -40500); // x: -40.5 -> -40
    appendInt(bytes, 70999);  // y: 70.999 -> 70
    Prototype proto(7, bytes);
    CCAction* a = proto.action->getCCActionCopyByChilds();
    CCAction* b = proto.action->getCCActionCopyByChilds();
    // Both copies are held before the first assertion, so an early return from a failed one still
    // lets go of them.
    Held ha(a), hb(b);
    ASSERT_NE(a, b);
    for (CCAction* built : {a, b}) {
        auto* move = dynamic_cast<CCMoveTo*>(built);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->getDuration(), 2.0f);
        EXPECT_EQ(move->m_ptEnd.x, -40);
        EXPECT_EQ(move->m_ptEnd.y, 70);
    }
}

struct PayloadCase {
    const char* name;
    int8_t code;
    // The values after the type code, in stream order; each is written as four bytes by appendInt.
    std::vector<int32_t> ints;
    // Receives the prototype as it was read, not a built copy. The static casts inside the checks
    // rely on `code` naming the matching class.
    std::function<void(CCAction*)> check;
};

void PrintTo(const PayloadCase& c, std::ostream* os) {
    *os << c.name;
}

class PayloadTest : public ::testing::TestWithParam<PayloadCase> {};

// Only the reading step is tested here. The prototype is created with its defaults and InputStream
// must overwrite them; a case that needs a runnable action builds its own copy.
TEST_P(PayloadTest, ReplacesTheDefaults) {
    std::vector<unsigned char> bytes;
    for (int32_t v : GetParam().ints) {
        appendInt(bytes, v);
    }
    Prototype proto(GetParam().code, bytes);
    ASSERT_NE(proto.action, nullptr);
    GetParam().check(proto.action);
}

// The cases mainly separate scaled from unscaled values. Durations, offsets, scales and angles are
// in thousandths, while jump heights, jump counts, blink counts and opacities are taken as they
// are.
INSTANTIATE_TEST_SUITE_P(
    Leaves, PayloadTest,
    ::testing::Values(PayloadCase{"ScaleToWithCentre",
                                  9,
                                  {500, 1250, 750},
                                  [](CCAction* a) {
                                      auto* s = static_cast<CCScaleTo*>(a);
                                      EXPECT_EQ(s->getDuration(), 0.5f);
                                      EXPECT_EQ(s->m_fEndScaleX, 1.25f);
                                      EXPECT_EQ(s->m_fEndScaleY, 0.75f);
                                      // The stream holds no centre, yet the action has one of 0.5
                                      // after reading. At the start it is turned into pixels of
                                      // the target: half of 80 by 30 is (40, 15).
                                      EXPECT_EQ(s->m_fCenterX, 0.5f);
                                      Component target;
                                      target.setSize(80, 30);
                                      s->startWithTarget(&target);
                                      EXPECT_EQ(target.m_nScaleCenterX, 40);
                                      EXPECT_EQ(target.m_nScaleCenterY, 15);
                                  }},
                      PayloadCase{"RotateByWithCentre",
                                  16,
                                  {1000, -90000},
                                  [](CCAction* a) {
                                      auto* r = static_cast<CCRotateBy*>(a);
                                      EXPECT_EQ(r->m_fAngle, -90.0f);
                                      // A rotation read from a stream turns about the middle,
                                      // unlike one made by create(), which leaves the component's
                                      // centre alone.
                                      EXPECT_EQ(r->m_fCenterY, 0.5f);
                                  }},
                      PayloadCase{"JumpByUnscaledHeightAndJumps",
                                  14,
                                  {1000, 30000, 0, -60, 3},
                                  [](CCAction* a) {
                                      auto* j = static_cast<CCJumpBy*>(a);
                                      EXPECT_EQ(j->m_ptDelta.x, 30);
                                      // The height -60 and the count 3 are used as they stand,
                                      // while the x offset 30000 becomes 30. Scaling the height as
                                      // well would leave a hop of 0.06 pixels.
                                      EXPECT_EQ(j->m_fHeight, -60.0f);
                                      EXPECT_EQ(j->m_uJumps, 3u);
                                  }},
                      PayloadCase{"JumpToEnd",
                                  15,
                                  {1000, 50000, 20000, 10, 1},
                                  [](CCAction* a) {
                                      auto* j = static_cast<CCJumpTo*>(a);
                                      EXPECT_EQ(j->m_ptEnd.x, 50);
                                      EXPECT_EQ(j->m_ptEnd.y, 20);
                                  }},
                      PayloadCase{"BlinkUnscaled",
                                  20,
                                  {3000, 6},
                                  [](CCAction* a) {
                                      auto* b = static_cast<CCBlink*>(a);
                                      EXPECT_EQ(b->getDuration(), 3.0f);
                                      EXPECT_EQ(b->m_uTimes, 6u);
                                  }},
                      PayloadCase{"PlaceWholePixels",
                                  25,
                                  {12999, -3500},
                                  [](CCAction* a) {
                                      auto* p = static_cast<CCPlace*>(a);
                                      // 12.999 becomes 12 and -3.5 becomes -3: whole pixels, cut
                                      // toward zero.
                                      EXPECT_EQ(p->m_ptPosition.x, 12);
                                      EXPECT_EQ(p->m_ptPosition.y, -3);
                                  }},
                      PayloadCase{
                          "ZeroMillisecondsIsEpsilon",
                          11,
                          {0},
                          [](CCAction* a) { EXPECT_EQ(static_cast<CCFadeIn*>(a)->getDuration(), FLT_EPSILON); }},
                      // Only 0 and 1 mean anything: other opacities are clamped, not rejected later.
                      PayloadCase{"FadeToOpacityAboveOne",
                                  13,
                                  {1000, 255},
                                  [](CCAction* a) { EXPECT_EQ(static_cast<CCFadeTo*>(a)->m_fToOpacity, 1.0f); }},
                      PayloadCase{"FadeToOpacityBelowZero",
                                  13,
                                  {1000, -3},
                                  [](CCAction* a) { EXPECT_EQ(static_cast<CCFadeTo*>(a)->m_fToOpacity, 0.0f); }},
                      PayloadCase{"FadeToOpacityZero",
                                  13,
                                  {1000, 0},
                                  [](CCAction* a) {
                                      // Runs a built copy to its end to show that an opacity of 0
                                      // from the stream survives the copy and is really applied,
                                      // and is not taken for a value that was never set.
                                      Component target;
                                      CCAction* fade = a->getCCActionCopyByChilds();
                                      Held hold(fade);
                                      fade->startWithTarget(&target);
                                      fade->update(1.0f);
                                      EXPECT_EQ(target.getAlpha(), 0.0f);
                                  }}),
    [](const ::testing::TestParamInfo<PayloadCase>& info) { return info.param.name; });

// A wrapper's own parameter comes after the complete data of its children. Here 2000 belongs to
// the delay and 500 to the ease; reading them the other way round would give a period of 2 and a
// duration of 0.5.
TEST(Stream, WrappersReadTheirChildrenThenTheirParameter) {
    std::vector<unsigned char> bytes = {0x01, 0x15}; // one child, a delay
    appendInt(bytes, 2000);
    appendInt(bytes, 500); // period 0.5
    Prototype proto(35, bytes);
    CCAction* built = proto.action->getCCActionCopyByChilds();
    Held hold(built);
    auto* elastic = dynamic_cast<CCEaseElasticOut*>(built);
    ASSERT_NE(elastic, nullptr);
    EXPECT_EQ(elastic->getPeriod(), 0.5f);
    EXPECT_EQ(elastic->getDuration(), 2.0f);

    // 0x18 is code 24, a show. It has no payload, so the four bytes of the repeat count follow its
    // code directly.
    std::vector<unsigned char> repeatBytes = {0x01, 0x18}; // one child, a show
    appendInt(repeatBytes, 4);                             // times, unscaled
    Prototype repeatProto(3, repeatBytes);
    CCAction* repeatBuilt = repeatProto.action->getCCActionCopyByChilds();
    Held holdRepeat(repeatBuilt);
    auto* repeat = dynamic_cast<CCRepeat*>(repeatBuilt);
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->m_uTimes, 3u); // four times an instant action: one cycle fewer
}

// A sequence runs exactly two actions, so a lone child needs a partner. The placeholder has a
// duration of 0 and adds no time to the sequence.
TEST(Stream, ASingleChildSequenceIsPairedWithAPlaceholder) {
    Prototype proto(1, {0x01, 0x18}); // one child, a show
    CCAction* built = proto.action->getCCActionCopyByChilds();
    Held hold(built);
    auto* sequence = dynamic_cast<CCSequence*>(built);
    ASSERT_NE(sequence, nullptr);
    EXPECT_NE(dynamic_cast<CCShow*>(sequence->m_pActions[0]), nullptr);
    // Compares the exact type, because a dynamic_cast to CCFiniteTimeAction would also accept any
    // class derived from it, including a real action.
    EXPECT_EQ(typeid(*sequence->m_pActions[1]), typeid(CCFiniteTimeAction));
    EXPECT_EQ(sequence->m_pActions[1]->getDuration(), 0.0f);
}

struct BrokenCase {
    const char* name;
    int8_t code;
    std::vector<unsigned char> bytes;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenChildTest : public ::testing::TestWithParam<BrokenCase> {};

// A child that builds into nothing (an empty composite) or into the wrong kind
// (a speed, which has no duration) drops the whole composite, with a log line.
TEST_P(BrokenChildTest, BuildsIntoNull) {
    // The assertions before the build show that reading succeeded and that there are children. The
    // null result must therefore come from building them, not from an empty prototype.
    Prototype proto(GetParam().code, GetParam().bytes);
    ASSERT_NE(proto.action, nullptr);
    ASSERT_NE(proto.action->m_pChildren, nullptr);
    EXPECT_EQ(proto.action->getCCActionCopyByChilds(), nullptr);
}

// In these bytes a 00 after a composite's code is its child count, so 02 00 is an empty spawn and
// 06 00 a speed without a child. In RepeatOfEmptySequence the last four bytes are the count 2. A
// show can be repeated a number of times, as the wrapper test does, but not forever.
INSTANTIATE_TEST_SUITE_P(Children, BrokenChildTest,
                         ::testing::Values(
                             // A sequence of a delay and an empty spawn.
                             BrokenCase{"SequenceWithEmptySpawn", 1, {0x02, 0x15, 0x00, 0x00, 0x03, 0xE8, 0x02, 0x00}},
                             // A sequence of an empty spawn and a delay.
                             BrokenCase{"SequenceStartingEmpty", 1, {0x02, 0x02, 0x00, 0x15, 0x00, 0x00, 0x03, 0xE8}},
                             BrokenCase{"SpawnWithSpeed", 2, {0x02, 0x15, 0x00, 0x00, 0x03, 0xE8, 0x06, 0x00}},
                             BrokenCase{"RepeatOfEmptySequence", 3, {0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02}},
                             BrokenCase{"RepeatForeverOfShow", 5, {0x01, 0x18}},
                             BrokenCase{"ReverseTimeOfEmptySpawn", 4, {0x01, 0x02, 0x00}},
                             BrokenCase{"EaseOfSpeed", 42, {0x01, 0x06, 0x00}}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(Stream, NestingIsCutOffBeforeTheStackRunsOut) {
    // Ten thousand sequences each holding the next: a damaged or hostile file.
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 10000; ++i) {
        bytes.push_back(0x01); // one child
        bytes.push_back(0x01); // a sequence
    }
    // Reading goes one level deeper for each nested sequence, so without a limit these 20000 bytes
    // would mean ten thousand nested calls. The cut also bounds the later build and the deletion
    // of the tree.
    Prototype proto(1, bytes);
    int depth = 0;
    // Follows the first child down in a loop, not by recursion, so the test itself uses no stack
    // even if the limit fails. It ends at the first action with a missing or empty child list.
    for (CCAction* a = proto.action; a->m_pChildren && !a->m_pChildren->empty(); a = (*a->m_pChildren)[0]) {
        ++depth;
    }
    EXPECT_LE(depth, 64);
    EXPECT_EQ(proto.action->getCCActionCopyByChilds(), nullptr); // the innermost sequence is empty
}

// The stream ends inside the duration of the move. That child is kept, since its code was read,
// but the four still promised are not added, so a large count cannot fill the list from an
// exhausted stream.
TEST(Stream, ReadingPastTheEndStopsAddingChildren) {
    Prototype proto(1, {0x05, 0x07, 0x00}); // five children promised, a move cut short
    ASSERT_NE(proto.action->m_pChildren, nullptr);
    EXPECT_EQ(proto.action->m_pChildren->size(), 1u);
    // One child is enough to build from: the sequence is paired with a placeholder, as for any
    // single child.
    CCAction* built = proto.action->getCCActionCopyByChilds();
    ASSERT_NE(built, nullptr);
    Held hold(built);
}

// Repeat counts from a stream are cut so that the cycles of one run, multiplied
// down a chain of nested repeats, stay within the limit; each cut is one line.
TEST(Stream, RepeatCountsAreCutAlongTheirNesting) {
    const std::vector<unsigned char> delay = {0x01, 0x15, 0x00, 0x00, 0x00, 0x00}; // one child, a 0 ms delay
    // Takes the child bytes by value and appends the count behind them, which is the order a
    // repeat reads them in. `delay` and `nested` stay unchanged and can be used again.
    auto repeatOf = [](std::vector<unsigned char> child, int32_t times) {
        appendInt(child, times);
        return child;
    };
    std::vector<unsigned char> nested = {0x01, 0x03};  // one child, a repeat of the delay 100 times
    // `nested` becomes 01 03, then the inner repeat's child count, its delay and its count of 100.
    // It is thus the child part of an outer repeat, which repeatOf completes with the outer count.
    for (unsigned char b : repeatOf(delay, 100)) {
        nested.push_back(b);
    }
    // `times` is the count expected in the outermost repeat after reading, and `logLines` the
    // number of cuts reported.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        unsigned int times;
        size_t logLines;
    } cases[] = {
        {"a few", repeatOf(delay, 4), 4, 0},
        {"the most int32 holds", repeatOf(delay, 0x7FFFFFFF), 10000, 1},
        {"a negative count", repeatOf(delay, -1), 10000, 1},
        {"a repeat of a repeat of 100", repeatOf(nested, 1000), 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts are cut while the prototype is read, so the capture has to start before
        // `proto` is constructed and ends right after it.
        testing::internal::CaptureStderr();
        Prototype proto(3, c.bytes);
        const std::string log = testing::internal::GetCapturedStderr();
        auto* repeat = dynamic_cast<CCRepeat*>(proto.action);
        ASSERT_NE(repeat, nullptr);
        EXPECT_EQ(repeat->m_uTimes, c.times);
        // Each message ends in one newline, so counting newlines counts messages. The log itself
        // is shown if the number is wrong.
        EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), '\n')), c.logLines) << log;
    }
}

// The repeat whose count froze a frame: a zero-length action repeated as often
// as the stream allows runs all its cycles in one step and is done.
class StreamRepeatTest : public ActionTest {};

// The four zero bytes give the delay 0 ms, which is stored as FLT_EPSILON and not as 0. One frame
// of 1/60 s is far longer than 10000 such cycles, so all of them fall due in the same step.
TEST_F(StreamRepeatTest, AHugeCountEndsInOneStep) {
    std::vector<unsigned char> bytes = {0x01, 0x15, 0x00, 0x00, 0x00, 0x00};
    appendInt(bytes, 0x7FFFFFFF);
    // The huge count produces a log line, checked in the test above; here it is captured and
    // dropped.
    testing::internal::CaptureStderr();
    Prototype proto(3, bytes);
    testing::internal::GetCapturedStderr();
    auto* repeat = dynamic_cast<CCRepeat*>(proto.action->getCCActionCopyByChilds());
    // The cast gives null both for a failed build and for a wrong class, so this has to be checked
    // before the result is held and run.
    ASSERT_NE(repeat, nullptr);
    Held hold(repeat);
    Component target;
    target.runAction(repeat);
    frames(2, 1.0f / 60); // the first step of an interval only starts its clock
    EXPECT_EQ(repeat->m_uTotal, 10000u);
    EXPECT_TRUE(repeat->isDone());
}
