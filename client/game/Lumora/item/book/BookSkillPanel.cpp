#include "BookSkillPanel.h"

#include "SceneBase.h"

namespace tessel {

BookSkillPanel::BookSkillPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {}

BookSkillPanel::~BookSkillPanel() {
    hide();
}

void BookSkillPanel::show(const ORVL::TEscotericaLvl& book, int index1, int index2, int flag) {
    m_stBook = book;
    m_nShownIndex1 = index1;
    m_nShownIndex2 = index2;
    m_nShownFlag = flag;
    ++m_nShowCount;
    if (m_pOwnerScene == nullptr)
        return;
    removeFromPopups(m_pOwnerScene);
    m_pOwnerScene->addPopComponent(this, true);
}

void BookSkillPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

} // namespace tessel
