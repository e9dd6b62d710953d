/*
 * Fills a fixed set of labels and one replaceable icon from an item record, then shows either
 * those parts or the empty text. The constructor builds the labels once from the studio scene's
 * layout; setData swaps the icon, rewrites the strings and ends in setPanelStatus, which decides
 * what is visible. An item id of 0 means there is nothing to show.
 */
#include "EquipCommInfo2.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kBag2InfoIconElement = 1;
const int kBag2InfoNameElement = 2;
const int kBag2InfoDescElement = 3;
const int kBag2InfoFrameElement = 1; // layout 1

void showIfShown(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

} // namespace

EquipCommInfo2::EquipCommInfo2(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kBag2InfoIconElement);
    m_pNameText = panelValueLabel(*this, kStudioScene, kBag2InfoNameElement, "", 0, kFactory);
    m_pNameText->setAlign(1);
    m_pDescText = panelValueLabel(*this, kStudioScene, kBag2InfoDescElement, "", 0, kFactory);
    m_pDescText->setMultiLine(true);
    // Sits on the same layout element as the description, so setPanelStatus must keep one of the
    // two hidden.
    m_pEmptyText = panelKeyLabel(*this, kStudioScene, kBag2InfoDescElement, "暂无道具", 0, kFactory);
    if (CABase* frame = getBaseInLayout(1, kBag2InfoFrameElement))
        frame->setFocusable(false);
}

EquipCommInfo2::~EquipCommInfo2() {
    removeAll();
    delete m_pIcon;
    delete m_pNameText;
    delete m_pDescText;
    delete m_pEmptyText;
}

void EquipCommInfo2::setData(const ORVL::TItemInfoCF& item) {
    m_stItem = item;
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    // With id 0 the old name and description strings stay in their labels but are hidden below,
    // and the icon is already gone.
    const bool shown = item.itemId != 0;
    if (shown) {
        if (ConfigManager* config = panelConfig())
            m_pIcon = getShopSaleAction(*config, item.itemKind, item.itemId);
        if (m_pIcon != nullptr) {
            if (m_pIconAnchor != nullptr)
                m_pIcon->setPosition(m_pIconAnchor->getX(), m_pIconAnchor->getY());
            m_pIcon->setFocusable(false);
            append(m_pIcon);
        }
        m_pNameText->setFrontColor(kNameColour);
        m_pNameText->setString(item.name.c_str());
        m_pDescText->setString(equipui::descText(item.desc).c_str());
    }
    // Comes last so that it also reaches the icon created above; a null icon is skipped.
    setPanelStatus(shown);
}

void EquipCommInfo2::setPanelStatus(bool shown) {
    showIfShown(m_pEmptyText, !shown);
    showIfShown(getBaseInLayout(1, kBag2InfoFrameElement), shown);
    showIfShown(m_pNameText, shown);
    showIfShown(m_pIcon, shown);
    showIfShown(m_pDescText, shown);
}

} // namespace tessel
