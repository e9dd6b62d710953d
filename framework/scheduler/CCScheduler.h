// CCScheduler: the one scheduler all nodes share. Once per frame the application
// root calls update(dt): first the update targets (negative, zero, positive
// priority), then every target's selector timers, targets in the order they
// were first scheduled. Callbacks may unschedule anything, themselves included;
// the salvage marks, the timer index correction and the deferred removal of
// update entries keep both loops valid. Main thread only, no locks.
//
// Components are not reference counted, so the scheduler's hold on a target does
// not keep it alive: a node unschedules itself in its destructor, and for a
// target that is not managed the scheduler never touches it after it has been
// unscheduled.
#pragma once

#include <climits>

#include "CCTimer.h"
#include "XAPPobject.h"

namespace tessel {

struct _listEntry;
struct _updateHashEntry;
struct _hashSelectorEntry;

class CCScheduler : public XAPPobject {
public:
    CCScheduler();
    // Removes every timer and update entry, then purges the script engine manager.
    ~CCScheduler() override;

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float scale) { m_fTimeScale = scale; }

    // One frame; dt in seconds.
    void update(float dt) override;

    // Rescheduling an existing selector only changes its interval. paused must
    // match the target's existing timers.
    void scheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget, float interval, unsigned int repeat,
                          float delay, bool bPaused);
    // Repeat forever, no delay.
    void scheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget, float interval, bool bPaused);
    void unscheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget);

    // The target's update(dt) every frame; lower priorities first. A target
    // already scheduled keeps its priority and paused state.
    void scheduleUpdateForTarget(XAPPobject* pTarget, int priority, bool bPaused);
    void unscheduleUpdateForTarget(const XAPPobject* pTarget);

    void unscheduleAllForTarget(XAPPobject* pTarget);
    void unscheduleAllWithMinPriority(int minPriority);

    void pauseTarget(XAPPobject* pTarget);
    void resumeTarget(XAPPobject* pTarget);

    float m_fTimeScale;
    _listEntry* m_pNegativeUpdates; // priority < 0, ascending
    _listEntry* m_pZeroUpdates;     // priority 0, arrival order
    _listEntry* m_pPositiveUpdates; // priority > 0, ascending
    _updateHashEntry* m_pUpdateTable;
    _hashSelectorEntry* m_pSelectorTable;
    _hashSelectorEntry* m_pCurrentElement;
    bool m_bCurrentElementSalvaged;
    bool m_bInUpdate;

private:
    void appendIn(_listEntry** list, XAPPobject* target, bool paused);
    void priorityIn(_listEntry** list, XAPPobject* target, int priority, bool paused);
    void removeUpdateFromHash(_listEntry* entry);
    void removeHashElement(_hashSelectorEntry* element);
    // Marks the target's timers and its update entry, whichever it has.
    void setTargetPaused(XAPPobject* pTarget, bool paused);
};

} // namespace tessel
