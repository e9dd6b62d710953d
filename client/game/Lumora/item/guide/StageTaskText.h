// What the story task row and its two pop-ups share: the award a task shows
// (its first award row, with the master's variant of the id), the award line and
// the collection line in the labels' markup, the task's picture, and the "|"
// parts of a description. They read the player model and the configuration
// they are given. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfDefs.h"
#include "ConfPve.h"

namespace tessel {

class CAction;
class CommData;
class ConfigManager;
class Component;
class CProject;
class StudioWindow;

namespace stagetask {

// The task's row, or null when the task is not configured.
const ORVL::TStoryTaskInfo* taskInfo(const CommData& data, int32_t taskId);
// The award the task shows; false when the task has no award rows (an empty
// list counts as none).
bool taskAward(const CommData& data, int32_t taskId, ORVL::TAwardCF& out);
// The award's name in its colour, then "x" and the count, in white.
std::string awardLine(ConfigManager& config, const ORVL::TAwardCF& award);
// The choice award of next task 2: "紫将信物" in purple, then "x" and the count.
std::string choiceAwardLine(const ORVL::TAwardCF& award);
// Tasks 2 to 5 show how many souls of the picture's general the player holds
// instead of the goal line.
bool hasCollectionLine(int32_t taskId);
// "已得", the award name in its colour (empty and -1 without an award), the count and "/20".
std::string collectionLine(const CommData& data, ConfigManager& config, int32_t taskId,
                           const ORVL::TStoryTaskInfo& info, const ORVL::TAwardCF* award);
// A new picture the caller owns: action picId of object 561 below 1000, else
// action picId - 1000 of the female figure sprite; null when missing.
CAction* taskPicture(CProject* project, ConfigManager& config, int32_t picId);
// Part 0 or 1 of a text holding two parts split by "|"; a text without "|" is
// its only part, shown for either.
std::string textPart(const std::string& text, int part);

// Replaces the window's child in slot by fresh (null: the slot is emptied), at
// the position and size of the layout base of layer 0, not focusable.
void replaceAction(StudioWindow& window, int sceneId, int base, CAction*& slot, CAction* fresh);
// The click sound of an owner that is a scene.
void playClick(StudioWindow* owner);
// Whether a click on the panel came from one of its close sprites (0 and 2).
bool isCloseClick(const Component* panel, Component* source, const Component* item);

} // namespace stagetask
} // namespace tessel
