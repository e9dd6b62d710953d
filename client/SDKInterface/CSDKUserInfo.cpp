/*
 * Hands out a copy of the name, empty until set.
 */
#include "CSDKUserInfo.h"

namespace tessel {

std::string CSDKUserInfo::getSdkName() const {
    return m_sSdkName;
}

} // namespace tessel
