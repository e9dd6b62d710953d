/*
 * Builds the invitation's widgets once in the constructor and only refills them afterwards. show()
 * refreshes the count and the bubble, centres the panel on its owner and then lowers it; the three
 * button callbacks end in hide(), and one of them goes on to open the book scene. The owner
 * pointer is shared with a scene-deletion hook that nulls it, which turns later show() and hide()
 * calls into no-ops.
 */
#include "CRankEventPanel.h"

#include <string>

#include "CCActions.h"
#include "CFightTip.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char kRankEventHint[] = "完成门派事件可获得声望";
const char kRankEventTipText[] = "少侠，江湖各派似乎有事相求，不妨前往相助！";
const int kRankEventDigitsDrop = 2;
const int kRankEventTipX = 200;
const int kRankEventTipWidth = 280;
const int kRankEventTipHeight = 90;
const int kRankEventTipFont = 18;
const int kRankEventTipLineSpacing = 20;
const int kRankEventDigitsPriority = 11;
} // namespace

// Only an owner that is a scene gets the deletion hook, since the hook reports scenes; a plain
// window must outlive the panel.
CRankEventPanel::CRankEventPanel(StudioWindow* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr) {
        setProject(owner->getProject());
        loadMapScene(kStudioScene);
    }
    // A scene owner that goes first leaves the panel without one.
    if (dynamic_cast<SceneBase*>(owner) != nullptr)
        SceneBase::addDeletedHook(&CRankEventPanel::ownerDeleted, &m_pOwner);
    init();
}

// The hook goes first because it holds the address of a member about to vanish. The panel then
// leaves the owner before its widgets are deleted, so the owner never holds a panel with deleted
// parts.
CRankEventPanel::~CRankEventPanel() {
    SceneBase::removeDeletedHook(&m_pOwner);
    remvoveAllActions();
    hide();
    // The casts give the braced list one element type; the three pointer classes differ and would
    // not deduce to a common one.
    for (Component* part : {static_cast<Component*>(m_pEventCount), static_cast<Component*>(m_pHintText),
                            static_cast<Component*>(m_pTip)}) {
        if (part == nullptr)
            continue;
        remove(part);
        delete part;
    }
}

// The argument is the address of m_pOwner, not the panel. The hook hears of other scenes too, so
// the slot is cleared only when it holds the scene being deleted.
void CRankEventPanel::ownerDeleted(void* owner, SceneBase* scene) {
    auto** slot = static_cast<StudioWindow**>(owner);
    if (*slot == scene)
        *slot = nullptr;
}

void CRankEventPanel::init() {
    CABase* countBase = panelLayoutBase(*this, kStudioScene, 0, kCountBase);
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    m_pEventCount = new ImageText1(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    m_pEventCount->setFocusable(false);
    m_pEventCount->setShowPriority(kRankEventDigitsPriority);
    if (countBase != nullptr) {
        // The digits stand two points below the base they are centred in.
        const int top = countBase->getY() + kRankEventDigitsDrop;
        // The rectangle is moved, not shrunk: a base at y 100 with height 30 gives 102 to 132.
        m_pEventCount->SetDrawRect(orect(countBase->getX(), top, countBase->getX() + countBase->getWidth(),
                                         top + countBase->getHeight()));
    }
    m_pEventCount->setAlign(ImageText::ALIGN_CENTER);
    append(m_pEventCount);

    m_pHintText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kHintBase), kRankEventHint);
    m_pHintText->setAlign(1);
    append(m_pHintText);

    const std::pair<int, SEL_ItemActionCallback> buttons[] = {
        {kLaterSprite, itemaction_selector(CRankEventPanel::waitProcessItemAction)},
        {kNowSprite, itemaction_selector(CRankEventPanel::nowProcessItemAction)},
        {kCloseSprite, itemaction_selector(CRankEventPanel::closePanelItemAction)},
    };
    // A sprite absent from the scene is skipped, so the panel still works without that button.
    for (const auto& [tag, callback] : buttons)
        if (CABase* button = panelSceneSprite(*this, kStudioScene, tag))
            button->registerItemActionCallback(this, callback);

    m_pTip = new CFightTip(dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kTipObject)));
    m_pTip->setPosition(kRankEventTipX, 0);
    m_pTip->setSize(kRankEventTipWidth, kRankEventTipHeight);
    m_pTip->setString(kRankEventTipText, kRankEventTipFont, static_cast<int>(0xFFFFFFFFu), orect(40, 10, 320, 100),
                      kRankEventTipLineSpacing);
    m_pTip->setFocusable(false);
    // Invisible until refresh() starts the fade-in.
    m_pTip->setAlpha(0.0f);
    append(m_pTip);
}

void CRankEventPanel::show() {
    if (m_pOwner == nullptr)
        return;
    refresh();
    showCentredOn(*this, *m_pOwner);
    // Must follow the centring, which sets the y that is read here.
    setPosition(getX(), getY() + kDrop);
}

void CRankEventPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

void CRankEventPanel::refresh() {
    CommData* data = panelCommData();
    // Without player data the count shows 0.
    const size_t pending = data != nullptr ? data->m_stProfile.triggerEvent.pendingEvents.size() : 0;
    m_pEventCount->setString(std::to_string(pending).c_str());
    // The previous sequence runs 2.7 seconds (0.2 + 2.0 + 0.5). If the panel is shown again within
    // that time, two sequences would drive the same alpha unless the old one is dropped first.
    m_pTip->remvoveAllActions();
    m_pTip->setAlpha(0.0f);
    m_pTip->runAction(CCSequence::create(CCFadeIn::create(kTipFadeInSeconds), CCDelayTime::create(kTipHoldSeconds),
                                         CCFadeOut::create(kTipFadeOutSeconds), nullptr));
}

bool CRankEventPanel::waitProcessItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CRankEventPanel::nowProcessItemAction(XAPPNode*, XAPPNode*) {
    // Taken off the owner before the new scene is pushed, so the panel is not still up when the
    // player comes back.
    hide();
    SceneManager::getInstance()->showScene(SCENE_BOOK, nullptr, true);
    return true;
}

bool CRankEventPanel::closePanelItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
