/*
 * Draws one tab from three copied project objects: highlight, picture and notice dot. The parts
 * are created once in the constructor, and the setters then change only a frame or a visibility.
 * setItem must come before refreshFlag, which looks up the page by the stored index; setItem
 * itself leaves the dot alone.
 */
#include "CBuisinessTabItem.h"

#include "BuisinessPages.h"
#include "CAction.h"
#include "CSprite.h"
#include "PanelLayout.h"

namespace tessel {

CBuisinessTabItem::CBuisinessTabItem(CProject* project) {
    setProject(project);
    setSize(kSize, kSize);
    // The highlight lies under the picture, which keeps its caption readable.
    m_pHighlight = copyProjectSprite(project, kHighlightObject);
    if (m_pHighlight != nullptr) {
        m_pHighlight->setPosition(kHighlightX, kHighlightY);
        m_pHighlight->setFocusable(false);
        m_pHighlight->setVisible(false);
        append(m_pHighlight);
    }
    m_pTabPicture = copyProjectSprite(project, kPictureObject);
    if (m_pTabPicture != nullptr) {
        m_pTabPicture->setPosition(kPictureX, kPictureY);
        m_pTabPicture->m_bPressEffect = false;
        m_pTabPicture->m_bClickable = false;
        m_pTabPicture->setFocusable(false);
        append(m_pTabPicture);
    }
    m_pTipDot = copyProjectAction(project, kDotObject, 0);
    if (m_pTipDot != nullptr) {
        m_pTipDot->setPosition(kDotX, kDotY);
        // The priority takes part in the sortSubComponent call at the end of the constructor.
        m_pTipDot->setShowPriority(9);
        m_pTipDot->setFocusable(false);
        m_pTipDot->setVisible(false);
        append(m_pTipDot);
    }
    sortSubComponent();
}

CBuisinessTabItem::~CBuisinessTabItem() {
    // The children are detached first, so the tab holds no pointers to them while they are
    // deleted; a null part is harmless to delete.
    removeAll();
    delete m_pTabPicture;
    delete m_pHighlight;
    delete m_pTipDot;
}

void CBuisinessTabItem::setItem(int32_t subScene) {
    m_nSubScene = subScene;
    if (m_pTabPicture != nullptr)
        m_pTabPicture->SetSubIndex(subScene);
}

void CBuisinessTabItem::setState(bool current) {
    if (m_pHighlight != nullptr)
        m_pHighlight->setVisible(current);
}

// Without a dot, a page entry or a tip check for the index, the dot keeps its present state.
void CBuisinessTabItem::refreshFlag() {
    const BuisinessPageEntry* entry = BuisinessPages::find(m_nSubScene);
    if (m_pTipDot == nullptr || entry == nullptr || entry->tip == nullptr)
        return;
    m_pTipDot->setVisible(entry->tip(m_nSubScene));
}

} // namespace tessel
