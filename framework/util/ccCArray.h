// _ccArray: a growable C array of XAPPobject pointers used by the scheduler and
// the actions. Entries are retained when added and released when removed; for
// objects that are not managed both are no-ops. Null entries are tolerated.
#pragma once

#include "XAPPobject.h"

namespace tessel {

struct _ccArray {
    unsigned int num;    // entries in use
    unsigned int maxNum; // capacity, at least 1
    XAPPobject** objects;
};

static const unsigned int CC_INVALID_INDEX = 0xFFFFFFFFu;

// Capacity 0 is taken as 1; entries zero-filled.
_ccArray* ccArrayNew(unsigned int capacity);
// Releases every entry (last first), frees the block and the array, nulls the pointer.
void ccArrayFree(_ccArray*& arr);
void ccArrayDoubleCapacity(_ccArray* arr);
void ccArrayEnsureExtraCapacity(_ccArray* arr, unsigned int extra);
// CC_INVALID_INDEX when absent.
unsigned int ccArrayGetIndexOfObject(_ccArray* arr, XAPPobject* object);
bool ccArrayContainsObject(_ccArray* arr, XAPPobject* object);
// The caller has made room.
void ccArrayAppendObject(_ccArray* arr, XAPPobject* object);
void ccArrayAppendObjectWithResize(_ccArray* arr, XAPPobject* object);
void ccArrayRemoveObjectAtIndex(_ccArray* arr, unsigned int index, bool releaseObj);
// Capacity stays.
void ccArrayRemoveAllObjects(_ccArray* arr);

} // namespace tessel
