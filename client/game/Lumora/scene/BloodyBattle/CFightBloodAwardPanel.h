// CFightBloodAwardPanel: the result page after a won blood battle fight (studio
// scene 524), the fight result panel's page for fight type 9: the item, general,
// equipment and fragment awards of the played report as award icons in a row
// from layout base 3, the common result block (result type 3) with the agency
// prestige, the report's tag 11, the silver, and the sect's reputation and name,
// three decorative rows, and the host's fight-again and OK on sprites 0 and 1.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TAwardCF;
} // namespace ORVL

namespace tessel {

class CAwardItem;
class CBloodResultTipItem;
class CFightResultCommPanel;
class FighttingResultPanel;

class CFightBloodAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 524;
    static const int kDropBase = 3;
    static const int kCommResultType = 3;
    static const char* const kUnknownSect;

    CFightBloodAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightBloodAwardPanel() override;

    void initPanel();
    // Collects the awards, then builds the drop row and the common block.
    void showPanel();
    // The played report's awards sorted: silver and reputation the last of their
    // kind, the sect from the last reputation award ("神秘门派" for a sect the
    // table lacks), experience by key (0 the agency's), the drops in order.
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, std::map<int, int>& exps,
                  int& tag11, std::vector<ORVL::TAwardCF>& drops);
    void calDropAward(const std::vector<ORVL::TAwardCF>& drops);
    void calCommAward(int prestige, int tag11, int silver, int sectId, std::string sectName, int reputation);

    std::vector<CAwardItem*> m_vAwardItems;
    CFightResultCommPanel* m_pCommPanel = nullptr;
    FighttingResultPanel* m_pResultPanel; // not owned
    CBloodResultTipItem* m_pTipItems[3] = {nullptr, nullptr, nullptr};
};

} // namespace tessel
