/*
 * Builds the meeting screen, redraws its list from the shared model, and runs the pursuit of one
 * beauty from request to hall. The constructor creates the widgets, and each show either queries
 * the server or rebuilds the rows at once. A pursue request comes back through execute, which
 * locks the input and starts a chain of callbacks: the figure grows, two effects play, the list is
 * rebuilt, a banner flies and the hall opens. m_stBeautyCf carries the beauty through that chain,
 * so it must be set before the request is sent. A story started by showMap can drive the same
 * steps through its end codes.
 */
#include "PonyRollScene.h"

#include <string>

#include "BeautyCommBar.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCArray.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PonyRollPopPanel.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kMeetScreenWidth = 800;
const int kMeetScreenHeight = 480;
const char* const kMeetMarksKey = "beauty";
const char* const kMeetCountPrefix = "已结识：";
// The pursue animation: the figure's container grows from a tenth past full size
// and settles; the effects are doubled; the banner flies out to the left.
const float kStartScale = 0.1f;
const float kGrowSeconds = 0.8f;
const float kGrowScale = 1.2f;
const float kSettleSeconds = 0.2f;
const float kEffectScale = 2.0f;
const int kEffectAPlays = 2;
const int kEffectADrop = 200;
const int kEffectBRise = 100;
const int kBannerX = 360;
const int kBannerY = 200;
const int kBannerToX = -30;
const float kBannerSeconds = 0.5f;
// The hall's entries after a pursue: the fly-in, or the tutorial's story going on.
const int kHallFlyIn = 1;
const int kHallStory = 2;
// Story end codes and what they write.
const int kEndShowFirst = 2;
const int kEndComposeFirst = 3;
const int kEndToHouseGuide = 4;
const int kEndShowSecond = 12;
const int kEndComposeSecond = 13;
const int kEndToHall = 14;
const int32_t kStepHouseGuide = 102;
const int32_t kStepHall = 202;
const int kHallStoryArg = 6;
const int kHallStoryArg2 = 1;
} // namespace

// The closing refreshData writes to the bar, the count text, the list and the tabs, so all of them
// must exist before it runs.
PonyRollScene::PonyRollScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kMeetScreenWidth, kMeetScreenHeight);
    loadMapScene(kStudioScene, true);

    m_pCommBar = new BeautyCommBar(project);
    m_pCommBar->setData(BEAUTY_ITEM_MEET);
    append(m_pCommBar);
    addToRecycleList(m_pCommBar);

    if (CSprite* picture = takeSceneSprite(*this, kStudioScene, kPictureSprite)) {
        // CSprite has a clickable flag of its own that hides Component's flag of the same name.
        // Both are written, or code reading the object as a plain Component would see the old
        // value.
        picture->m_bClickable = false;
        picture->Component::m_bClickable = false;
        picture->setFocusable(false);
    }
    m_pBackButton = takeSceneSprite(*this, kStudioScene, kBackSprite);
    if (m_pBackButton != nullptr) {
        m_pBackButton->m_bClickable = true;
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setFocusable(true);
        // itemAction recognises this button only when its item argument is null; the tabs are
        // matched by an item equal to the scene.
        m_pBackButton->setActionListener(this);
    }

    m_pPopPanel = new PonyRollPopPanel(this);
    addToRecycleList(m_pPopPanel);

    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
    m_pCountText->setAlign(1);
    append(m_pCountText);
    addToRecycleList(m_pCountText);

    // The cast gives null when the layout has no such sprite. The loop below and refreshData both
    // accept a missing tab.
    m_pTabAll = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTabAllSprite));
    m_pTabNotOwn = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTabNotOwnSprite));
    for (CSprite* tab : {m_pTabAll, m_pTabNotOwn}) {
        if (tab == nullptr)
            continue;
        tab->m_bPressEffect = false;
        tab->SetSubIndex(kTabFrameOther);
    }
    refreshData();
}

PonyRollScene::~PonyRollScene() {
    // Actions go first, because a running sequence may still hold a callback to this scene, such
    // as composeActionEnd.
    remvoveAllActions();
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    // notifyPopComponentRemoved tests this pointer, so it has to be null before
    // removeAllPopComponent runs.
    m_pStoryPlay = nullptr;
    removeAllPopComponent();
    clearItems();
}

void PonyRollScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool PonyRollScene::touchEventUp(int x, int y) {
    SceneBase::touchEventUp(x, y);
    return true;
}

void PonyRollScene::showNotify() {
    SceneBase::showNotify();
    // Set before any rows are built, so that rows made during this call count as made while the
    // scene is shown.
    m_bOnScreen = true;
    // Measured on the rows the list still holds. refreshData deletes them, so this has to come
    // first.
    m_nRestoreViewX = getNewOneDistance();
    // Stale data sends the query and leaves the old rows standing until the reply reaches execute;
    // fresh data is redrawn at once.
    if (checkNeedRefresh(*m_pCommData, REFRESH_PONY_ROLL, 0))
        onRequestBeauty();
    else
        refreshData();
}

void PonyRollScene::hideNotify() {
    m_bOnScreen = false;
    SceneBase::hideNotify();
}

void PonyRollScene::refreshData() {
    m_pCommBar->setData(BEAUTY_ITEM_MEET);
    // Counts every known beauty whichever tab is shown: three known give "已结识：3", none gives
    // "已结识：0".
    const size_t known = m_pCommData->m_stLoginData.beauties.size();
    m_pCountText->setString((std::string(kMeetCountPrefix) + std::to_string(known)).c_str());
    clearItems();
    // Passing the scene as the item takes the same path as a tab press, so a refresh returns to
    // the full list even if the other tab was chosen.
    if (m_pTabAll != nullptr)
        itemAction(m_pTabAll, this);
    else
        onShowAll();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void PonyRollScene::clearItems() {
    if (m_pList != nullptr) {
        deleteAllListItem(*m_pList, m_vItems);
        m_pList->setViewPortX(0);
    }
}

void PonyRollScene::onRequestBeauty() {
    ORVL::TQueryBeautyInfoAllParamIn in;
    queueSceneRequest(*this, CMD_QUERY_MY_BEAUTY, in, true, false);
}

void PonyRollScene::sendCompose(int16_t beautyId) {
    // execute does not take the beauty from the reply; it animates m_stBeautyCf. Callers must have
    // stored the same beauty there first.
    ORVL::TComposeBeautyParamIn in;
    in.beautyId = beautyId;
    queueSceneRequest(*this, CMD_BEAUTY_COMPOSE, in, true, false);
}

void PonyRollScene::showBeautyPopPanel(const ORVL::TBeautyCF& beauty) {
    // The copy outlives the pop-up: it is what the pursue animation and the hall's entry use
    // later.
    m_stBeautyCf = beauty;
    m_pPopPanel->show(beauty);
    m_pCommData->playBeautySound(0, beauty.id);
}

void PonyRollScene::setBeautyCf(const ORVL::TBeautyCF& beauty) {
    m_stBeautyCf = beauty;
    m_nRestoreViewX = m_pList->m_nViewPortX;
}

void PonyRollScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Reset on each entry, so a return scene from an earlier visit does not carry over; only
    // kModeReturn replaces it.
    m_nReturnScene = SCENE_HOME;
    if (para == nullptr)
        return;
    switch (para->mode) {
    case kModeScrollTo:
        // Only a pending request: the list is not moved here, and getNewOneDistance looks the row
        // up on show.
        m_bScrollToBeauty = true;
        m_nScrollBeautyId = para->arg;
        break;
    case kModeReturn:
        m_nReturnScene = para->returnScene;
        break;
    default:
        // Every mode other than the two above starts a story, with mode 0 included. A player left
        // from an earlier entry is deleted before it is replaced.
        delete m_pStoryPlay;
        m_pStoryPlay = new PonyRollTrigStoryPlay(this, SCENE_PONY_ROLL);
        m_bStoryMade = true;
        m_nStoryKey1 = para->arg;
        m_nStoryKey2 = para->arg2;
        m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
        // The first part runs with the keys as given and later continuations use the next one: arg
        // 40 and arg2 2 call doStory(40, 2) now and doStory(41, 2) when a dialog closes.
        ++m_nStoryKey1;
        break;
    }
}

bool PonyRollScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item != nullptr) {
        // With an item present, only a sprite reported with the scene itself as the item is
        // handled here; the rest is returned as not consumed.
        if (item != this || dynamic_cast<CSprite*>(source) == nullptr)
            return false;
        // A sprite of the scene's own layout: the tabs; the others are swallowed.
        const int id = static_cast<CSprite*>(source)->m_nType;
        if (id == kTabAllSprite)
            onShowAll();
        else if (id == kTabNotOwnSprite)
            onShowNotOwn();
        return true;
    }
    if (source != nullptr && source == m_pBackButton)
        backAction();
    return true;
}

void PonyRollScene::backAction() {
    // Emptied before the save, so the saved configuration no longer holds the marks.
    auto marks = m_pCommData->m_mapLocalConfig.find(kMeetMarksKey);
    if (marks != m_pCommData->m_mapLocalConfig.end())
        marks->second.clear();
    m_pConfigManager->saveLocConfig();
    TScenePara& back = m_pCommData->m_stGuideJump;
    // A stored return point for the home takes precedence over m_nReturnScene.
    if (back.returnScene == SCENE_HOME) {
        // back is a reference into the shared model, so its values are copied out before clear()
        // wipes them.
        TScenePara para;
        para.arg = back.arg;
        para.arg2 = back.arg2;
        para.mode = back.mode;
        // The home finds the return point already cleared.
        back.clear();
        SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
        return;
    }
    // A return scene that names no screen would leave the button dead: the home instead.
    int32_t target = m_nReturnScene;
    if (getSceneIndexInfo(target) == nullptr) {
        appLog("PonyRollScene: return scene %d names no screen; back to the home\n", target);
        target = SCENE_HOME;
    }
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(target), nullptr, true);
}

bool PonyRollScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // A refused request stops here, before the input lock is raised, so there is nothing to undo.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    if (notify.cmd == CMD_BEAUTY_COMPOSE) {
        // Raised only once the server has accepted; composeEffectsEnded lowers it again.
        ++m_nInputLockCount;
        // The hall fetches its data again on its next show.
        m_pCommData->m_nStampBeauty = 0;
        runActionCompose(m_stBeautyCf);
    } else if (notify.cmd == CMD_QUERY_MY_BEAUTY) {
        updateRefreshTime(*m_pCommData, REFRESH_PONY_ROLL);
        refreshData();
    }
    return false;
}

// ---- the pursue animation ------------------------------------------------------

void PonyRollScene::runActionCompose(ORVL::TBeautyCF& cf) {
    m_pComposeLayer = new Component();
    append(m_pComposeLayer);
    addToRecycleList(m_pComposeLayer);
    const int32_t figures = m_pConfigManager->getPetFemaleSpriteId(1, true);
    // The beauty's id less 1000 picks her action inside the figures object: beauty 1041 uses
    // action 41.
    CAction* figure = copyProjectAction(getProject(), figures, cf.id - 1000);
    // Without her figure the animation still runs, over an empty one.
    if (figure == nullptr)
        figure = new CAction(nullptr);
    figure->setFocusable(false);
    m_pComposeLayer->append(figure);
    addToRecycleList(figure);
    const int w = figure->getWidth();
    const int h = figure->getHeight();
    // The container takes the figure's size so that it scales about the figure's middle. A 200 by
    // 300 figure gives centre (100, 150) and, on the 800 by 480 screen, position (300, 90).
    m_pComposeLayer->setSize(w, h);
    m_pComposeLayer->setScaleCenter(w / 2, h / 2);
    m_pComposeLayer->setScale(kStartScale);
    m_pComposeLayer->setPosition(getWidth() / 2 - w / 2, getHeight() / 2 - h / 2);
    m_pComposeLayer->setFocusable(false);
    CCFiniteTimeAction* steps = CCSequence::create(
        CCScaleTo::create(kGrowSeconds, kGrowScale),
        CCCallFuncND::create(this, callfuncND_selector(PonyRollScene::scaleto1p2), figure),
        CCScaleTo::create(kSettleSeconds, 1.0f), nullptr);
    // The easing bends the time of the whole sequence, not of each step. With the curve 1 -
    // 2^(-10t) over one second, the 0.8 mark is reached after about 0.23 seconds, so scaleto1p2
    // runs then and the settling takes the rest.
    m_pComposeLayer->runAction(CCEaseExponentialOut::create(static_cast<CCActionInterval*>(steps)));
}

void PonyRollScene::scaleto1p2(Component* container, void* data) {
    auto* figure = static_cast<Component*>(data);
    if (container == nullptr || figure == nullptr)
        return;
    m_pComposeEffect = copyProjectAction(getProject(), kComposeObject, kEffectAAction);
    if (m_pComposeEffect != nullptr) {
        m_pComposeEffect->setScale(kEffectScale);
        // Effect A has no listener, so its two plays decide nothing: when B ends, A is stopped
        // wherever it is.
        m_pComposeEffect->m_nPlayTimes = kEffectAPlays;
        // Measured from the figure's height, not its y: a height of 300 puts the effect at y 100.
        m_pComposeEffect->setPosition(figure->getX(), figure->getHeight() - kEffectADrop);
        m_pComposeEffect->setFocusable(false);
        container->append(m_pComposeEffect);
        addToRecycleList(m_pComposeEffect);
        m_pComposeEffect->StartAnim(false);
        // Drawn over effect A.
        container->remove(figure);
        container->append(figure);
    }
    m_pComposeEffectB = copyProjectAction(getProject(), kComposeObject, kEffectBAction);
    if (m_pComposeEffectB == nullptr) {
        // Nothing would end the animation: it ends here, so the input opens again.
        composeEffectsEnded();
        return;
    }
    m_pComposeEffectB->m_nPlayTimes = 1;
    m_pComposeEffectB->setPosition(figure->getX(), figure->getY() - kEffectBRise);
    m_pComposeEffectB->setScale(kEffectScale);
    m_pComposeEffectB->setFocusable(false);
    // Set before StartAnim, because the end reported to NotifyActionEnd is what carries the
    // pursuit on.
    m_pComposeEffectB->setActionChangeListener(this);
    // Appended after the figure was moved to the end, so B is drawn over her while A stays
    // beneath. As a child of the container it also shares the settling scale.
    container->append(m_pComposeEffectB);
    addToRecycleList(m_pComposeEffectB);
    m_pComposeEffectB->StartAnim(false);
}

void PonyRollScene::NotifyActionStart(Component*) {}

void PonyRollScene::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    // The end of a story's animation hides it, gives back one input lock if any is held, and asks
    // the player for the next part.
    if (m_pStoryPlay != nullptr && c == m_pStoryPlay->m_pAnimation) {
        c->setVisible(false);
        if (m_nInputLockCount > 0)
            --m_nInputLockCount;
        m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
        return;
    }
    // Once composeEffectsEnded has nulled the member, a further end reported by the same effect is
    // dropped here.
    if (c != m_pComposeEffectB)
        return;
    composeEffectsEnded();
}

void PonyRollScene::composeEffectsEnded() {
    for (CAction* effect : {m_pComposeEffectB, m_pComposeEffect}) {
        if (effect == nullptr)
            continue;
        effect->StopAnim();
        effect->setVisible(false);
    }
    m_pComposeEffectB = nullptr;
    m_pComposeEffect = nullptr;
    if (m_pComposeLayer != nullptr) {
        // Takes the figure and both effects off the screen together, as they are the layer's
        // children.
        remove(m_pComposeLayer);
        m_pComposeLayer = nullptr;
    }
    // Read before refreshData, whose clearItems sets the view offset back to 0.
    m_nRestoreViewX = m_pList->m_nViewPortX;
    refreshData();

    CCArray* steps = CCArray::create();
    opoint at(kBannerX, kBannerY);
    if (CAction* effect = copyProjectAction(getProject(), kFlyObject, kFlyEffectAction)) {
        effect->resetAction();
        effect->setFocusable(false);
        effect->StartAnim(false);
        steps->addObject(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &at, true));
    }
    // The banner is copied once and kept. A later pursuit finds it hidden at the left edge, which
    // is why its position and visibility are set again below.
    if (m_pFlyAction == nullptr) {
        m_pFlyAction = copyProjectAction(getProject(), kFlyObject, kFlyBannerAction);
        if (m_pFlyAction != nullptr) {
            m_pFlyAction->setFocusable(false);
            append(m_pFlyAction);
            addToRecycleList(m_pFlyAction);
        }
    }
    if (m_pFlyAction != nullptr) {
        m_pFlyAction->setPosition(kBannerX, kBannerY);
        m_pFlyAction->setVisible(true);
        // On top of the rows the refresh just made.
        remove(m_pFlyAction);
        append(m_pFlyAction);
        // The sequence runs on the scene, so the move is wrapped to act on the banner instead:
        // from x 360 to -30, 390 units in half a second.
        steps->addObject(CCTargetedAction::create(m_pFlyAction, CCMoveTo::create(kBannerSeconds, opoint(kBannerToX, kBannerY))));
    }
    // Added whether or not the effect and banner could be copied, so the sequence is never empty
    // and the hall still opens.
    steps->addObject(CCCallFunc::create(this, callfunc_selector(PonyRollScene::composeActionEnd)));
    runAction(CCSequence::create(steps));
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
}

void PonyRollScene::composeActionEnd() {
    if (m_pFlyAction != nullptr)
        m_pFlyAction->setVisible(false);
    TScenePara para;
    // After a story entry the hall gets 2, otherwise 1, with the beauty's id beside it: the
    // tutorial's first pursuit passes 2 and 1041.
    para.arg = m_bStoryMade ? kHallStory : kHallFlyIn;
    para.arg2 = m_stBeautyCf.id;
    SceneManager::getInstance()->showScene(SCENE_BEAUTY, &para, false);
}

// ---- stories -----------------------------------------------------------------------

bool PonyRollScene::isStoryTrig(int, int b) {
    return b != 0;
}

void PonyRollScene::notifyPopComponentRemoved(Component* c) {
    // Only a closed story dialog moves the story on; removing another kind of pop-up leaves it
    // where it is.
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
}

void PonyRollScene::storyShowPopPanel(int16_t beautyId) {
    ORVL::TBeautyCF cf;
    // Looked up into a local record, so a failed look-up leaves m_stBeautyCf as it was.
    if (m_pCommData->getBeautyCF(beautyId, cf) == 1) {
        m_stBeautyCf = cf;
        m_pPopPanel->show(cf);
    } else {
        appLog("PonyRollScene: beauty %d of the story is not configured; no pop-up\n", beautyId);
    }
    // Cleared in both cases, so the next continuation calls doStory with the first key and 0.
    m_nStoryKey2 = 0;
}

void PonyRollScene::storyCompose(int16_t beautyId) {
    m_pPopPanel->hide();
    // Fills the record that execute will animate when the reply to sendCompose arrives.
    m_pCommData->getBeautyCF(beautyId, m_stBeautyCf);
    sendCompose(beautyId);
    m_pCommData->clearNewBeauty(beautyId);
}

void PonyRollScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    TScenePara para;
    switch (group.triggerType) {
    case kEndShowFirst:
        storyShowPopPanel(kStoryFirstBeauty);
        break;
    case kEndComposeFirst:
        storyCompose(kStoryFirstBeauty);
        break;
    case kEndShowSecond:
        storyShowPopPanel(kStorySecondBeauty);
        break;
    case kEndComposeSecond:
        storyCompose(kStorySecondBeauty);
        break;
    case kEndToHouseGuide:
        // The guide step is written before the scene changes, so the next screen already finds it
        // in the profile.
        m_pCommData->m_stProfile.beautyHouseGuideStep = kStepHouseGuide;
        para.arg = kStoryFirstBeauty;
        SceneManager::getInstance()->showScene(SCENE_BEAUTY_HOUSE_GUIDE, &para, false);
        break;
    case kEndToHall:
        m_pCommData->m_stProfile.beautyHouseGuideStep = kStepHall;
        // Here arg 6 takes the place of the 1 or 2 a pursuit passes, and arg2 is a fixed 1, not a
        // beauty's id.
        para.arg = kHallStoryArg;
        para.arg2 = kHallStoryArg2;
        SceneManager::getInstance()->showScene(SCENE_BEAUTY, &para, false);
        break;
    default:
        break;
    }
}

} // namespace tessel
