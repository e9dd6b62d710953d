// CCActionData: the studio type table. A one-byte type code names an action
// class; the default action of that class is what a stream payload is read
// into (CCAction::InputStream). Codes 1 to 44; 0, 18, 19, 22, negative codes
// and codes above 44 name nothing.
#pragma once

#include <cstdint>

namespace tessel {

class CCAction;
class CCSequence;
class CCSpawn;
class CCRepeat;
class CCReverseTime;

class CCActionData {
public:
    // A new action (count 0) of the class the code names, with default parameters; null for no class.
    static CCAction* getDefaultCCActionByClassType(int8_t code);
    // Composites of placeholders (plain finite actions of duration 0).
    static CCSequence* getDefaultCCSequence();
    static CCSpawn* getDefaultCCSpawn();
    static CCRepeat* getDefaultCCRepeat();
    static CCReverseTime* getDefaultCCReverseTime();
};

} // namespace tessel
