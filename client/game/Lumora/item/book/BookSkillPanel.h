// BookSkillPanel: the secret-book pop-up of an owner screen. This is its least
// form until the sects and books feature is built: show records its arguments
// and stacks the panel once on the owner's pop-ups; nothing is drawn or filled
// yet, and hide takes it off again. Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "GeneralMsg.h"

namespace tessel {

class SceneBase;

class BookSkillPanel : public CommonPopPanel {
public:
    explicit BookSkillPanel(SceneBase* owner);
    ~BookSkillPanel() override;

    // The book at a level, two indices of the caller's and a flag.
    void show(const ORVL::TEscotericaLvl& book, int index1, int index2, int flag);
    void hide() override;

    SceneBase* m_pOwnerScene;
    // What the last show was given, and how often it was called.
    ORVL::TEscotericaLvl m_stBook;
    int m_nShownIndex1 = 0;
    int m_nShownIndex2 = 0;
    int m_nShownFlag = 0;
    int m_nShowCount = 0;
};

} // namespace tessel
