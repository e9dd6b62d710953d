/*
 * Runs the screen that shows the known beauties as tiles on a sliding strip, with plate gifts, a
 * stunt entrance, an event label and scripted stories. showMap stores what the opening parameters
 * ask for, and showNotify then rebuilds the tiles from CommData and starts a pending fly-in.
 * Replies reach execute, which updates plate rows in the model and rebuilds the tiles; refresh
 * only adds tiles, so clearResource has to run before it. Stories advance by a key and a step kept
 * in the scene: closing a dialog plays the next step, and storyEndNotify opens the scene or panel
 * that follows.
 */
#include "BeautyScene.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AwardDetail.h"
#include "BeautyCommBar.h"
#include "BeautyCountAwardPanel.h"
#include "BeautyGameMsg.h"
#include "BeautyStuntPanel.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCArray.h"
#include "CCommAwardPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "CommonUtils.h"
#include "EquipInfoPanel.h"
#include "CBuisinessScene.h"
#include "HouseItem.h"
#include "MyBeautyAward.h"
#include "OneKeyBeautyAwardPanel.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SlippingMap.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kScreenWidth = 800;
const int kScreenHeight = 480;
// The black ground under the strip.
const int kGroundY = 45;
const int kGroundHeight = 405;
const uint32_t kGroundColour = 0xFF000000u;
const int kSummaryY = 40;
// Columns of the strip: a few past the tiles, at most this many.
const int kSpareColumns = 5;
const int kMaxColumns = 40;
// The entrance's parts, from its top left.
const int kIconX = 32;
const int kIconY = 34;
const int kRingX = 33;
const int kRingY = 29;
const int kTipX = 26;
const int kTipY = 26;
const int kTipPriority = 9;
const int kTitleDx = 13;
// The event label.
const char* const kEventText = "缠绵红颜送好礼";
const int kEventFontHeight = 16;
const uint32_t kEventColour = 0xFF382905u;
const int kEventLinkFrame = 1;
// The fly-in: from the right edge to the tile's place plus this, in this time.
const int kFlyFromX = 800;
const int kFlyDx = 10;
const int kFlyDy = 50;
const float kFlySeconds = 0.4f;
const int kFlyEffectAction = 1;
const int kFlyFigureAction = 2;
// The story ends and their targets.
const int kStoryBeauty = 1008;
const int kStoryInteractMode = 30;
const int kHomeReturnArg = 8;
const int kHomeReturnMode = 9;
const int kMeetArg = 12;
const int kMeetArg2 = 1;
const float kStoryStuntDelay = 0.2f;
const int kStateKnown = 1;
const int kStateMet = 2;
const int16_t kPlateOpened = 2;
const char* const kEmptyAwards = "奖励为空！";

void dropChild(Component& parent, Component* child) {
    if (child != nullptr)
        parent.remove(child);
}
} // namespace

// The parts are appended from back to front, because a later child draws above an earlier one:
// bar, black ground, strip, frame, back button, award summary. Parts put on the recycle list are
// left to the scene to free. The strip and the pop-ups are not on it, so the destructor deletes
// them.
BeautyScene::BeautyScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kScreenWidth, kScreenHeight);
    loadMapScene(kStudioScene, true);

    m_pCommBar = new BeautyCommBar(project);
    append(m_pCommBar);
    addToRecycleList(m_pCommBar);

    auto* ground = new Component();
    ground->setPosition(0, kGroundY);
    ground->setSize(kScreenWidth, kGroundHeight);
    ground->setBackColor(kGroundColour);
    ground->setFocusable(false);
    append(ground);
    addToRecycleList(ground);

    // Without the strip's element there is no strip: the refresh skips it.
    if (CABase* bounds = panelLayoutBase(*this, kStudioScene, 0, kStripBase)) {
        m_pSlippingMap = new SlippingMap(this, project, bounds);
        append(m_pSlippingMap);
    }

    if (CSprite* frame = copyProjectSprite(project, kFrameObject)) {
        frame->setPosition(0, 0);
        frame->setFocusable(false);
        append(frame);
        addToRecycleList(frame);
    }
    m_pBackButton = copyProjectSprite(project, kBackObject);
    if (m_pBackButton != nullptr) {
        m_pBackButton->setFocusable(true);
        m_pBackButton->m_bClickable = true;
        // The qualified name reaches the flag declared in Component, which a flag of the same name
        // in CSprite would hide. Both are set so that either reader sees a clickable button.
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setActionListener(this);
        // The element is optional: without it the button keeps its own geometry.
        if (CABase* at = getBaseInLayout(0, kBackBase)) {
            m_pBackButton->setPosition(at->getX(), at->getY());
            m_pBackButton->setSize(at->getWidth(), at->getHeight());
        }
        append(m_pBackButton);
        addToRecycleList(m_pBackButton);
    }
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    m_pMyBeautyAward = new MyBeautyAward(this);
    m_pMyBeautyAward->setPosition(0, kSummaryY);
    append(m_pMyBeautyAward);
    addToRecycleList(m_pMyBeautyAward);
    // Built here and not on first use, so showBeautyCountAwardPanel and executeCountAward can use
    // it without a null test. The other pop-ups stay null until they are needed.
    m_pCountAwardPanel = new BeautyCountAwardPanel(this);

    showBeautyStuntEntrance();

    m_pEventLabel = panelValueLabel(*this, kStudioScene, kEventLabelBase, kEventText, kEventColour, kEventFontHeight);
    addToRecycleList(m_pEventLabel);
    m_pEventLink = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kEventLinkSprite));
    if (m_pEventLink != nullptr) {
        m_pEventLink->SetSubIndex(kEventLinkFrame);
        m_pEventLink->m_bPressEffect = false;
        m_pEventLink->registerItemActionCallback(this, itemaction_selector(BeautyScene::gotoBeautyAcitve));
    }
}

BeautyScene::~BeautyScene() {
    // Running sequences hold callbacks to composeActionEnd and doStory on this object, so they are
    // dropped before anything those methods touch is freed.
    remvoveAllActions();
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    // The null matters as much as the delete: notifyPopComponentRemoved returns at once when there
    // is no player, and removing the pop-ups may call it.
    m_pStoryPlay = nullptr;
    removeAllPopComponent();
    // The pop-ups go while this scene, their owner, is whole.
    delete m_pCountAwardPanel;
    delete m_pCommAwardPanel;
    delete m_pOneKeyAwardPanel;
    delete m_pStuntPanel;
    delete m_pItemDetailPanel;
    delete m_pEquipInfoPanel;
    // Has to come before the strip is deleted, because it asks the strip to let go of the tiles
    // before it frees them.
    clearResource();
    if (m_pSlippingMap != nullptr) {
        remove(m_pSlippingMap);
        delete m_pSlippingMap;
        m_pSlippingMap = nullptr;
    }
    // The event link is the studio scene's: it must not stay a child of ours.
    dropChild(*this, m_pEventLink);
}

void BeautyScene::handle(float dt) {
    SceneBase::handle(dt);
}

void BeautyScene::hideNotify() {
    SceneBase::hideNotify();
}

bool BeautyScene::isStoryTrig(int, int) {
    return true;
}

// First means first in beautyOrder, not the lowest id. With the order 5, 2, 9 and the states 1, 2,
// 2 the answer is 2. Ids without an owned record are passed over, and 0 means that no beauty has
// been met.
int32_t BeautyScene::getFirstOwnBeauty(const CommData& data) {
    for (int16_t id : data.m_stLoginData.beautyOrder) {
        auto it = data.m_stLoginData.beauties.find(id);
        if (it != data.m_stLoginData.beauties.end() && it->second.beauty.state == kStateMet)
            return id;
    }
    return 0;
}

// Builds the entrance once, and only after map (2, 6) has been passed; a later call finds the
// entrance and returns. Icon, ring and tip are children of the entrance, so their positions count
// from its top left, and they are not focusable so that they do not take the focus from it.
void BeautyScene::showBeautyStuntEntrance() {
    if (m_pStuntEntrance != nullptr || !m_pCommData->isPassedMap(2, 6))
        return;
    CProject* project = getProject();
    m_pStuntEntrance = copyProjectSprite(project, kStuntEntranceObject);
    if (m_pStuntEntrance == nullptr)
        return;
    m_pStuntEntrance->m_bClickable = true;
    m_pStuntEntrance->Component::m_bClickable = true;
    m_pStuntEntrance->setActionListener(this);
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kStuntBase))
        m_pStuntEntrance->setPosition(at->getX(), at->getY());
    append(m_pStuntEntrance);
    addToRecycleList(m_pStuntEntrance);

    m_pStuntButton = copyProjectSprite(project, kStuntIconObject);
    if (m_pStuntButton != nullptr) {
        m_pStuntButton->setPosition(kIconX, kIconY);
        m_pStuntButton->setFocusable(false);
        m_pStuntButton->SetSubIndex(0);
        m_pStuntEntrance->append(m_pStuntButton);
        addToRecycleList(m_pStuntButton);
    }
    if (CSprite* ring = copyProjectSprite(project, kStuntRingObject)) {
        ring->setPosition(kRingX, kRingY);
        ring->setFocusable(false);
        m_pStuntEntrance->append(ring);
        addToRecycleList(ring);
    }
    m_pStuntTip = copyProjectAction(project, kNewTipObject, 0);
    if (m_pStuntTip != nullptr) {
        m_pStuntTip->setPosition(kTipX, kTipY);
        m_pStuntTip->setFocusable(false);
        // Starts hidden; refreshNewEventTip decides on each show, and after each successful stunt
        // reply, whether it is seen.
        m_pStuntTip->setVisible(false);
        m_pStuntTip->setShowPriority(kTipPriority);
        m_pStuntEntrance->append(m_pStuntTip);
        addToRecycleList(m_pStuntTip);
    }
    if (m_pCommData->showBeautyStuntEnterBtnTitle()) {
        m_pStuntTitle = copyProjectSprite(project, kStuntTitleObject);
        if (m_pStuntTitle != nullptr) {
            m_pStuntTitle->setFocusable(false);
            // The title is a child of the scene, not of the entrance, so its place is in screen
            // coordinates: 13 right of the entrance's left edge and flush with the bottom. A title
            // 30 high on the 480 high screen stands at y 450.
            m_pStuntTitle->setPosition(m_pStuntEntrance->getX() + kTitleDx, getHeight() - m_pStuntTitle->getHeight());
            append(m_pStuntTitle);
            addToRecycleList(m_pStuntTitle);
        }
    }
}

// Turns the opening parameters into state that showNotify and the back button use later. The first
// argument picks the case. A null para only cancels the fly-in beauty and leaves the back target
// and the story as they were.
void BeautyScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    m_nComposeBeautyId = 0;
    if (para == nullptr)
        return;
    m_bComposeOnShow = true;
    switch (para->arg) {
    case 1:
        m_nComposeBeautyId = para->arg2;
        // Modes 1 and 2 both suppress the fly-in and differ in where the back button leads: the
        // points scene or home. Any other mode keeps the fly-in and leaves the back target alone.
        if (para->mode == 1) {
            m_bBackToPoints = true;
            m_bComposeOnShow = false;
        } else if (para->mode == 2) {
            m_bBackToPoints = false;
            m_bComposeOnShow = false;
        }
        break;
    case 2:
        m_nComposeBeautyId = para->arg2;
        if (m_pStoryPlay == nullptr) {
            m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_BEAUTY);
            m_pStoryPlay->m_nGuideType = kStoryGuideType;
        }
        // The key and step are only set here, not played. composeActionEnd plays step 1 when the
        // figure has landed, so the story does not start over a moving figure.
        m_nStoryKey = kStoryFlyIn;
        m_nStoryStep = 1;
        break;
    case 3:
        m_nStuntId = para->arg2;
        // Set before the panel is opened: it makes showBeautyStuntPanel keep the id from the
        // parameters, where it would otherwise overwrite it with the player's current stunt.
        m_bStuntFromPara = true;
        showBeautyStuntPanel();
        break;
    case 4:
        m_bBackToPoints = true;
        break;
    default:
        // An argument without a case of its own is taken as a story key.
        startStory(para->arg);
        break;
    }
}

// Plays step 1 and leaves the counter at 2, so the next dialog to close plays step 2. The player
// is made once and reused for later keys, which restart the counter.
void BeautyScene::startStory(int key) {
    if (m_pStoryPlay == nullptr) {
        m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_BEAUTY);
        m_pStoryPlay->m_nGuideType = kStoryGuideType;
    }
    m_nStoryKey = key;
    m_nStoryStep = 1;
    m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
    ++m_nStoryStep;
}

void BeautyScene::sendPlateQuery() {
    ORVL::TGetBeautyPlateParamIn in;
    queueSceneRequest(*this, CMD_PLATE, in, true, true);
}

void BeautyScene::showNotify() {
    SceneBase::showNotify();
    // The screen does not wait for this query. It is drawn from the model as it stands, and a
    // successful CMD_PLATE reply stamps the refresh time and rebuilds the tiles in execute.
    if (checkNeedRefresh(*m_pCommData, REFRESH_BEAUTY, 0))
        sendPlateQuery();
    clearResource();
    refresh();
    // Has to follow refresh, because the fly-in asks the strip where the tile stands. Clearing the
    // flag keeps the fly-in from playing again when the scene is shown without new parameters.
    if (m_bComposeOnShow) {
        composeBeautyAc(m_nComposeBeautyId);
        m_bComposeOnShow = false;
    }
    if (m_pStuntButton != nullptr)
        m_pStuntButton->SetSubIndex(getBeautyStuntBtnSubIndex());
    refreshNewEventTip();
}

void BeautyScene::clearResource() {
    if (m_pSlippingMap != nullptr)
        m_pSlippingMap->removeAll();
    // The strip has already let go of the tiles, so none is deleted while it is still shown there.
    // Emptying the list afterwards makes a second call harmless.
    for (HouseItem* tile : m_vHouseItems)
        delete tile;
    m_vHouseItems.clear();
}

// Makes one tile for each id in beautyOrder, refills the strip and brings the event label up to
// date. It does not empty the tile list itself: called twice without clearResource, it would list
// each beauty twice.
void BeautyScene::refresh() {
    const auto& order = m_pCommData->m_stLoginData.beautyOrder;
    const auto& owned = m_pCommData->m_stLoginData.beauties;
    const std::string uin = std::to_string(m_pCommData->m_stLoginParam.uid);
    for (size_t i = 0; i < order.size(); ++i) {
        const int16_t id = order[i];
        auto it = owned.find(id);
        // An id in the order without an owned record is shown as known, state 1, so the tile
        // appears before the beauty is met.
        const int state = it == owned.end() ? kStateKnown : it->second.beauty.state;
        auto* tile = new HouseItem(getProject(), m_pCommData, id, uin, state);
        tile->setFocusable(true);
        tile->m_bClickable = true;
        tile->setActionListener(this);
        // Slot 0 carries the beauty id, which itemAction reads back on a tap; slot 1 carries the
        // position in the order.
        tile->setIntValue(0, id);
        tile->setIntValue(1, static_cast<int>(i));
        m_vHouseItems.push_back(tile);
    }
    m_pCommBar->setData(BEAUTY_ITEM_HALL);
    if (m_pSlippingMap != nullptr) {
        // Read before the reset and given back afterwards, so a rebuild after a reply leaves the
        // strip where the player had scrolled it.
        const int offset = m_pSlippingMap->m_nOffset;
        const int count = static_cast<int>(std::min<size_t>(order.size(), kMaxColumns));
        // Five spare columns follow the tiles, within the limit of 40: 12 beauties give 17
        // columns, and 38 give 40, not 43.
        m_pSlippingMap->resetScene(0, std::min(count + kSpareColumns, kMaxColumns));
        m_pSlippingMap->setItemList(m_vHouseItems);
        m_pSlippingMap->updateItems(offset);
    }
    m_pMyBeautyAward->refresh();

    // Link and label are taken off and appended again to draw above the other children. The link
    // goes first, so the label ends up on top of it.
    if (m_pEventLink != nullptr) {
        remove(m_pEventLink);
        append(m_pEventLink);
    }
    remove(m_pEventLabel);
    append(m_pEventLabel);
    const int32_t eventId = CBuisinessScene::checkChainActiveOpen(kEventType);
    ORVL::TChainActiveCF event;
    m_pCommData->getChainActiveCf(eventId, event);
    // An activeId of 0 stands for no open event, and then both the label and its link are hidden.
    const bool open = event.activeId != 0;
    m_pEventLabel->setVisible(open);
    if (m_pEventLink != nullptr)
        m_pEventLink->setVisible(open);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void BeautyScene::refreshNewEventTip() {
    if (m_pStuntTip != nullptr)
        m_pStuntTip->setVisible(m_pCommData->showBeautyStuntEnterTip());
}

void BeautyScene::refreshBeautyStuntPanel() {
    if (m_pStuntPanel != nullptr)
        m_pStuntPanel->refreshView();
    if (m_pStuntButton != nullptr)
        m_pStuntButton->SetSubIndex(getBeautyStuntBtnSubIndex());
}

// The icon is text that has to be a whole decimal number. "7" gives frame 7, while "7a", "-1" and
// a number above INT32_MAX are logged and give frame 0. No stunt or an empty icon gives frame 0
// without a log line.
int BeautyScene::getBeautyStuntBtnSubIndex() const {
    ORVL::TBeautyBattlefield stunt;
    m_pCommData->beautyStunt(m_pCommData->m_stLoginData.beautyStunt, stunt);
    if (stunt.id == 0 || stunt.icon.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    const long frame = std::strtol(stunt.icon.c_str(), &end, 10);
    // errno is cleared before strtol because the call sets it on overflow but does not reset it on
    // success. The end pointer catches both text without digits and characters left over after the
    // number.
    if (errno != 0 || end == stunt.icon.c_str() || *end != '\0' || frame < 0 || frame > INT32_MAX) {
        appLog("BeautyScene: stunt %d has the icon \"%s\", not a frame; frame 0\n", stunt.id, stunt.icon.c_str());
        return 0;
    }
    return static_cast<int>(frame);
}

void BeautyScene::showBeautyCountAwardPanel() {
    m_pCountAwardPanel->show();
}

void BeautyScene::showBeautyStuntPanel() {
    if (m_pStuntPanel == nullptr)
        m_pStuntPanel = new BeautyStuntPanel(this);
    // Slot 0 marks a panel opened by a story. It is reset on each opening, so storyEndNotify has
    // to set it to 1 after this method has returned.
    m_pStuntPanel->setIntValue(0, 0);
    Scroll_pattern pattern = SCROLL_TOP;
    if (m_bStuntFromPara) {
        // The flag serves one opening. The next tap on the entrance shows the player's current
        // stunt again and scrolls to the top, not to the centre.
        m_bStuntFromPara = false;
        pattern = SCROLL_CENTRE;
    } else {
        m_nStuntId = m_pCommData->m_stLoginData.beautyStunt;
    }
    m_pStuntPanel->setBeautyStuntId(m_nStuntId);
    m_pStuntPanel->setScrollPattern(pattern);
    m_pStuntPanel->show();
}

bool BeautyScene::gotoBeautyAcitve(XAPPNode*, XAPPNode*) {
    playClickSound();
    TScenePara para;
    para.arg2 = kEventTab;
    SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
    return true;
}

bool BeautyScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item != nullptr && item == this) {
        // A sprite of the scene's own layout: the home button; the others are swallowed.
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite != nullptr && sprite->m_nType == kHomeSprite) {
            playClickSound();
            SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        }
        return true;
    }
    if (auto* tile = dynamic_cast<HouseItem*>(source)) {
        const int id = tile->getIntValue(0);
        // A tile holding -1 takes the tap but opens nothing.
        if (id != -1) {
            playClickSound();
            TScenePara para;
            para.arg = id;
            SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
        }
        return true;
    }
    if (source != nullptr && source == m_pStuntEntrance) {
        playClickSound();
        showBeautyStuntPanel();
        return true;
    }
    if (source != nullptr && source == m_pBackButton) {
        playClickSound();
        // A stored return jump to home comes before the points flag, and home is the fallback.
        // back refers to the model's own record, so its values are copied into para before clear
        // wipes them. The jump is used once.
        TScenePara& back = m_pCommData->m_stGuideJump;
        if (back.returnScene == SCENE_HOME) {
            TScenePara para;
            para.arg = back.arg;
            para.arg2 = back.arg2;
            para.mode = back.mode;
            back.clear();
            SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
        } else if (m_bBackToPoints) {
            m_bBackToPoints = false;
            SceneManager::getInstance()->showScene(SCENE_POINTS, nullptr, true);
        } else {
            SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        }
        return true;
    }
    return false;
}

// Finds or appends the beauty's row and marks it opened. The pointer leads into the model's own
// list, so use it before another row is added. It is null for an id out of range, and callers that
// write to the row have to test for that.
ORVL::TBeautyPlate* BeautyScene::openedPlateRow(int32_t beautyId) {
    // The row stores the id in 16 bits. Without this test 65537 would be narrowed to 1 and open
    // the plate of another beauty.
    if (beautyId <= 0 || beautyId > INT16_MAX) {
        appLog("BeautyScene: no plate row for beauty %d\n", beautyId);
        return nullptr;
    }
    auto& plates = m_pCommData->m_stProfile.plate.plates;
    auto row = std::find_if(plates.begin(), plates.end(),
                            [beautyId](const ORVL::TBeautyPlate& p) { return p.beautyId == beautyId; });
    if (row == plates.end()) {
        ORVL::TBeautyPlate plate;
        plate.beautyId = static_cast<int16_t>(beautyId);
        row = plates.insert(plates.end(), plate);
    }
    row->state = kPlateOpened;
    return &*row;
}

void BeautyScene::markPendingPlateOpened() {
    openedPlateRow(m_pCommData->m_nPendingPlateId);
}

CCommAwardPanel* BeautyScene::commAwardPanel() {
    if (m_pCommAwardPanel == nullptr)
        m_pCommAwardPanel = new CCommAwardPanel(this, 1, true);
    return m_pCommAwardPanel;
}

void BeautyScene::executeOpenSingle() {
    const auto& lists = m_pCommData->m_stOpenPlateResult.awards;
    // A success without an award changes no plate: the toast says so.
    // A count below 1 is no gain (equipment counts as one piece whatever it says).
    if (lists.empty() || (lists.front().count < 1 && lists.front().type != ORVL::AWARD_EQUIP)) {
        appLog("BeautyScene: the opened plate of %d carries no award (count %d)\n", m_pCommData->m_nPendingPlateId,
               lists.empty() ? 0 : lists.front().count);
        Toast::show(kEmptyAwards, false, 2.0f, 0.0f);
        return;
    }
    ORVL::TAwardCF award = lists.front();
    const int32_t pending = m_pCommData->m_nPendingPlateId;
    const auto& plates = m_pCommData->m_stProfile.plate.plates;
    const bool hasRow = std::any_of(plates.begin(), plates.end(),
                                    [pending](const ORVL::TBeautyPlate& p) { return p.beautyId == pending; });
    // An existing row is updated whatever the award's id is, but a new row is made only for an
    // award with an id.
    ORVL::TBeautyPlate* row = hasRow || award.id != 0 ? openedPlateRow(pending) : nullptr;
    if (row != nullptr) {
        row->awardType = static_cast<int16_t>(award.type);
        row->awardId = award.id;
        row->awardCount = award.count;
    }
    // Changed only after the row has been filled, and only in the local copy: equipment sent with
    // count 0 is stored as 0 in the plate and shown as one piece.
    if (award.type == ORVL::AWARD_EQUIP)
        award.count = 1;
    CCommAwardPanel* panel = commAwardPanel();
    panel->appendAwards({award});
    panel->show();
}

void BeautyScene::executeOpenAll() {
    const auto& byBeauty = m_pCommData->m_stOpenAllPlatesResult.awardsByBeauty;
    if (byBeauty.empty()) {
        Toast::show(kEmptyAwards, false, 2.0f, 0.0f);
        return;
    }
    std::vector<TBeautAward> list;
    for (const auto& [beautyId, awards] : byBeauty) {
        TBeautAward entry;
        entry.m_nBeautyId = beautyId;
        if (!awards.empty()) {
            entry.m_stAward = awards.front();
            if (entry.m_stAward.type == ORVL::AWARD_EQUIP)
                entry.m_stAward.count = 1;
        }
        // The pop-up lists the first award of each beauty and leaves out an entry without an award
        // id or a beauty id. Such a beauty's plate is still marked opened below.
        if (entry.m_stAward.id != 0 && entry.m_nBeautyId != 0)
            list.push_back(entry);
    }
    if (m_pOneKeyAwardPanel == nullptr)
        m_pOneKeyAwardPanel = new OneKeyBeautyAwardPanel(this);
    m_pOneKeyAwardPanel->show(list);
    for (ORVL::TBeautyPlate& plate : m_pCommData->m_stProfile.plate.plates)
        plate.state = kPlateOpened;
    // A listed beauty without a row gets one, or her gift button would stay.
    for (const auto& entry : byBeauty)
        if (entry.first != 0)
            openedPlateRow(entry.first);
}

void BeautyScene::executeCountAward() {
    // The count pop-up is put away before the awards it led to are shown.
    m_pCountAwardPanel->hide();
    CCommAwardPanel* panel = commAwardPanel();
    panel->appendAwards(m_pCommData->m_vBeautyCountAwards);
    panel->show();
}

void BeautyScene::showReplyError(int code) {
    showErrorDialog(code);
}

// Returns true for a reply this screen has dealt with, failed or not, and false for one that
// others should see. The base scene gets the event first.
bool BeautyScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    const bool ours = notify.cmd == CMD_OPEN_PLATE || notify.cmd == CMD_PLATE || notify.cmd == CMD_OPEN_PLATE_ALL ||
                      notify.cmd == CMD_BEAUTY_CNT_AWARD || notify.cmd == CMD_BEAUTY_STUNT;
    // Others' replies, and a failed transfer, which the request queue reports itself.
    if (!ours)
        return false;
    if (notify.code != 0) {
        // This code means the plate was opened already, so the local row is brought into line
        // although the request failed. The player still sees the error.
        if (notify.cmd == CMD_OPEN_PLATE && notify.code == kPlateOpenedCode) {
            // The tiles are rebuilt so the opened plate's gift button goes.
            markPendingPlateOpened();
            clearResource();
            refresh();
        }
        showReplyError(notify.code);
        return true;
    }
    switch (notify.cmd) {
    case CMD_OPEN_PLATE:
        executeOpenSingle();
        break;
    case CMD_PLATE:
        updateRefreshTime(*m_pCommData, REFRESH_BEAUTY);
        break;
    case CMD_OPEN_PLATE_ALL:
        executeOpenAll();
        break;
    case CMD_BEAUTY_CNT_AWARD:
        executeCountAward();
        break;
    case CMD_BEAUTY_STUNT:
        refreshBeautyStuntPanel();
        refreshNewEventTip();
        // A stunt change does not touch the tiles, so it returns before the rebuild that the other
        // four replies share.
        return true;
    default:
        break;
    }
    clearResource();
    refresh();
    return true;
}

void BeautyScene::showItemInfoPanel(const ORVL::TAwardCF& award) {
    // Equipment and equipment chips open the equipment pop-up by id alone; other awards are handed
    // whole to the item pop-up.
    if (award.type == ORVL::AWARD_EQUIP || award.type == ORVL::AWARD_EQUIP_CHIP)
        openEquipmentDetail(this, award.id, m_pEquipInfoPanel);
    else
        openItemDetail(this, award, m_pItemDetailPanel);
}

// Flies a figure from the right edge to the beauty's tile, plays an effect there and ends in
// composeActionEnd. Does nothing for id 0 or without a strip.
void BeautyScene::composeBeautyAc(int beautyId) {
    if (beautyId == 0 || m_pSlippingMap == nullptr)
        return;
    opoint p(0, 0);
    m_pSlippingMap->showBeauty(beautyId, p, false);
    // p now holds the tile's place, and the landing point is offset from it: a tile at (200, 100)
    // gives (210, 150). It is also kept in m_stFlyTo, because p is gone when composeActionEnd
    // runs.
    p.x += kFlyDx;
    p.y += kFlyDy;
    m_stFlyTo = p;

    CCArray* steps = CCArray::create();
    if (m_pFlyAction == nullptr) {
        m_pFlyAction = copyProjectAction(getProject(), kFlyObject, kFlyFigureAction);
        if (m_pFlyAction != nullptr) {
            m_pFlyAction->setFocusable(false);
            append(m_pFlyAction);
            addToRecycleList(m_pFlyAction);
        }
    }
    if (m_pFlyAction != nullptr) {
        // The figure starts at the height of the landing point, so it moves straight to the left.
        // Taking it off and appending it again puts it above the children that refresh has just
        // moved to the top.
        m_pFlyAction->setPosition(kFlyFromX, p.y);
        m_pFlyAction->setVisible(true);
        remove(m_pFlyAction);
        append(m_pFlyAction);
        m_pFlyAction->StartAnim(true);
        steps->addObject(CCTargetedAction::create(m_pFlyAction, CCMoveTo::create(kFlySeconds, p)));
    }
    if (CAction* effect = copyProjectAction(getProject(), kFlyObject, kFlyEffectAction)) {
        effect->resetAction();
        effect->setFocusable(false);
        effect->StartAnim(false);
        steps->addObject(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &p, true));
    }
    // The steps run one after another: the 0.4 second flight, the effect for its own length, then
    // this call. If a project object is missing its step is left out, but the end is still
    // reached.
    steps->addObject(CCCallFunc::create(this, callfunc_selector(BeautyScene::composeActionEnd)));
    runAction(CCSequence::create(steps));
}

void BeautyScene::composeActionEnd() {
    if (m_pFlyAction != nullptr)
        m_pFlyAction->setVisible(false);
    opoint p = m_stFlyTo;
    if (m_pSlippingMap != nullptr)
        m_pSlippingMap->showBeauty(m_nComposeBeautyId, p, true);
    // Only the story set up by showMap waits for the landing. Other stories have played their
    // first step in startStory already, and a plain fly-in has no player.
    if (m_pStoryPlay != nullptr && m_nStoryKey == kStoryFlyIn) {
        m_pStoryPlay->doStory(kStoryFlyIn, m_nStoryStep);
        ++m_nStoryStep;
    }
}

// Moves the story on when a pop-up closes. A dialog leads to the next step of the current key. The
// stunt panel counts only when its slot 0 is 1, so closing a panel the player opened by hand
// starts no story.
void BeautyScene::notifyPopComponentRemoved(Component* c) {
    if (c == nullptr || m_pStoryPlay == nullptr)
        return;
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
        ++m_nStoryStep;
    } else if (c == m_pStuntPanel && m_pStuntPanel->getIntValue(0) == 1) {
        startStory(kStoryToInteract);
    }
}

void BeautyScene::doStory() {
    startStory(kStoryAfterStunts);
}

// Chains the stories by the group that has ended. After kStoryStunts the stunt panel opens, and
// kStoryAfterStunts starts over it 0.2 seconds later. Closing the panel starts kStoryToInteract,
// whose end opens the interact scene with beauty 1008.
void BeautyScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    switch (group.triggerType) {
    case kStoryToInteract: {
        TScenePara para;
        para.arg = kStoryBeauty;
        para.mode = kStoryInteractMode;
        SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
        break;
    }
    case kStoryToMeet: {
        TScenePara& back = m_pCommData->m_stGuideJump;
        // Leaves a jump to home with argument 8 and mode 9 in the model for a later back button;
        // the one in this scene reads the same record. The scene opened below gets its own
        // parameters, 12 and 1.
        back.clear();
        back.arg = kHomeReturnArg;
        back.returnScene = SCENE_HOME;
        back.mode = kHomeReturnMode;
        TScenePara para;
        para.arg = kMeetArg;
        para.arg2 = kMeetArg2;
        SceneManager::getInstance()->showScene(SCENE_PONY_ROLL, &para, false);
        break;
    }
    case kStoryStunts:
        showBeautyStuntPanel();
        // Has to follow the call above, which resets the slot to 0 and makes the panel if there is
        // none yet.
        m_pStuntPanel->setIntValue(0, 1);
        runAction(CCSequence::create(CCDelayTime::create(kStoryStuntDelay),
                                     CCCallFunc::create(this, callfunc_selector(BeautyScene::doStory)), nullptr));
        break;
    default:
        break;
    }
}

} // namespace tessel
