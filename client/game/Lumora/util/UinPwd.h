// UinPwd: an account record that the root object holds from program load to
// shutdown; nothing else reads or writes it. Its fields keep their order for
// the record's layout; reset() gives every field its start value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

class UinPwd {
public:
    UinPwd();
    void reset();

    int32_t m_nValue1;
    int32_t m_nValue2;
    std::string m_sText1;
    uint8_t m_cFlag1;
    uint8_t m_cFlag2;
    uint8_t m_cFlag3;
    std::vector<uint8_t> m_vBytes;
    int32_t m_nValue3;
    std::string m_sText2;
    uint8_t m_cFlag4;
    int16_t m_nShort1;
    uint8_t m_cFlag5;
    std::string m_sText3;
};

} // namespace tessel
