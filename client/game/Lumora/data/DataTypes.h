// Small value types the player model stores besides the generated records:
// store rows, other players' teams, the roll-message state, private-chat
// partners and scene switch parameters (the SDK user record is the SDK
// interface's). Data only; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CSDKUserInfo.h"
#include "PlayerState.h"

namespace tessel {

// One piece of equipment, or one kind of equipment part, as the store lists show it.
struct TEquipmentSort {
    int32_t id = 0;
    int32_t level = 0;   // equipment level; number of pieces in the part store
    int32_t quality = 0; // quality of the equipment row; 1 for a part without a row
};

// A player's whole battle team as the team-info reply gives it.
struct TTeamAllInfo {
    int32_t m_nFetchTime = 0; // server second at which the reply arrived
    std::string m_sUin;
    std::vector<ORVL::TGeneralInfo> m_vTeamGenerals;
    std::map<int32_t, ORVL::TBeautyInfo> m_mapBeauties;          // by beauty id
    std::vector<std::map<int32_t, TEquipmentSort>> m_vEquipGrid; // per team position, by part
    std::map<int32_t, ORVL::TGeneralInfo> m_mapGenerals;         // generals off the battle team, by off-team slot
};

// State of the roll-message bar.
struct TWorldMsgInfo {
    std::vector<std::string> m_vWorldMsgs;
    int32_t m_nRefreshTime = 0;   // refresh stamp of the world messages
    int32_t m_nWorldMsgIndex = 0; // -1 when none shown
    int64_t m_llLastShowTime = 0; // server second of the last hand-out; 0 before the first
    std::string m_sUrgentMsg;     // shown next, then cleared
    std::vector<std::string> m_vChatMsgs;
    int32_t m_nChatMsgIndex = 0; // -1 when none shown
};

// One recent private-chat partner.
struct ChatObjInfo {
    std::string m_sUin; // partners are told apart by this
    std::string m_sNickname;
};

// Parameters of a scene switch. The record belongs to the caller; `extra` points at
// caller data. A block handed over with setOwnedExtra is freed by clear(); a plain
// `extra` assignment is never freed here.
struct TScenePara {
    int32_t arg = 0;
    int32_t arg2 = 0;
    int32_t returnScene = 0; // scene index to go back to
    int32_t mode = 0;
    void* extra = nullptr;

    TScenePara() = default;
    TScenePara(const TScenePara&) = delete; // an owned block must have one owner
    TScenePara& operator=(const TScenePara&) = delete;
    ~TScenePara() { clear(); }

    template <class T> void setOwnedExtra(T* block) {
        clear();
        extra = block;
        m_pFreeExtra = [](void* p) { delete static_cast<T*>(p); };
    }
    // Frees an owned block and zeroes every field.
    void clear() {
        if (m_pFreeExtra != nullptr && extra != nullptr)
            m_pFreeExtra(extra);
        arg = arg2 = returnScene = mode = 0;
        extra = nullptr;
        m_pFreeExtra = nullptr;
    }

private:
    void (*m_pFreeExtra)(void*) = nullptr;
};

} // namespace tessel
