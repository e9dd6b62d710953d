/*
 * Runs the screen for one chosen beauty: an icon list picks her, three tabs show panels about her,
 * and a slip panel, a favour gauge and a ready hint follow her state. The shared key is
 * m_nBeautyId, set by showMap and by icon taps; setBeautyInfo turns it into labels and the slip
 * panel's mode, and setBeautyTab passes it to the tab panels. Requests go out through
 * queueSceneRequest and their replies return to execute, which toasts, opens a panel, enters a
 * fight or starts the intimacy animation. That animation ends in NotifyXOActionEnd, which shows
 * the result and lifts the busy lock that showMap may have set. initScene must have run before the
 * refresh methods, because they use the widgets it builds.
 */
#include "InteractScene.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "BeautyFatePanel.h"
#include "BeautyGameMsg.h"
#include "BeautyIconItem.h"
#include "BeautyMsg.h"
#include "BeautyOXPanel.h"
#include "BeautyTeamPanel.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "BeautyBatchLovePanel.h"
#include "CCArray.h"
#include "CCActions.h"
#include "CSprite.h"
#include "ChatPaoPao.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "CBuisinessScene.h"
#include "List.h"
#include "ListTeardown.h"
#include "NotificationCenter.h"
#include "OXResultPopPanel.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kInteractWidth = 800;
const int kInteractHeight = 480;
const int kInteractFontHeight = 16;
const int kInteractAlignCentre = 1;
const uint32_t kInteractKeyColour = 0xFFFFED9Bu;
const uint32_t kInteractWhite = 0xFFFFFFFFu;
// The state chooses the slip panel's mode in setBeautyInfo: known is not ready, pursued becomes
// ready once the favour reaches the row's need, and won is intimate. Only pursued fills the gauge
// in handle, while pursued and won both count for the banner.
const int16_t kInteractStateKnown = 1;
const int16_t kInteractStatePursued = 2;
const int16_t kInteractStateWon = 3;
// Observed once a pursued beauty has enough favour; readyToXO answers it by sending the intimacy
// request.
const char* const kInteractReadyNotice = "GLOBAL_BEAUTY_READY_TO_XO";
const char* const kInteractFightWin = "FIGHT_RESULT_WIN";
const char* const kInteractFightLoss = "FIGHT_RESULT_LOSS";
const char* const kInteractBusyText = "还有什么事情比缠绵小师妹更重要呢？";
const char* const kInteractBannerText = "送花升好感，大礼等你拿";
const char* const kInteractChatText = "你好坏，怎么摸人家呀。。";
// The refusal of a request that needs more energy than the player has.
const int kInteractOutOfEnergy = 171;
// The flower toast's gain when the gauge shows none.
const int32_t kInteractGainShown = 10;
// Voices: greeting, after flowers, after intimacy.
const int kInteractVoiceGreeting = 2;
const int kInteractVoiceFlowers = 5;
const int kInteractVoiceIntimacy = 12;
// The fight parameters of a beauty fight: kind, skip, background group and index.
const tag_FightPara kInteractFight{FIGHT_TYPE_BEAUTY, 0, BATTLE_FROM_BEAUTY, -1};

// Lookups and copies of studio pictures may give null, so callers can pass the pointer on without
// a test of their own.
void interactShowIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

// Takes c off the scene and deletes it.
template <class T> void interactDrop(Component& parent, T*& c) {
    // Null means nothing is held. This makes repeated calls harmless, which dropXOParts relies on:
    // it runs before each animation, after it and in the destructor.
    if (c == nullptr)
        return;
    // Detach before deleting, or the parent would keep a pointer to a dead child. As c is a
    // reference, the caller's member is the one set to null.
    parent.remove(c);
    delete c;
    c = nullptr;
}

} // namespace

// The studio scene has to be loaded before initScene, whose sprite and layout lookups all name
// kStudioScene.
InteractScene::InteractScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kInteractWidth, kInteractHeight);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

// Running actions and observers go first, so neither an animation callback nor a notification can
// reach a half-destroyed scene.
InteractScene::~InteractScene() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    // notifyPopComponentRemoved tests this pointer, so with null here a story line closed by the
    // next call plays no further step.
    m_pStoryPlay = nullptr;
    removeAllPopComponent();
    dropXOParts();
    // The mask outlives a single animation, so dropXOParts leaves it alone and it is released
    // here.
    interactDrop(*this, m_pXOMask);
    // Deletes the icons while the list that holds them still exists.
    clearResource();
    // These two panels are created on demand and are not in the recycle list, so the scene deletes
    // them itself. Deleting null is a no-op when they were never opened.
    delete m_pAddEnergyPanel;
    delete m_pFlowerPanel;
    // The scene's own sprites must not stay children of ours.
    for (CSprite* own : {m_pBannerButton, m_pTeamTabButton, m_pIntimacyTabButton, m_pFateTabButton})
        if (own != nullptr)
            remove(own);
}

// Builds the widgets once. What is created here goes to the recycle list, while sprites that
// belong to the loaded studio scene are only looked up; the destructor detaches those instead of
// deleting them.
void InteractScene::initScene() {
    CProject* project = getProject();
    m_pResultPanel = new OXResultPopPanel(this);
    addToRecycleList(m_pResultPanel);

    if (CABase* frame = panelSceneSprite(*this, kStudioScene, kFrameSprite))
        frame->setFocusable(false);
    m_pListArea = panelLayoutBase(*this, kStudioScene, 0, kListBase);

    // The constructor runs before showMap has chosen a beauty, so the id given here is
    // provisional; setBeautyInfo passes the chosen one through refresh.
    m_pSlipPanel = new SlipPanel(this, project, panelLayoutBase(*this, kStudioScene, 0, kGestureBase), m_nBeautyId);
    addToRecycleList(m_pSlipPanel);
    append(m_pSlipPanel);

    m_pIconList = new List();
    if (m_pListArea != nullptr) {
        m_pIconList->setPosition(m_pListArea->getX(), m_pListArea->getY());
        m_pIconList->setSize(m_pListArea->getWidth(), m_pListArea->getHeight());
    }
    addToRecycleList(m_pIconList);
    append(m_pIconList);

    buildLabels();
    buildPictures(project);
    buildBanner();

    // No beauty is chosen yet: the intimacy tab first.
    setBeautyTab(BEAUTY_TAB_INTIMACY);
}

// The labels that change start empty and are filled by setBeautyInfo. The energy caption is fixed
// text, so no member keeps it.
void InteractScene::buildLabels() {
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kEnergyLabelBase, "精力", 0, kFactory));
    m_pEnergyText = keep(panelValueLabel(*this, kStudioScene, kEnergyBase, "", 0, kFactory));
    m_pNameText = keep(panelValueLabel(*this, kStudioScene, kNameBase, "", 0, kInteractFontHeight));
    m_pLevelText = keep(panelValueLabel(*this, kStudioScene, kLevelBase, "", 0, kInteractFontHeight));
    // setBeautyInfo writes colour and size tags into this label and the rank label, so both need
    // rich text switched on.
    m_pLevelText->setSupportRichTxt(true);
    m_pRankText = keep(panelKeyLabel(*this, kStudioScene, kRankBase, "", 0, kFactory));
    m_pRankText->setSupportRichTxt(true);
    m_pFlowerCountText = keep(panelValueLabel(*this, kStudioScene, kFlowerCountBase, "", 0, kFactory));
}

void InteractScene::buildPictures(CProject* project) {
    m_pFavorFrame = panelSceneSprite(*this, kStudioScene, kGaugeFrameSprite);
    // The gauge is a frame from the studio scene with this copied picture over it; handle cuts the
    // picture to the level to be shown.
    m_pFavorFill = copyProjectSprite(project, kFavorFillObject);
    if (m_pFavorFill != nullptr) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kGaugeBase))
            m_pFavorFill->setPosition(at->getX(), at->getY());
        // handle sets the clip start on each frame that shows the gauge, which depends on clipping
        // being enabled here.
        m_pFavorFill->setClipRectSetting(true);
        m_pFavorFill->setFocusable(false);
        append(m_pFavorFill);
        addToRecycleList(m_pFavorFill);
    }

    m_pTypeSprite = copyProjectSprite(project, kTypeObject);
    if (m_pTypeSprite != nullptr) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kTypeBase)) {
            m_pTypeSprite->setPosition(at->getX(), at->getY());
            m_pTypeSprite->setSize(at->getWidth(), at->getHeight());
        }
        m_pTypeSprite->setFocusable(false);
        append(m_pTypeSprite);
        addToRecycleList(m_pTypeSprite);
    }
    // Not appended to the scene: BeautyChat puts it into the speech bubble.
    m_pBubbleBack = copyProjectSprite(project, kBubbleObject);
    if (m_pBubbleBack != nullptr) {
        m_pBubbleBack->setFocusable(false);
        addToRecycleList(m_pBubbleBack);
    }

    // The hint is animated from the start but hidden. setBeautyInfo then only has to switch its
    // visibility.
    m_pReadyAction = copyProjectAction(project, kReadyHintObject, 0);
    if (m_pReadyAction != nullptr) {
        // The qualified name reaches Component's own flag even if a derived class declares a
        // member of the same name.
        m_pReadyAction->Component::m_bClickable = false;
        m_pReadyAction->setFocusable(false);
        m_pReadyAction->resetAction();
        m_pReadyAction->SetSubIndex(0);
        m_pReadyAction->setVisible(false);
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kGestureBase))
            m_pReadyAction->setPosition(at->getX() - kReadyHintInset, at->getY() - kReadyHintInset);
        append(m_pReadyAction);
        addToRecycleList(m_pReadyAction);
        m_pReadyAction->StartAnim(true);
    }
}

void InteractScene::buildBanner() {
    m_pBannerText = panelValueLabel(*this, kStudioScene, kBannerTextBase, kInteractBannerText, 0, kInteractFontHeight);
    addToRecycleList(m_pBannerText);
    m_pBannerText->setAlign(kInteractAlignCentre);
    // The cast gives null both for a missing sprite and for one that is not a CSprite, hence the
    // tests here and in refreshBanner.
    m_pBannerButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBannerSprite));
    if (m_pBannerButton != nullptr) {
        // A tap on the banner goes to its own callback, which is why the sprite switch in
        // itemAction has no case for it.
        m_pBannerButton->registerItemActionCallback(this, itemaction_selector(InteractScene::gotoBeautyAcitve));
        m_pBannerButton->m_bPressEffect = false;
        m_pBannerButton->SetSubIndex(0);
    }
}

// True only when the player has the beauty and her configuration row was found. Ownership is
// tested first, so for a beauty the player lacks, row is left untouched.
bool InteractScene::ownedRow(ORVL::TBeautyCF& row) {
    if (m_pCommData->m_stLoginData.beauties.count(m_nBeautyId) == 0)
        return false;
    return m_pCommData->getBeautyCF(m_nBeautyId, row) == 1;
}

// With parameters, the beauty is taken from arg as it stands. The fallback to the first beauty in
// the player's order applies only when no parameters are given and no beauty has been chosen
// before.
void InteractScene::showMap(const TScenePara* para) {
    m_bBusy = false;
    if (para != nullptr) {
        m_nBeautyId = m_pCommData->m_nPendingBeautyId = para->arg;
        // While this is set, itemAction and the back key answer with a toast. The lock lasts until
        // the intimacy animation ends or showMap runs again.
        if (para->mode == kModeBusy)
            m_bBusy = true;
        if (para->mode == kModeStory) {
            // A second entry starts afresh: the player of the first one goes, and its
            // line, when still up, goes with it rather than drive the new story.
            if (m_pStoryPlay != nullptr) {
                // The order matters. The line's pointer lives in the player, so it is read before
                // the player is deleted; the member is null before the line is removed, so that
                // notifyPopComponentRemoved does not take the removal for a finished line.
                StoryDialogPanel* line = m_pStoryPlay->m_pDialogPanel;
                delete m_pStoryPlay;
                m_pStoryPlay = nullptr;
                if (line != nullptr && hasPopComponent(line))
                    removePopComponent(line);
            }
            auto* story = new HomeTrigStoryPlay(this, SCENE_INTERACT);
            story->m_nGuideType = kStoryGuideType;
            m_pStoryPlay = story;
            m_nStoryKey = kModeStory;
            // m_nStoryStep holds the next step to play. Step 1 plays here and the counter moves to
            // 2; when the first line closes, notifyPopComponentRemoved plays 2 and leaves 3.
            m_nStoryStep = 1;
            m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
            m_nStoryStep = 2;
        }
        return;
    }
    const std::vector<int16_t>& order = m_pCommData->m_stLoginData.beautyOrder;
    if (m_nBeautyId == 0 && !order.empty())
        m_nBeautyId = m_pCommData->m_nPendingBeautyId = order.front();
}

void InteractScene::showNotify() {
    // Only the window's own show: the scene base's input-lock reset and roll bar are not this screen's.
    StudioWindow::showNotify();
    refresh();
    // Uses find because the id may be one the player does not own, for example 0 when the order
    // list is empty. Only a won beauty speaks a greeting.
    auto owned = m_pCommData->m_stLoginData.beauties.find(m_nBeautyId);
    if (owned != m_pCommData->m_stLoginData.beauties.end() && owned->second.beauty.state == kInteractStateWon)
        m_pCommData->playBeautySound(kInteractVoiceGreeting, m_nBeautyId);
}

void InteractScene::hideNotify() {
    SceneBase::hideNotify();
}

bool InteractScene::isStoryTrig(int, int) {
    return true;
}

// Empties the icon list but keeps the list itself. A null list means initScene has not built it,
// and there is nothing to do.
void InteractScene::clearResource() {
    if (m_pIconList == nullptr)
        return;
    deleteAllListItem(*m_pIconList);
    // The rebuilt list starts at its top, so a refresh also drops the player's scroll position.
    m_pIconList->setViewPortY(0);
}

// Adds one icon per beauty in the player's own order. It only appends, so clearResource must run
// first or the icons would appear twice.
void InteractScene::initList() {
    const std::vector<int16_t>& order = m_pCommData->m_stLoginData.beautyOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        const int16_t id = order[i];
        auto* icon = new BeautyIconItem(getProject(), id);
        // Value 0 carries the beauty's id; itemAction reads it back from there when the icon is
        // tapped.
        icon->setIntValue(0, id);
        icon->setIntValue(1, BeautyIconItem::kHeadObject);
        icon->setItemFocus(id == m_nBeautyId);
        icon->Component::m_bClickable = true;
        icon->setActionListener(this);
        m_pIconList->insertListItem(icon, static_cast<int>(i));
    }
}

// Rebuilds the whole screen from the player's data. It deletes every icon, so it must not be
// called while an icon's own tap is still being handled.
void InteractScene::refresh() {
    clearResource();
    initList();
    setBeautyInfo();
    // setBeautyInfo returns early for a beauty the player does not own and then never reaches the
    // tabs, so the panels are refreshed here as well.
    setBeautyTab(BEAUTY_TAB_KEEP);
    refreshBanner();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// The banner needs two things: an open event, and at least one pursued or won beauty ranked no
// lower than the reference beauty.
void InteractScene::refreshBanner() {
    ORVL::TBeautyCF reference;
    m_pCommData->getBeautyCF(kBannerRankBeauty, reference);
    bool ranked = false;
    for (const auto& [id, info] : m_pCommData->m_stLoginData.beauties) {
        const int16_t state = info.beauty.state;
        if (state != kInteractStatePursued && state != kInteractStateWon)
            continue;
        // A fresh row for each beauty, so no value from the previous one can carry over.
        ORVL::TBeautyCF row;
        m_pCommData->getBeautyCF(id, row);
        // A smaller listRank is the better place. With a reference rank of 5, beauties at 5 and 3
        // qualify and one at 6 does not; the first match settles it.
        if (row.listRank <= reference.listRank) {
            ranked = true;
            break;
        }
    }
    if (m_pBannerButton != nullptr) {
        // Removing and appending moves the button to the end of the children, and the text then
        // follows it, so the text stays after its button in the child order.
        remove(m_pBannerButton);
        append(m_pBannerButton);
    }
    remove(m_pBannerText);
    append(m_pBannerText);
    ORVL::TChainActiveCF event;
    m_pCommData->getChainActiveCf(CBuisinessScene::checkChainActiveOpen(kEventType), event);
    // An activeId of 0 counts as no open event.
    const bool shown = ranked && event.activeId != 0;
    interactShowIf(m_pBannerButton, shown);
    interactShowIf(m_pBannerText, shown);
}

// Shows the selected beauty in the labels, the panels and the slip panel without touching the icon
// list. For a beauty who is not owned or has no row it changes nothing.
void InteractScene::setBeautyInfo() {
    ORVL::TBeautyCF row;
    if (!ownedRow(row))
        return;
    const uint32_t colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality));
    m_pNameText->setFrontColor(colour);
    m_pNameText->setString(row.name.c_str());
    m_pEnergyText->setString(std::to_string(m_pCommData->m_stProfile.energy).c_str());
    m_pFlowerCountText->setString((" " + std::to_string(m_pCommData->getItemCount(ORVL::ITEMID_REDFLOWER))).c_str());
    if (m_pTypeSprite != nullptr)
        m_pTypeSprite->SetSubIndex(gradeFrame(row.personality));
    // Both colours have the top bit set, so as int32_t they are negative (white becomes -1). The
    // results are kept in 64 bits, where the unsigned value 4294967295 fits.
    const int64_t key = unsignedColour(static_cast<int32_t>(kInteractKeyColour));
    const int64_t white = unsignedColour(static_cast<int32_t>(kInteractWhite));
    m_pRankText->setString(
        (metaTag(kInteractFontHeight, key) + "绝色榜 " + metaTag(kInteractFontHeight, white) + row.chartText).c_str());
    setBeautyTab(BEAUTY_TAB_KEEP);
    // Hidden first and shown again only in the ready branch below, so the hint of the previous
    // beauty cannot stay up after a switch.
    interactShowIf(m_pReadyAction, false);
    m_pLevelText->setString((metaTag(kInteractFontHeight, key) + "Lv." + metaTag(kInteractFontHeight, white) +
                             std::to_string(m_pCommData->getNaturalPetLv()))
                                .c_str());

    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // at cannot throw here, because ownedRow has already found this id in the same map.
    const int16_t state = m_pCommData->m_stLoginData.beauties.at(m_nBeautyId).beauty.state;
    auto favour = m_pCommData->m_stProfile.beautyFavors.find(m_nBeautyId);
    const int32_t held = favour != m_pCommData->m_stProfile.beautyFavors.end() ? favour->second : 0;
    // Caps the favour at what the row needs, so reaching the cap means ready. With 100 needed, 130
    // held gives 100 and is ready, while 99 is not. A beauty without a favour entry counts as 0.
    const int32_t shown = std::min(held, row.favourNeeded);
    switch (state) {
    case kInteractStateWon:
        // Once she is won, a ready notice must no longer send the request, so the observer is
        // dropped.
        centre->removeObserver(this, kInteractReadyNotice);
        m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_INTIMATE);
        break;
    case kInteractStatePursued:
        if (shown < row.favourNeeded) {
            m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_NOT_READY);
        } else {
            interactShowIf(m_pReadyAction, true);
            // The observer carries no id: readyToXO uses whichever beauty is selected when the
            // notice arrives.
            centre->addObserver(this, notification_selector(InteractScene::readyToXO), kInteractReadyNotice, nullptr);
            m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_READY);
        }
        break;
    case kInteractStateKnown:
        m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_NOT_READY);
        break;
    default:
        break;
    }
}

// Selects a tab and refreshes all three panels. BEAUTY_TAB_KEEP refreshes them without changing
// the selection. The hidden panels are refreshed too, which executeFlower needs: it reads the
// favour from the intimacy panel whichever tab is open.
void InteractScene::setBeautyTab(int tab) {
    if (tab != BEAUTY_TAB_KEEP)
        m_nTab = tab;
    // The panels are created on the first call, which initScene makes; the team panel stands for
    // all three, as they are built together.
    if (m_pTeamPanel == nullptr) {
        m_pTeamTabButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTeamTabSprite));
        m_pIntimacyTabButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kIntimacyTabSprite));
        m_pFateTabButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFateTabSprite));
        for (CSprite* button : {m_pTeamTabButton, m_pIntimacyTabButton, m_pFateTabButton})
            if (button != nullptr)
                button->m_bPressEffect = false;
        CProject* project = getProject();
        m_pTeamPanel = new BeautyTeamPanel(this, project, true);
        m_pIntimacyPanel = new BeautyOXPanel(this, project, true);
        m_pFatePanel = new BeautyFatePanel(this, project, true);
        CABase* at = panelLayoutBase(*this, kStudioScene, 0, kPanelsBase);
        for (StudioWindow* panel : std::initializer_list<StudioWindow*>{m_pTeamPanel, m_pIntimacyPanel, m_pFatePanel}) {
            if (at != nullptr)
                panel->setPosition(at->getX(), at->getY());
            addToRecycleList(panel);
            append(panel);
        }
    }
    m_pTeamPanel->refresh(m_nBeautyId, 0);
    m_pIntimacyPanel->refresh(m_nBeautyId, 0);
    m_pFatePanel->refresh(m_nBeautyId, 0);
    // Both arrays must keep the order of the tab constants, because m_nTab indexes them directly.
    CSprite* buttons[] = {m_pTeamTabButton, m_pIntimacyTabButton, m_pFateTabButton};
    StudioWindow* panels[] = {m_pTeamPanel, m_pIntimacyPanel, m_pFatePanel};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] != nullptr)
            buttons[i]->SetSubIndex(0);
        panels[i]->setVisible(false);
    }
    // Keeps the index within the arrays; with any other value all three panels stay hidden.
    if (m_nTab >= BEAUTY_TAB_TEAM && m_nTab <= BEAUTY_TAB_FATE) {
        if (buttons[m_nTab] != nullptr)
            buttons[m_nTab]->SetSubIndex(1);
        panels[m_nTab]->setVisible(true);
    }
}

// Updates the gauge each frame from the slip panel's value, which is read only for a pursued
// beauty. For others it counts as 0, and that hides the gauge.
void InteractScene::handle(float dt) {
    SceneBase::handle(dt);
    auto owned = m_pCommData->m_stLoginData.beauties.find(m_nBeautyId);
    const bool pursued =
        owned != m_pCommData->m_stLoginData.beauties.end() && owned->second.beauty.state == kInteractStatePursued;
    const int drained = pursued && m_pSlipPanel != nullptr ? m_pSlipPanel->getAlphaValue() : 0;
    CABase* gauge = getBaseInLayout(0, kGaugeBase);
    if (drained != 0 && gauge != nullptr && m_pFavorFill != nullptr) {
        // The value is a percentage and the picture is cut from the top, so the level rises from
        // the bottom. With a height of 80 and a value of 25, fill is 20 and the clip starts at 60,
        // leaving the lowest 20 rows.
        const int height = gauge->getHeight();
        const int fill = height * drained / 100;
        m_pFavorFill->setClipRectStartXY(0, height - fill);
        m_pFavorFill->setHeight(fill);
        m_pFavorFill->setVisible(true);
        interactShowIf(m_pFavorFrame, true);
        return;
    }
    interactShowIf(m_pFavorFill, false);
    interactShowIf(m_pFavorFrame, false);
}

// Goes straight to StudioWindow, passing over SceneBase's level.
void InteractScene::paint() {
    StudioWindow::paint();
}

// The base class has first call on a tap, then the busy lock swallows whatever is left. After
// that, a tap with an item is one on the scene's own studio sprites, and one without an item comes
// from an icon or a sprite inside a panel.
bool InteractScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (m_bBusy) {
        Toast::show(kInteractBusyText, false, 2.0f, 0.0f);
        return true;
    }
    // The tutorial deriving from this scene does its own dispatch.
    const bool plain = typeid(*this) == typeid(InteractScene);
    if (item != nullptr) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (!plain || item != this || sprite == nullptr)
            return false;
        switch (sprite->m_nType) {
        case kBackSprite:
            playClickSound();
            SceneManager::getInstance()->backScene(nullptr);
            return true;
        case kFateTabSprite:
            setBeautyTab(BEAUTY_TAB_FATE);
            return true;
        case kIntimacyTabSprite:
            setBeautyTab(BEAUTY_TAB_INTIMACY);
            return true;
        case kTeamTabSprite:
            setBeautyTab(BEAUTY_TAB_TEAM);
            return true;
        default:
            return false;
        }
    }
    if (!plain)
        return false;
    if (auto* icon = dynamic_cast<BeautyIconItem*>(source)) {
        // All icons lose the focus before the tapped one gains it, so only one is marked.
        for (Component* c : m_pIconList->getList())
            if (auto* other = dynamic_cast<BeautyIconItem*>(c))
                other->setItemFocus(false);
        icon->setItemFocus(true);
        const int id = icon->getIntValue(0);
        // Tapping the selected beauty again only renews the focus, without reloading her data or
        // repeating the greeting.
        if (id != m_nBeautyId) {
            m_nBeautyId = m_pCommData->m_nPendingBeautyId = id;
            // setBeautyInfo and not refresh: refresh would delete the icons, including the one
            // whose tap is being handled here, and scroll the list back to its top.
            setBeautyInfo();
            auto owned = m_pCommData->m_stLoginData.beauties.find(id);
            if (owned != m_pCommData->m_stLoginData.beauties.end() && owned->second.beauty.state == kInteractStateWon)
                m_pCommData->playBeautySound(kInteractVoiceGreeting, id);
        }
        return true;
    }
    if (auto* sprite = dynamic_cast<CSprite*>(source)) {
        TScenePara para;
        // These tags belong to buttons inside the panels. The tap counts as handled even when no
        // case matches.
        switch (sprite->m_nType) {
        case kDrinkTag:
            para.arg = m_nBeautyId;
            SceneManager::getInstance()->showScene(SCENE_DRINK, &para, true);
            break;
        case kQuizTag:
            para.arg = m_nBeautyId;
            SceneManager::getInstance()->showScene(SCENE_ANSWER, &para, true);
            break;
        case kFightTag:
            sendBeautyPKRequest();
            break;
        case kFormationTag:
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
            break;
        case kFlowerTag:
            showBeautyBatchFlowerPanel(m_nBeautyId);
            break;
        default:
            break;
        }
        return true;
    }
    // A tap on an animation is consumed without effect.
    return dynamic_cast<CAction*>(source) != nullptr;
}

bool InteractScene::gotoBeautyAcitve(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg2 = kEventTab;
    SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
    return true;
}

bool InteractScene::keyPressed(int key) {
    // The busy lock is tested before the ordinary back handling; otherwise the back key would
    // leave the scene in the middle of it.
    if (m_bBusy && key == kKeyBack) {
        Toast::show(kInteractBusyText, false, 2.0f, 0.0f);
        return true;
    }
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    // While a waiting dialog is up among the pop-ups, the back key is swallowed before the base
    // class can act on it.
    if (key == kKeyBack && getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

void InteractScene::showBeautyBatchFlowerPanel(int beautyId) {
    // Built on first use and then kept for later calls; the energy panel below works the same way,
    // and the destructor deletes both.
    if (m_pFlowerPanel == nullptr)
        m_pFlowerPanel = new CBeautyBatchLovePanel(getProject(), this);
    m_pFlowerPanel->show(beautyId);
}

void InteractScene::showAddEneryPanel() {
    if (m_pAddEnergyPanel == nullptr)
        m_pAddEnergyPanel = new CAddItemPanel(getProject(), this, NOTENOUGH_ENERGY);
    m_pAddEnergyPanel->show();
}

void InteractScene::BeautyChat() {
    auto* bubble = new ChatPaoPao();
    // The scene holds a single back picture, which each new bubble takes over.
    if (m_pBubbleBack != nullptr)
        bubble->append(m_pBubbleBack);
    if (CABase* at = getBaseInLayout(0, kBubbleBase)) {
        bubble->setPosition(at->getX(), at->getY());
        bubble->setSize(at->getWidth(), at->getHeight());
    }
    bubble->setString(kInteractChatText, nullptr, kInteractFontHeight, -1);
    bubble->show(this);
}

// Asks the server for a fight with the selected beauty. The fight opens only when execute receives
// an accepting reply.
void InteractScene::sendBeautyPKRequest() {
    ORVL::TPkBeautyParamIn in;
    // The request field is 16 bits wide while the member is wider. Ids taken from the player's
    // order are int16_t already, so they fit.
    in.beautyId = static_cast<int16_t>(m_nBeautyId);
    m_pCommData->m_nPendingBeautyId = m_nBeautyId;
    queueSceneRequest(*this, CMD_BEAUTY_PK, in, true, false);
}

void InteractScene::sendMakeLoveWithBeautyRequest(short beautyId) {
    ORVL::TComposeBeautyParamIn in;
    in.beautyId = beautyId;
    // The reply stores the beauty under the pending id.
    m_pCommData->m_nPendingBeautyId = beautyId;
    queueSceneRequest(*this, CMD_MAKE_LOVE_WITH_BEAUTY, in, true, false);
}

void InteractScene::readyToXO(void*) {
    sendMakeLoveWithBeautyRequest(static_cast<short>(m_nBeautyId));
}

void InteractScene::returnFromFightWin(void*) {
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kInteractFightWin);
}

void InteractScene::returnFromFightLoss(void*) {
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kInteractFightLoss);
}

void InteractScene::showReplyError(int code) {
    showErrorDialog(code);
}

// The toast's gain is the difference between the intimacy panel's favour before and after the
// refresh, so the old value must be read first.
void InteractScene::executeFlower() {
    const int32_t before = m_pIntimacyPanel->getFavorValue();
    refresh();
    const int32_t after = m_pIntimacyPanel->getFavorValue();
    // Subtracted in 64 bits, so two distant int32_t values cannot overflow.
    const int64_t gain = static_cast<int64_t>(after) - before;
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_nBeautyId, row);
    // A rise from 40 to 55 is announced as 15. When the panel shows no rise, as from 60 to 60, the
    // fixed kInteractGainShown of 10 is announced instead.
    Toast::show(row.name + "对你的好感度增加" + std::to_string(gain < 1 ? kInteractGainShown : gain), false, 2.0f,
                0.0f);
    m_pCommData->playBeautySound(kInteractVoiceFlowers, m_nBeautyId);
}

// Returning true marks the event as consumed. The payload's type depends on the event, so the
// event is checked before each cast.
bool InteractScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (payload == nullptr)
        return false;
    if (event == EVENT_DIALOG_BUTTON) {
        if (static_cast<TDialogNotify*>(payload)->value != kDlgHeroUp)
            return false;
        TScenePara para;
        para.arg = 3;
        para.arg2 = m_pCommData->getNaturalPetId();
        SceneManager::getInstance()->showScene(SCENE_PET_OPT, &para, true);
        return true;
    }
    if (event != EVENT_NET_REPLY)
        return false;
    TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_FLOWER:
        if (notify.code != 0)
            showReplyError(notify.code);
        else
            executeFlower();
        return true;
    case CMD_MAKE_LOVE_WITH_BEAUTY:
        // Too little energy is an expected refusal: it offers the panel for adding energy instead
        // of an error dialog.
        if (notify.code == kInteractOutOfEnergy) {
            showAddEneryPanel();
        } else if (notify.code != 0) {
            showReplyError(notify.code);
        } else {
            // The slip panel changes mode at once, while the result panel and the full refresh
            // wait for the callback at the end of the animation.
            showXOAc(callfunc_selector(InteractScene::NotifyXOActionEnd));
            m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_INTIMATE);
        }
        return true;
    case CMD_BEAUTY_PK: {
        if (notify.code == kInteractOutOfEnergy) {
            showAddEneryPanel();
            return true;
        }
        if (notify.code != 0) {
            showReplyError(notify.code);
            return true;
        }
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        // Registered only after the server has accepted and before the battle scene is shown, so
        // the result is heard whenever the fight ends.
        centre->addObserver(this, notification_selector(InteractScene::returnFromFightWin), kInteractFightWin, nullptr);
        centre->addObserver(this, notification_selector(InteractScene::returnFromFightLoss), kInteractFightLoss,
                            nullptr);
        // The battle scene reads the parameters while it is shown; the member keeps them.
        m_stFightPara = kInteractFight;
        TScenePara para;
        para.returnScene = SCENE_INTERACT;
        para.extra = &m_stFightPara;
        SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
        return true;
    }
    case CMD_RESUME_ENERGY:
        // Refreshes first, so the energy label is current whatever the panel's handler then
        // returns.
        refresh();
        return CAddItemPanel::executeMsg(EVENT_NET_REPLY, payload, this) != 0;
    case CMD_TRANSFER_FAILED:
        showReplyError(notify.code);
        // notify refers to the caller's payload, so the flag is visible to the sender after this
        // returns.
        notify.handled = true;
        return true;
    default:
        return false;
    }
}

// Plays the effect and, alongside it, a delayed cross-fade between two pictures, then the
// callback. A spawn lasts as long as its longest part: with an effect of 3 s and a delay plus fade
// of 2 s, the callback comes after 3 s.
void InteractScene::showXOAc(SEL_CallFunc callback) {
    if (m_pXOMask == nullptr) {
        m_pXOMask = new Component();
        m_pXOMask->setBackColor(kXOMaskColour);
        m_pXOMask->setPosition(0, 0);
        m_pXOMask->setSize(getWidth(), getHeight());
    }
    // Appending again puts the mask after the children already there. The pictures are appended
    // later still, so they come after the mask.
    remove(m_pXOMask);
    append(m_pXOMask);

    CCArray* together = CCArray::create();
    if (CAction* effect = copyProjectAction(getProject(), kXOEffectObject, 0)) {
        effect->setFocusable(false);
        // The effect must play once only, as its total time sets how long it is shown.
        effect->m_bLoop = false;
        effect->resetAction();
        effect->SetSubIndex(0);
        effect->StartAnim(false);
        opoint at(kXOEffectX, kXOEffectY);
        together->addObject(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &at, true));
    }

    // Pictures left from an earlier run are released before the pointers are overwritten, or they
    // would leak.
    dropXOParts();
    ConfigManager* config = m_pConfigManager;
    // Beauty ids count from 1000 and the picture objects hold one action per beauty from 0, so
    // beauty 1003 uses action 3.
    const int index = m_nBeautyId - 1000;
    m_pXOPictureBefore = copyProjectAction(getProject(), config->getPetFemaleSpriteId(1, true), index);
    m_pXOPictureAfter = copyProjectAction(getProject(), config->getPetFemaleSpriteId(2, true), index);
    CCArray* fades = CCArray::create();
    for (CAction* picture : {m_pXOPictureBefore, m_pXOPictureAfter}) {
        if (picture == nullptr)
            continue;
        picture->setFocusable(false);
        picture->m_bLoop = false;
        picture->resetAction();
        picture->SetSubIndex(0);
        picture->setPosition(kXOPictureX, kXOPictureY);
        append(picture);
        // The sequence runs on the scene, so each fade is bound to its own picture; without that
        // it would fade the scene itself.
        fades->addObject(
            CCTargetedAction::create(picture, CCFadeTo::create(kXOFade, picture == m_pXOPictureBefore ? 0.0f : 1.0f)));
    }
    // Starts fully transparent, so only the first picture is seen until the delay has passed.
    if (m_pXOPictureAfter != nullptr)
        m_pXOPictureAfter->setAlpha(0.0f);
    CCArray* crossFade = CCArray::create();
    crossFade->addObject(CCDelayTime::create(kXODelay));
    // When neither picture could be copied there is nothing to fade, and an empty spawn is
    // avoided. The delay still runs and the callback still comes.
    if (fades->count() > 0)
        crossFade->addObject(CCSpawn::create(fades));
    together->addObject(CCSequence::create(crossFade));
    // The scene is the target of the whole sequence, so the destructor's removal of its actions
    // also cancels a pending callback.
    runAction(CCSequence::create(CCSpawn::create(together), CCCallFunc::create(this, callback), nullptr));
}

void InteractScene::dropXOParts() {
    interactDrop(*this, m_pXOPictureBefore);
    interactDrop(*this, m_pXOPictureAfter);
}

// Ends the intimacy animation. The mask is only detached, ready for the next run, while the two
// pictures are deleted.
void InteractScene::NotifyXOActionEnd() {
    if (m_pXOMask != nullptr)
        remove(m_pXOMask);
    dropXOParts();
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_nBeautyId, row);
    m_pResultPanel->show(row);
    // Lifts the lock set by the busy mode, so taps and the back key work again.
    m_bBusy = false;
    refresh();
    m_pCommData->playBeautySound(kInteractVoiceIntimacy, m_nBeautyId);
}

void InteractScene::notifyPopComponentRemoved(Component* c) {
    if (c == nullptr || m_pStoryPlay == nullptr)
        return;
    // Only the closing of a story line moves the story on; other pop-ups leave the step unchanged.
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
        ++m_nStoryStep;
    }
}

// For a story group with this screen's trigger, leaves a jump that names this scene as the one to
// return to. Other groups leave the shared jump untouched.
void InteractScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerType != kModeStory)
        return;
    TScenePara& back = m_pCommData->m_stGuideJump;
    // Cleared first, so no field of an earlier jump survives beside the two set here.
    back.clear();
    back.arg = kStoryHomeArg;
    back.returnScene = SCENE_INTERACT;
}

} // namespace tessel
