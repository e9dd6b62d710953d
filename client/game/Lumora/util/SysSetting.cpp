/*
 * Makes the single record on first request; after deleteInstance, which accepts a missing record,
 * the next request makes a fresh one.
 */
#include "SysSetting.h"

namespace tessel {

SysSetting* SysSetting::s_pInstance = nullptr;

SysSetting* SysSetting::getInstance() {
    if (!s_pInstance) {
        s_pInstance = new SysSetting();
    }
    return s_pInstance;
}

void SysSetting::deleteInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

} // namespace tessel
