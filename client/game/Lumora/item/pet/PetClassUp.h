// PetClassUp: the class-up progress row of the formation's information list
// (studio scene 85): the general's "+N" against the highest class level of its
// star, the status line, and the tokens and pills of the next step in the
// class-up tab's counts; at the last step "已升阶至顶级" in their place. The
// class-up button (sprite (1, 2)) shows while the player's own generals are
// shown. Main thread only.
#pragma once

#include "PetInfoRow.h"
#include "PlayerState.h"

namespace tessel {

class CAction;
class StringItem;

class PetClassUp : public PetInfoRow {
public:
    static constexpr int kStudioScene = 85;
    static constexpr int kFrameObject = 1513;
    static constexpr int kClassUpButton = 2;

    explicit PetClassUp(CProject* project);
    void setData(const ORVL::TGeneralInfo& info);

    CAction* m_pTokenFrame = nullptr;
    CAction* m_pPillFrame = nullptr;
    StringItem* m_pCurrentText = nullptr;
    StringItem* m_pMaxText = nullptr;
    StringItem* m_pStatusText = nullptr;
    StringItem* m_pNeedKey = nullptr;
    StringItem* m_pTokenKey = nullptr;
    StringItem* m_pTokenText = nullptr;
    StringItem* m_pPillKey = nullptr;
    StringItem* m_pPillText = nullptr;
    StringItem* m_pTopText = nullptr;
};

} // namespace tessel
