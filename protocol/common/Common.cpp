/*
 * Starts a hello period from the clock or the stored time and marks its hello unsent.
 */
#include "Common.h"

#include "app_os.h"

int64_t Common::startHelloTime = 0;
int64_t Common::currHelloTime = 0;
bool Common::hasSendHello = false;
std::string Common::KEY;

int Common::initHelloData(bool useCurrent) {
    startHelloTime = useCurrent ? currHelloTime : static_cast<int64_t>(appGetCurTime());
    hasSendHello = false;
    return 0;
}
