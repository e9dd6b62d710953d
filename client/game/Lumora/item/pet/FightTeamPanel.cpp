/*
 * Rebuilds the team list from the player data and keeps the focused row, the scroll offset and the
 * owner scene in step. refresh deletes the old rows, makes one per position plus a last one for
 * the substitutes, and ends in focusPet. A click on a row's picture also lands in focusPet,
 * without a rebuild. The position travels as int value 0 of the picture and must equal the row's
 * m_nIndex. List and order button are handed to the recycle list, the rows are deleted by
 * clearResource.
 */
#include "FightTeamPanel.h"

#include <cstdint>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightTeamItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PetMainScene.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kFtpHeadKind = 2; // head portrait
const int kFtpPlusMinStar = 4;
const int kFtpOpenFrame = 0;
const int kFtpClosedFrame = 1;
const int kFtpSubstituteFrame = 3;

// Content rows click through to the panel, which reads the position from value 0.
void ftpMakeClickable(CAction* content, int index, Component* listener) {
    if (content == nullptr)
        return;
    content->setIntValue(0, index);
    content->setActionListener(listener);
    content->setFocusable(true);
    // Both flags: the picture's own and the component's, which a child's click reads.
    content->m_bClickable = true;
    content->Component::m_bClickable = true;
}

} // namespace

FightTeamPanel::FightTeamPanel(PetMainScene* scene) : m_pOwnerScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, 0)) {
        m_pList->setPosition(area->getX(), area->getY());
        m_pList->setSize(area->getWidth(), area->getHeight());
        m_nListHeight = area->getHeight();
    }
    append(m_pList);
    addToRecycleList(m_pList);

    // The scene's picture serves as a hidden template; the button is a copy that can be moved to
    // the front and hidden by itself.
    if (CABase* image = panelLayoutBase(*this, kStudioScene, 1, 0)) {
        image->setVisible(false);
        image->setFocusable(false);
        m_pOrderButton = new CSprite(nullptr);
        m_pOrderButton->CopyFrom(image);
        m_pOrderButton->setVisible(true);
        m_pOrderButton->setPosition(image->getX(), image->getY());
        m_pOrderButton->setSize(image->getWidth(), image->getHeight());
        m_pOrderButton->setIntValue(0, 0);
        m_pOrderButton->m_bPressEffect = true;
        m_pOrderButton->setFocusable(true);
        m_pOrderButton->m_bClickable = true;
        m_pOrderButton->Component::m_bClickable = true;
        m_pOrderButton->setActionListener(this);
        append(m_pOrderButton);
        addToRecycleList(m_pOrderButton);
    }
}

FightTeamPanel::~FightTeamPanel() {
    // The rows are deleted while the list still exists.
    clearResource();
    removeAll();
}

void FightTeamPanel::refresh(int focusIndex) {
    clearResource();
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
    ConfigManager* config = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pConfigManager : nullptr;
    if (data == nullptr || config == nullptr) {
        appLog("FightTeamPanel: no player model; the team list stays empty\n");
        // Leaves before focusPet, so the owner scene is not refreshed either.
        return;
    }
    const std::vector<ORVL::TGeneralInfo>& generals = data->m_stTeamAllInfo.m_vTeamGenerals;
    const int n = static_cast<int>(generals.size());
    const bool own = m_pOwnerScene->m_nViewMode == 0;
    // The own team gets one row more than the config allows, the closed one; another player's team
    // shows just its generals. With a maximum of 5 and 3 generals, rows 0 to 2 are portraits, 3
    // and 4 open, 5 closed, and the substitutes follow as row 6.
    const int b = own ? config->getCurrTeamConfMax() + 1 : n;
    int made = 0;
    for (int i = 0; i < b && i < kMaxRows; ++i) {
        CAction* content = nullptr;
        // Below 0 the row hides its number. It stays so for the own hero and for generals under
        // kFtpPlusMinStar.
        int plus = -1;
        bool open = false;
        if (i < n) {
            const ORVL::TGeneralInfo& general = generals[static_cast<size_t>(i)];
            const int32_t petId = general.general.petId;
            content = getPetAction(*config, petId, kFtpHeadKind, true, general.star);
            if (!CommData::isNaturalPet(petId) && general.star >= kFtpPlusMinStar)
                plus = general.general.classPlus;
        } else if (i != b - 1) {
            content = copyProjectAction(getProject(), FightTeamItem::kRowSprite, kFtpOpenFrame);
            open = true;
        } else {
            content = copyProjectAction(getProject(), FightTeamItem::kRowSprite, kFtpClosedFrame);
        }
        ftpMakeClickable(content, i, this);
        auto* row = new FightTeamItem(getProject(), i);
        // The flag is asked for the own team alone, as another player's rows carry no notices.
        row->setAction(content, plus, own && data->checkPetFlag(false, i), open);
        row->setActionListener(this);
        row->setItemFocus(i == focusIndex);
        m_pList->insertListItem(row, i);
        ++made;
    }
    // The substitute team stands after the positions; the formation shows it when this row is focused.
    CAction* substitutes = copyProjectAction(getProject(), FightTeamItem::kRowSprite, kFtpSubstituteFrame);
    ftpMakeClickable(substitutes, made, this);
    auto* row = new FightTeamItem(getProject(), made);
    row->setAction(substitutes, -1, false, false);
    row->setActionListener(this);
    row->setItemFocus(made == focusIndex);
    m_pList->insertListItem(row, made);

    if (m_pOrderButton != nullptr) {
        // Appended again to stand in front of the list.
        remove(m_pOrderButton);
        append(m_pOrderButton);
        m_pOrderButton->setVisible(own);
    }
    const bool button = own && m_pOrderButton != nullptr;
    // Counted from the height kept at construction, not from the current one, so repeated
    // refreshes do not shrink the list further.
    m_pList->setSize(m_pList->getWidth(), button ? m_nListHeight - kOrderButtonSpace : m_nListHeight);
    autoSetViewPort(focusIndex);
    focusPet(focusIndex);
}

// Marks the row, scrolls to it and has the owner scene show it. An index without a row clears all
// marks but still reaches the scene.
void FightTeamPanel::focusPet(int index) {
    for (Component* row : m_pList->getList()) {
        if (auto* item = dynamic_cast<FightTeamItem*>(row))
            item->setItemFocus(item->m_nIndex == index);
    }
    autoSetViewPort(index);
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->refresh(index);
}

// Scrolls down just far enough to show the row whole, in steps of full rows but not past the end.
// With rows of 80, a list of 300 and index 5, 480 - 300 = 180 is rounded up to 240. Seven rows
// allow 560 - 300 = 260, so 240 stands; six allow 180, which wins.
void FightTeamPanel::autoSetViewPort(int index) {
    std::vector<Component*>& rows = m_pList->getList();
    if (rows.empty())
        return;
    // The first row's height stands for all rows. The sums run in 64 bits so that a large index
    // cannot overflow.
    const int64_t c = rows.front()->getHeight();
    if (c <= 0) {
        // A row scene without height would make every row fit; nothing to scroll to.
        appLog("FightTeamPanel: studio scene %d has rows of height %lld; the list is not scrolled\n",
               FightTeamItem::kStudioScene, static_cast<long long>(c));
        return;
    }
    const int64_t h = m_pList->getHeight();
    int64_t d = c * (static_cast<int64_t>(index) + 1) - h;
    // The row already fits at offset 0, so the current offset is left alone.
    if (d <= 0)
        return;
    if (d % c != 0)
        d = c * (d / c + 1);
    const int64_t last = c * static_cast<int64_t>(rows.size()) - h;
    if (d > last)
        d = last;
    if (d < 0)
        d = 0; // a focus past the last row: the rows all fit
    m_pList->setViewPortY(static_cast<int>(d));
}

void FightTeamPanel::clearResource() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    // Needed because autoSetViewPort does not touch the offset for a row near the top; a rebuilt
    // list would otherwise keep the old scroll.
    m_pList->setViewPortY(0);
}

bool FightTeamPanel::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // The cast picks the row pictures. The value alone would not do, since the order button
    // carries 0 just like the first row.
    if (dynamic_cast<CAction*>(source) != nullptr && source->getIntValue(0) >= 0) {
        focusPet(source->getIntValue(0));
        return true;
    }
    // The null test matters when the scene has no button picture: m_pOrderButton is then null and
    // would equal a null source.
    if (source == m_pOrderButton && source != nullptr && source->getIntValue(0) == 0) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->showSetTeamPanel();
        return true;
    }
    return false;
}

} // namespace tessel
