/*
 * Fills one award card and turns it over by swapping a single icon child and rewriting one text.
 * The constructor builds the lasting parts, the text and the claimed mark; setData and setBack
 * then both go through replaceIcon, which frees the old icon and keeps the mark above the new one.
 * A card can therefore be refilled any number of times without being rebuilt.
 */
#include "MapAwardItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CampaignMsg.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kCardAlignCentre = 1;
const int kCardCountFont = 16;
const char kCardBackText[] = "点选";

} // namespace

MapAwardItem::MapAwardItem(SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
    m_pCountText->setAlign(kCardAlignCentre);
    m_pCountText->setFontHeight(kCardCountFont);
    // The card takes the tap, not its parts.
    m_pCountText->setFocusable(false);
    append(m_pCountText);
    // A copy of the scene's mark as the last child, so it is drawn over the icon.
    if (CABase* mark = panelSceneSprite(*this, kStudioScene, kTakenSprite)) {
        // The scene's own sprite stays hidden for good and only gives its look, place and size;
        // setData switches the copy.
        mark->setVisible(false);
        auto* copy = new CSprite(nullptr);
        copy->CopyFrom(mark);
        copy->m_nType = kTakenSprite;
        copy->setPosition(mark->getX(), mark->getY());
        copy->setSize(mark->getWidth(), mark->getHeight());
        copy->setFocusable(false);
        copy->setVisible(false);
        m_pTakenMark = copy;
        append(m_pTakenMark);
    }
}

MapAwardItem::~MapAwardItem() {
    replaceIcon(nullptr);
    for (Component* c : {static_cast<Component*>(m_pCountText), static_cast<Component*>(m_pTakenMark)}) {
        if (c != nullptr) {
            remove(c);
            delete c;
        }
    }
}

// Takes ownership of icon, which may be null, and deletes the one before it, so callers must pass
// a fresh component each time. The destructor passes null to free the last icon.
void MapAwardItem::replaceIcon(Component* icon) {
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
    }
    m_pIcon = icon;
    if (icon == nullptr)
        return;
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kIconBase))
        icon->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    icon->setFocusable(false);
    append(icon);
    // The mark stays the last child.
    if (m_pTakenMark != nullptr) {
        // remove only detaches, so this pair moves the mark behind the icon just appended.
        remove(m_pTakenMark);
        append(m_pTakenMark);
    }
}

void MapAwardItem::setData(const ORVL::TPveMapAward& award) {
    m_bTaken = award.taken;
    m_bBack = false;
    ConfigManager* config = panelConfig();
    // Award types without an icon leave the card without one.
    replaceIcon(config != nullptr ? getAwardAction(*config, award.award) : nullptr);
    m_pCountText->setString(std::to_string(award.award.count).c_str());
    if (m_pTakenMark != nullptr)
        m_pTakenMark->setVisible(m_bTaken);
}

void MapAwardItem::setBack() {
    // m_bTaken and the mark keep what the last setData gave them.
    m_bBack = true;
    replaceIcon(copyProjectAction(getProject(), kBackSprite, 0));
    m_pCountText->setString(kCardBackText);
}

} // namespace tessel
