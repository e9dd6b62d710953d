/*
 * Shows one message title as rich text with a highlight that follows its selection. The
 * constructor loads the scene and runs init(), after which bindData() and setSelected() may be
 * called in any order and repeatedly.
 */
#include "CScrollMsgTitleItem.h"

#include "CABase.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

CScrollMsgTitleItem::CScrollMsgTitleItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CScrollMsgTitleItem::~CScrollMsgTitleItem() {
    // Only the text is created here with new; the highlight comes from the loaded scene and is not
    // deleted.
    remove(m_pTitleText);
    delete m_pTitleText;
}

void CScrollMsgTitleItem::init() {
    m_pTitleText = new StringItem(false);
    m_pTitleText->setSupportRichTxt(true);
    // Without the layout area the text is still appended, only without bounds.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextPlace))
        m_pTitleText->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pTitleText);
    m_pHighlight = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kHighlightSprite));
    if (m_pHighlight != nullptr)
        m_pHighlight->setFocusable(false);
    // Comes after the highlight lookup, so that picture and flag start out alike.
    setSelected(false);
}

void CScrollMsgTitleItem::bindData(ORVL::TScrollMsgCF& row) {
    m_stMsgData = row;
    m_pTitleText->setString(row.title.c_str());
}

void CScrollMsgTitleItem::setSelected(bool selected) {
    m_bSelected = selected;
    // Without a highlight sprite only the flag changes.
    if (m_pHighlight != nullptr)
        m_pHighlight->SetSubIndex(selected ? 1 : 0);
}

} // namespace tessel
