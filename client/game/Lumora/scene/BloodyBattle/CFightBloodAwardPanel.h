// CFightBloodAwardPanel: the result page after a blood battle fight that was not
// lost. Not yet built: the drop row and the three decorative result rows. Until
// then this least form loads the page's studio scene (524), wires its sprite 0
// to fight again and sprite 1 to OK of the result panel, and places the common
// result block with the fight's silver, agency experience and reputation.
// Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CFightResultCommPanel;
class FighttingResultPanel;

class CFightBloodAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 524;

    CFightBloodAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightBloodAwardPanel() override;

    // Builds the page: the common block.
    void showPanel();

    FighttingResultPanel* m_pResultPanel; // not owned
    CFightResultCommPanel* m_pCommPanel = nullptr;
};

} // namespace tessel
