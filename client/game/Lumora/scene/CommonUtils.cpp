#include "CommonUtils.h"

#include "CABase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kNormalFont = 18;
const int kBigFont = 24;
const uint32_t kKeyColour = 0xFFFFED9Bu;
const uint32_t kValueColour = 0xFFFFFFFFu;

} // namespace

StringItem* newStringItem(CABase* area, int fontHeight, uint32_t colour, std::string text) {
    auto* item = new StringItem(false);
    item->setFontHeight(fontHeight);
    item->setFrontColor(colour);
    item->setString(text.c_str());
    // After the text, which sizes the label to its font: the area's rectangle wins.
    if (area != nullptr) {
        item->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    }
    return item;
}

StringItem* newNormalKeyString(CABase* area, std::string text) {
    return newStringItem(area, kNormalFont, kKeyColour, std::move(text));
}

StringItem* newNormalValueString(CABase* area, std::string text) {
    return newStringItem(area, kNormalFont, kValueColour, std::move(text));
}

StringItem* newBigKeyString(CABase* area, std::string text) {
    return newStringItem(area, kBigFont, kKeyColour, std::move(text));
}

StringItem* newBigValueString(CABase* area, std::string text) {
    return newStringItem(area, kBigFont, kValueColour, std::move(text));
}

} // namespace tessel
