/*
 * Builds the prize cell and the message row. The cell's constructor prepares a "-" label and a
 * hidden badge; bindData then sets icon, badge and text, and can run again for another item. The
 * row takes its text at construction: it writes the text first, then measures the label to size
 * the box, and sizes the window from the box.
 */
#include "NewYearTurntableItem.h"

#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "ConfAwards.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "CommUtil.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace newyearturntableitem {

const int kCentre = 1;
const int kBadgePriority = 10;

} // namespace newyearturntableitem

NewYearTurntableItem::NewYearTurntableItem(SceneBase* owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    m_pNameText =
        turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, newyearturntableitem::kCentre);
    m_pFragmentBadge = copyProjectSprite(getProject(), kBadgeObject);
    if (m_pFragmentBadge != nullptr) {
        m_pFragmentBadge->setPosition(0, 0);
        m_pFragmentBadge->setFocusable(false);
        m_pFragmentBadge->setShowPriority(newyearturntableitem::kBadgePriority);
        m_pFragmentBadge->setVisible(false);
        append(m_pFragmentBadge);
        addToRecycleList(m_pFragmentBadge);
    }
}

NewYearTurntableItem::~NewYearTurntableItem() = default;

void NewYearTurntableItem::bindData(const ORVL::TItemInfoCF& item, int32_t count) {
    m_stItem = item;
    ORVL::TAwardCF award;
    award.type = ORVL::AWARD_ITEM;
    award.id = item.itemId;
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    m_pIcon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award);
    // The badge draws over the icon.
    if (m_pIcon != nullptr && m_pFragmentBadge != nullptr) {
        // Removing and appending again puts the badge after the new icon in the window's order.
        remove(m_pFragmentBadge);
        append(m_pFragmentBadge);
    }
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
    // The resolved type decides, while the icon is made from the plain item award. Set on both
    // outcomes, so a badge left by an earlier bind is hidden again.
    if (m_pFragmentBadge != nullptr)
        m_pFragmentBadge->setVisible(real.type == ORVL::AWARD_EQUIP_CHIP);
    // Unlike cellText, this puts an "x" before the amount; 0 and 1 give the bare name.
    const std::string text = count < 2 ? item.name : item.name + "x" + getNumberText(count);
    m_pNameText->setString(text.c_str());
}

NewYearAwardMsgItem::NewYearAwardMsgItem(CProject* project, const std::string& text) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTextBox = new TextItem();
    m_pTextBox->setFontHeight(kFont);
    m_pTextBox->setFocusable(false);
    m_pTextBox->setVisible(true);
    // Set before the text goes in, as the label is measured right after setString.
    if (StringItem* label = m_pTextBox->m_pLabel) {
        label->setSupportRichTxt(true);
        label->setMultiLine(true);
    }
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextElement)) {
        m_pTextBox->setPosition(area->getX(), area->getY());
        m_pTextBox->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pTextBox);
    m_pTextBox->setString(text.c_str(), true);
    if (StringItem* label = m_pTextBox->m_pLabel) {
        const int line = label->getFontHeight() + label->m_nLineSpacing;
        // A label 60 high with font height 16 and spacing 4 gives 60 / 20 = 3 lines, so a box laid
        // out 24 high becomes 72. A line height of 0 or less counts as one line and avoids the
        // division.
        const int lines = line > 0 ? label->getHeight() / line : 1;
        m_pTextBox->setSize(m_pTextBox->getWidth(), lines * m_pTextBox->getHeight());
    }
    setSize(getWidth(), m_pTextBox->getY() + m_pTextBox->getHeight());
}

NewYearAwardMsgItem::~NewYearAwardMsgItem() {
    // The box is appended but not on the recycle list, so it is freed here.
    remove(m_pTextBox);
    delete m_pTextBox;
}

} // namespace tessel
