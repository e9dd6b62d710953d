// Shared helpers of the screens: label factories in the game's fixed styles.
// The plain text-file helpers (saveTxtToFile, loadTxtFromFile) live with the
// other local files in LocalFile.h, and randomNum with the game's one random
// source in GameRandom.h (the player model draws from it too); both are
// reached through this header.
// Main thread only.
#pragma once

#include <string>

#include "GameRandom.h"
#include "LocalFile.h"

namespace tessel {

class CABase;
class StringItem;

// A new label with the font height and colour, bounded by the area sprite's
// rectangle, holding text; the caller owns it. A null area gives an empty bound.
StringItem* newStringItem(CABase* area, int fontHeight, uint32_t colour, std::string text);
// Small key/value and big key/value label styles.
StringItem* newNormalKeyString(CABase* area, std::string text);
StringItem* newNormalValueString(CABase* area, std::string text);
StringItem* newBigKeyString(CABase* area, std::string text);
StringItem* newBigValueString(CABase* area, std::string text);

} // namespace tessel
