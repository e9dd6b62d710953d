#include "PersonalMsgItem.h"

namespace tessel {

int32_t PersonalMsgItem::getAwardTypeByItemType(int32_t itemType) {
    switch (itemType) {
    case 1:
        return 1;
    case 2:
        return 8;
    case 3:
        return 9;
    case 4:
        return 24;
    case 5:
        return 21;
    case 102:
        return 2;
    case 104:
        return 18;
    case 10002:
        return 26;
    case 10003:
        return 27;
    default:
        return 17;
    }
}

} // namespace tessel
