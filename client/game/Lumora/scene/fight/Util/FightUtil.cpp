/*
 * Wraps studio objects, cocos-style actions and the root's services so that callers need few null
 * checks. Copies by sprite id start from projectSprite(), and effectCopy() passes its find on to
 * actionCopy(). Copies are made with new and handed to the caller.
 */
#include "FightUtil.h"

#include <algorithm>
#include <limits>

#include "CAction.h"
#include "CActionLayer.h"
#include "CCActions.h"
#include "CProject.h"
#include "CSprite.h"
#include "SceneManager.h"
#include "TimeAction.h"

namespace tessel {
namespace fightutil {

// The cast also turns a missing object, or one that is not a sprite, into null.
CSprite* projectSprite(CProject* project, int spriteId) {
    return project != nullptr ? dynamic_cast<CSprite*>(project->GetObject(spriteId, TYPE_SPRITE)) : nullptr;
}

CSprite* spriteCopy(CProject* project, int spriteId) {
    CSprite* art = projectSprite(project, spriteId);
    if (art == nullptr) {
        return nullptr;
    }
    auto* copy = new CSprite(project);
    copy->CopyFrom(art);
    return copy;
}

CAction* copyAction(CABase* source) {
    if (source == nullptr) {
        return nullptr;
    }
    // The project is taken from the source only when it is an action layer; the copy of any other
    // object starts without one.
    auto* layer = dynamic_cast<CActionLayer*>(source);
    auto* copy = new CAction(layer != nullptr ? layer->m_pProject : nullptr);
    copy->CopyFrom(source);
    copy->setFocusable(false);
    return copy;
}

CSprite* copySprite(CSprite* source) {
    if (source == nullptr) {
        return nullptr;
    }
    auto* copy = new CSprite(source->m_pProject);
    copy->CopyFrom(source);
    copy->setFocusable(false);
    return copy;
}

CAction* effectCopy(CProject* project, int spriteId, int index, bool loop) {
    return actionCopy(projectSprite(project, spriteId), index, loop);
}

CAction* actionCopy(CSprite* sprite, int index, bool loop) {
    auto* action = new CAction(sprite != nullptr ? sprite->m_pProject : nullptr);
    action->CopyFrom(sprite != nullptr ? sprite->GetAction(index) : nullptr);
    // Set after the copy, so the caller's choice stands whatever the source action says.
    action->m_bLoop = loop;
    action->resetAction();
    return action;
}

namespace {

// Pairs the actions from the left: a, null, b, c becomes T(T(a, b), c). The result is not null
// even for an empty list, so it can be passed on as a step of another sequence.
template <class T> CCFiniteTimeAction* fold(std::initializer_list<CCFiniteTimeAction*> actions) {
    CCFiniteTimeAction* result = nullptr;
    for (CCFiniteTimeAction* action : actions) {
        if (action != nullptr) {
            result = result == nullptr ? action : T::createWithTwoActions(result, action);
        }
    }
    return result != nullptr ? result : ExtraAction::create();
}

} // namespace

CCFiniteTimeAction* seq(std::initializer_list<CCFiniteTimeAction*> actions) {
    return fold<CCSequence>(actions);
}

CCFiniteTimeAction* spawn(std::initializer_list<CCFiniteTimeAction*> actions) {
    return fold<CCSpawn>(actions);
}

CCFiniteTimeAction* showFor(float seconds, Component* parent, Component* child, opoint pos, bool remove) {
    return TimeAction::create(seconds, parent, child, &pos, remove);
}

osize sizeOf(CABase* object) {
    if (object == nullptr) {
        return osize();
    }
    // Each dimension falls back by itself, so a known width can be paired with the height of the
    // current action.
    const int w = object->getWidth() > 0 ? object->getWidth() : object->GetActWidth();
    const int h = object->getHeight() > 0 ? object->getHeight() : object->GetActHeight();
    return osize(w, h);
}

int widthOf(CABase* object) {
    return sizeOf(object).w;
}

int heightOf(CABase* object) {
    return sizeOf(object).h;
}

float lengthOf(CAction* action) {
    return action != nullptr ? action->GetActionTotalTimeOfSecond() : 0.0f;
}

CommData* commData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* configManager() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

int32_t clampToInt32(int64_t value) {
    // The range is tested before the cast, which would not keep an outside value: 3000000000 gives
    // 2147483647.
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int actionIndex(int32_t id, int32_t base) {
    // Any negative difference ends as -1: with base 1000, id 1003 gives 3 and id 995 gives -1
    // rather than -5.
    const int64_t index = static_cast<int64_t>(id) - base;
    return static_cast<int>(std::clamp<int64_t>(index, -1, std::numeric_limits<int32_t>::max()));
}

int32_t barStart(int64_t value, int32_t max) {
    // The upper bound is raised to 0 first because std::clamp needs its low bound not above its
    // high one. A value of 150 with max 100 gives 100; with max -5 it gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::max<int32_t>(max, 0)));
}

} // namespace fightutil
} // namespace tessel
