// InheritChnl: the third section of a preview column, on studio scene 509: the
// sums the general's meridian points give by attribute kind, now and after the
// inheritance. The giver loses them all; the receiver takes the giver's points
// from the first on, less the share "inherit_channel_offset" in ten-thousandths.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "InheritView.h"
#include "PlayerState.h"

namespace tessel {

class InheritChnl : public InheritSection {
public:
    static constexpr int kStudioScene = 509;
    static constexpr int kTitleObject = 1743;
    static constexpr int kKinds = 10;
    // Kind c has the places 1 + 5 (c - 1) to 5 + 5 (c - 1): label, present, arrow, new, mark.
    static constexpr int kindBase(int kind) { return 1 + 5 * (kind - 1); }

    explicit InheritChnl(CProject* project) : InheritSection(project, kStudioScene) {}

    void refresh() override;
    // "气血" … "抗力" for kinds 1 to 10, "-" otherwise.
    static std::string getChnlTypeName(int kind);
    // The sums by attribute kind that pass to the receiver (kind 0 for a type without a row).
    static void getOptChnlValue(const std::vector<ORVL::TGeneralChannel>& lines, std::map<int, int>& out);
};

} // namespace tessel
