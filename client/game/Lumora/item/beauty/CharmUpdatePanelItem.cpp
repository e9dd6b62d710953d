/*
 * Turns one configured beauty into a tappable head and decides at the tap where it leads. setData
 * copies the row and init builds the head, which names this row as its listener, so the tap comes
 * back through itemAction and goes on to doAction. doAction reads the login data at that moment,
 * so the outcome follows the beauty's current state, not the one at setData.
 */
#include "CharmUpdatePanelItem.h"

#include <string>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonPopPanel.h"
#include "MeetList.h"
#include "MeetTexts.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "Toast.h"

namespace tessel {

namespace {
const int16_t kHeadStateKnown = 1;
const int kHeadMeetModeScroll = 5;
} // namespace

CharmUpdatePanelItem::CharmUpdatePanelItem(CProject* project, SceneBase* owner) : m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene);
}

CharmUpdatePanelItem::~CharmUpdatePanelItem() = default;

void CharmUpdatePanelItem::setData(const ORVL::TBeautyCF& beauty) {
    m_stBeautyCf = beauty;
    init();
}

// Every call appends a new head and leaves an earlier one in place, so a row takes one setData.
void CharmUpdatePanelItem::init() {
    // The configured id picks the action: beauty 1003 takes action 3 of the head sprite.
    m_pHead = copyProjectAction(getProject(), kHeadSprite, m_stBeautyCf.id - 1000);
    CABase* at = panelLayoutBase(*this, kStudioScene, 0, kHeadBase);
    if (m_pHead == nullptr) {
        // A beauty without a head shows an empty one the size of its place, still tappable.
        m_pHead = new CAction(nullptr);
        if (at != nullptr)
            m_pHead->setSize(at->getWidth(), at->getHeight());
    }
    if (at != nullptr)
        m_pHead->setPosition(at->getX(), at->getY());
    m_pHead->m_bClickable = true;
    m_pHead->setActionListener(this);
    append(m_pHead);
    addToRecycleList(m_pHead);
}

void CharmUpdatePanelItem::doAction() {
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const int16_t id = m_stBeautyCf.id;
    std::vector<ORVL::TBeautyCF> listed;
    meetListBeauties(*data, listed);
    // Being listed is tested before the login data, so a beauty with a login entry that is not
    // listed still gets the toast.
    bool reachable = false;
    for (const ORVL::TBeautyCF& row : listed)
        reachable = reachable || row.id == id;
    if (!reachable) {
        Toast::show("该红颜还未结识", false, 2.0f, 0.0f);
        return;
    }
    auto known = data->m_stLoginData.beauties.find(id);
    if (known != data->m_stLoginData.beauties.end()) {
        if (known->second.beauty.state != kHeadStateKnown)
            return;
        if (m_pPanel != nullptr)
            m_pPanel->hide();
        TScenePara para;
        para.arg = id;
        para.mode = kHeadMeetModeScroll;
        SceneManager::getInstance()->showScene(SCENE_PONY_ROLL, &para, true);
        return;
    }
    // Reached only by a beauty who is listed but has no login entry.
    const std::string text = beautyObtainRichText(id, "可结识");
    Toast::show(text, true, 2.0f, 0.0f);
}

bool CharmUpdatePanelItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // A tap that arrives with an item is answered but not acted on: true only for a sprite inside
    // a row of this class.
    if (item != nullptr)
        return dynamic_cast<CharmUpdatePanelItem*>(item) != nullptr && dynamic_cast<CSprite*>(source) != nullptr;
    // The head reports its own tap, without an item.
    if (dynamic_cast<CAction*>(source) != nullptr)
        doAction();
    return false;
}

} // namespace tessel
