/*
 * Builds the robbery board's scene, turns taps into panels, toasts and requests, and turns server
 * replies into a new board or a fight. The player model is the source: createJuZhen() makes the
 * cells from the stored grid, and refresh() writes the header from the profile and the board's
 * state. Replies arrive in execute(), while showNotify() decides on a showing whether to fetch,
 * rebuild or keep the cells. m_bFightPending links the two, so the return from a fight finds the
 * old cells still there. Nodes not handed to the recycle list are deleted by the destructor.
 */
#include "JieBiaoScene.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "ArenaMsg.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CJiebiaoAddFightPanel.h"
#include "CJiebiaoAddTimePanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "FightScenes.h"
#include "JieBiaoHelp.h"
#include "JieBiaoItem.h"
#include "JieBiaoPopPanel.h"
#include "JieBiaoRuleTipsPanel.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "RefreshConfirmPanel.h"
#include "RefreshConfirmPanel2.h"
#include "RollImgBg.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// Labels and toast pieces. The prefixes and tails are joined around a number at run time:
// kBoardVipPrefix, 3 and kBoardVipSuffix give "成为VIP3可额外购买挑战次数".
const char* const kBoardRecordKey = "镖局战绩";
const char* const kBoardTriesKey = "剩余次数";
const char* const kBoardFreeRefresh = "免费刷新 ";
const char* const kBoardDrumTail = ",刷新后重置";
const char* const kBoardRoadBlock = "击败其四周的趟子手来炸毁该障碍物";
const char* const kBoardChestPrefix = "击败前方直线所有镖师可劫取，将获得";
const char* const kBoardSilver = "银两";
const char* const kBoardVipPrefix = "成为VIP";
const char* const kBoardVipSuffix = "可额外购买挑战次数";
const char* const kBoardDrumLimit = "本轮劫镖已达能力提升上限";
const char* const kBoardDrumRaised = "战队镖师属性已提升";
const char* const kBoardPreviewTitle = "劫取全部宝箱额外获得";
const int kBoardSmallFont = 16;
// Serves both as the item whose count the header shows as silver and as the id of the
// perfect-robbery award.
const int32_t kBoardSilverItem = 10000;
// Privilege numbers for checkVipPrivilege(): 9 supplies the free-refresh total in the header, 28
// decides whether extra tries can be bought.
const int32_t kBoardFreeRefreshPrivilege = 9;
const int32_t kBoardExtraTriesPrivilege = 28;
const int kBoardRoadSpeed = 1;
// The perfect-robbery award: silver (kind 2, id 10000) in the configured count.
const int32_t kBoardAwardMoney = 2;
} // namespace

// The order matters: the studio scene is loaded before its bases and sprites are looked up, and
// the header labels exist before refresh() writes to them. No cells are made here; they come with
// showNotify() or a board reply.
JieBiaoScene::JieBiaoScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    m_pPopPanel = new JieBiaoPopPanel(this);
    addToRecycleList(m_pPopPanel);
    m_pHelpPanel = new JieBiaoHelp(this);
    addToRecycleList(m_pHelpPanel);
    m_pRefreshPanel = new RefreshConfirmPanel(this);
    addToRecycleList(m_pRefreshPanel);
    m_pRefreshPanel2 = new RefreshConfirmPanel2(this);
    addToRecycleList(m_pRefreshPanel2);

    CABase* road = panelLayoutBase(*this, kStudioScene, 0, kRoadBase);
    // A temporary copy that only feeds the RollImgBg constructor. It never joins the tree or the
    // recycle list, so it is deleted here.
    CSprite* roadSource = copyProjectSprite(project, kRoadObject);
    m_pRollBg = new RollImgBg(roadSource, kBoardRoadSpeed, MOVING_RIGHT);
    delete roadSource;
    m_pRollBg->setFocusable(false);
    // Without the road base the background stays out of the tree but still exists, so
    // checkIsEmpty() can start and stop it with no null test.
    if (road != nullptr) {
        m_pRollBg->setSize(road->getWidth(), road->getHeight());
        road->append(m_pRollBg);
    }

    if (CABase* decor = panelSceneSprite(*this, kStudioScene, kDecorSprite))
        decor->setFocusable(false);
    // Null when the sprite is missing or is not a CSprite, hence the test in checkIsEmpty().
    m_pBoardMark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBoardMarkSprite));

    buildHeader(project);
    buildButtons(project);
    refresh();

    m_pTeamDot = copyProjectAction(project, kTeamDotObject, 0);
    // An empty action stands in when the project object gives none, so showNotify() can set the
    // dot's visibility without a null test.
    if (m_pTeamDot == nullptr)
        m_pTeamDot = new CAction(nullptr);
    m_pTeamDot->setFocusable(false);
    // The dot is raised by half its own height: with the base at y 100 and a height of 20 it is
    // placed at y 90.
    if (CABase* generals = panelLayoutBase(*this, kStudioScene, 1, kTeamDotBase))
        m_pTeamDot->setPosition(generals->getX(), generals->getY() - m_pTeamDot->getHeight() / 2);
    m_pTeamDot->setVisible(false);
    append(m_pTeamDot);
    addToRecycleList(m_pTeamDot);
}

// Creates the header's labels and icons on the bases of layout 0. Only the labels whose text
// changes are kept in members; refresh() fills them, so it must not run before this.
void JieBiaoScene::buildHeader(CProject* project) {
    // Takes a new label into the scene: no focus, a place in the tree and an entry in the recycle
    // list. It returns the label so that the call can be assigned or chained.
    auto keep = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
        return label;
    };
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    keep(newNormalKeyString(base(kRecordKeyBase), kBoardRecordKey));
    m_pRecordText = keep(newNormalValueString(base(kRecordBase), ""));
    m_pCoinIcon = copyProjectSprite(project, kCoinIconObject);
    if (m_pCoinIcon != nullptr) {
        if (CABase* b = base(kCoinBase))
            m_pCoinIcon->setBound(*b);
        // Must follow setBound(): the scale centre is half of the size the icon has at this point.
        m_pCoinIcon->setScaleCenter(m_pCoinIcon->getWidth() / 2, m_pCoinIcon->getHeight() / 2);
        m_pCoinIcon->setFocusable(false);
        append(m_pCoinIcon);
        addToRecycleList(m_pCoinIcon);
    }
    m_pSilverText = keep(newNormalValueString(base(kSilverBase), ""));
    if (CSprite* yuanbao = copyProjectSprite(project, kYuanbaoIconObject)) {
        if (CABase* b = base(kYuanbaoIconBase))
            yuanbao->setBound(*b);
        yuanbao->setFocusable(false);
        append(yuanbao);
        addToRecycleList(yuanbao);
    }
    m_pYuanbaoText = keep(newNormalValueString(base(kYuanbaoBase), ""));
    keep(newNormalKeyString(base(kTriesKeyBase), kBoardTriesKey))->setAlign(1);
    m_pTriesText = keep(newNormalValueString(base(kTriesBase), ""));
    m_pTriesText->setAlign(1);
    m_pFreeRefreshText = keep(newNormalKeyString(base(kFreeRefreshBase), ""));
    m_pFreeRefreshText->setAlign(1);
    m_pFreeRefreshText->setFontHeight(kBoardSmallFont);
    // Deleted by the destructor itself, not by the recycle list.
    m_pDrumBonusText = newNormalValueString(base(kDrumBonusBase), "");
    m_pDrumBonusText->setFontHeight(kBoardSmallFont);
    m_pDrumBonusText->setFocusable(false);
    append(m_pDrumBonusText);
}

// Adds the rules button as a new node, and only hooks callbacks onto sprites that the studio scene
// already holds. Those are neither appended nor put in the recycle list here.
void JieBiaoScene::buildButtons(CProject* project) {
    m_pRulesButton = copyProjectSprite(project, kRulesButtonObject);
    if (m_pRulesButton != nullptr) {
        m_pRulesButton->setPosition(kRulesButtonX, kRulesButtonY);
        m_pRulesButton->Component::m_bClickable = true;
        m_pRulesButton->registerItemActionCallback(this, itemaction_selector(JieBiaoScene::gotoRuleTipsItemAction));
        append(m_pRulesButton);
        addToRecycleList(m_pRulesButton);
    }
    if (CABase* addTimes = panelSceneSprite(*this, kStudioScene, kAddTimesSprite))
        addTimes->registerItemActionCallback(this, itemaction_selector(JieBiaoScene::addJieBiaoTimesItemAction));
    if (CABase* drum = panelSceneSprite(*this, kStudioScene, kDrumSprite))
        drum->registerItemActionCallback(this, itemaction_selector(JieBiaoScene::addFightAbilityItemAction));
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kHiddenSprite))
        hidden->setVisible(false);
}

// Frees what the recycle list does not hold. Each pointer is cleared after its delete, and lazily
// made panels may still be null, which delete accepts.
JieBiaoScene::~JieBiaoScene() {
    deleteJuZhen();
    clearAction();
    // The tree does not own its nodes: what is deleted here leaves the scene and
    // its pop-up stack first. Defensive: nothing reads the child list after this,
    // and a pop-up panel leaves its owner's stack in its own destructor.
    remove(m_pDrumBonusText);
    delete m_pDrumBonusText;
    m_pDrumBonusText = nullptr;
    // Takes the member by reference so that it can null it. The stack is asked first because a
    // panel may have been created and since closed.
    auto dropPanel = [this](auto*& panel) {
        if (panel != nullptr && hasPopComponent(panel))
            removePopComponent(panel);
        delete panel;
        panel = nullptr;
    };
    dropPanel(m_pAddTimePanel);
    dropPanel(m_pAddFightPanel);
    if (m_pRollBg != nullptr) {
        if (CABase* road = getBaseInLayout(0, kRoadBase))
            road->remove(m_pRollBg);
        delete m_pRollBg;
        m_pRollBg = nullptr;
    }
    // The award panels reach their owner as they go: they go while it lives.
    delete m_pBoxAwardPanel;
    m_pBoxAwardPanel = nullptr;
    delete m_pFullAwardPanel;
    m_pFullAwardPanel = nullptr;
    // Observers are added when a fight's reply arrives. If the scene goes before a result is
    // posted, they would otherwise still point at it.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

// ---- the header --------------------------------------------------------------

int32_t JieBiaoScene::confValue(const char* key) {
    return TextUtil::strToInt(m_pConfigManager->getCommConf(key));
}

// Rewrites the header texts from the model and marks the whole scene for redraw. It does not touch
// the cells, so it can run while the board is waiting for a reply.
void JieBiaoScene::refresh() {
    const ORVL::TRankBattleDb& own = m_pCommData->m_stProfile.rankBattle;
    const ORVL::TRankBattleInfo& board = m_pCommData->m_stRankBattleInfo;
    m_pRecordText->setString(std::to_string(own.score).c_str());
    m_pSilverText->setString(getNumberText(m_pCommData->getItemCount(kBoardSilverItem)).c_str());
    m_pYuanbaoText->setString(getNumberText(m_pCommData->getYuanBao(1)).c_str());
    m_pTriesText->setString(std::to_string(own.attemptsLeft).c_str());

    int32_t level = 0, free = 0;
    std::string text;
    m_pCommData->checkVipPrivilege(kBoardFreeRefreshPrivilege, level, text, free);
    // The header shows used/total, where the total is the privilege's value less one. A value of 4
    // with 2 refreshes left gives a total of 3 and the text "1/3". The 64-bit type keeps the
    // subtraction from overflowing.
    const int64_t all = int64_t{free} - 1;
    const std::string refreshes =
        kBoardFreeRefresh + std::to_string(all - board.freeRefreshesLeft) + "/" + std::to_string(all);
    m_pFreeRefreshText->setString(refreshes.c_str());

    // The configured step is in hundredths of a percent: 500 with 3 drum uses is 1500 / 100, shown
    // as +15%. The division drops any remainder, and the product is taken in 64 bits so it cannot
    // overflow.
    const int64_t bonus = int64_t{confValue(ORVLDef::ADD_FIGHTABILITY_ONE_ADDATTR)} * board.inspireCount / 100;
    m_pDrumBonusText->setString(("+" + std::to_string(bonus) + "%" + kBoardDrumTail).c_str());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// ---- the board ---------------------------------------------------------------

CABase* JieBiaoScene::slotBase(size_t row, size_t column) {
    // Row 2, column 3 is slot 15. Row 5, column 0 would be slot 30, which the limit turns into
    // null before any lookup, so a cell never lands on a header base.
    const int64_t slot = int64_t{kSlotsPerRow} * static_cast<int64_t>(row) + static_cast<int64_t>(column);
    CABase* base = slot < kSlotCount ? getBaseInLayout(0, static_cast<int>(slot)) : nullptr;
    if (base == nullptr)
        appLog("JieBiaoScene: the board scene has no slot %lld for row %zu, column %zu; the cell has empty bounds\n",
               static_cast<long long>(slot), row, column);
    return base;
}

void JieBiaoScene::placeOnSlot(Component* cell, size_t row, size_t column) {
    if (CABase* base = slotBase(row, column))
        cell->initBound(base);
    else
        cell->initBound(0, 0, 0, 0);
}

// Works on a copy of the stored grid. The rows are sized first so that an empty stored row keeps
// its place and m_vItemRows[i] still matches row i of the model. Earlier cells are deleted first,
// so pointers to them must not be kept across this call.
void JieBiaoScene::createJuZhen() {
    deleteJuZhen();
    const std::vector<std::vector<ORVL::TMatrixGridInfo>> grid = m_pCommData->juZhenGrid();
    m_vItemRows.resize(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        for (size_t j = 0; j < grid[i].size(); ++j) {
            auto* cell = new JieBiaoItem(this, grid[i][j]);
            placeOnSlot(cell, i, j);
            append(cell);
            m_vItemRows[i].push_back(cell);
        }
    }
    checkIsEmpty();
}

// Frees the cells on the board as well as those a change run has moved to the departing and
// removed lists. A cell must be in only one of these lists, or it would be deleted twice.
void JieBiaoScene::deleteJuZhen() {
    auto drop = [this](std::vector<JieBiaoItem*>& cells) {
        for (JieBiaoItem* cell : cells) {
            // The tree does not own the cell, so it has to leave the tree before it is deleted.
            remove(cell);
            delete cell;
        }
        cells.clear();
    };
    drop(m_vDepartingItems);
    drop(m_vRemovedItems);
    for (std::vector<JieBiaoItem*>& row : m_vItemRows)
        drop(row);
    m_vItemRows.clear();
    // Nothing may point at the cells just deleted.
    m_vDropTargets.clear();
    m_pSelectedItem = nullptr;
}

// Both lists own their nodes, so a node may stand in only one of them, and only once.
void JieBiaoScene::clearAction() {
    for (std::vector<Component*>* list : {&m_vEffects, &m_vReplacedItems}) {
        for (Component* c : *list) {
            remove(c);
            delete c;
        }
        list->clear();
    }
}

bool JieBiaoScene::bEmpty() {
    for (const auto& row : m_pCommData->juZhenGrid())
        if (!row.empty())
            return false;
    return true;
}

// Judges by the stored board, not by the cells on screen, so the model must be up to date before
// the call. On an empty board the mark's visibility is left as it was.
void JieBiaoScene::checkIsEmpty() {
    if (bEmpty()) {
        m_pRollBg->stopMoving();
        return;
    }
    m_pRollBg->startMoving();
    if (m_pBoardMark != nullptr)
        m_pBoardMark->setVisible(true);
}

// The indices are unsigned, so one upper bound per index is enough: a negative value converted to
// size_t is huge and gives null.
JieBiaoItem* JieBiaoScene::cellAt(size_t row, size_t column) {
    if (row >= m_vItemRows.size() || column >= m_vItemRows[row].size())
        return nullptr;
    return m_vItemRows[row][column];
}

// Points into the model's own grid, not a copy, so writes through it change the stored board. The
// pointer is good only until that row or the grid is resized or replaced.
ORVL::TMatrixGridInfo* JieBiaoScene::storedAt(size_t row, size_t column) {
    auto& grid = m_pCommData->juZhenGrid();
    if (row >= grid.size() || column >= grid[row].size())
        return nullptr;
    return &grid[row][column];
}

// ---- showing -----------------------------------------------------------------

void JieBiaoScene::onRequestJuZhen(int32_t cmd, bool showWaiting) {
    ORVL::TQueryPlayerMatrixParamIn in;
    queueHostRequest(cmd, in, showWaiting);
}

// Ignores the parameters it is given: the return scene is always the PVP hub.
void JieBiaoScene::showMap(const TScenePara*) {
    TScenePara back;
    back.returnScene = SCENE_PVP;
    SceneBase::showMap(&back);
}

void JieBiaoScene::showNotify() {
    SceneBase::showNotify();
    // After a fight the cells must stay as they were, because the change run plays on them.
    // Otherwise a due refresh sends the query and execute() builds the board from the reply, and a
    // board that is still current is built at once from the model.
    if (!m_bFightPending) {
        if (checkNeedRefresh(*m_pCommData, REFRESH_JU_ZHEN, 0))
            onRequestJuZhen(CMD_JU_ZHEN, true);
        else
            createJuZhen();
    }
    refresh();
    // Cleared only after the test above has used it, so it spares the cells for one showing.
    m_bFightPending = false;
    m_pTeamDot->setVisible(m_pCommData->checkPetFlag(true, 0));
}

void JieBiaoScene::hideNotify() {
    SceneBase::hideNotify();
}

// Passes the frame time on to the road's base as well, the parent of the rolling background.
void JieBiaoScene::handle(float dt) {
    SceneBase::handle(dt);
    if (CABase* road = getBaseInLayout(0, kRoadBase))
        road->handle(dt);
}

// ---- taps --------------------------------------------------------------------

bool JieBiaoScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (auto* cell = dynamic_cast<JieBiaoItem*>(source)) {
        if (item != nullptr)
            return false;
        // Set for every kind of cell, before the kind is looked at; showHelpFriend() later reads
        // it as the chosen target.
        m_pSelectedItem = cell;
        // Held in 64 bits so that the sums below cannot overflow.
        const int64_t level = m_pCommData->getAvatarLvl();
        const int64_t big = confValue(ORVLDef::BIGAWARD_HONOR);
        const int64_t small = confValue(ORVLDef::SMALLAWARD_HONOR);
        switch (cell->m_stGridInfo.cellType) {
        case ORVL::ROBBERY_CELL_ROADBLOCK:
            Toast::showText(kBoardRoadBlock);
            break;
        case ORVL::ROBBERY_CELL_BIG_CHEST:
            Toast::showText(kBoardChestPrefix + std::to_string(big + kLevelBonus * level) + kBoardSilver);
            break;
        case ORVL::ROBBERY_CELL_SMALL_CHEST:
            Toast::showText(kBoardChestPrefix + std::to_string(small + kLevelBonus * level) + kBoardSilver);
            break;
        case ORVL::ROBBERY_CELL_BOTH_CHESTS:
            // Both chests pay, so the level bonus counts twice: with small 100, big 200 and level
            // 20 the text names 100 + 200 + 2 x 30 x 20 = 1500.
            Toast::showText(kBoardChestPrefix + std::to_string(small + big + 2 * kLevelBonus * level) + kBoardSilver);
            break;
        default:
            m_pPopPanel->show(m_vItemRows, cell, cell->m_stGridInfo);
            break;
        }
        return true;
    }
    // Header buttons: a subclass handles its own.
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is compared, so an item of a derived scene class does not match. The null
    // test must come first, since typeid on a null pointer's target throws.
    if (sprite == nullptr || item == nullptr || typeid(*item) != typeid(JieBiaoScene))
        return false;
    switch (sprite->m_nType) {
    case kTagHub:
        SceneManager::getInstance()->showScene(SCENE_PVP, nullptr, true);
        return true;
    case kTagRefresh:
        // The two confirm panels split on whether a free refresh is left; neither branch sends the
        // refresh from here.
        if (m_pCommData->m_stRankBattleInfo.freeRefreshesLeft > 0)
            m_pRefreshPanel->show();
        else
            m_pRefreshPanel2->show();
        return true;
    case kTagGenerals: {
        TScenePara para;
        para.mode = kGeneralsMode;
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
        return true;
    }
    case kTagPreview:
        showBoxAwardPanel();
        return true;
    default:
        return false;
    }
}

// The panel is made on the first tap and then reused. It goes to the recycle list, so the
// destructor does not delete it.
bool JieBiaoScene::gotoRuleTipsItemAction(XAPPNode*, XAPPNode*) {
    if (m_pRulePanel == nullptr) {
        m_pRulePanel = new JieBiaoRuleTipsPanel(this);
        addToRecycleList(m_pRulePanel);
    }
    m_pRulePanel->show();
    return true;
}

// The check also fills in the level, which the refusal's dialog names.
bool JieBiaoScene::addJieBiaoTimesItemAction(XAPPNode*, XAPPNode*) {
    int32_t level = 0, limit = 0;
    std::string text;
    if (m_pCommData->checkVipPrivilege(kBoardExtraTriesPrivilege, level, text, limit))
        showAddJieBiaoTimesPanel();
    else
        showUpVipDialog((kBoardVipPrefix + std::to_string(level) + kBoardVipSuffix).c_str(), DLG_NOTICE);
    return true;
}

bool JieBiaoScene::addFightAbilityItemAction(XAPPNode*, XAPPNode*) {
    // The limit is exclusive: with a limit of 5, a count of 4 still opens the panel and 5 brings
    // the toast.
    if (m_pCommData->m_stRankBattleInfo.inspireCount < confValue(ORVLDef::ADD_FIGHTABILITY_LIMIT))
        showAddFightingPanel();
    else
        Toast::showText(kBoardDrumLimit);
    return true;
}

void JieBiaoScene::showAddJieBiaoTimesPanel() {
    if (m_pAddTimePanel == nullptr)
        m_pAddTimePanel = new CJiebiaoAddTimePanel(getProject(), this);
    m_pAddTimePanel->show();
}

void JieBiaoScene::showAddFightingPanel() {
    if (m_pAddFightPanel == nullptr)
        m_pAddFightPanel = new CJiebiaoAddFightPanel(getProject(), this);
    m_pAddFightPanel->show();
}

// Uses the cell of the last tap. deleteJuZhen() resets it, so after a rebuild it is null until
// another cell is tapped.
void JieBiaoScene::showHelpFriend() {
    m_pHelpPanel->show(m_vItemRows, m_pSelectedItem);
}

void JieBiaoScene::showPerfectAward(CCommAwardPanel* panel) {
    ORVL::TAwardCF award;
    award.type = kBoardAwardMoney;
    award.id = kBoardSilverItem;
    award.count = confValue(ORVLDef::PERFECT_PVP);
    award.param4 = kBoardSilverItem;
    panel->appendAwards({award});
    panel->show();
}

void JieBiaoScene::showBoxAwardPanel() {
    // Created once and reused; the title and command are set again on each showing.
    if (m_pBoxAwardPanel == nullptr)
        m_pBoxAwardPanel = new CCommAwardPanel(this, 6, true);
    m_pBoxAwardPanel->setTitleAndCmd(kBoardPreviewTitle, "", -1, std::nullopt, true);
    showPerfectAward(m_pBoxAwardPanel);
}

// ---- replies -----------------------------------------------------------------

bool JieBiaoScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    if (notify.code == kCodeNoTries) {
        showAddJieBiaoTimesPanel();
        return false;
    }
    // A stale board is fetched again once: the fetch's own refusal is shown.
    if (notify.code == kCodeStaleBoard && notify.cmd != CMD_JU_ZHEN) {
        onRequestJuZhen(CMD_JU_ZHEN, true);
        return false;
    }
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_JU_ZHEN:
    case CMD_JU_ZHEN_REFRESHED:
    case CMD_REFRESH_JU_ZHEN:
        // Records the refresh under the same key that showNotify() checks, so the next showing can
        // build from the stored board instead of asking again.
        updateRefreshTime(*m_pCommData, REFRESH_JU_ZHEN);
        createJuZhen();
        refresh();
        break;
    case CMD_JU_ZHEN_PK:
    case CMD_FRIEND_HELP: {
        // The flag and both observers are set before the battle is shown, so they are in place
        // whenever its result is posted and this scene is shown again.
        m_bFightPending = true;
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, notification_selector(JieBiaoScene::returnFromFightWin), kFightWin, nullptr);
        centre->addObserver(this, notification_selector(JieBiaoScene::returnFromFightLoss), kFightLoss, nullptr);
        showPvpFight(m_stFightPara, FIGHT_TYPE_PVP, SCENE_JIE_BIAO);
        break;
    }
    case CMD_ADD_JIE_BIAO_TIMES:
        refresh();
        break;
    case CMD_ADD_JIE_BIAO_FIGHTING: {
        // The same formula as in refresh(), so the toast and the header agree: 500 with a count of
        // 4 gives 20%.
        const int64_t bonus = int64_t{confValue(ORVLDef::ADD_FIGHTABILITY_ONE_ADDATTR)} *
                              m_pCommData->m_stRankBattleInfo.inspireCount / 100;
        Toast::showText(kBoardDrumRaised + std::to_string(bonus) + "%");
        refresh();
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace tessel
