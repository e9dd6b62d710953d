/*
 * The constructor relies on reset() alone, so a new record and a reset one hold the same values.
 */
#include "UinPwd.h"

namespace tessel {

UinPwd::UinPwd() {
    reset();
}

void UinPwd::reset() {
    m_nValue1 = 0;
    m_nValue2 = 0;
    m_sText1.clear();
    m_cFlag1 = 1;
    m_cFlag2 = 1;
    m_cFlag3 = 0;
    m_vBytes.clear();
    m_nValue3 = 0;
    m_sText2.clear();
    m_cFlag4 = 1;
    m_nShort1 = -1;
    m_cFlag5 = 1;
    m_sText3.clear();
}

} // namespace tessel
