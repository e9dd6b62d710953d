/*
 * Builds a text pane whose go-to button lives only as long as the bound notice. The text is made
 * once and refilled, while each bind discards the button and copies a fresh one when the row has a
 * target.
 */
#include "CSrollMsgContentItem.h"

#include "CABase.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "ScrollMsgPanel.h"
#include "TextItem.h"

namespace tessel {

CSrollMsgContentItem::CSrollMsgContentItem(CProject* project, ScrollMsgPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CSrollMsgContentItem::~CSrollMsgContentItem() {
    dropGotoButton();
    remove(m_pText);
    delete m_pText;
}

void CSrollMsgContentItem::init() {
    m_pText = new TextItem();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextPlace)) {
        m_pText->setPosition(area->getX(), area->getY());
        m_pText->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pText);
}

void CSrollMsgContentItem::dropGotoButton() {
    if (m_pGotoBtn == nullptr)
        return;
    remove(m_pGotoBtn);
    delete m_pGotoBtn;
    m_pGotoBtn = nullptr;
}

void CSrollMsgContentItem::bindData(const ORVL::TScrollMsgCF& row) {
    // Goes first so that the early returns below leave no button from the previous row.
    dropGotoButton();
    m_pText->setString(row.content.c_str(), true);
    if (row.gotoSceneIndex < 1)
        return;
    m_pGotoBtn = copyProjectSprite(getProject(), kGotoButtonObject);
    if (m_pGotoBtn == nullptr)
        return;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kGotoPlace))
        m_pGotoBtn->setPosition(place->getX(), place->getY());
    // Stored only once a button exists, so the index has meaning only while m_pGotoBtn is set.
    m_nGotoSceneIndex = row.gotoSceneIndex;
    m_pGotoBtn->Component::m_bClickable = true;
    m_pGotoBtn->registerItemActionCallback(m_pPanel, itemaction_selector(ScrollMsgPanel::gotoBtnScene));
    append(m_pGotoBtn);
}

} // namespace tessel
