/*
 * Builds the parts of one ranking row from layer 0 of its studio scene. Each part is placed from a
 * layout element, set unfocusable, appended to the row and put on its recycle list, so the
 * returned struct only borrows its pointers.
 */
#include "RankRowParts.h"

#include <cstdint>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

namespace rank_row_parts {

const int kStudioScene = 329;
const int kRankBase = 0;
const int kDigitsBase = 3;
const int kValueBase = 4;
const int kLineBase = 5;
const int kPowerBase = 7;
const int kDigitsObject = 727;
const int kDigitsUp = 3;
const int kValueRight = 5;
const int kCentred = 1;
const int kRight = 2;
const uint32_t kLineColour = 0xFF00FF00u;

// Appending makes the label a child of the row; the recycle list is what gives the row ownership.
StringItem* keep(StudioWindow& row, StringItem* label) {
    label->setFocusable(false);
    row.append(label);
    row.addToRecycleList(label);
    return label;
}

} // namespace rank_row_parts

RankRowParts buildRankRowParts(StudioWindow& row) {
    using namespace rank_row_parts;
    auto base = [&row](int id) { return panelLayoutBase(row, kStudioScene, 0, id); };
    RankRowParts parts;
    CSprite* digits = copyProjectSprite(row.getProject(), kDigitsObject);
    // An empty sprite takes the place of a missing one, so the digits part is never null.
    if (digits == nullptr)
        digits = new CSprite(nullptr);
    row.addToRecycleList(digits);
    // Frame i draws the character at index i of the string below, so '7' uses frame 7.
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    parts.digits = new ImageText(new std::string("0123456789"), digits, frames, 10);
    if (CABase* b = base(kDigitsBase))
        parts.digits->initBound(b->getX(), b->getY() - kDigitsUp, b->getWidth(), b->getHeight());
    parts.digits->setFocusable(false);
    row.append(parts.digits);
    row.addToRecycleList(parts.digits);

    parts.value = keep(row, newNormalValueString(base(kValueBase), "0"));
    parts.value->setAlign(kRight);
    // The whole box moves: one at x 100 goes to 105, and its right-aligned text ends 5 pixels
    // further right.
    parts.value->setPosition(parts.value->getX() + kValueRight, parts.value->getY());
    parts.line = keep(row, newNormalValueString(base(kLineBase), "0"));
    parts.line->setAlign(kCentred);
    parts.line->setFrontColor(kLineColour);
    parts.power = keep(row, newNormalValueString(base(kPowerBase), "0"));
    parts.power->setAlign(kCentred);
    parts.rank = keep(row, newBigValueString(base(kRankBase), "0"));
    parts.rank->setAlign(kCentred);
    return parts;
}

} // namespace tessel
