/*
 * Shows one award as an icon, a frame and a count. The constructor loads only the layout; bindData
 * fills it and may be called again for another award, since it first clears the previous parts.
 * Those three parts are children that this item owns and deletes, while the bases of the layout
 * are merely looked up and adjusted.
 */
#include "WorldMapTreasureItem.h"

#include <climits>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kAwardCountFont = 16;
const int kAwardAlignCentre = 1;
const int kAwardCountRise = 4;
const int kAwardIconX = 16;
const int kAwardIconY = 6;
const int kAwardFigureIconY = 7; // generals and beauties stand a point lower
const int kAwardFrameX = 21;
const int kAwardFrameY = 64;

} // namespace

WorldMapTreasureItem::WorldMapTreasureItem(SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    // A tap anywhere on the award reaches the pop-up listening to it.
    m_bClickable = true;
}

WorldMapTreasureItem::~WorldMapTreasureItem() {
    clear();
}

void WorldMapTreasureItem::clear() {
    // The three members have different pointer types, and the casts give the braced list the
    // single element type that the loop needs.
    for (Component* part :
         {static_cast<Component*>(m_pIcon), static_cast<Component*>(m_pFrame), static_cast<Component*>(m_pCountText)}) {
        if (part != nullptr) {
            remove(part);
            delete part;
        }
    }
    // bindData sets the icon only when one is found, so a pointer left here would be deleted a
    // second time by the next clear.
    m_pIcon = nullptr;
    m_pFrame = nullptr;
    m_pCountText = nullptr;
}

void WorldMapTreasureItem::bindData(const ORVL::TAwardCF& award) {
    clear();
    m_stAward = award;
    ConfigManager* config = panelConfig();
    // Without a configuration or an icon for the award, the frame and count are still built.
    CAction* icon = config != nullptr ? getAwardAction(*config, award) : nullptr;
    if (icon != nullptr) {
        const bool figure = award.type == ORVL::AWARD_PET || award.type == ORVL::AWARD_BEAUTY;
        icon->setPosition(kAwardIconX, figure ? kAwardFigureIconY : kAwardIconY);
        icon->setFocusable(false);
        append(icon);
        m_pIcon = icon;
    }
    // The layout's frames stay in place but draw nothing.
    for (int id : {1, 2}) {
        if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, id)) {
            frame->setVisible(true);
            frame->setAlpha(0.0f);
        }
    }
    m_pFrame = copyProjectSprite(getProject(), kFrameSprite);
    if (m_pFrame != nullptr) {
        m_pFrame->setScaleCenter(m_pFrame->getWidth() / 2, m_pFrame->getHeight() / 2);
        m_pFrame->setPosition(kAwardFrameX, kAwardFrameY);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
    CABase* base = panelLayoutBase(*this, kStudioScene, 0, 1);
    m_pCountText = newNormalValueString(base, getNumberText(award.count));
    m_pCountText->setAlign(kAwardAlignCentre);
    m_pCountText->setFontHeight(kAwardCountFont);
    // Only y changes: a base at y 50 puts the count at 46, with x as the label was created.
    // Without a base the label stays where it is.
    if (base != nullptr)
        m_pCountText->setPosition(m_pCountText->getX(), base->getY() - kAwardCountRise);
    append(m_pCountText);
}

} // namespace tessel
