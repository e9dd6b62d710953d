// JoinMemLine: one row of the joined-members list holding up to two member
// cells on the row's elements 0 and 1. The row owns its cells. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct THotDataInfo;
struct TLeaguePlayersDb;
} // namespace ORVL

namespace tessel {

class JoinMemItem;

class JoinMemLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 575;

    explicit JoinMemLine(CProject* project);
    ~JoinMemLine() override;

    // Adds a cell for the member on the next free element of the row.
    void bindData(const ORVL::THotDataInfo& hot, const ORVL::TLeaguePlayersDb& member);
    void clearResource();

    std::vector<JoinMemItem*> m_vCells;
};

} // namespace tessel
