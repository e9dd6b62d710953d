// The courtyard's construction, showing, card list, taps and the warmth texts;
// its replies and stories are in CourtyardSceneReplies.cpp.
#include "CourtyardScene.h"

#include <algorithm>
#include <string>

#include "BaseList.h"
#include "BeautyCommBar.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CCommAwardPanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CProject.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "CourtyardChargePopPanel.h"
#include "CourtyardItem.h"
#include "CourtyardListItem.h"
#include "CourtyardUpPopPanel.h"
#include "EnergyBar.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kCourtScreenWidth = 800;
const int kCourtScreenHeight = 480;
const int kCourtBarFont = 16;
const uint32_t kCourtBarTextColour = 0xFFFFFFFF;
const uint32_t kCourtHintColour = 0xFFFFED9B;
const int kCourtAwardTitleKind = 1;
const int kCourtLevelUpTitleKind = 3;
const int kCourtNextLevelTitleKind = 4;
const int16_t kCourtPlateClosed = 1;
const int32_t kCourtAwardMark = 10000;
const int kCourtTitleFont = 16;
// Held in 64 bits because the value lies above the int32 maximum of 2147483647.
const int64_t kCourtTitleKeyColour = 4294962587LL; // 0xFFFFED9B
const int64_t kCourtTitleRedColour = 4294901760LL; // 0xFFFF0000
const int kCourtPassedMap = 3;
const int kCourtPassedStage = 8;
const char* const kCourtAllOpened = "你已经全部翻过了！";
const char* const kCourtTopLevel = "你的热情度已经达到最大";
const char* const kCourtEquipFull = "装备库满，请清理装备！";

// Saturates instead of wrapping: 2147483650 becomes 2147483647, so a merged award count cannot
// turn negative by overflow.
int32_t courtClampToInt(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// The rank of the card's beauty, 0 when she is not configured.
int32_t courtRankOf(const CommData* data, const CourtyardItem* card) {
    // The result 0 has a second use: createPlate drops cards whose rank is not above 0, so a
    // beauty without a configuration row gets no place in the list.
    if (data == nullptr || card == nullptr)
        return 0;
    auto it = data->m_stConfData.beauties.find(card->m_stPlate.beautyId);
    return it != data->m_stConfData.beauties.end() ? it->second.listRank : 0;
}

} // namespace

// Builds the fixed parts of the screen once. The cards are not made here: m_vItems stays empty
// until showNotify runs createPlate.
CourtyardScene::CourtyardScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kCourtScreenWidth, kCourtScreenHeight);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    // Children passed to addToRecycleList have no delete in the destructor. The five pop-ups below
    // are not on that list and are deleted there by hand.
    m_pCommBar = new BeautyCommBar(project);
    append(m_pCommBar);
    addToRecycleList(m_pCommBar);
    m_pCommBar->setData(BEAUTY_ITEM_COURTYARD);

    // The pop-ups are deleted by the destructor while the scene, their owner, is whole.
    m_pUpPopPanel = new CourtyardUpPopPanel(this);
    m_pUpPopPanel->setActionListener(this);
    m_pChargePopPanel = new CourtyardChargePopPanel(this);
    m_pOpenAwardPanel = new CCommAwardPanel(this, kCourtAwardTitleKind, true);
    m_pOpenAwardPanel->setActionListener(this);
    m_pLevelUpAwardPanel = new CCommAwardPanel(this, kCourtLevelUpTitleKind, true);
    m_pNextLevelAwardPanel = new CCommAwardPanel(this, kCourtNextLevelTitleKind, true);

    if (CSprite* background = takeSceneSprite(*this, kStudioScene, kBackgroundSprite)) {
        // The flag is written through the sprite and again through its Component base, because a
        // member redeclared in a derived class is a separate variable and setting one would leave
        // the other as it was.
        background->setFocusable(false);
        background->m_bClickable = false;
        background->Component::m_bClickable = false;
    }
    m_pNextLevelButton = takeSceneSprite(*this, kStudioScene, kNextLevelSprite);
    m_pHomeButton = takeSceneSprite(*this, kStudioScene, kHomeSprite);
    // Either button may be null when the layout has no such sprite; the screen then works without
    // it.
    for (CSprite* button : {m_pNextLevelButton, m_pHomeButton}) {
        if (button == nullptr)
            continue;
        button->m_bClickable = true;
        button->Component::m_bClickable = true;
        button->setFocusable(true);
        button->setActionListener(this);
    }
    // Appended by each list build, so that it lies over the list.
    m_pOpenAllButton = takeSceneSprite(*this, kStudioScene, kOpenAllSprite);
    if (m_pOpenAllButton != nullptr)
        remove(m_pOpenAllButton);

    StringItem* caption = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kWarmthCaptionBase), "热情度：");
    append(caption);
    addToRecycleList(caption);
    m_pLevelText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelBase), "");
    append(m_pLevelText);
    addToRecycleList(m_pLevelText);
    StringItem* hint = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kHintBase), "领取礼物有机会获得异宝");
    hint->setFrontColor(kCourtHintColour);
    append(hint);
    addToRecycleList(hint);

    m_pWarmthBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBack);
    images.m_pBar = panelProjectSprite(project, kBarFill);
    m_pWarmthBar->setImages(images);
    m_pWarmthBar->m_nValTextFontHeight = kCourtBarFont;
    // Size and position both come from the layout entry; without one the bar is still appended,
    // but keeps the values it was constructed with.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kBarBase)) {
        m_pWarmthBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pWarmthBar->setPosition(place->getX(), place->getY());
    }
    m_pWarmthBar->setValTextAlign(VALTEXT_CENTER);
    append(m_pWarmthBar);
    addToRecycleList(m_pWarmthBar);
    m_pWarmthBar->setValTextVisible(true);
    m_pWarmthBar->setValTextColor(kCourtBarTextColour);

    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // Has to follow the creation of m_pLevelText and m_pWarmthBar, which refresh uses without a
    // null check.
    refresh();
}

CourtyardScene::~CourtyardScene() {
    remvoveAllActions();
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // Pop-ups come off the scene before they are deleted, so that it does not go on holding
    // pointers to freed panels.
    removeAllPopComponent();
    delete m_pUpPopPanel;
    delete m_pChargePopPanel;
    delete m_pOpenAwardPanel;
    delete m_pLevelUpAwardPanel;
    delete m_pNextLevelAwardPanel;
    // Needs m_pList alive, so it runs in this body, ahead of the base class destructor.
    clearData();
}

void CourtyardScene::handle(float dt) {
    SceneBase::handle(dt);
}

// createPlate does not wait for the plate query: it draws the cards at once from the plates
// already in the profile. The story flag is raised before the query is queued.
void CourtyardScene::showNotify() {
    SceneBase::showNotify();
    m_bStoryOnPlates = true;
    onRequestGet();
    createPlate();
    refresh();
}

// Story mode set by showMap ends when the scene is hidden; the story player itself is not deleted
// here.
void CourtyardScene::hideNotify() {
    SceneBase::hideNotify();
    m_bStoryMode = false;
}

// Puts the scene into story mode with the two keys from the parameters. A null parameter changes
// nothing, so the former player, keys and return target all stay.
void CourtyardScene::showMap(const TScenePara* para) {
    if (para == nullptr)
        return;
    // Frees the player of an earlier call, which would leak when the pointer is overwritten.
    delete m_pStoryPlay;
    m_pStoryPlay = new PonyRollTrigStoryPlay(this, SCENE_COURTYARD);
    m_bStoryMode = true;
    m_nStoryKey1 = para->arg;
    m_nStoryKey2 = para->arg2;
    // This is a reference into the shared CommData, so the return target outlives this scene. The
    // home button clears it again if it still names the home scene.
    TScenePara& back = m_pCommData->m_stGuideJump;
    back.clear();
    back.arg = kHomeReturnArg;
    back.returnScene = SCENE_HOME;
    back.mode = kHomeReturnMode;
}

// The second key alone decides; the first is ignored.
bool CourtyardScene::isStoryTrig(int, int key2) {
    return key2 != 0;
}

// Updates the level text and the warmth bar from the profile. It does not touch the cards; changed
// plates show only after createPlate or a change to the card itself.
void CourtyardScene::refresh() {
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    const int32_t level = profile.arrayLvl;
    m_pLevelText->setString(("Lv." + std::to_string(level)).c_str());
    const auto& rows = m_pCommData->m_stConfData.beautyArrays;
    int32_t maximum = 0;
    // Compared unsigned: a negative level reads as past the last row.
    if (!rows.empty() && static_cast<uint32_t>(level) >= static_cast<uint32_t>(rows.size() - 1)) {
        // With 10 rows, level 9 and above take the last row's figure, and so does level -1, which
        // reads as 4294967295. The empty test comes first because back() needs at least one row.
        maximum = rows.back().expNeeded;
    } else {
        // Below that the row is found by its level field, not by its index. If no row matches, the
        // maximum stays 0.
        for (const ORVL::TBeautyArrayCF& row : rows) {
            if (row.level == level) {
                maximum = row.expNeeded;
                break;
            }
        }
    }
    m_pWarmthBar->setMaxAndCurVal(maximum, profile.passionPoints);
}

void CourtyardScene::clearData() {
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList);
    // The vector holds plain pointers, so clearing it deletes nothing. m_pCurItem points at one of
    // the same cards and is dropped with them, or it would dangle after a rebuild.
    m_vItems.clear();
    m_pCurItem = nullptr;
}

// Higher rank comes first: 3, 0, 7 sorts to 7, 3, 0. The strict comparison is what std::sort
// requires; cards of equal rank may end up in either order. Being unsigned, a negative rank sorts
// to the front, but createPlate removes such cards afterwards.
bool CourtyardScene::bSortRank(const CourtyardItem* a, const CourtyardItem* b) {
    const CommData* data = panelCommData();
    return static_cast<uint32_t>(courtRankOf(data, a)) > static_cast<uint32_t>(courtRankOf(data, b));
}

// Rebuilds the whole list: a card for each configured beauty, sorted by rank, unranked ones
// dropped, the last page filled up, then the cards dealt onto pages. Card pointers obtained before
// this call must not be used after it.
void CourtyardScene::createPlate() {
    clearData();
    const auto& beauties = m_pCommData->m_stConfData.beauties;
    const auto& plates = m_pCommData->m_stProfile.plate.plates;
    for (const auto& entry : beauties) {
        auto* card = new CourtyardItem(this);
        m_vItems.push_back(card);
        auto row = std::find_if(plates.begin(), plates.end(),
                                [&](const ORVL::TBeautyPlate& p) { return p.beautyId == entry.first; });
        if (row != plates.end()) {
            card->bindData(*row);
        } else {
            // A beauty with no row in the profile is shown as a closed plate without an award.
            ORVL::TBeautyPlate plate;
            plate.beautyId = entry.first;
            plate.state = kCourtPlateClosed;
            plate.awardType = 0;
            plate.awardId = 0;
            plate.awardCount = 0;
            card->bindData(plate);
        }
    }
    std::sort(m_vItems.begin(), m_vItems.end(), &CourtyardScene::bSortRank);
    for (auto it = m_vItems.begin(); it != m_vItems.end();) {
        auto row = beauties.find((*it)->m_stPlate.beautyId);
        // The card is not on a page yet, so it can be deleted here. erase returns the next
        // element, which is why the iterator advances only in the other branch.
        if (row == beauties.end() || row->second.listRank <= 0) {
            remove(*it);
            delete *it;
            it = m_vItems.erase(it);
        } else {
            ++it;
        }
    }
    // Fills the last page with closed cards of beauty 0. If a page held 8, 10 cards would get 6
    // fillers; a full page gets none, and with no cards at all there are no fillers and no page.
    while (m_vItems.size() % kCardsPerPage != 0) {
        auto* filler = new CourtyardItem(this);
        ORVL::TBeautyPlate none;
        none.beautyId = 0;
        none.state = kCourtPlateClosed;
        none.awardType = 0;
        none.awardId = 0;
        none.awardCount = 0;
        filler->bindData(none);
        m_vItems.push_back(filler);
    }
    CourtyardListItem* page = nullptr;
    for (size_t n = 0; n < m_vItems.size(); ++n) {
        // Card 0 meets this condition, so page is set before its first use. Each new page is
        // inserted at the current list size, which puts it at the end.
        if (n % kCardsPerPage == 0) {
            page = new CourtyardListItem(getProject());
            m_pList->insertListItem(page, static_cast<int>(m_pList->getList().size()));
        }
        page->bindData(m_vItems[n]);
    }
    if (m_pOpenAllButton != nullptr) {
        // Removed before it is appended so that a repeated build does not attach it twice.
        remove(m_pOpenAllButton);
        append(m_pOpenAllButton);
        m_pOpenAllButton->m_bClickable = true;
        m_pOpenAllButton->Component::m_bClickable = true;
        m_pOpenAllButton->setFocusable(true);
        m_pOpenAllButton->setActionListener(this);
    }
}

// Id 0 finds the first filler, if there is one. The pointer is good only until the next
// createPlate.
CourtyardItem* CourtyardScene::cardOf(int32_t beautyId) const {
    for (CourtyardItem* card : m_vItems)
        if (card->m_stPlate.beautyId == beautyId)
            return card;
    return nullptr;
}

// getBeautyCF reports success with 1; with any other result row is not read and the grade is 0.
int32_t CourtyardScene::gradeOf(int32_t beautyId) const {
    ORVL::TBeautyCF row;
    return m_pCommData->getBeautyCF(beautyId, row) == 1 ? row.quality : 0;
}

// Queues the plate query only while the beauty data is marked as needing a refresh, so showing the
// scene again need not cost a request.
void CourtyardScene::onRequestGet() {
    if (!checkNeedRefresh(*m_pCommData, REFRESH_BEAUTY, 0))
        return;
    ORVL::TGetBeautyPlateParamIn in;
    queueSceneRequest(*this, CMD_PLATE, in, true, false);
}

// Asks the server to open one plate, or all of them for id 0. A full equipment store stops both
// kinds before anything is sent, with a dialog instead.
void CourtyardScene::onRequestOpen(int32_t beautyId) {
    if (m_pCommData->isEquipFull()) {
        showEquipFullOkDialog(kCourtEquipFull, DLG_EQUIP_FULL, SCENE_COURTYARD);
        return;
    }
    if (beautyId != 0) {
        // Remembers which single plate was asked for; the request for all plates leaves this field
        // unchanged.
        m_nOpenBeautyId = beautyId;
        ORVL::TComposeBeautyParamIn in;
        in.beautyId = static_cast<int16_t>(beautyId);
        queueSceneRequest(*this, CMD_OPEN_PLATE, in, true, false);
    } else {
        ORVL::TOpenAllPlateParamIn in;
        queueSceneRequest(*this, CMD_OPEN_PLATE_ALL, in, true, false);
    }
    refresh();
}

void CourtyardScene::showNextLevelAwards() {
    const int32_t level = m_pCommData->m_stProfile.arrayLvl;
    const auto& byLevel = m_pCommData->m_stConfData.arrayLvlAwards;
    // Computed in 64 bits so that level 2147483647 does not overflow; the range test below then
    // treats it as having no next level.
    const int64_t next = static_cast<int64_t>(level) + 1;
    auto found = next <= INT32_MAX ? byLevel.find(static_cast<int32_t>(next)) : byLevel.end();
    if (found == byLevel.end()) {
        // A missing entry means the top level only when the level has reached the number of
        // entries. With 20 entries, level 20 shows the message, while a gap after level 7 returns
        // silently.
        if (static_cast<uint64_t>(static_cast<uint32_t>(level)) >= byLevel.size())
            Toast::show(kCourtTopLevel, false, 2.0f, 0.0f);
        return;
    }
    std::vector<ORVL::TAwardCF> awards;
    for (const ORVL::TArrayLvlAwardCF& row : found->second) {
        // Rows with the same type and id become one award: counts 5 and 3 show as a single entry
        // of 8. The order of first appearance is kept.
        auto same = std::find_if(awards.begin(), awards.end(),
                                 [&](const ORVL::TAwardCF& a) { return a.type == row.type && a.id == row.id; });
        if (same != awards.end()) {
            same->count = courtClampToInt(static_cast<int64_t>(same->count) + row.count);
            continue;
        }
        ORVL::TAwardCF award;
        award.type = row.type;
        award.id = row.id;
        award.count = row.count;
        award.param4 = kCourtAwardMark;
        awards.push_back(award);
    }
    const std::string title = metaTag(kCourtTitleFont, kCourtTitleKeyColour) + "热情升级后" +
                              metaTag(kCourtTitleFont, kCourtTitleRedColour) + "红颜赠与的礼物会更好" +
                              metaTag(kCourtTitleFont, kCourtTitleKeyColour) + "，同时获得以下物品";
    const auto& rows = m_pCommData->m_stConfData.beautyArrays;
    const bool atTop =
        !rows.empty() && static_cast<uint32_t>(level) > static_cast<uint32_t>(static_cast<int32_t>(rows.back().level));
    const std::string line = atTop ? std::string("热情度达到最大级") : "热情度达到" + std::to_string(next) + "级可获得";
    // The same panel object serves every call, so title, line and awards are handed over anew
    // before it is shown.
    m_pNextLevelAwardPanel->setTitleAndCmd(title, line, -1, std::nullopt, true);
    m_pNextLevelAwardPanel->appendAwards(awards);
    m_pNextLevelAwardPanel->show();
}

bool CourtyardScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // source is what was tapped, item the window whose sprite it is (null for a child).
    if (item != nullptr && item == this)
        return getScene() != nullptr && source != nullptr && dynamic_cast<CSprite*>(source) != nullptr;
    // A null item makes this cast and the next one null, so taps on the scene's own children fall
    // through to the code below. This branch serves all CCommAwardPanel pop-ups, the next-level
    // preview included.
    if (auto* panel = dynamic_cast<CCommAwardPanel*>(item)) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite != nullptr && (sprite->m_nType == 0 || sprite->m_nType == 2)) {
            panel->hide();
            // Level awards from either kind of opening appear after the gift panel has closed, not
            // on top of it.
            if (!m_pCommData->m_stOpenPlateResult.lvlAwards.empty() ||
                !m_pCommData->m_stOpenAllPlatesResult.lvlAwardsByLvl.empty())
                checkUp();
        }
        return false;
    }
    // Both sprites hide the panel, but only the take sprite goes on to checkUp.
    if (auto* panel = dynamic_cast<CourtyardUpPopPanel*>(item)) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite != nullptr && sprite->m_nType == CourtyardUpPopPanel::kCloseSprite) {
            panel->hide();
        } else if (sprite != nullptr && sprite->m_nType == CourtyardUpPopPanel::kTakeSprite) {
            panel->hide();
            checkUp();
        }
        return false;
    }
    // Taps in any other window are left unhandled; from here on the source is a child of the scene
    // itself.
    if (item != nullptr)
        return false;
    if (auto* card = dynamic_cast<CourtyardItem*>(source)) {
        m_pCurItem = card;
        // An opened card only names its award and sends no request.
        if (card->m_bOpened) {
            const ORVL::TBeautyPlate& plate = card->m_stPlate;
            Toast::show(m_pConfigManager->getCommItemName(plate.awardType, plate.awardId).c_str(), false, 2.0f, 0.0f);
        } else {
            onRequestOpen(card->m_stPlate.beautyId);
        }
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kHomeSprite: {
        TScenePara& back = m_pCommData->m_stGuideJump;
        // Cleared only if it still points home; a target set for another scene is kept.
        if (back.returnScene == SCENE_HOME)
            back.clear();
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        break;
    }
    case kNextLevelSprite:
        showNextLevelAwards();
        break;
    case kOpenAllSprite: {
        int32_t needLevel = 0;
        int32_t value = 0;
        std::string message;
        // The check also fills in message, which becomes the text of the VIP dialog when the
        // privilege is lacking.
        if (!m_pCommData->checkVipPrivilege(kOpenAllPrivilege, needLevel, message, value)) {
            showUpVipDialog(message.c_str(), DLG_NOTICE);
            break;
        }
        // Fillers (beauty 0) never open: they do not count.
        const bool allOpened = std::all_of(m_vItems.begin(), m_vItems.end(), [](const CourtyardItem* card) {
            return card->m_stPlate.beautyId == 0 || card->m_bOpened;
        });
        // all_of is true for an empty range, so with no cards, or only fillers, the message
        // appears and no request is sent.
        if (allOpened)
            Toast::show(kCourtAllOpened, false, 2.0f, 0.0f);
        else
            onRequestOpen(0);
        break;
    }
    default:
        break;
    }
    // A sprite of an unlisted type also counts as handled.
    return true;
}

// Returns 1 when some configured beauty has a closed plate, else 0, and 0 as long as stage 8 of
// map 3 is not passed. It reads the shared data and no scene member.
int32_t CourtyardScene::isCanOverBeauty() {
    const CommData* data = panelCommData();
    if (data == nullptr || !data->isPassedMap(kCourtPassedMap, kCourtPassedStage))
        return 0;
    const auto& plates = data->m_stProfile.plate.plates;
    for (const auto& entry : data->m_stConfData.beauties) {
        auto row = std::find_if(plates.begin(), plates.end(),
                                [&](const ORVL::TBeautyPlate& p) { return p.beautyId == entry.first; });
        // The profile must hold a row for her: a beauty without one does not count here, although
        // createPlate draws her as closed.
        if (row != plates.end() && row->state == kCourtPlateClosed)
            return 1;
    }
    return 0;
}

} // namespace tessel
