// PetGroupInfo: the fates row of the formation's information list (studio
// scene 80). For an ordinary general it lists up to four of its fates as rich
// text, bright for a fate or partner in the battle team; for the own hero it
// shows the name of its class instead. Sprite (1, 0) shows which. Main thread only.
#pragma once

#include "PetInfoRow.h"
#include "PlayerState.h"

namespace tessel {

class StringItem;

class PetGroupInfo : public PetInfoRow {
public:
    static constexpr int kStudioScene = 80;
    static constexpr int kLines = 4;
    static constexpr int kFontSize = 18;
    static constexpr int32_t kMissingColour = 0x96A6A9;
    static constexpr int32_t kInTeamColour = 0xFFF222;

    explicit PetGroupInfo(CProject* project);
    void setData(const ORVL::TGeneralInfo& info);

    StringItem* m_pLines[kLines] = {nullptr, nullptr, nullptr, nullptr};
    StringItem* m_pClassName = nullptr;
};

} // namespace tessel
