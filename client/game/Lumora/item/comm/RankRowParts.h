// The parts of a ranking row of studio scene 329, which the sect contest's top
// list and the blood battle's rankings share: digits over project sprite 727 on
// layout base 3 (raised 3 pixels), a right-aligned value on base 4, a green
// centred line on base 5, the fight power centred on base 7 and the rank
// centred in large type on base 0. Each part is appended to the row and owned
// by its recycle list; a missing base gives a label with empty bounds (and the
// layout's log line). Main thread only.
#pragma once

namespace tessel {

class ImageText;
class StringItem;
class StudioWindow;

struct RankRowParts {
    ImageText* digits = nullptr;
    StringItem* value = nullptr;
    StringItem* line = nullptr;
    StringItem* power = nullptr;
    StringItem* rank = nullptr;
};

// The row has loaded its studio scene (329) already.
RankRowParts buildRankRowParts(StudioWindow& row);

} // namespace tessel
