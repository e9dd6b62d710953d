// CCArray: an XAPPobject holding one _ccArray. Arrays themselves are not
// managed: whoever creates one deletes it.
#pragma once

#include "XAPPobject.h"
#include "ccCArray.h"

namespace tessel {

class CCArray : public XAPPobject {
public:
    // Empty, capacity 1.
    CCArray();
    explicit CCArray(unsigned int capacity);
    ~CCArray() override;

    // A new empty array owned by the caller.
    static CCArray* create();

    // Appends with growth; the object is retained.
    void addObject(XAPPobject* object);
    unsigned int count() const { return data->num; }
    // index must be below count().
    XAPPobject* objectAtIndex(unsigned int index);
    void removeObjectAtIndex(unsigned int index, bool releaseObj = true);
    // Releases and removes every object, the last first.
    void removeAllObjects();

    // zone must be null: a new array holding a copy() of each object, stopping at a null entry.
    XAPPobject* copyWithZone(CCZone* zone) override;

    _ccArray* data;
};

} // namespace tessel
