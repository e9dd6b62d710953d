/*
 * Fills one entry of the tournament list, either as a title with a status line or as a plain named
 * row with a lock mark. The text setter only stores its strings, and updateItem() writes them to
 * the labels that fit m_nItemType, so it has to be called after the type, texts or status change.
 * The background frame is the exception: the type and touch setters switch it at once.
 */
#include "CSymposiumListItem.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "SymposiumRowParts.h"

namespace tessel {

CSymposiumListItem::CSymposiumListItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = symposium_rows::addValueText(*this, kStudioScene, kNameBase);
    m_pSubTitleText = symposium_rows::addValueText(*this, kStudioScene, kSubTitleBase);
    m_pTitleText = symposium_rows::addValueText(*this, kStudioScene, kTitleBase);
    m_pTitleText->setFrontColor(symposium_rows::kOrange);
    m_pMeMark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMeMarkSprite));
    m_pLockMark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kLockMarkSprite));
    // Both marks stay hidden until updateItem() knows the entry's state.
    for (CSprite* mark : {m_pMeMark, m_pLockMark})
        if (mark != nullptr)
            mark->setVisible(false);
    m_pBackground = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackgroundSprite));
    if (m_pBackground != nullptr)
        m_pBackground->m_bPressEffect = false;
}

CSymposiumListItem::~CSymposiumListItem() {
    for (StringItem* label : {m_pNameText, m_pSubTitleText, m_pTitleText}) {
        remove(label);
        delete label;
    }
}

void CSymposiumListItem::setSymposiumListItemType(SymposiumItemType type) {
    m_nItemType = type;
    // Puts the resting frame back even if m_bTouched is set, so a touched look has to be applied
    // after the type.
    if (m_pBackground != nullptr)
        m_pBackground->SetSubIndex(restFrame());
}

void CSymposiumListItem::setSymposiumListItemString(const std::string& text1, const std::string& text2) {
    m_sText1 = text1;
    m_sText2 = text2;
}

void CSymposiumListItem::updateItem() {
    if (m_pMeMark != nullptr)
        m_pMeMark->setVisible(m_bHasMe);
    // For a title, every status other than these two reads "已结束" in red.
    const bool open = m_nItemStatus == SYMPOSIUM_STATUS_PREPARING || m_nItemStatus == SYMPOSIUM_STATUS_COUNTDOWN;
    if (m_nItemType == SYMPOSIUM_ITEM_TITLE) {
        m_pTitleText->setString(m_sText1.c_str());
        m_pSubTitleText->setString(open ? m_sText2.c_str() : "已结束");
        m_pSubTitleText->setFrontColor(open ? kGreen : kRed);
        // Titles stop here, leaving the name label and the lock mark as they were.
        return;
    }
    m_pNameText->setString(m_sText1.c_str());
    // Preparing counts as open for a title but keeps a plain row locked; the lock disappears once
    // the count-down starts and stays off when finished.
    if (m_pLockMark != nullptr)
        m_pLockMark->setVisible(m_nItemStatus != SYMPOSIUM_STATUS_COUNTDOWN &&
                                m_nItemStatus != SYMPOSIUM_STATUS_FINISHED);
}

void CSymposiumListItem::setSymposiumIsTouched(bool touched) {
    m_bTouched = touched;
    if (m_pBackground != nullptr)
        m_pBackground->SetSubIndex(touched ? kTouchedFrame : restFrame());
}

} // namespace tessel
