#include "CCArray.h"

#include "XAPPAssert.h"

namespace tessel {

CCArray::CCArray() : data(ccArrayNew(1)) {}

CCArray::CCArray(unsigned int capacity) : data(ccArrayNew(capacity)) {}

CCArray::~CCArray() {
    ccArrayFree(data);
}

CCArray* CCArray::create() {
    return new CCArray();
}

void CCArray::addObject(XAPPobject* object) {
    ccArrayAppendObjectWithResize(data, object);
}

XAPPobject* CCArray::objectAtIndex(unsigned int index) {
    if (!XAPP_CHECK(index < data->num, "index < data->num")) {
        return nullptr;
    }
    return data->objects[index];
}

void CCArray::removeObjectAtIndex(unsigned int index, bool releaseObj) {
    ccArrayRemoveObjectAtIndex(data, index, releaseObj);
}

void CCArray::removeAllObjects() {
    ccArrayRemoveAllObjects(data);
}

XAPPobject* CCArray::copyWithZone(CCZone* zone) {
    if (!XAPP_CHECK(zone == nullptr, "pZone == NULL")) {
        return nullptr;
    }
    auto* result = new CCArray(count() > 0 ? count() : 1);
    for (unsigned int i = 0; i < data->num; ++i) {
        XAPPobject* object = data->objects[i];
        if (!object) {
            break;
        }
        // Copies start with a count of 0, so the new array's retain is their one owner;
        // releasing once more here would free them while the array still holds them.
        result->addObject(object->copy());
    }
    return result;
}

} // namespace tessel
