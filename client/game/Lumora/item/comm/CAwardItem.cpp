/*
 * Builds the award cells and the rows that hold two of them. A cell makes its labels once, then
 * replaces its icon, frame and badge with each setAward. A row makes both cells up front,
 * registers the panel as their tap target, and on bind fills or hides them. Both classes own their
 * children and detach them before deleting them.
 */
#include "CAwardItem.h"

#include "AwardIcons.h"
#include "AwardText.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kAwardIconSpot = 2;
const int kPetFrameSprite = 827;
const int kFrameSprite = 334;
const int kAwardBadgeSprite = 1449;

// Detaches the child before deleting it, so the parent never holds a dangling pointer, then nulls
// the member so that the destructor or the next call does not delete it again.
template <class T> void drop(Component& parent, T*& child) {
    if (child != nullptr) {
        parent.remove(child);
        delete child;
        child = nullptr;
    }
}

} // namespace

CAwardItem::CAwardItem(CProject* project, bool compact) {
    setProject(project);
    // A copy of its own: a compact item hides a sprite of its scene.
    loadMapScene(kStudioScene, true);
    m_pNameLabel = panelValueLabel(*this, kStudioScene, 0, "", 0, kFactory);
    m_pNameLabel->setAlign(1);
    m_pCountLabel = panelValueLabel(*this, kStudioScene, 1, "", 0, kFactory);
    if (compact) {
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, 0))
            sprite->setVisible(false);
        // The constructor first centres the name with align 1; compact overrides that.
        m_pNameLabel->setAlign(0);
    }
}

CAwardItem::~CAwardItem() {
    removeAll();
    delete m_pNameLabel;
    delete m_pCountLabel;
    delete m_pIcon;
    delete m_pBadge;
    delete m_pFrame;
}

// Both forms of the award are used: m_stAwardData, the resolved one, gives the name, colour and
// badge, while entry, as given, gives the count, icon and frame.
void CAwardItem::setAward(const ORVL::TAwardCF& entry) {
    m_stAwardData = ConfigManager::getRealAwardWithAwardItem(entry);
    // Equipment with a count below 2 is shown as one piece: a count of 0 gives "x1", whereas an
    // item with 0 gives "x0".
    const int32_t count = entry.type == ORVL::AWARD_EQUIP && entry.count < 2 ? 1 : entry.count;
    m_pCountLabel->setString(("x" + std::to_string(count)).c_str());
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(awardNameColour(m_stAwardData)));
    m_pNameLabel->setString(awardName(m_stAwardData).c_str());

    drop(*this, m_pIcon);
    ConfigManager* config = panelConfig();
    m_pIcon = config != nullptr ? getAwardAction(*config, entry) : nullptr;
    if (m_pIcon == nullptr)
        return; // an earlier frame and badge stay
    CABase* spot = panelLayoutBase(*this, kStudioScene, 0, kAwardIconSpot);
    const int x = spot != nullptr ? spot->getX() : 0, y = spot != nullptr ? spot->getY() : 0;
    // The frame is appended before the icon and the badge after it, which keeps the frame behind
    // and the badge in front.
    drop(*this, m_pFrame);
    const bool portrait = entry.type == ORVL::AWARD_PET || entry.type == ORVL::AWARD_BEAUTY;
    m_pFrame = copyProjectSprite(getProject(), portrait ? kPetFrameSprite : kFrameSprite);
    if (m_pFrame != nullptr) {
        // The frame sits up and to the left of the icon to surround it: for an icon at (50, 40), a
        // portrait frame goes to (42, 33) and an ordinary one to (46, 36).
        m_pFrame->setPosition(portrait ? x - 8 : x - 4, portrait ? y - 7 : y - 4);
        append(m_pFrame);
    }
    m_pIcon->setPosition(x, y);
    append(m_pIcon);

    drop(*this, m_pBadge);
    if (m_stAwardData.type == ORVL::AWARD_EQUIP_CHIP || m_stAwardData.type == ORVL::AWARD_PET) {
        m_pBadge = copyProjectAction(getProject(), kAwardBadgeSprite, m_stAwardData.type == ORVL::AWARD_PET ? 1 : 0);
        if (m_pBadge != nullptr) {
            if (m_pFrame != nullptr)
                m_pBadge->setPosition(m_pFrame->getX(), m_pFrame->getY());
            append(m_pBadge);
        }
    }
}

// The panel must not be null: its project is read at once. It also receives the taps of both
// cells.
CAwardLineItem::CAwardLineItem(CCommAwardPanel* panel) : m_pPanel(panel) {
    CProject* project = panel->getProject();
    setProject(project);
    loadMapScene(kStudioScene);
    for (int i = 0; i < 2; ++i) {
        auto* item = new CAwardItem(project, false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, i))
            item->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        item->setVisible(false);
        append(item);
        item->registerItemActionCallback(panel, itemaction_selector(CCommAwardPanel::gotoItemDetailItemAction));
        m_vItems.push_back(item);
    }
}

CAwardLineItem::~CAwardLineItem() {
    removeAll();
    for (CAwardItem* item : m_vItems)
        delete item;
}

void CAwardLineItem::bind(const std::vector<ORVL::TAwardCF>& entries) {
    // The loop runs over the cells, not the entries, so entries past the second are ignored. With
    // one entry, cell 0 is filled and cell 1 is hidden without being rebound.
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        const bool filled = i < entries.size();
        if (filled)
            m_vItems[i]->setAward(entries[i]);
        m_vItems[i]->setVisible(filled);
        // A place without an award shows no empty cell of its own.
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(i)))
            place->setVisible(filled);
    }
}

bool CAwardLineItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
