// One entry of a gift packet shown as an award: the entry becomes an award of
// type item (its item id, its count times a multiplier), resolved to what the
// item stands for (a general, an equipment, a beauty, a secret book, a chip),
// then drawn on four layout bases of a window as its icon, a frame, its name
// in the colour of its kind and its count. The award rows of several features
// share it. Reads the scene host's model and configuration. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"

namespace tessel {

class CAction;
class StringItem;
class StudioWindow;

// Layout bases (layer 0) of the window's scene that one entry is drawn on.
struct PacketEntryBases {
    int icon;
    int frame;
    int name;
    int count;
};

// What addPacketEntryAward made. The components are appended to the window
// and belong to the caller; any may be null (no icon for the kind, no frame
// art, no host).
struct PacketEntryParts {
    ORVL::TAwardCF award; // as built: type item, the entry's id, the multiplied count, tag 4 10000
    ORVL::TAwardCF real;  // award resolved to what its item id stands for
    CAction* icon = nullptr;
    CAction* frame = nullptr;
    StringItem* name = nullptr;
    StringItem* count = nullptr;
};

// The frame is action 0 of this project sprite.
constexpr int kPacketEntryFrameObject = 1725;
// Items, silver and yuanbao are named in this colour.
constexpr uint32_t kPacketEntryItemColour = 0xFFFF9933u;

// The count is computed in 64 bits and clamped to int32. A base the scene
// lacks leaves its component at the origin with empty bounds.
PacketEntryParts addPacketEntryAward(StudioWindow& window, int sceneId, const ORVL::TPacketItemCF& entry, int32_t times,
                                     const PacketEntryBases& bases);

} // namespace tessel
