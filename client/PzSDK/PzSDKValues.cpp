/*
 * Holds one process-wide set of values, built on first use.
 */
#include "PzSDKValues.h"

PzSDKValues& PzSDKValues::current() {
    static PzSDKValues values;
    return values;
}
