// The studio look-ups the game panels share, with the one rule for a project
// that lacks what a panel asks for (a project file is outside input): the
// look-up logs one line naming the scene and the id and answers null, and the
// caller makes its label with empty bounds or skips the operation. Also the
// label markup the panels write. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

class CABase;
class CAction;
class CommData;
class ConfigManager;
class CProject;
class Component;
class CSprite;
class ImageText;
class StringItem;
class StudioWindow;

// The player model and the configuration the panels read: the scene host's; null
// without a host.
CommData* panelCommData();
ConfigManager* panelConfig();

// Layout element id of layer in the window's scene; null with a log line when missing.
CABase* panelLayoutBase(StudioWindow& window, int sceneId, int layer, int id);
// The window's scene sprite of that type (layer 1); null with a log line when missing.
CABase* panelSceneSprite(StudioWindow& window, int sceneId, int type);
// The window's scene sprite of that type moved off the scene's layout (layer 1) into
// the window, which then owns it: it draws above what the window appends and
// reports its own click. Null, the sprite left in place, without the sprite or the layer.
CSprite* takeSceneSprite(StudioWindow& window, int sceneId, int type);
// The project's sprite; null with a log line when missing.
CABase* panelProjectSprite(CProject* project, int spriteId);
// A new sprite without a project copying the project's sprite; null with a log line when missing.
CSprite* copyProjectSprite(CProject* project, int spriteId);
// A new action without a project copying action index of the project's sprite;
// null with a log line when the sprite or the action is missing.
CAction* copyProjectAction(CProject* project, int spriteId, int index);

// "[meta fontSize="size" fontColor="colour" /]"; colour is written as given, so a
// caller picks the signed or the unsigned form.
std::string metaTag(int size, int64_t colour);
// The same tag closed by "/]" right after the colour.
std::string metaTagTight(int size, int64_t colour);
inline int64_t unsignedColour(int32_t argb) { return static_cast<int64_t>(static_cast<uint32_t>(argb)); }
// A rich text whose every run names a size and a colour: the text before its first
// tag gets a tag of these, and each tag naming neither gets the one it lacks. A
// rich label's runs take a new label's defaults, not the label's own look.
std::string richWithDefaults(const std::string& text, int size, int64_t colour);
// Sets the text, wrapped to the label's width; one whose lines are taller than
// maxHeight is cut to its longest start that fits followed by "…" (tags kept whole).
void setStringWithin(StringItem& label, const std::string& text, int maxHeight);

// A caption or value label on the element (empty bounds when it is missing), its
// colour and font height set (kFactory keeps the factory's), appended to window.
StringItem* panelKeyLabel(StudioWindow& window, int sceneId, int id, const std::string& text, uint32_t colour,
                          int fontHeight);
StringItem* panelValueLabel(StudioWindow& window, int sceneId, int id, const std::string& text, uint32_t colour,
                            int fontHeight);
constexpr int kFactory = 0;

// Stacks panel once, on top of owner's pop-ups, under the pop-up mask 0xA0000000,
// centred on owner (integer halves).
void showCentredOn(Component& panel, Component& owner);

// Moves the label right by (element width - label width) / 2, truncating, keeping
// its y; nothing without the element.
void centreInElement(StringItem* label, CABase* element);
// A one-line label showing the first of the texts, longest first, that fits its
// box; the last one, cut at the box, when none does.
void setFittedText(StringItem* label, const std::vector<std::string>& texts);
// The first of the longer texts that fits; else the number in decimal (skipped
// without decimalFirst), else shortened by getNumberText, else in hundred millions.
void setFittedNumber(StringItem* label, int value, bool decimalFirst = true,
                     const std::vector<std::string>& longer = {});
// "prefix a/b/...suffix" on one line: the numbers in decimal, else shortened by
// getNumberText, else (past ten thousand ten-thousands) in hundred millions; the
// first form that fits, the last cut at the box when none does.
void setFittedNumbers(StringItem* label, const std::string& prefix, const std::vector<int>& values,
                      const std::string& suffix = "");
// Picture digits do not shrink: text wider than width is cut after the last
// whole glyph that fits (an ImageText otherwise takes its text's width).
void setClippedDigits(ImageText* label, const std::string& text, int width);

} // namespace tessel
