// SysSetting: a settings record that the root object creates on first use and
// deletes at shutdown. Nothing reads its fields; they keep their start values,
// in this order, for the record's layout. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class SysSetting {
public:
    static SysSetting* getInstance();
    static void deleteInstance();

    int32_t m_nField0 = 0; // never given a value by the game; zeroed here rather than left indeterminate
    bool m_bSwitch1 = true;
    bool m_bSwitch2 = true;
    bool m_bSwitch3 = true;
    float m_fFactor1 = 0.8f;
    float m_fFactor2 = 0.4f;
    bool m_bSwitch4 = true;
    int32_t m_nValue1 = 0;
    bool m_bSwitch5 = false;
    bool m_bSwitch6 = false;
    float m_fFactor3 = 0.6f;
    bool m_bSwitch7 = false;
    bool m_bSwitch8 = true;

private:
    SysSetting() = default;
    ~SysSetting() = default;
    SysSetting(const SysSetting&) = delete;
    SysSetting& operator=(const SysSetting&) = delete;

    static SysSetting* s_pInstance;
};

} // namespace tessel
