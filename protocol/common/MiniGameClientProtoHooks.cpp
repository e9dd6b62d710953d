// Hand-written members of the room protocol records.
#include "MiniGameClientProto.h"

namespace MiniGameClientProto {

// Back to defaults, except the byte strings, which keep their contents.
void TMsgResponseLogin::resetDefautlt() {
    result = 0;
    textA.clear();
    shortA = 0;
    textB.clear();
    intA = 0;
    params.clear();
}

}  // namespace MiniGameClientProto
