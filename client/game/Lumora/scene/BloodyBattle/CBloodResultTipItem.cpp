/*
 * Builds one result tip as a row of icons, text or both, laid out from a single anchor in the
 * studio scene. The tip type fixes the mix once, at construction, and the children are released
 * through the recycle list.
 */
#include "CBloodResultTipItem.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

CBloodResultTipItem::CBloodResultTipItem(CProject* project, BloodResultTipType type) : m_nTipType(type) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBloodResultTipItem::~CBloodResultTipItem() {
    removeAll();
}

void CBloodResultTipItem::init() {
    m_pIconSprite = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kIconSprite));
    CABase* anchor = panelLayoutBase(*this, kStudioScene, 0, 0);
    const int x = anchor != nullptr ? anchor->getX() : 0;
    const int y = anchor != nullptr ? anchor->getY() : 0;
    // Each icon is a fresh copy because the project's sprite is shared; without that sprite no
    // icon is added. m_vIcons only refers to the copies, which the recycle list holds.
    auto icon = [this](int at, int top) {
        if (m_pIconSprite == nullptr)
            return;
        auto* copy = new CSprite(nullptr);
        copy->CopyFrom(m_pIconSprite);
        copy->setPosition(at, top);
        copy->setFocusable(false);
        append(copy);
        addToRecycleList(copy);
        m_vIcons.push_back(copy);
    };
    auto text = [this, x, y]() {
        m_pTipText = newNormalValueString(nullptr, "");
        m_pTipText->setPosition(x, y);
        m_pTipText->setSupportRichTxt(true);
        m_pTipText->setFocusable(false);
        append(m_pTipText);
        addToRecycleList(m_pTipText);
    };
    // Offsets count from the anchor, or from 0 without one: with x = 10 the three icons stand at
    // 10, 45 and 80.
    switch (m_nTipType) {
    case BLOOD_RESULT_TIP_TEXT_ICON:
        text();
        icon(x + 30, y);
        break;
    case BLOOD_RESULT_TIP_THREE_ICONS:
        icon(x, y);
        icon(x + 35, y);
        icon(x + 70, y);
        break;
    case BLOOD_RESULT_TIP_ICON_TEXT:
        icon(x, y);
        text();
        break;
    }
}

} // namespace tessel
