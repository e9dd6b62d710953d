/*
 * Builds one column of the fight show panel and runs its buttons. The constructor loads the studio
 * scene and calls init, which branches once on the side given: the player's column gets a grid
 * that reset fills, the enemy's gets an empty grid, a mirrored box and visible buttons. After that
 * reset may run any number of times, since it empties the grid before filling it. The detail
 * button leads to a line-up pop-up that is made on the first press and kept until the column is
 * destroyed.
 */
#include "CBloodBattlePlayer.h"

#include <string>

#include "BloodBattlePopups.h"
#include "CAction.h"
#include "CBloodAnmyDetailPanel.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace bloodplayer {
const uint32_t kBoxColour = 0xFF000000u;
const int kValueY = 64;
const int kValueHeight = 16;
const int kValueFontHeight = 14;
const int kValuePriority = 10;
const int kSelfPlateX = 219;
const int kEnemyPlateX = 10;
const int kPlateY = 272;

// Deletes the items before the page that lists them. Null is accepted because a column makes just
// one of its two grids.
void dropGrid(Page* page) {
    if (page == nullptr)
        return;
    page->deleteAllPageItem();
    delete page;
}
} // namespace bloodplayer

// The item holds its own CAction filled by CopyFrom, so deleting the item leaves the source
// sprite's action alone. A null action, as a failed cast in reset would give, leaves the new
// CAction as constructed.
CBloodBattleAbilityItem::CBloodBattleAbilityItem(CAction* action, int value) {
    initBound(0, 0, kSize, kSize);
    m_pAction = new CAction(nullptr);
    if (action != nullptr)
        m_pAction->CopyFrom(action);
    m_pAction->setFocusable(false);
    append(m_pAction);
    m_pValueText = new StringItem(false);
    m_pValueText->setFrontColor(0xFFFFFFFFu);
    m_pValueText->setFontHeight(bloodplayer::kValueFontHeight);
    m_pValueText->setAlign(1);
    m_pValueText->setFocusable(false);
    m_pValueText->setShowPriority(bloodplayer::kValuePriority);
    m_pValueText->initBound(0, bloodplayer::kValueY, kSize, bloodplayer::kValueHeight);
    m_pValueText->setString(std::to_string(value).c_str());
    append(m_pValueText);
}

CBloodBattleAbilityItem::~CBloodBattleAbilityItem() {
    // Detaches both children before they are deleted, so the container holds no pointers to freed
    // parts.
    removeAll();
    delete m_pAction;
    delete m_pValueText;
}

CBloodBattlePlayer::CBloodBattlePlayer(CProject* project, SceneBase* scene, BLOODBATTLEPLAYER side)
    : m_nSide(side), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

// Children come off first, then each owned part is deleted. The scene sprites are only looked up,
// not deleted, and a pop-up that was never opened is null, which delete ignores.
CBloodBattlePlayer::~CBloodBattlePlayer() {
    removeAll();
    bloodplayer::dropGrid(m_pSelfPage);
    bloodplayer::dropGrid(m_pEnemyPage);
    delete m_pAnmyDetailPanel;
    delete m_pBoxText;
    delete m_pBackBox;
}

void CBloodBattlePlayer::init() {
    // A missing sprite, or one that is not a CSprite, gives null here, so each use below tests its
    // pointer.
    auto sprite = [this](int type) { return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type)); };
    m_pDetailButton = sprite(kDetailSprite);
    m_pDetectButton = sprite(kDetectSprite);
    m_pSideSprite = sprite(kSideSprite);
    m_pPlateSprite = sprite(kPlateSprite);
    if (m_pDetailButton != nullptr)
        m_pDetailButton->registerItemActionCallback(this,
                                                    itemaction_selector(CBloodBattlePlayer::gotoDetailItemAction));
    if (m_pDetectButton != nullptr)
        m_pDetectButton->registerItemActionCallback(this,
                                                    itemaction_selector(CBloodBattlePlayer::gotoDetectItemAction));
    for (CSprite* art : {m_pSideSprite, m_pPlateSprite, sprite(kArtSprite)})
        if (art != nullptr)
            art->setFocusable(false);

    // The box takes its size from this base but its position from the grid base further down.
    // Without the base it is 0 by 0.
    CABase* box = panelLayoutBase(*this, kStudioScene, 0, kBoxBase);
    m_pBackBox = new Component();
    m_pBackBox->initBound(0, 0, box != nullptr ? box->getWidth() : 0, box != nullptr ? box->getHeight() : 0);
    m_pBackBox->setBackColor(bloodplayer::kBoxColour);
    m_pBackBox->setFocusable(false);
    append(m_pBackBox);
    m_pBoxText = newNormalKeyString(box, "");
    m_pBoxText->setAlign(1);
    m_pBoxText->setFocusable(false);
    append(m_pBoxText);

    int x0 = 0, y0 = 0, w0 = 0;
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kGridBase)) {
        x0 = area->getX();
        y0 = area->getY();
        w0 = area->getWidth();
    }
    const bool self = m_nSide == BLOODBATTLE_PLAYER_SELF;
    if (self) {
        m_pSelfPage = bloodpopups::newGrid(*this, kStudioScene, kGridBase, 4, 30, 80, 20);
        append(m_pSelfPage);
        m_pBackBox->setPosition(x0, y0);
        m_pBoxText->setPosition(x0, y0);
    } else {
        m_pEnemyPage = bloodpopups::newGrid(*this, kStudioScene, kGridBase, 5, 60, 60, 0);
        m_pEnemyPage->setFocusable(false);
        append(m_pEnemyPage);
        // Reflects the grid area across the column: its left margin becomes the right margin. In a
        // column 300 wide with an area at x 20 and 200 wide, the box goes to 300 - 20 - 200 = 80
        // and so ends 20 short of the right edge.
        const int mirrorX = getWidth() - x0 - w0;
        m_pBackBox->setPosition(mirrorX, y0);
        m_pBoxText->setPosition(mirrorX, y0);
    }
    if (m_pSideSprite != nullptr)
        m_pSideSprite->SetSubIndex(self ? 0 : 1);
    // Both buttons had their callbacks registered on either side; hiding them is what keeps the
    // player's column without them.
    for (CSprite* button : {m_pDetectButton, m_pDetailButton})
        if (button != nullptr)
            button->setVisible(!self);
    if (m_pPlateSprite != nullptr) {
        m_pPlateSprite->SetSubIndex(0);
        m_pPlateSprite->setPosition(self ? bloodplayer::kSelfPlateX : bloodplayer::kEnemyPlateX, bloodplayer::kPlateY);
    }
}

// The enemy side returns at once, so the panel can call this on both columns without telling them
// apart.
void CBloodBattlePlayer::reset() {
    if (m_nSide != BLOODBATTLE_PLAYER_SELF || m_pSelfPage == nullptr)
        return;
    // Without this a second reset would add the same abilities again behind the first set.
    m_pSelfPage->deleteAllPageItem();
    // A project without the sprite counts as a sprite without actions.
    CABase* abilities = panelProjectSprite(getProject(), kAbilitySprite);
    const int count = abilities != nullptr ? abilities->GetActionCount() : 0;
    for (int i = 0; i < count; ++i)
        m_pSelfPage->addComponent(new CBloodBattleAbilityItem(dynamic_cast<CAction*>(abilities->GetAction(i)), 0), -1);
}

bool CBloodBattlePlayer::gotoDetailItemAction(XAPPNode*, XAPPNode*) {
    if (m_pAnmyDetailPanel == nullptr)
        m_pAnmyDetailPanel = new CBloodAnmyDetailPanel(getProject(), m_pScene);
    // Bound at every press, not just when the pop-up is made, so the rows are rebuilt before it
    // shows.
    m_pAnmyDetailPanel->bindData();
    m_pAnmyDetailPanel->show();
    return true;
}

bool CBloodBattlePlayer::gotoDetectItemAction(XAPPNode*, XAPPNode*) {
    return true;
}

} // namespace tessel
