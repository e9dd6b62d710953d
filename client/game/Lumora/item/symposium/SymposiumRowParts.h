// The pieces the tournament's bracket rows and cards share: centred value
// texts on a layout base, a player's avatar on a base, the name colour and the
// sect name. A base the row's scene lacks gives empty bounds (one log line);
// a missing configuration gives no avatar and an empty sect. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TMatchPlayerDb;
struct TWulinPlayer;
} // namespace ORVL

namespace tessel {

class CAction;
class List;
class StringItem;
class StudioWindow;

namespace symposium_rows {

// Sect names and titles.
constexpr uint32_t kOrange = 0xFFFF9933u;

// A value text (font 18, white), empty, centred, at the base, appended.
StringItem* addValueText(StudioWindow& row, int sceneId, int base);
// The player's portrait (kind 3, an own copy) at the base's position and size,
// appended; null without the configuration or the picture.
CAction* addAvatar(StudioWindow& row, int sceneId, int base, const ORVL::TWulinPlayer& player);
// Removes the avatar from the row, deletes it and clears the pointer.
void dropAvatar(StudioWindow& row, CAction*& avatar);
// Action 0 of the wait object at the base's position, taking no touches,
// appended; null without the object.
CAction* addWaitAction(StudioWindow& row, int sceneId, int base, int waitObject);
// Empties a list of rows: its held touch, its items (deleted) and its scroll.
void clearRows(List& list);
// The name's text in the colour of the appearance.
void showName(StringItem* label, const ORVL::TWulinPlayer& player);
// The sect's name; empty for an id the sect table lacks.
std::string sectName(int32_t sectsId);
// Won by player 1 when the winner's uid is player 1's.
bool player1Won(const ORVL::TMatchPlayerDb& match);

} // namespace symposium_rows
} // namespace tessel
