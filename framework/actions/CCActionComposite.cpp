/*
 * Builds larger actions out of smaller ones by turning the time given to the outer action into the
 * time of its inner actions. The outer action starts its parts, passes them rescaled, mirrored or
 * unchanged times through update, and stops them; CCRepeatForever alone works through step and
 * seconds instead. Parts are retained at init and released in the destructor, and lists of actions
 * are folded into nested pairs. Prototypes read from a stream hold children rather than parts, so
 * they must go through getCCActionCopyByChilds before they can run.
 */
#include "CCActionComposite.h"

#include <algorithm>
#include <cmath>

#include "CCActionInstant.h"
#include "CCArray.h"
#include "Component.h"
#include "XAPPAssert.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace {

// The most cycles one run of a stream-read action tree may take through its
// nested repeats, at any depth; real animations repeat a few times.
const unsigned long long kMaxStreamRepeatCycles = 10000;

// The cycles a run of the deepest chain of repeats in children takes (1 when none).
unsigned long long streamRepeatCycles(const std::vector<CCAction*>* children) {
    // Siblings compete while nesting multiplies: a repeat of 3 around a sequence that holds
    // repeats of 4 and 5 gives 3 * 5 = 15.
    unsigned long long most = 1;
    if (!children) {
        return most;
    }
    for (const CCAction* child : *children) {
        const CCRepeat* repeat = dynamic_cast<const CCRepeat*>(child);
        unsigned long long cycles = streamRepeatCycles(child->m_pChildren);
        if (repeat) {
            // A count of 0 is taken as 1, so the product never reaches 0 and InputStream can
            // divide by it.
            cycles *= std::max(1u, repeat->m_uTimes);
        }
        most = std::max(most, cycles);
    }
    return most;
}

void releasePart(CCAction* part) {
    // Parts are null when an init refused its arguments and the half-built action is deleted.
    if (part) {
        part->release();
    }
}

// The left fold of the variadic creators: ((a1 a2) a3) ...; a lone action is
// paired with an ExtraAction.
template <class T> T* foldList(CCFiniteTimeAction* first, va_list args) {
    // The argument list must end with a null of pointer type; without it va_arg reads past the
    // last action.
    if (!first) {
        return nullptr;
    }
    CCFiniteTimeAction* result = first;
    bool lone = true;
    while (CCFiniteTimeAction* next = va_arg(args, CCFiniteTimeAction*)) {
        result = T::createWithTwoActions(result, next);
        lone = false;
    }
    if (lone) {
        return T::createWithTwoActions(result, ExtraAction::create());
    }
    // The cast holds because at least one pairing has happened by now, so result is a T.
    return static_cast<T*>(result);
}

template <class T> T* foldArray(CCArray* actions) {
    if (!actions || actions->count() == 0) {
        return nullptr;
    }
    // An element of another kind becomes null, which createWithTwoActions refuses. That null
    // passes through the later pairings, so the whole fold gives null.
    auto* result = dynamic_cast<CCFiniteTimeAction*>(actions->objectAtIndex(0));
    if (actions->count() == 1) {
        return T::createWithTwoActions(result, ExtraAction::create());
    }
    for (unsigned int i = 1; i < actions->count(); ++i) {
        result = T::createWithTwoActions(result, dynamic_cast<CCFiniteTimeAction*>(actions->objectAtIndex(i)));
    }
    return static_cast<T*>(result);
}

} // namespace

// ---- CCSequence ----

CCSequence::CCSequence() : m_pActions{nullptr, nullptr}, m_fSplit(0.0f), m_nLast(-1) {}

CCSequence::~CCSequence() {
    releasePart(m_pActions[0]);
    releasePart(m_pActions[1]);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    auto* sequence = new CCSequence();
    if (!sequence->initWithTwoActions(one, two)) {
        // Deleted directly, since nobody has retained the new sequence yet.
        delete sequence;
        return nullptr;
    }
    return sequence;
}

CCSequence* CCSequence::create(CCFiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    CCSequence* sequence = createWithVariableList(first, args);
    va_end(args);
    return sequence;
}

CCSequence* CCSequence::createWithVariableList(CCFiniteTimeAction* first, va_list args) {
    return foldList<CCSequence>(first, args);
}

CCSequence* CCSequence::create(CCArray* actions) {
    return foldArray<CCSequence>(actions);
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    // Both checks come before any retain, so a refused call leaves the counts of both actions
    // unchanged.
    if (!XAPP_CHECK(one != nullptr, "pActionOne != NULL") || !XAPP_CHECK(two != nullptr, "pActionTwo != NULL")) {
        return false;
    }
    initWithDuration(one->getDuration() + two->getDuration());
    one->retain();
    two->retain();
    m_pActions[0] = one;
    m_pActions[1] = two;
    return true;
}

XAPPobject* CCSequence::copyWithZone(CCZone* zone) {
    CCZone own;
    CCSequence* copy = ccCopyObject<CCSequence>(zone, own);
    CCActionInterval::copyWithZone(zone);
    // The parts are copied too, because a part keeps its target and progress in itself and cannot
    // serve two sequences. Both parts must be set, which is not so in a stream prototype.
    copy->initWithTwoActions(static_cast<CCFiniteTimeAction*>(m_pActions[0]->copy()),
                             static_cast<CCFiniteTimeAction*>(m_pActions[1]->copy()));
    return copy;
}

void CCSequence::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // The split is the first part's share of the whole: 1 s followed by 3 s gives 1 / 4 = 0.25.
    m_fSplit = m_pActions[0]->getDuration() / m_fDuration;
    // -1 means that no part has started. Parts are started by update when their turn comes, so the
    // second sees the target as the first left it.
    m_nLast = -1;
}

void CCSequence::stop() {
    // Only the part started last needs stopping: update already stopped the first when it moved on
    // to the second.
    if (m_nLast != -1) {
        m_pActions[m_nLast]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t) {
    int found;
    float local;
    if (t < m_fSplit) {
        found = 0;
        // With a split of 0, only a negative eased time gets here; the guard avoids dividing by 0.
        local = m_fSplit != 0.0f ? t / m_fSplit : 1.0f;
    } else {
        found = 1;
        // With a split of 0.25, t = 0.625 gives 0.375 / 0.75 = 0.5 of the second part. A split of
        // 1 leaves the second part no time, so it goes straight to its end.
        local = m_fSplit == 1.0f ? 1.0f : (t - m_fSplit) / (1.0f - m_fSplit);
        // The first part is finished before the second runs, also when it never ran.
        if (m_nLast == -1) {
            // Reached when the very first update is already past the split, as after a long frame.
            // The first part still gets a full start, end and stop, so its final state or callback
            // is not lost.
            m_pActions[0]->startWithTarget(m_pTarget);
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        } else if (m_nLast == 0) {
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    }
    // A part that reports itself done is not driven again. The comparison with m_nLast still gives
    // its first update to a part that is done from the outset.
    if (found == m_nLast && m_pActions[found]->isDone()) {
        return;
    }
    if (found != m_nLast) {
        m_pActions[found]->startWithTarget(m_pTarget);
    }
    m_pActions[found]->update(local);
    m_nLast = found;
}

CCSequence* CCSequence::reverse() {
    // The order is swapped as well: A then B becomes reversed B, then reversed A. If either part
    // cannot be reversed, its null is refused and the result is null.
    return createWithTwoActions(m_pActions[1]->reverse(), m_pActions[0]->reverse());
}

CCAction* CCSequence::getCCActionCopyByChilds() {
    return buildChildPairsAs<CCSequence>("CCSequence");
}

// ---- CCSpawn ----

CCSpawn::CCSpawn() : m_pOne(nullptr), m_pTwo(nullptr) {}

CCSpawn::~CCSpawn() {
    releasePart(m_pOne);
    releasePart(m_pTwo);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    auto* spawn = new CCSpawn();
    if (!spawn->initWithTwoActions(one, two)) {
        delete spawn;
        return nullptr;
    }
    return spawn;
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    CCSpawn* spawn = createWithVariableList(first, args);
    va_end(args);
    return spawn;
}

CCSpawn* CCSpawn::createWithVariableList(CCFiniteTimeAction* first, va_list args) {
    return foldList<CCSpawn>(first, args);
}

CCSpawn* CCSpawn::create(CCArray* actions) {
    return foldArray<CCSpawn>(actions);
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    if (!XAPP_CHECK(one != nullptr, "pAction1 != NULL") || !XAPP_CHECK(two != nullptr, "pAction2 != NULL")) {
        return false;
    }
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(std::max(d1, d2));
    // The shorter part waits out the rest of the spawn.
    if (d1 > d2) {
        // With parts of 3 s and 1 s, the second becomes a sequence of itself and a 2 s delay. Both
        // parts then last 3 s and can take the same t. The spawn holds the wrapping sequence,
        // which in turn holds the original action.
        two = CCSequence::createWithTwoActions(two, CCDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        one = CCSequence::createWithTwoActions(one, CCDelayTime::create(d2 - d1));
    }
    one->retain();
    two->retain();
    m_pOne = one;
    m_pTwo = two;
    return true;
}

XAPPobject* CCSpawn::copyWithZone(CCZone* zone) {
    CCZone own;
    CCSpawn* copy = ccCopyObject<CCSpawn>(zone, own);
    CCActionInterval::copyWithZone(zone);
    // m_pOne and m_pTwo are the padded parts, so the copies already include the delay.
    copy->initWithTwoActions(static_cast<CCFiniteTimeAction*>(m_pOne->copy()),
                             static_cast<CCFiniteTimeAction*>(m_pTwo->copy()));
    return copy;
}

void CCSpawn::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // Both parts start before either is updated, so both read the target's state from before the
    // spawn changes it.
    m_pOne->startWithTarget(target);
    m_pTwo->startWithTarget(target);
}

void CCSpawn::stop() {
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

// The second part is updated last, so its value stays where both write the same property.
void CCSpawn::update(float t) {
    if (m_pOne) {
        m_pOne->update(t);
    }
    if (m_pTwo) {
        m_pTwo->update(t);
    }
}

// Reversing a padded part puts its delay first, so the shorter action now runs at the end of the
// spawn instead of the beginning.
CCSpawn* CCSpawn::reverse() {
    return createWithTwoActions(m_pOne->reverse(), m_pTwo->reverse());
}

CCAction* CCSpawn::getCCActionCopyByChilds() {
    return buildChildPairsAs<CCSpawn>("CCSpawn");
}

// ---- CCRepeat ----

CCRepeat::CCRepeat()
    : m_uTimes(0), m_uTotal(0), m_fNextDt(0.0f), m_bActionInstant(false), m_pInnerAction(nullptr),
      m_uRequestedTimes(0) {}

CCRepeat::~CCRepeat() {
    releasePart(m_pInnerAction);
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
    auto* repeat = new CCRepeat();
    if (!repeat->initWithAction(action, times)) {
        delete repeat;
        return nullptr;
    }
    return repeat;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times) {
    if (!XAPP_CHECK(action != nullptr, "pAction != NULL")) {
        return false;
    }
    initWithDuration(action->getDuration() * static_cast<float>(times));
    // Keeps the count as asked for, because m_uTimes may be lowered below. Copies and reversed
    // actions start from this one; using m_uTimes would take one cycle off an instant action's
    // repeat with each copy.
    m_uRequestedTimes = times;
    m_uTimes = times;
    // Retained before the old action is released, so passing the same action again cannot free it.
    action->retain();
    releasePart(m_pInnerAction);
    m_pInnerAction = action;
    m_bActionInstant = dynamic_cast<CCActionInstant*>(action) != nullptr;
    // An instant action already runs once at the start of each cycle's update.
    // A count of 0 stays 0 rather than wrapping round to four billion cycles.
    if (m_bActionInstant && m_uTimes > 0) {
        --m_uTimes;
    }
    m_uTotal = 0;
    return true;
}

XAPPobject* CCRepeat::copyWithZone(CCZone* zone) {
    CCZone own;
    CCRepeat* copy = ccCopyObject<CCRepeat>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithAction(static_cast<CCFiniteTimeAction*>(m_pInnerAction->copy()), m_uRequestedTimes);
    return copy;
}

void CCRepeat::startWithTarget(Component* target) {
    m_uTotal = 0;
    // End of the first cycle in normalised time: 3 cycles of 2 s last 6 s, so it is 2 / 6, about
    // 0.333.
    m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop() {
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

void CCRepeat::update(float t) {
    // Share of the repeat's normalised time taken by one cycle.
    float cycle = m_pInnerAction->getDuration() / m_fDuration;
    if (t < m_fNextDt) {
        // Still within the current cycle. The remainder is the time inside it: with 3 cycles, t =
        // 0.25 gives 0.75.
        m_pInnerAction->update(fmodf(t * static_cast<float>(m_uTimes), 1.0f));
        return;
    }
    // Cycles finished by t, worked out at once: summing float cycle lengths
    // stalls for large counts, so one tick could walk billions of cycles.
    unsigned int finished = t > 0.0f ? m_uTimes : 0;
    if (cycle > 0.0f) {
        // With 3 cycles, t = 0.7 gives floor(2.1) = 2. The minimum matters when an ease passes 1:
        // t = 1.4 gives 4, held to 3.
        finished = static_cast<unsigned int>(
            std::min(static_cast<double>(m_uTimes), std::floor(static_cast<double>(t) * m_uTimes)));
    }
    // A timed repeat ends its last cycle below instead of starting it again.
    const unsigned int restarts = (cycle > 0.0f && m_uTimes > 0) ? m_uTimes - 1 : m_uTimes;
    // A long frame may pass several cycles; each still gets its end update, its stop and a new
    // start, so none is skipped.
    while (m_uTotal < finished && m_uTotal < restarts) {
        m_pInnerAction->update(1.0f);
        ++m_uTotal;
        m_pInnerAction->stop();
        m_pInnerAction->startWithTarget(m_pTarget);
    }
    // Worked out from the cycle count rather than added up, so rounding does not build up. After 1
    // of 3 cycles the next boundary is at 2 / 3.
    m_fNextDt = static_cast<float>(static_cast<double>(cycle) * (static_cast<double>(m_uTotal) + 1.0));
    // The loop leaves the last timed cycle uncounted; it is counted here once t reaches 1, and
    // that makes isDone true.
    if (t >= 1.0f && m_uTotal < m_uTimes) {
        ++m_uTotal;
    }
    if (m_bActionInstant) {
        return;
    }
    if (m_uTotal == m_uTimes) {
        m_pInnerAction->update(1.0f);
        m_pInnerAction->stop();
    } else {
        // Time into the current cycle, rescaled to the inner action's own 0..1,
        // so later cycles run at the same pace as the first.
        float into = t - (m_fNextDt - cycle);
        // With 3 cycles and t = 0.7, two are finished and the third began at 0.667, so the inner
        // time is 0.033 / 0.333 = 0.1.
        m_pInnerAction->update(cycle > 0.0f ? into / cycle : 1.0f);
    }
}

// Goes by counted cycles, not elapsed time, so a repeat of 0 times is done from the start.
bool CCRepeat::isDone() {
    return m_uTotal == m_uTimes;
}

CCRepeat* CCRepeat::reverse() {
    CCFiniteTimeAction* reversed = m_pInnerAction->reverse();
    if (!reversed) {
        return nullptr;
    }
    return create(reversed, m_uRequestedTimes);
}

int CCRepeat::InputStream(app_ifstream& stream, int mode) {
    // The base level has to read first: the count follows its data in the stream, and the limit
    // below depends on the children already being there.
    CCActionInterval::InputStream(stream, mode);
    int times = 0;
    stream >> times;
    // Repeats nest: the cycles of one run multiply down a chain of them, so the
    // count is cut to what the chain below leaves of the stream's limit.
    const unsigned long long below = streamRepeatCycles(m_pChildren);
    // If the children already take 200 cycles, 10000 / 200 leaves 50, so a count of 80 is cut to
    // 50. Nested repeats read here were cut the same way, so below stays within 10000 and the
    // limit is at least 1.
    const unsigned int limit = static_cast<unsigned int>(kMaxStreamRepeatCycles / below);
    m_uTimes = static_cast<unsigned int>(times);
    if (m_uTimes > limit) {
        appLog("CCRepeat: a stream count of %u cycles (of an action of %llu cycles) is cut to %u", m_uTimes, below,
               limit);
        m_uTimes = limit;
    }
    // Set after the cut, because getCCActionCopyByChilds passes this count to create.
    m_uRequestedTimes = m_uTimes;
    return 0;
}

CCAction* CCRepeat::getCCActionCopyByChilds() {
    if (!m_pChildren || m_pChildren->empty()) {
        return nullptr;
    }
    // Only the first child is repeated; further children are not looked at.
    CCFiniteTimeAction* inner = buildChildAs<CCFiniteTimeAction>(0);
    if (!inner) {
        logChildBuildFailed("CCRepeat");
        return nullptr;
    }
    return create(inner, m_uRequestedTimes);
}

// ---- CCRepeatForever ----

CCRepeatForever::CCRepeatForever() : m_pInnerAction(nullptr) {}

CCRepeatForever::~CCRepeatForever() {
    releasePart(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
    auto* repeat = new CCRepeatForever();
    if (!repeat->initWithAction(action)) {
        delete repeat;
        return nullptr;
    }
    return repeat;
}

bool CCRepeatForever::initWithAction(CCActionInterval* action) {
    if (!XAPP_CHECK(action != nullptr, "pAction != NULL")) {
        return false;
    }
    action->retain();
    m_pInnerAction = action;
    return true;
}

XAPPobject* CCRepeatForever::copyWithZone(CCZone* zone) {
    CCZone own;
    CCRepeatForever* copy = ccCopyObject<CCRepeatForever>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithAction(static_cast<CCActionInterval*>(m_pInnerAction->copy()));
    return copy;
}

void CCRepeatForever::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

// Passes seconds straight to the inner action, which keeps its own clock. If a 2 s action has
// reached 2.05 s, it restarts and the extra 0.05 s goes into the new cycle, so the loop does not
// drift. There is at most one restart per call.
void CCRepeatForever::step(float dt) {
    m_pInnerAction->step(dt);
    if (m_pInnerAction->isDone()) {
        float overshoot = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        // The restart's first step only starts its clock; then the overshoot carries.
        m_pInnerAction->step(0.0f);
        m_pInnerAction->step(overshoot);
    }
}

// The loop ends only when it is stopped from outside; anything waiting for it to finish waits
// forever.
bool CCRepeatForever::isDone() {
    return false;
}

// The work happens in step. Composites drive their parts through update, so a CCRepeatForever
// placed inside one does nothing.
void CCRepeatForever::update(float) {}

void CCRepeatForever::stop() {
    CCActionInterval::stop();
}

CCRepeatForever* CCRepeatForever::reverse() {
    CCActionInterval* reversed = ccReverseInterval(m_pInnerAction);
    return reversed ? create(reversed) : nullptr;
}

CCAction* CCRepeatForever::getCCActionCopyByChilds() {
    if (!m_pChildren || m_pChildren->empty()) {
        return nullptr;
    }
    // The child must be a CCActionInterval, not just any timed action, because step needs its
    // elapsed time.
    CCActionInterval* inner = buildChildAs<CCActionInterval>(0);
    if (!inner) {
        logChildBuildFailed("CCRepeatForever");
        return nullptr;
    }
    return create(inner);
}

// ---- CCReverseTime ----

CCReverseTime::CCReverseTime() : m_pOther(nullptr) {}

CCReverseTime::~CCReverseTime() {
    releasePart(m_pOther);
}

CCReverseTime* CCReverseTime::create(CCFiniteTimeAction* action) {
    auto* reverse = new CCReverseTime();
    if (!reverse->initWithAction(action)) {
        delete reverse;
        return nullptr;
    }
    return reverse;
}

bool CCReverseTime::initWithAction(CCFiniteTimeAction* action) {
    // The second check refuses the action already wrapped; a new object holds null and so accepts
    // any action.
    if (!XAPP_CHECK(action != nullptr, "pAction != NULL") || !XAPP_CHECK(action != m_pOther, "pAction != m_pOther")) {
        return false;
    }
    initWithDuration(action->getDuration());
    action->retain();
    releasePart(m_pOther);
    m_pOther = action;
    return true;
}

XAPPobject* CCReverseTime::copyWithZone(CCZone* zone) {
    CCZone own;
    CCReverseTime* copy = ccCopyObject<CCReverseTime>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithAction(static_cast<CCFiniteTimeAction*>(m_pOther->copy()));
    return copy;
}

void CCReverseTime::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_pOther->startWithTarget(target);
}

void CCReverseTime::stop() {
    m_pOther->stop();
    CCActionInterval::stop();
}

void CCReverseTime::update(float t) {
    if (m_pOther) {
        // The inner action runs from its end to its start: t = 0.25 drives it at 0.75. Times past
        // 1 mirror too, so 1.1 gives about -0.1.
        m_pOther->update(1.0f - t);
    }
}

// Reversing twice gives the original direction, so a copy of the inner action is enough and no
// second wrapper is needed.
CCFiniteTimeAction* CCReverseTime::reverse() {
    return static_cast<CCFiniteTimeAction*>(m_pOther->copy());
}

CCAction* CCReverseTime::getCCActionCopyByChilds() {
    if (!m_pChildren || m_pChildren->empty()) {
        return nullptr;
    }
    CCFiniteTimeAction* inner = buildChildAs<CCFiniteTimeAction>(0);
    if (!inner) {
        logChildBuildFailed("CCReverseTime");
        return nullptr;
    }
    return create(inner);
}

// ---- CCTargetedAction ----

CCTargetedAction::CCTargetedAction() : m_pForcedTarget(nullptr), m_pAction(nullptr), m_bForcedTargetCounted(false) {}

CCTargetedAction::~CCTargetedAction() {
    // Components are not counted: a forced target deleted meanwhile is never touched.
    if (m_pForcedTarget && m_bForcedTargetCounted) {
        m_pForcedTarget->release();
    }
    releasePart(m_pAction);
}

CCTargetedAction* CCTargetedAction::create(Component* target, CCFiniteTimeAction* action) {
    auto* targeted = new CCTargetedAction();
    if (!targeted->initWithTarget(target, action)) {
        delete targeted;
        return nullptr;
    }
    return targeted;
}

bool CCTargetedAction::initWithTarget(Component* target, CCFiniteTimeAction* action) {
    if (!XAPP_CHECK(action != nullptr, "pAction != NULL")) {
        return false;
    }
    initWithDuration(action->getDuration());
    setForcedTarget(target);
    action->retain();
    releasePart(m_pAction);
    m_pAction = action;
    return true;
}

void CCTargetedAction::setForcedTarget(Component* target) {
    // The same target keeps its existing retain, so nothing is counted twice.
    if (target == m_pForcedTarget) {
        return;
    }
    bool counted = false;
    if (target) {
        // Notes whether this retain counts, since only then is a release owed later.
        counted = target->m_bManaged;
        target->retain();
    }
    if (m_pForcedTarget && m_bForcedTargetCounted) {
        m_pForcedTarget->release();
    }
    m_pForcedTarget = target;
    m_bForcedTargetCounted = counted;
}

XAPPobject* CCTargetedAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCTargetedAction* copy = ccCopyObject<CCTargetedAction>(zone, own);
    CCActionInterval::copyWithZone(zone);
    // The copy works on the same forced target but has its own inner action.
    copy->initWithTarget(m_pForcedTarget, static_cast<CCFiniteTimeAction*>(m_pAction->copy()));
    return copy;
}

void CCTargetedAction::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // The base level keeps the target this action was run on, while the inner action changes the
    // forced one.
    m_pAction->startWithTarget(m_pForcedTarget);
}

void CCTargetedAction::stop() {
    m_pAction->stop();
}

void CCTargetedAction::update(float t) {
    // The time passes through unscaled because both actions have the same duration.
    m_pAction->update(t);
}

} // namespace tessel
