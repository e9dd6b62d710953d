/*
 * Manages a block of object pointers from calloc and realloc behind a small header made with new.
 * Appending with resize first doubles the capacity until the entry fits, then retains and stores
 * it. Removal takes the entry out and lowers num before releasing the object, and freeing empties
 * the array that way first. Slots from num up to maxNum are kept null throughout.
 */
#include "ccCArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace tessel {

namespace {

XAPPobject** allocEntries(unsigned int capacity) {
    auto* block = static_cast<XAPPobject**>(std::calloc(capacity, sizeof(XAPPobject*)));
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void growTo(_ccArray* arr, unsigned int capacity) {
    auto* block = static_cast<XAPPobject**>(std::realloc(arr->objects, capacity * sizeof(XAPPobject*)));
    // A failed realloc leaves the old block valid and arr still points at it, so the array is
    // unchanged when this throws.
    if (!block) {
        throw std::bad_alloc();
    }
    // realloc does not clear the added tail; growing from 4 to 8 zeroes slots 4 to 7. The capacity
    // must not be below maxNum, or the unsigned subtraction wraps.
    std::memset(block + arr->maxNum, 0, (capacity - arr->maxNum) * sizeof(XAPPobject*));
    arr->objects = block;
    arr->maxNum = capacity;
}

} // namespace

_ccArray* ccArrayNew(unsigned int capacity) {
    // Growth works by doubling, and 0 doubled stays 0, so ccArrayEnsureExtraCapacity would loop
    // forever on an empty capacity.
    if (capacity == 0) {
        capacity = 1;
    }
    auto* arr = new _ccArray;
    arr->num = 0;
    arr->maxNum = capacity;
    arr->objects = allocEntries(capacity);
    return arr;
}

void ccArrayFree(_ccArray*& arr) {
    if (!arr) {
        return;
    }
    ccArrayRemoveAllObjects(arr);
    std::free(arr->objects);
    delete arr;
    arr = nullptr;
}

void ccArrayDoubleCapacity(_ccArray* arr) {
    growTo(arr, arr->maxNum * 2);
}

void ccArrayEnsureExtraCapacity(_ccArray* arr, unsigned int extra) {
    unsigned int capacity = arr->maxNum;
    while (capacity < arr->num + extra) {
        capacity *= 2;
    }
    if (capacity != arr->maxNum) {
        growTo(arr, capacity);
    }
}

unsigned int ccArrayGetIndexOfObject(_ccArray* arr, XAPPobject* object) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->objects[i] == object) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccArrayContainsObject(_ccArray* arr, XAPPobject* object) {
    return ccArrayGetIndexOfObject(arr, object) != CC_INVALID_INDEX;
}

void ccArrayAppendObject(_ccArray* arr, XAPPobject* object) {
    // A null is not retained but still takes a slot and counts in num.
    if (object) {
        object->retain();
    }
    arr->objects[arr->num] = object;
    arr->num++;
}

void ccArrayAppendObjectWithResize(_ccArray* arr, XAPPobject* object) {
    ccArrayEnsureExtraCapacity(arr, 1);
    ccArrayAppendObject(arr, object);
}

void ccArrayRemoveObjectAtIndex(_ccArray* arr, unsigned int index, bool releaseObj) {
    if (index >= arr->num) {
        return;
    }
    XAPPobject* object = arr->objects[index];
    arr->num--;
    // num is already lowered, so this is the number of entries behind index: removing index 1 of 4
    // moves 2 entries down.
    unsigned int remaining = arr->num - index;
    if (remaining > 0) {
        std::memmove(&arr->objects[index], &arr->objects[index + 1], remaining * sizeof(XAPPobject*));
    }
    arr->objects[arr->num] = nullptr;
    // Released after the entry is gone, so a destructor that looks at the array sees it consistent.
    if (releaseObj && object) {
        object->release();
    }
}

void ccArrayRemoveAllObjects(_ccArray* arr) {
    // num is read afresh on each pass and the entry is detached before its release, so a
    // destructor that reaches this array finds it consistent.
    while (arr->num > 0) {
        arr->num--;
        XAPPobject* object = arr->objects[arr->num];
        arr->objects[arr->num] = nullptr;
        if (object) {
            object->release();
        }
    }
}

} // namespace tessel
