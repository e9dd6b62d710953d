/*
 * Builds and runs the game's home screen: a studio map whose placed sprites act as buttons, with
 * red-dot tips, a pet slider, a collection window and pop-up panels laid over it. The constructor
 * loads the map first, since button, dot and slider positions are all read from it. On each
 * showing, showNotify refreshes data, icons and the time-of-day background, and hideNotify stops
 * the speaker animation and closes the collection window. The scene holds its parts in member
 * pointers, some filled only on first use, and the destructor deletes them.
 */
#include "CNewHomeScene.h"

#include <ctime>
#include <vector>

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCArray.h"
#include "CCRemoveAction.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "CHomeMorePanel.h"
#include "CMap.h"
#include "CScene.h"
#include "CHomePetListBar.h"
#include "CPersonInfoPanel.h"
#include "CPetSliderComponent.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonGoToTipPanel.h"
#include "CSymposiumHomeIcon.h"
#include "OffLineExpPanel.h"
#include "PanelLayout.h"
#include "ScrollMsgPanel.h"
#include "SdkBridge.h"
#include "SettingPanel.h"
#include "CWeekMonthPanel.h"
#include "ChatRoomPanel.h"
#include "ExchangePanel.h"
#include "StoryPlay.h"
#include "SystemManager.h"
#include "UserProfileBar.h"
#include "app_gl.h"
#include "app_os.h"

namespace tessel {

// Static, so the answer outlives a single scene object: a home scene built later sees the same
// flag, and the constructor sends requestHasJoinWuLin only while it is still false.
bool CNewHomeScene::m_bHasRequestWuLinState = false;

namespace {

// One sprite serves as the dot for the button tips made in makeTip and also as the second sprite
// of several collection icons.
const int kDotSprite = 1757;
const int kBgEffectSprite = 968;
const int kJiangHuLockSprite = 1560;
const int kMoreBackSprite = 1637;
const int kMoreButtonSprite = 1638;
const int kMoreIconSprite = 1639;
const int kSpeakerSprite = 1642;
const int kChatEntrySprite = 967;
const int kCollectionBgSprite = 1311;
const int kSevenTaskSprite = 387;
const int kWonderActiveSprite = 388;
const int kBuyCardSprite = 1092;
const int kTakeMoneySprite = 1093;
const int kLoginAwardSprite = 1491;
const int kChipSetSprite = 9;
const int kGameCentreBase = 15;
// The cornucopia's sprite, by the id it carries from the studio file.
const int kJuBaoPenSpriteId = 1188;

const opoint kMoreButtonPos(712, 387);
const opoint kMoreIconPos(732, 411);
const opoint kMoreTipPos(728, 403);
const opoint kChatEntryPos(0, 433);
const opoint kSpeakerLeftPos(40, 431);
const opoint kSpeakerRightPos(269, 460);
const opoint kSymposiumPos(573, 2);
const opoint kMorePanelPos(400, 205);
const uint32_t kMaskColour = 0x99000000u;
// The tags let showMorePanel and hideMorePanel find and stop each other's running sequence on the
// scene. They must stay different from each other and from the tag of another action run on this
// scene.
const int kMoreOpenTag = 1;
const int kMoreCloseTag = 2;
// Opening turns the icon by plus this angle and closing by minus it, so the open position is 135
// and the closed one 0. Both methods force the icon to the matching start angle first.
const float kMoreIconTurn = 135.0f;
const int kAwardTitle = 2;

// The platforms whose publisher has a game centre.
bool hasGameCentre(int32_t platform) {
    return platform == 5017 || platform == 5000 || platform == 5016 || platform == 5014;
}

CSprite* spriteCopy(CProject* project, int id) {
    CSprite* sprite = copyProjectSprite(project, id);
    return sprite;
}

} // namespace

CNewHomeScene::CNewHomeScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // The map has to be loaded before anything below runs, because sceneSprite and layoutBase look
    // up their results in kStudioScene.
    loadMapScene(kStudioScene);
    m_nBackMode = BACK_MODE_QUIT;

    // These sprites only decorate, so they give up focus and a tap can reach the buttons. Index 16
    // is the background and 17 and 18 are the overlays that setHomeBg switches.
    for (int decoration : {15, 16, 17, 18, 20}) {
        if (CABase* sprite = sceneSprite(decoration))
            sprite->setFocusable(false);
    }
    // The scale centre is the sprite's own middle, so the overlay grows evenly on all sides
    // instead of drifting away from a corner. With x 100 and width 200 the centre is 200, and at
    // 1.12 the sprite covers about 88 to 312.
    if (CABase* overlay = sceneSprite(18)) {
        overlay->setScaleCenter(overlay->getX() + overlay->getWidth() / 2, overlay->getY() + overlay->getHeight() / 2);
        overlay->setScale(1.12f);
    }
    // This effect is never appended to the scene, so it gets no time steps or drawing as a child.
    // handle and draw call it directly, and the destructor deletes it.
    m_pBgEffect = spriteCopy(project, kBgEffectSprite);
    if (m_pBgEffect != nullptr)
        m_pBgEffect->setFocusable(false);

    m_pUserProfileBar = new UserProfileBar(this, project);
    if (CABase* base = layoutBase(0))
        m_pUserProfileBar->setSize(base->getWidth() - 20, base->getHeight());
    m_pUserProfileBar->setPosition(0, 0);
    m_pUserProfileBar->Component::m_bClickable = true;
    m_pUserProfileBar->setActionListener(this);
    append(m_pUserProfileBar);

    m_nSelectedTeamIndex = 0;
    createPetSlider();
    reAppendBtn();

    // The mask is only built here, at full scene size. showMorePanel attaches it beneath the more
    // panel and hideMorePanel detaches it again, so one object serves every opening.
    m_pMaskLayer = new Component();
    m_pMaskLayer->setSize(getWidth(), getHeight());
    m_pMaskLayer->setBackColor(kMaskColour);
    m_pSettingPanel = new SettingPanel(this);
    m_pOffLineExpPanel = new OffLineExpPanel(this);
    m_pExchangePanel = new ExchangePanel(this);
    m_pAwardPanel = new CCommAwardPanel(this, kAwardTitle, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_WORLD);

    m_pChatEntry = spriteCopy(project, kChatEntrySprite);
    if (m_pChatEntry != nullptr) {
        m_pChatEntry->setPosition(kChatEntryPos.x, kChatEntryPos.y);
        m_pChatEntry->registerItemActionCallback(this, itemaction_selector(CNewHomeScene::openChatSpeaker));
        m_pChatEntry->Component::m_bClickable = true;
        append(m_pChatEntry);
    }
    m_pSpeakerLeft = spriteCopy(project, kSpeakerSprite);
    m_pSpeakerRight = spriteCopy(project, kSpeakerSprite);
    // The speakers pass over the chat entry's strip, so they are kept out of focus and leave taps
    // to m_pChatEntry below them. Their movement starts later, in createSpeakerAction.
    for (auto* speaker : {m_pSpeakerLeft, m_pSpeakerRight}) {
        if (speaker != nullptr) {
            speaker->setFocusable(false);
            append(speaker);
        }
    }
    if (m_pSpeakerLeft != nullptr)
        m_pSpeakerLeft->setPosition(kSpeakerLeftPos.x, kSpeakerLeftPos.y);
    if (m_pSpeakerRight != nullptr)
        m_pSpeakerRight->setPosition(kSpeakerRightPos.x, kSpeakerRightPos.y);

    m_pSymposiumIcon = new CSymposiumHomeIcon(project);
    m_pSymposiumIcon->setPosition(kSymposiumPos.x, kSymposiumPos.y);
    m_pSymposiumIcon->registerItemActionCallback(this, itemaction_selector(CNewHomeScene::gotoSymposiumItemAction));
    append(m_pSymposiumIcon);

    createCollection();
    if (!m_bHasRequestWuLinState)
        requestHasJoinWuLin();
    sortSubComponent();
}

CNewHomeScene::~CNewHomeScene() {
    m_bDestroying = true;
    // Pop-ups are detached and the scene's actions stopped while the panels still exist. The more
    // panel's sequences hold pointers to the panel, the mask and the icon, so they must not be
    // left running once the deletes begin.
    removeAllPopComponent();
    remvoveAllActions();
    // Children are deleted without being removed: at shutdown the shared roll bar
    // may already be gone while still listed, and the list is not touched again.
    for (CSprite* speaker : {m_pSpeakerLeft, m_pSpeakerRight}) {
        if (speaker != nullptr)
            speaker->remvoveAllActions();
    }
    // Panels built on first use may still be null here, which delete accepts without effect. A new
    // member created with new or by a sprite copy needs its own line in this list.
    delete m_pPetSlider;
    delete m_pSettingPanel;
    delete m_pScrollMsgPanel;
    delete m_pPersonInfoPanel;
    delete m_pStoryPlay;
    delete m_pOffLineExpPanel;
    delete m_pChatRoomPanel;
    delete m_pWeekMonthPanel;
    delete m_pSymposiumIcon;
    delete m_pGoToTipPanel;
    delete m_pCollectionWin;
    delete m_pPetListBar;
    delete m_pMaskLayer;
    delete m_pMorePanel;
    delete m_pExchangePanel;
    delete m_pAwardPanel;
    delete m_pSpeakerLeft;
    delete m_pSpeakerRight;
    delete m_pUserProfileBar;
    delete m_pChatEntry;
    delete m_pMoreButtonBack;
    delete m_pMoreButton;
    delete m_pMoreButtonIcon;
    delete m_pJiangHuLock;
    delete m_pPrivateMsgTip;
    for (CAction* tip : {m_pMysteryShopTip, m_pCollectionTip, m_pDayTaskTip, m_pChuangDangTip, m_pBeautyTip, m_pBagTip,
                         m_pGroupBookTip, m_pMoreTip, m_pFirstChargeTip, m_pGeneralTip, m_pShopTip, m_pPvpTip})
        delete tip;
    delete m_pBgEffect;
}

CABase* CNewHomeScene::sceneSprite(int index) {
    return panelSceneSprite(*this, kStudioScene, index);
}

CABase* CNewHomeScene::layoutBase(int n) {
    return panelLayoutBase(*this, kStudioScene, 0, n);
}

// Makes one red dot, appends it to the scene and returns it for the caller to keep in a field. The
// dot takes no focus, so a tap on it still reaches the button underneath. Priority 0 means the
// copy keeps the priority it came with. If the copy fails the result is null, so code that uses a
// tip field has to test it.
CAction* CNewHomeScene::makeTip(int x, int y, int priority) {
    CAction* tip = copyProjectAction(getProject(), kDotSprite, 0);
    if (tip == nullptr)
        return nullptr;
    tip->setPosition(x, y);
    tip->setFocusable(false);
    if (priority != 0)
        tip->setShowPriority(priority);
    append(tip);
    return tip;
}

void CNewHomeScene::createPetSlider() {
    m_pPetSlider = new CPetSliderComponent();
    if (CABase* base = layoutBase(1)) {
        m_pPetSlider->setPosition(base->getX(), base->getY());
        m_pPetSlider->setSize(base->getWidth(), base->getHeight());
    }
    m_pPetSlider->setTargetCallback(this, slider_selector(CNewHomeScene::petSliderSelAction));
    append(m_pPetSlider);
}

// Places each dot relative to a map sprite or layout base, so moving a button in the map moves its
// dot too. An absent anchor gives a null tip instead of a dot in the wrong place.
void CNewHomeScene::placeDots() {
    auto atSprite = [this](int index, int dx, int dy) -> CAction* {
        CABase* s = sceneSprite(index);
        return s != nullptr ? makeTip(s->getX() + dx, s->getY() + dy) : nullptr;
    };
    // With fromBottom the offset counts from the lower edge. For base 12 at y 100 with height 50,
    // a dy of -20 puts the dot at 100 - 20 + 50 = 130.
    auto atBase = [this](int n, int dx, int dy, bool fromBottom) -> CAction* {
        CABase* b = layoutBase(n);
        if (b == nullptr)
            return nullptr;
        return makeTip(b->getX() + dx, b->getY() + dy + (fromBottom ? b->getHeight() : 0));
    };
    m_pShopTip = atSprite(0, 5, -10);
    m_pPvpTip = atBase(12, 8, -20, true);
    m_pChuangDangTip = atBase(10, 0, -30, true);
    m_pBagTip = atBase(7, 0, 0, false);
    m_pBeautyTip = atBase(8, 0, 0, false);
    m_pGroupBookTip = atBase(6, 0, 0, false);
    m_pGeneralTip = atBase(9, 0, 0, false);
    m_pDayTaskTip = atSprite(11, 5, 0);
    m_pCollectionTip = atSprite(12, 5, 0);
    m_pMysteryShopTip = atSprite(13, 5, 0);
    m_pFirstChargeTip = atSprite(14, 5, 0);
    // Priority 12 is one above the highest of the more button's three layers, which use 9, 10 and
    // 11.
    m_pMoreTip = makeTip(kMoreTipPos.x, kMoreTipPos.y, 12);
}

// Wires the map's buttons and adds the dots, lock, more button and game centre. It makes new
// copies without looking at what the fields hold, so it expects a scene that has none of them yet.
void CNewHomeScene::reAppendBtn() {
    const struct {
        int sprite;
        SEL_ItemActionCallback action;
    } buttons[] = {
        {0, itemaction_selector(CNewHomeScene::gotoShopItemAction)},
        {1, itemaction_selector(CNewHomeScene::gotoPvpItemAction)},
        {2, itemaction_selector(CNewHomeScene::gotoLeagueItemAction)},
        {3, itemaction_selector(CNewHomeScene::gotoChuangDangItemAction)},
        {4, itemaction_selector(CNewHomeScene::gotoBagItemAction)},
        {5, itemaction_selector(CNewHomeScene::gotoBeautyLoverItemAction)},
        {6, itemaction_selector(CNewHomeScene::gotoGroupBookItemAction)},
        {7, itemaction_selector(CNewHomeScene::gotoJiangHuItemAction)},
        {8, itemaction_selector(CNewHomeScene::gotoGeneralItemAction)},
        {11, itemaction_selector(CNewHomeScene::gotoDayTaskItemAction)},
        {12, itemaction_selector(CNewHomeScene::openCollectionItemAction)},
        {13, itemaction_selector(CNewHomeScene::openMysteryShopItemAction)},
        {14, itemaction_selector(CNewHomeScene::gotoFirstInChargeItemAction)},
        {22, itemaction_selector(CNewHomeScene::gotoCostItemGetAwardItemAction)},
    };
    // A sprite missing from the map is skipped, so its entry in the table simply has no effect.
    for (const auto& b : buttons) {
        if (CABase* sprite = sceneSprite(b.sprite))
            sprite->registerItemActionCallback(this, b.action);
    }
    takeCornucopiaSprite();
    placeDots();

    // The world-map lock marker is added by the lock look while the level is 10 or less.
    m_pJiangHuLock = copyProjectSprite(getProject(), kJiangHuLockSprite);
    if (m_pJiangHuLock != nullptr) {
        if (CABase* base = layoutBase(11))
            m_pJiangHuLock->setPosition(base->getX() - 3, base->getY() - 5);
        m_pJiangHuLock->setScale(1.4f);
        m_pJiangHuLock->setFocusable(false);
    }

    appendMoreButton();

    if (hasGameCentre(m_pCommData->getPlatformID())) {
        // The game centre is not one of the map's sprites, so it is placed on a layout base and
        // reports clicks through the action listener instead of a table entry.
        m_pGameCenter = getBaseInChipSet(1, kChipSetSprite);
        CABase* base = layoutBase(kGameCentreBase);
        if (m_pGameCenter != nullptr) {
            if (base != nullptr)
                m_pGameCenter->setPosition(base->getX(), base->getY());
            m_pGameCenter->Component::m_bClickable = true;
            m_pGameCenter->setActionListener(this);
            append(m_pGameCenter);
        }
    }
}

void CNewHomeScene::takeCornucopiaSprite() {
    // A layout sprite's tap comes with the scene as item, which itemAction takes
    // without looking at the sprite: the cornucopia's sprite leaves the layout
    // and reports its own click, as the game centre does.
    if (CMap* layer = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr) {
        // The loop walks a copy of the list because takeSceneSprite takes the sprite out of the
        // layout, which could invalidate an iterator over the original. The match is on m_nId,
        // while the sprite is taken by its m_nType. The break ends the search at the first match.
        for (CABase* placed : std::vector<CABase*>(layer->m_vPlaced)) {
            if (placed == nullptr || placed->m_nId != kJuBaoPenSpriteId)
                continue;
            if (CSprite* bowl = takeSceneSprite(*this, kStudioScene, placed->m_nType)) {
                bowl->Component::m_bClickable = true;
                bowl->setActionListener(this);
            }
            break;
        }
    }
}

// The button is three stacked sprites: back at priority 9, icon at 10 and the button itself at 11.
// Only the top one is clickable. The icon is separate so that it can turn alone, and its rotate
// centre is its own middle so that it spins in place.
void CNewHomeScene::appendMoreButton() {
    m_pMoreButtonBack = copyProjectSprite(getProject(), kMoreBackSprite);
    m_pMoreButtonIcon = copyProjectSprite(getProject(), kMoreIconSprite);
    m_pMoreButton = copyProjectSprite(getProject(), kMoreButtonSprite);
    if (m_pMoreButtonBack != nullptr) {
        m_pMoreButtonBack->setPosition(kMoreButtonPos.x, kMoreButtonPos.y);
        m_pMoreButtonBack->setShowPriority(9);
        m_pMoreButtonBack->setFocusable(false);
        append(m_pMoreButtonBack);
    }
    if (m_pMoreButtonIcon != nullptr) {
        m_pMoreButtonIcon->setPosition(kMoreIconPos.x, kMoreIconPos.y);
        m_pMoreButtonIcon->setShowPriority(10);
        m_pMoreButtonIcon->setRotateCenter(m_pMoreButtonIcon->getWidth() / 2, m_pMoreButtonIcon->getHeight() / 2);
        m_pMoreButtonIcon->setFocusable(false);
        append(m_pMoreButtonIcon);
    }
    if (m_pMoreButton != nullptr) {
        m_pMoreButton->setPosition(kMoreButtonPos.x, kMoreButtonPos.y);
        m_pMoreButton->setShowPriority(11);
        m_pMoreButton->Component::m_bClickable = true;
        m_pMoreButton->registerItemActionCallback(this, itemaction_selector(CNewHomeScene::gotoMorePanel));
        append(m_pMoreButton);
    }
}

// Each part is created only if its pointer is null, so a repeated call adds nothing twice. Just
// the icons made in this call go into the map, and with an empty map addIcons is not called.
void CNewHomeScene::createCollection() {
    CProject* project = getProject();
    if (m_pCollectionWin == nullptr) {
        m_pCollectionWin = new CCollectionWin(osize(73, 76), osize(0, 0));
        CSprite* bg = copyProjectSprite(project, kCollectionBgSprite);
        m_pCollectionWin->setBgSprite(bg);
        delete bg;
        append(m_pCollectionWin);
    }
    // std::map orders its entries by key, so the digit at the front of each key sets the icon
    // order. They are created as 1, 3, 4, 2 but handed over as 1seventask, 2loginaward, 3card,
    // 4wonderactive.
    std::map<std::string, CCollectionBase*> icons;
    if (m_pSevenTaskIcon == nullptr) {
        m_pSevenTaskIcon = new CCollectionSevenTask(m_pCollectionWin);
        m_pSevenTaskIcon->setKey("1seventask");
        m_pSevenTaskIcon->setBgSprite(copyProjectSprite(project, kSevenTaskSprite),
                                      copyProjectSprite(project, kDotSprite));
        m_pSevenTaskIcon->registerItemActionCallback(this,
                                                     itemaction_selector(CNewHomeScene::gotoSevenDayTaskItemAction));
        icons["1seventask"] = m_pSevenTaskIcon;
    }
    if (m_pCardIcon == nullptr) {
        m_pCardIcon = new CCollectionCard(m_pCollectionWin);
        m_pCardIcon->setKey("3card");
        m_pCardIcon->setBgSprite(copyProjectSprite(project, kTakeMoneySprite),
                                 copyProjectSprite(project, kBuyCardSprite));
        m_pCardIcon->registerItemActionCallback(this, itemaction_selector(CNewHomeScene::getMoneyOrBuyCardItemAction));
        icons["3card"] = m_pCardIcon;
    }
    if (m_pWonderActiveIcon == nullptr) {
        m_pWonderActiveIcon = new CCollectionWonderActive(m_pCollectionWin);
        m_pWonderActiveIcon->setKey("4wonderactive");
        m_pWonderActiveIcon->setBgSprite(copyProjectSprite(project, kWonderActiveSprite),
                                         copyProjectAction(project, kDotSprite, 0));
        m_pWonderActiveIcon->registerItemActionCallback(
            this, itemaction_selector(CNewHomeScene::gotoWonderfulActiveItemAction));
        icons["4wonderactive"] = m_pWonderActiveIcon;
    }
    if (m_pLoginAwardIcon == nullptr) {
        m_pLoginAwardIcon = new CCollectionLoginAward(m_pCollectionWin);
        m_pLoginAwardIcon->setKey("2loginaward");
        m_pLoginAwardIcon->setBgSprite(copyProjectSprite(project, kLoginAwardSprite),
                                       copyProjectSprite(project, kDotSprite));
        m_pLoginAwardIcon->registerItemActionCallback(this,
                                                      itemaction_selector(CNewHomeScene::openLoginAwardItemAction));
        icons["2loginaward"] = m_pLoginAwardIcon;
    }
    for (auto& entry : icons) {
        entry.second->setSize(73, 76);
        entry.second->Component::m_bClickable = true;
    }
    if (!icons.empty())
        m_pCollectionWin->addIcons(icons, false);
    m_pCollectionWin->setPosition(0, 0);
}

// The bar is created and placed on the first call only. Later calls reuse it, refresh its contents
// and play the move action again.
void CNewHomeScene::initGeneralTeam() {
    if (m_pPetListBar == nullptr) {
        m_pPetListBar = new CHomePetListBar(this);
        if (CABase* base = layoutBase(2)) {
            m_pPetListBar->setPosition(base->getX(), base->getY());
            m_pPetListBar->setSize(base->getWidth(), base->getHeight());
        }
        append(m_pPetListBar);
    }
    m_pPetListBar->refresh();
    m_pPetListBar->playMoveAction();
}

// Story values are cleared first, so nothing from an earlier visit survives. Only modes 1, 8, 9
// and 11 carry a story: mode 8 with arg 5 gives m_nStoryArg 5 and m_nStoryStep 1, while mode 3
// with arg 5 leaves both at 0. A null para leaves the mode at -1.
void CNewHomeScene::showMap(const TScenePara* para) {
    // The return target is not kept: the home is the root of the history.
    m_nRetryCount = 0;
    m_nStoryArg = 0;
    m_nShowMode = -1;
    m_nStoryStep = 0;
    if (para == nullptr)
        return;
    m_nShowMode = para->mode;
    if (m_nShowMode == 1 || m_nShowMode == 8 || m_nShowMode == 9 || m_nShowMode == 11) {
        m_nStoryArg = para->arg;
        m_nStoryStep = 1;
    }
}

void CNewHomeScene::showNotify() {
    SceneBase::showNotify();
    sdkShowSpriteJNI();
    initGeneralTeam();
    updateSelPet(m_nSelectedTeamIndex);
    m_pCommData->loadPrivateChatMsg();
    m_pCommData->genrequestChatMsg(false);
    genrequestNewAchi();
    m_pCommData->requestPersonalMsg(0, 100, false, false);
    refreshLimitGift();
    // The flag lives in CommData, not in the scene, so a rebuilt home scene does not open the
    // message panel again while that data lasts.
    if (!m_pCommData->m_bHomeMsgPanelShown) {
        showMsgPanel();
        m_pCommData->m_bHomeMsgPanelShown = true;
    }
    setStoryStatus();
    setHomeBg();
    sendSeventTaskRequest();
    sendNormalTaskRequest();
    updateIconTipStateWhenShow();
    updateShowOrHideIcon();
    checkHeroPveStatus();
    m_pUserProfileBar->refreshUserProfile();
    updateLockStatus();
    initSymposiumState();
    appendMsgBar();
    createSpeakerAction();
    if (m_pChatRoomPanel != nullptr)
        m_pChatRoomPanel->setFirstShow(true);
    // Sorting comes last because calls above it, such as initGeneralTeam, can append children that
    // must take their place by priority.
    sortSubComponent();
}

void CNewHomeScene::hideNotify() {
    SceneBase::hideNotify();
    sdkHideSpriteJNI();
    hideSpeakerAction();
    if (m_pCollectionWin != nullptr)
        m_pCollectionWin->closeWin();
    if (SystemManager* root = SystemManager::getSystemInstance())
        root->ContextDestroyed();
}

void CNewHomeScene::handle(float dt) {
    if (m_pBgEffect != nullptr)
        m_pBgEffect->handle(dt);
    SceneBase::handle(dt);
    checkNeedRefreshMysteryShop();
}

void CNewHomeScene::draw() {
    // The effect is drawn before SceneBase::draw, which puts it behind all children. Since it is
    // not a child, the scene's offset and visibility have to be applied here by hand, and the
    // offset is undone afterwards so that the children are not shifted twice.
    if (m_pBgEffect != nullptr && isVisible()) {
        const int x = getX(), y = getY();
        if (x != 0 || y != 0)
            appGlTranslate(x, y);
        m_pBgEffect->draw();
        if (x != 0 || y != 0)
            appGlTranslate(-x, -y);
    }
    SceneBase::draw();
}

// Picks the frame from the server's clock read in the device's time zone. From 6:00 to 9:29:59 and
// from 18:00 to 19:59:59 it is 1, from 9:30 to 17:59:59 it is 0, and for the rest of the night it
// is 2. At 9:30 exactly, t is 34200 and the frame is 0. The background and the effect take the
// same frame, so both need all three. Overlays 17 and 18 show only at frame 2.
void CNewHomeScene::setHomeBg(HomeBgType) {
    if (m_pBgEffect == nullptr)
        return;
    const time_t now = static_cast<time_t>(m_pCommData->getServerNow());
    struct tm local {};
    localtime_r(&now, &local);
    const int t = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    int frame = 2;
    if (t >= 21600 && t <= 34199)
        frame = 1;
    else if (t >= 34200 && t <= 64799)
        frame = 0;
    else if (t >= 64800 && t <= 71999)
        frame = 1;
    if (CABase* background = sceneSprite(16))
        background->SetSubIndex(frame);
    m_pBgEffect->SetSubIndex(frame);
    for (int overlay : {17, 18}) {
        if (CABase* sprite = sceneSprite(overlay))
            sprite->setVisible(frame == 2);
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void CNewHomeScene::createSpeakerAction() {
    // Old loops are stopped first, otherwise every showing of the scene would add another one to
    // the same sprite.
    hideSpeakerAction();
    // One round lasts 12 seconds: a 1 second crossing, a 5 second wait, the crossing back and
    // another 5 second wait. During each crossing the speaker fades in for the first half and out
    // for the second.
    auto loop = [](int dx) {
        CCMoveBy* move = CCMoveBy::create(1.0f, opoint(dx, 0));
        CCFiniteTimeAction* fades = CCSequence::create(CCFadeIn::create(0.5f), CCFadeOut::create(0.5f), nullptr);
        CCFiniteTimeAction* out = CCSpawn::create(move, fades, nullptr);
        // The reverse of a fade-out is a fade-in and the other way round, so the way back also
        // starts by appearing and ends by vanishing.
        CCFiniteTimeAction* back = CCSpawn::create(
            move->reverse(),
            CCSequence::create(CCFadeOut::create(0.5f)->reverse(), CCFadeIn::create(0.5f)->reverse(), nullptr),
            nullptr);
        return CCRepeatForever::create(static_cast<CCActionInterval*>(
            CCSequence::create(out, CCDelayTime::create(5.0f), back, CCDelayTime::create(5.0f), nullptr)));
    };
    if (m_pSpeakerLeft != nullptr) {
        // The moves are relative, so a loop stopped halfway would start from the wrong place
        // without this reset. The left speaker runs from x 40 to 290 and the right one from 269 to
        // 0.
        m_pSpeakerLeft->setPosition(kSpeakerLeftPos.x, kSpeakerLeftPos.y);
        m_pSpeakerLeft->runAction(loop(250));
    }
    if (m_pSpeakerRight != nullptr) {
        m_pSpeakerRight->setPosition(kSpeakerRightPos.x, kSpeakerRightPos.y);
        m_pSpeakerRight->runAction(loop(-269));
    }
}

void CNewHomeScene::hideSpeakerAction() {
    for (CSprite* speaker : {m_pSpeakerLeft, m_pSpeakerRight}) {
        if (speaker != nullptr)
            speaker->remvoveAllActions();
    }
}

// The panel object is kept after closing, so its existence proves nothing; being a child of the
// scene does. It still counts as open while the closing animation plays, because the removal is
// that sequence's last step.
bool CNewHomeScene::isMorePanelOpen() {
    return m_pMorePanel != nullptr && getComponentIndexOf(m_pMorePanel) >= 0;
}

void CNewHomeScene::showMorePanel() {
    if (m_pMorePanel == nullptr)
        m_pMorePanel = new CHomeMorePanel(getProject(), this);
    m_pMorePanel->showNotify();
    // Both sequences are stopped, since a closing one left running would remove the panel that is
    // about to open.
    stopActionByTag(kMoreOpenTag);
    stopActionByTag(kMoreCloseTag);
    // Scaling from the lower right corner makes the panel grow out of the side where the more
    // button sits.
    m_pMorePanel->setScaleCenter(m_pMorePanel->getWidth(), m_pMorePanel->getHeight());
    m_pMorePanel->setScale(0.0f);
    // The turn is relative, so the start angle is forced. If a stopped turn had left the icon at
    // 60, adding 135 would end at 195 instead of 135.
    if (m_pMoreButtonIcon != nullptr)
        m_pMoreButtonIcon->setRotateAngle(0.0f);
    CCArray* turn = CCArray::create();
    turn->addObject(
        CCTargetedAction::create(m_pMorePanel, CCEaseExponentialOut::create(CCScaleTo::create(0.1f, 1.0f))));
    if (m_pMoreButtonIcon != nullptr)
        turn->addObject(CCTargetedAction::create(
            m_pMoreButtonIcon, CCEaseExponentialOut::create(CCRotateBy::create(0.1f, kMoreIconTurn))));
    // The mask goes in before the panel so that the panel lies over it. Both are attached before
    // the scaling starts, otherwise the growth would not be seen.
    CCAction* open = CCSequence::create(CCAppendAction::create(this, m_pMaskLayer, opoint(0, 0), false),
                                        CCAppendAction::create(this, m_pMorePanel, kMorePanelPos, false),
                                        CCSpawn::create(turn), nullptr);
    open->setTag(kMoreOpenTag);
    runAction(open);
}

void CNewHomeScene::hideMorePanel() {
    if (m_pMorePanel == nullptr)
        return;
    stopActionByTag(kMoreOpenTag);
    stopActionByTag(kMoreCloseTag);
    if (m_pMoreButtonIcon != nullptr)
        m_pMoreButtonIcon->setRotateAngle(kMoreIconTurn);
    CCArray* turn = CCArray::create();
    turn->addObject(CCTargetedAction::create(m_pMorePanel, CCScaleTo::create(0.2f, 0.0f)));
    if (m_pMoreButtonIcon != nullptr)
        turn->addObject(CCTargetedAction::create(m_pMoreButtonIcon, CCRotateBy::create(0.2f, -kMoreIconTurn)));
    // Removal waits until the shrinking is over. The scene keeps its pointers to the mask and
    // panel for the next opening, so these steps must detach them without deleting them.
    CCAction* close =
        CCSequence::create(CCSpawn::create(turn), CCRemoveAction::create(this, m_pMaskLayer, false, false),
                           CCRemoveAction::create(this, m_pMorePanel, false, false), nullptr);
    close->setTag(kMoreCloseTag);
    runAction(close);
}

// The base class gets the tap first, and only one it leaves unused can close something. The edges
// count as inside: for a panel at x 400 with width 300, a tap at 700 keeps it open and one at 701
// closes it. The result is true in every case.
bool CNewHomeScene::touchEventUp(int x, int y) {
    if (SceneBase::touchEventUp(x, y))
        return true;
    if (isMorePanelOpen()) {
        const int left = m_pMorePanel->getX(), top = m_pMorePanel->getY();
        if (x < left || x > left + m_pMorePanel->getWidth() || y < top || y > top + m_pMorePanel->getHeight())
            hideMorePanel();
    }
    if (m_pCollectionWin != nullptr) {
        const int left = m_pCollectionWin->getX(), top = m_pCollectionWin->getY();
        if (x < left || x > left + m_pCollectionWin->getWidth() || y < top || y > top + m_pCollectionWin->getHeight())
            m_pCollectionWin->closeWin();
    }
    return true;
}

void CNewHomeScene::showSettingPanel() {
    // This panel and the exchange panel are built in the constructor, so they need no check here,
    // unlike the panels below that are made on first use.
    m_pSettingPanel->show();
}

void CNewHomeScene::showExchangePanel() {
    m_pExchangePanel->show();
}

void CNewHomeScene::showChatPopPanel() {
    if (m_pChatRoomPanel == nullptr)
        m_pChatRoomPanel = new ChatRoomPanel(getProject(), this);
    m_pChatRoomPanel->show(CHAT_TYPE_WORLD);
    // The panel opens on world chat and then switches if the private message tip is showing. The
    // tip's visibility must be read before it is hidden, as it is the only sign here of which chat
    // to open.
    if (m_pPrivateMsgTip != nullptr) {
        if (m_pPrivateMsgTip->isVisible())
            m_pChatRoomPanel->trunToPrivateChat();
        m_pPrivateMsgTip->setVisible(false);
    }
}

void CNewHomeScene::showWeekMonthPanel() {
    if (m_pWeekMonthPanel == nullptr)
        m_pWeekMonthPanel = new CWeekMonthPanel(getProject(), this);
    m_pWeekMonthPanel->show();
}

void CNewHomeScene::showMsgPanel() {
    if (m_pScrollMsgPanel == nullptr)
        m_pScrollMsgPanel = new ScrollMsgPanel(this);
    m_pScrollMsgPanel->show();
}

void CNewHomeScene::showPersonInfoPanel() {
    // The panel is tied to the first natural pet found in the team. If there is none, own stays -1
    // and the method returns without showing anything, so the next call searches again. Once
    // built, the panel keeps the id it was given, and later calls only update and show it.
    if (m_pPersonInfoPanel == nullptr) {
        int32_t own = -1;
        for (const ORVL::TTeamGeneralDb& slot : m_pCommData->m_stLoginData.team) {
            if (CommData::isNaturalPet(slot.generalId)) {
                own = slot.generalId;
                break;
            }
        }
        if (own < 0)
            return;
        m_pPersonInfoPanel = new CPersonInfoPanel(this, getProject(), own);
    }
    m_pPersonInfoPanel->update();
    m_pPersonInfoPanel->show();
}

} // namespace tessel
