// BookSkillPanel: the secret-book pop-up of an owner screen. This is its least
// form until the sects and books feature is built: a small box with its class
// name (LeastPopPanel) that keeps what show was given. Main thread only.
#pragma once

#include "GeneralMsg.h"
#include "LeastPopPanel.h"

namespace tessel {

class BookSkillPanel : public LeastPopPanel {
public:
    explicit BookSkillPanel(SceneBase* owner);

    // The book at a level, two indices of the caller's and a flag.
    using LeastPopPanel::show;
    void show(const ORVL::TEscotericaLvl& book, int index1, int index2, int flag);

    // What the last show was given, and how often it was called.
    ORVL::TEscotericaLvl m_stBook;
    int m_nShownIndex1 = 0;
    int m_nShownIndex2 = 0;
    int m_nShownFlag = 0;
    int m_nShowCount = 0;
};

} // namespace tessel
