// Small helpers the battle's classes share: copies of studio objects of the
// scene and effect projects that answer an empty object (and draw nothing)
// where the project lacks one, so that a missing object never stops a fight,
// the timed show of an effect, and the game services of the running root.
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "ogeometry.h"

namespace tessel {

class CABase;
class CAction;
class CCFiniteTimeAction;
class CSprite;
class CProject;
class CommData;
class Component;
class ConfigManager;

namespace fightutil {

// The project's own sprite, or null.
CSprite* projectSprite(CProject* project, int spriteId);
// A new copy of the sprite, or null when the project lacks it.
CSprite* spriteCopy(CProject* project, int spriteId);
// New copies of a studio action or sprite, not focusable; null for null.
CAction* copyAction(CABase* source);
CSprite* copySprite(CSprite* source);
// A new action copied from action index of the sprite, reset, looping only when
// asked; an empty action (length 0) when the sprite or the action is missing.
CAction* effectCopy(CProject* project, int spriteId, int index, bool loop);
// A new action copied from action index of a sprite, reset, looping only when
// asked; an empty action for a missing sprite or action.
CAction* actionCopy(CSprite* sprite, int index, bool loop);
// A sequence or a spawn of the actions given, nulls skipped: an empty action
// (ExtraAction) for none, the action itself for one.
CCFiniteTimeAction* seq(std::initializer_list<CCFiniteTimeAction*> actions);
CCFiniteTimeAction* spawn(std::initializer_list<CCFiniteTimeAction*> actions);
// A TimeAction showing child on parent at pos for seconds, removed (and deleted)
// at its end when remove is set.
CCFiniteTimeAction* showFor(float seconds, Component* parent, Component* child, opoint pos, bool remove);
// A studio object's size: its own, or, while that is not yet known (before its
// first frame), the size of its current action's frame.
osize sizeOf(CABase* object);
int widthOf(CABase* object);
int heightOf(CABase* object);
// The length of an action's animation in seconds.
float lengthOf(CAction* action);

// The running game's player model and configuration store; null without a root.
CommData* commData();
ConfigManager* configManager();

// Saturating conversion of a 64-bit result to int32.
int32_t clampToInt32(int64_t value);
// A studio action index from a server id less its base (1000 for beauties),
// worked out in 64 bits: -1 (no action) below the int32 range.
int actionIndex(int32_t id, int32_t base);
// Where a result bar starts, from a value worked out in 64 bits: held to 0 to max
// (0 for a max below 1).
int32_t barStart(int64_t value, int32_t max);

} // namespace fightutil
} // namespace tessel
