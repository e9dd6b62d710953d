// What the equipment rows, summary block and panels share: the running game's
// model and configuration, the studio look-ups with their one rule for a
// project that lacks an element (one log line, null, and the caller skips it),
// and the texts every one of them writes the same way. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "EquipmentInfo.h"

namespace tessel {

class CABase;
class CAction;
class CommData;
class Component;
class ConfigManager;
class CProject;
class ProtocolTransfer;
class StringItem;
class StudioWindow;

namespace equipui {

// The scene host's; null without one.
CommData* commData();
ConfigManager* config();
ProtocolTransfer* transfer();

// Layout element id of layer in the window's scene; null with a log line when missing.
CABase* element(StudioWindow& window, int sceneId, int layer, int id);
// A copy of action index of the project's sprite; null with a log line when missing.
CAction* copyAction(CProject* project, int spriteId, int index);
// The equipment picture (sprite 531, sub-action the piece's picture id) at the
// anchor's position, not focusable, appended to window; null when the art lacks it.
CAction* addPicture(StudioWindow& window, ConfigManager* config, int32_t equipId, CABase* anchor);
// The own mark (sprite 1004, action 0) at the anchor, as the picture.
CAction* addOwnMark(StudioWindow& window, CABase* anchor);
// Takes a child away and deletes it.
void drop(StudioWindow& window, CAction*& action);
// Appends the label (null-safe) and returns it.
StringItem* add(StudioWindow& window, StringItem* label);
// Puts the child on top of the drawing order.
void raise(StudioWindow& window, Component* child);

// "Lv." and the level.
std::string levelText(int32_t level);
// The first attribute, "+" and its value.
std::string attrText(const ORVL::TEquipmentAttr& attr);
// The second attribute likewise; empty when its value is 0 or less.
std::string attr2Text(const ORVL::TEquipmentAttr& attr);
// Both on one line, four spaces apart; the first alone without a second.
std::string attrLine(const ORVL::TEquipmentAttr& attr);
// Whether a description is long enough to show (6 bytes or more).
bool hasDesc(const std::string& desc);
// The description, or "无" when it is shorter than 6 bytes.
std::string descText(const std::string& desc);
// The general at team position pos (1-based) of the own team; 0 outside it.
int32_t teamGeneral(const CommData& data, int32_t pos);

} // namespace equipui
} // namespace tessel
