/*
 * Fills the four award pages from the stored fight report and animates them. The PvE page is
 * filled by showPanel(), which sorts the awards and then builds hero rows, drop cards and the
 * common block. The other three are filled in their constructors: buildHeroPage() calls
 * initPanel(), which reads the awards, places a portrait and a hidden result item, and ends in
 * slideIn(). That shows and starts the item once the portrait has arrived. Pages own what they
 * append, and stop their actions before deleting it.
 */
#include "CFightAwardPanels.h"

#include <algorithm>

#include "AwardIcons.h"
#include "CAction.h"
#include "CAwardItem.h"
#include "CCActions.h"
#include "CCScheduler.h"
#include "CFightResultCommPanel.h"
#include "CResultItems.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightReportAwards.h"
#include "FightUtil.h"
#include "FighttingResultPanel.h"
#include "PanelLayout.h"

namespace tessel {

namespace {

// Sprite numbers of the two buttons, the same in the scene of each page wired here.
const int kAgainSprite = 0;
const int kOkSprite = 1;
const int kCommX = -26;
const int kCommY = 38;
// PvE rows: 162 points apart, starting left of the screen.
const int kAwardRowStep = 162;
// Row i starts at -160 - 162 x i, so the first three start at -160, -322 and -484.
const int kRowStartX = -160;
// Cards step by the base width less this: a base 118 wide puts them 80 apart.
const int kDropOverlap = 38;

const ORVL::TPKReport& playedReport() {
    // An empty report stands in when there is no shared data, so callers can loop without a check.
    // Otherwise the result refers to the shared report itself, not to a copy.
    static const ORVL::TPKReport kNone;
    CommData* data = panelCommData();
    return data != nullptr ? data->m_stPkReport : kNone;
}

// The award amounts every page shares; a later award of a type overwrites an earlier one.
struct SharedAwards {
    // levelUps is the one amount that no award carries; the pages take it from the report. The
    // rest stay 0 when their award is absent.
    int silver = 0, sectId = 0, reputation = 0, expGain = 0, levelUps = 0;
    std::string sectName;
};

// The hero and beauty pages' own reading of one award; false for the types they ignore.
bool readSharedAward(const ORVL::TAwardCF& award, SharedAwards& out) {
    // For a reputation award, id says which sect and count says how much. The sect name stays
    // empty without a config, while the id and amount are still taken.
    switch (award.type) {
    case FIGHT_AWARD_MONEY:
        out.silver = award.count;
        return true;
    case FIGHT_AWARD_PRESTIGE:
        out.expGain = award.count;
        return true;
    case FIGHT_AWARD_REPUTATION: {
        ConfigManager* config = panelConfig();
        out.sectName = config != nullptr ? config->getSectsName(award.id) : std::string();
        out.sectId = award.id;
        out.reputation = award.count;
        return true;
    }
    default:
        // Tells the page to test the award against its own types.
        return false;
    }
}

void copyShared(const SharedAwards& a, int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                int& levelUps) {
    // The pages' getAward() methods hand out separate references, since SharedAwards is known only
    // inside this file.
    silver = a.silver;
    sectId = a.sectId;
    sectName = a.sectName;
    reputation = a.reputation;
    expGain = a.expGain;
    levelUps = a.levelUps;
}

CFightResultCommPanel* addCommBlock(StudioWindow& page, FighttingResultPanel* resultPanel, RESULTTYPE result,
                                    const SharedAwards& a) {
    // The page keeps the returned pointer in m_pCommPanel and deletes it in its destructor;
    // appending only shows it.
    auto* block = new CFightResultCommPanel(resultPanel, page.getProject(), result, a.expGain, a.levelUps, a.silver,
                                            a.sectId, a.sectName, a.reputation);
    block->setPosition(kCommX, kCommY);
    page.append(block);
    return block;
}

// The hero of the own side, mirrored at the right edge; null without the player's own hero.
CAction* ownHeroPortrait() {
    ConfigManager* config = panelConfig();
    if (config == nullptr) {
        return nullptr;
    }
    // The first match wins, so a side with several such fighters shows one portrait.
    for (const ORVL::TPkUserProfile& fighter : playedReport().selfProfiles) {
        if (CommData::isNaturalPet(fighter.generalId)) {
            return getPetAction(*config, fighter.generalId, 0, true, fighter.soulLevel);
        }
    }
    return nullptr;
}

void placePortrait(StudioWindow& page, CAction* portrait, float scale) {
    // The centre is set before the negative x scale, so the figure is mirrored in place instead of
    // swinging over to its other side.
    portrait->setScaleCenter(portrait->getWidth() / 2, portrait->getHeight() / 2);
    portrait->setScaleX(-scale);
    portrait->setScaleY(scale);
    // The starting point of the slide; slideIn() brings the portrait from here to x = 220.
    portrait->setPosition(800, 100);
    portrait->setFocusable(false);
    page.append(portrait);
}

// The portrait slides in and bounces, then the row shows and starts; without a
// portrait both happen at once.
template <class Page> void slideIn(Page* page, CAction* portrait) {
    if (portrait == nullptr) {
        // m_pResultItem must exist by now, because both calls use it straight away when there is
        // no portrait.
        page->showResultItem();
        page->actionMoveEnd();
        return;
    }
    // x goes from 800 to 220, then 189, 219 and 220 again, in 0.45 s. The item is made visible
    // before it is started. The sequence runs on the portrait but calls back into the page, so
    // both have to stay alive until it ends or is stopped.
    portrait->runAction(CCSequence::create(CCMoveTo::create(0.2f, opoint(220, 100)),
                                           CCMoveBy::create(0.1f, opoint(-31, 0)),
                                           CCMoveBy::create(0.1f, opoint(30, 0)), CCMoveBy::create(0.05f, opoint(1, 0)),
                                           CCCallFunc::create(page, callfunc_selector(Page::showResultItem)),
                                           CCCallFunc::create(page, callfunc_selector(Page::actionMoveEnd)), nullptr));
}

// Stops what runs on the page and on its portrait before they go.
void stopPage(StudioWindow* page, CAction* portrait) {
    // Clearing the page alone would not be enough: the slide belongs to the portrait and would
    // still call the page's methods.
    page->getScheduler()->unscheduleAllForTarget(page);
    CCActionManager::sharedManager()->removeAllActionsFromTarget(page);
    if (portrait != nullptr) {
        CCActionManager::sharedManager()->removeAllActionsFromTarget(portrait);
    }
}

// The hero and beauty pages: a private copy of their scene, the two buttons, then the whole page.
template <class Page> void buildHeroPage(Page* page, CProject* project, FighttingResultPanel* resultPanel) {
    page->setProject(project);
    // The scene is loaded before the buttons are wired and before initPanel() runs, as the buttons
    // are looked up in it.
    page->loadMapScene(Page::kStudioScene, true);
    wireResultButtons(*page, Page::kStudioScene, resultPanel);
    page->initPanel();
}

template <class Page> void dropHeroPage(Page* page) {
    // Stop, detach, delete, in this order: no action may reach a deleted item, and the page may
    // not keep a pointer to one. The portrait may be null.
    stopPage(page, page->m_pPortrait);
    page->removeAll();
    delete page->m_pCommPanel;
    delete page->m_pPortrait;
    delete page->m_pResultItem;
}

} // namespace

void wireResultButtons(StudioWindow& page, int sceneId, FighttingResultPanel* resultPanel) {
    // Both buttons report to the result panel and not to the page. A scene without one of the
    // sprites simply gets no such button.
    if (CABase* again = panelSceneSprite(page, sceneId, kAgainSprite)) {
        again->registerItemActionCallback(resultPanel, itemaction_selector(FighttingResultPanel::gotoFightAgainAction));
    }
    if (CABase* ok = panelSceneSprite(page, sceneId, kOkSprite)) {
        ok->registerItemActionCallback(resultPanel, itemaction_selector(FighttingResultPanel::gotoFightOkAction));
    }
}

// ---- CFightPveAwardPanel ----

CFightPveAwardPanel::CFightPveAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // Unlike the other pages, this constructor stops here; the awards appear only when showPanel()
    // is called.
    wireResultButtons(*this, kStudioScene, resultPanel);
}

CFightPveAwardPanel::~CFightPveAwardPanel() {
    // There is no portrait on this page. The rows' moves are run by the page itself, so clearing
    // its actions stops them before the rows are deleted.
    stopPage(this, nullptr);
    removeAll();
    for (CResultPetInfoItem* row : m_vPetItems) {
        delete row;
    }
    for (CAwardItem* card : m_vAwardItems) {
        delete card;
    }
    delete m_pCommPanel;
}

void CFightPveAwardPanel::showPanel() {
    int silver = 0, sectId = 0, reputation = 0, levelUps = 0;
    std::string sectName;
    std::map<int, int> exps;
    std::vector<ORVL::TAwardCF> drops;
    // Everything is read in one go, then handed on in parts. Call showPanel() once for a page,
    // since it adds rows, cards and a block to what is there.
    getAward(silver, sectId, sectName, reputation, exps, levelUps, drops);
    calPetAward(exps);
    calDropAward(drops);
    // Key 0 holds the experience shown in the common block; the other keys are looked up by hero
    // id in calPetAward(). A missing key counts as 0.
    auto own = exps.find(0);
    calCommAward(own != exps.end() ? own->second : 0, levelUps, silver, sectId, sectName, reputation);
}

void CFightPveAwardPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation,
                                   std::map<int, int>& exps, int& levelUps, std::vector<ORVL::TAwardCF>& drops) {
    const ORVL::TPKReport& report = playedReport();
    levelUps = report.sectId; // tag 11: the agency levels gained
    sortReportAwards(report, panelCommData(), true, silver, sectId, sectName, reputation, exps, drops);
}

void CFightPveAwardPanel::calPetAward(const std::map<int, int>& exps) {
    CABase* rowBase = panelLayoutBase(*this, kStudioScene, 0, 1);
    // The base supplies only the height. The x positions come from the constants above, because
    // the rows start off screen.
    const int rowY = rowBase != nullptr ? rowBase->getY() : 0;
    const std::vector<ORVL::TPkUserProfile>& fighters = playedReport().selfProfiles;
    for (size_t i = 0; i < fighters.size(); ++i) {
        auto* row = new CResultPetInfoItem(getProject());
        row->setPetID(fighters[i].generalId, fighters[i].soulLevel);
        row->setCurrLevel(getPetLevelByID(fighters[i].generalId));
        row->setPosition(kRowStartX - kAwardRowStep * static_cast<int>(i), rowY);
        // Inserting at the front keeps the vector in screen order from left to right, the reverse
        // of the fighters' order.
        m_vPetItems.insert(m_vPetItems.begin(), row);
        append(row);
    }
    for (CResultPetInfoItem* row : m_vPetItems) {
        // Matched by hero id and not by position, since the vector now runs the other way. A hero
        // without an entry gets 0.
        auto exp = exps.find(row->getPetID());
        row->addExpToPet(exp != exps.end() ? static_cast<unsigned long long>(static_cast<int64_t>(exp->second)) : 0,
                         isUpgrade(row->getPetID()) != 0);
    }

    // Every row travels the same distance, so the first fighter ends rightmost and the group centred.
    const int n = static_cast<int>(m_vPetItems.size());
    // For three rows: 162 x 3 + (798 - 474) / 2 - 2 = 646, so they stop at x = 486, 324 and 162.
    // For one row it is 480, which stops at 320.
    const int distance = kAwardRowStep * n + (798 - 158 * n) / 2 - 2;
    CCFiniteTimeAction* spawn = nullptr;
    for (CResultPetInfoItem* row : m_vPetItems) {
        // The targeted action lets the page run a move that acts on the row. The slide covers 800
        // points in 0.3 s, so 646 points take about 0.24 s. The four short moves after it add up
        // to 0, so the row ends where the slide left it.
        CCFiniteTimeAction* move = CCTargetedAction::create(
            row, CCSequence::create(CCMoveBy::create(static_cast<float>(distance) * 0.3f / 800.0f, opoint(distance, 0)),
                                    CCMoveBy::create(0.05f, opoint(-100, 0)), CCMoveBy::create(0.05f, opoint(100, 0)),
                                    CCMoveBy::create(0.05f, opoint(10, 0)), CCMoveBy::create(0.05f, opoint(-10, 0)),
                                    nullptr));
        // The first move stands alone and each later one is paired with the spawn so far, so all
        // rows travel at the same time.
        spawn = spawn == nullptr ? move : CCSpawn::createWithTwoActions(spawn, move);
    }
    CCFiniteTimeAction* done = CCCallFunc::create(this, callfunc_selector(CFightPveAwardPanel::petsMoveEnd));
    // Without fighters there is no spawn, and the callback runs by itself over an empty set of
    // rows.
    runAction(spawn != nullptr ? CCSequence::createWithTwoActions(spawn, done) : done);
}

void CFightPveAwardPanel::calDropAward(const std::vector<ORVL::TAwardCF>& drops) {
    CABase* base = panelLayoutBase(*this, kStudioScene, 0, 4);
    for (size_t i = 0; i < drops.size(); ++i) {
        auto* card = new CAwardItem(getProject(), true);
        card->setAward(drops[i]);
        // Without the base the cards are still made and appended, at their default place and size.
        if (base != nullptr) {
            card->setPosition(base->getX() + static_cast<int>(i) * (base->getWidth() - kDropOverlap), base->getY());
            card->setSize(base->getWidth(), base->getHeight());
        }
        append(card);
        // Kept for the destructor, which deletes the cards after they are detached.
        m_vAwardItems.push_back(card);
    }
}

void CFightPveAwardPanel::calCommAward(int expGain, int levelUps, int silver, int sectId, std::string sectName,
                                       int reputation) {
    // Packs the separate values back into the struct that addCommBlock() takes, so this page and
    // the hero pages build their block the same way.
    SharedAwards a;
    a.expGain = expGain;
    a.levelUps = levelUps;
    a.silver = silver;
    a.sectId = sectId;
    a.sectName = std::move(sectName);
    a.reputation = reputation;
    m_pCommPanel = addCommBlock(*this, m_pResultPanel, RESULT_TYPE_WIN, a);
}

int CFightPveAwardPanel::getPetLevelByID(int generalId) {
    CommData* data = panelCommData();
    if (data == nullptr) {
        // Level 1 stands in both for missing shared data and for a hero who is not among the
        // player's generals.
        return 1;
    }
    auto found = data->m_stLoginData.generals.find(generalId);
    return found != data->m_stLoginData.generals.end() ? found->second.general.level : 1;
}

int CFightPveAwardPanel::isUpgrade(int generalId) {
    CommData* data = panelCommData();
    if (data == nullptr) {
        return 0;
    }
    const std::vector<int32_t>& changed = data->m_vChangedGeneralIds;
    // A hero counts as upgraded when the id is in the list of changed generals; no levels are
    // compared.
    return std::find(changed.begin(), changed.end(), generalId) != changed.end() ? 1 : 0;
}

void CFightPveAwardPanel::petsMoveEnd() {
    // Called when the slowest row has arrived, so all rows start together.
    for (CResultPetInfoItem* row : m_vPetItems) {
        row->start();
    }
}

// ---- CFightPvpAwardPanel ----

CFightPvpAwardPanel::CFightPvpAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    // Fills the page at once, so the shared report must be in place before the page is
    // constructed.
    buildHeroPage(this, project, resultPanel);
}

CFightPvpAwardPanel::~CFightPvpAwardPanel() {
    dropHeroPage(this);
}

void CFightPvpAwardPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                                   int& levelUps, int& score, int& honour, int& charm) {
    SharedAwards a;
    // The report's sectId field carries the levels gained here; the sect shown on the page comes
    // from the reputation award.
    a.levelUps = playedReport().sectId;
    // Cleared first, because a report need not contain these awards and the caller's values would
    // otherwise remain.
    score = honour = charm = 0;
    for (const ORVL::TAwardCF& award : playedReport().awards) {
        // The shared types are taken out first, so the tests below see only what is left. Of two
        // awards of one type the later one counts, as it assigns and does not add.
        if (readSharedAward(award, a)) {
            continue;
        }
        if (award.type == FIGHT_AWARD_SCORE) {
            score = award.count;
        } else if (award.type == FIGHT_AWARD_HONOUR) {
            honour = award.count;
        } else if (award.type == FIGHT_AWARD_CHARM) {
            charm = award.count;
        }
    }
    copyShared(a, silver, sectId, sectName, reputation, expGain, levelUps);
}

void CFightPvpAwardPanel::initPanel() {
    SharedAwards a;
    int score = 0, honour = 0, charm = 0;
    // Fills the members of the local struct one by one, which lets the block below take them as a
    // whole.
    getAward(a.silver, a.sectId, a.sectName, a.reputation, a.expGain, a.levelUps, score, honour, charm);
    m_pPortrait = ownHeroPortrait();
    // The portrait is null without a config or a fitting fighter. The page then works without it,
    // as slideIn() accepts null.
    if (m_pPortrait != nullptr) {
        placePortrait(*this, m_pPortrait, 0.8f);
    }
    m_pCommPanel = addCommBlock(*this, m_pResultPanel, RESULT_TYPE_WIN, a);
    m_pResultItem = new CResultPvpItem(getProject());
    // Takes honour before score, the other way round from getAward(); both are plain ints, so a
    // swap would compile.
    m_pResultItem->setItemInfo(honour, score, charm, false);
    m_pResultItem->setPosition(420, 200);
    // Hidden until showResultItem() is called at the end of the slide.
    m_pResultItem->setVisible(false);
    append(m_pResultItem);
    // Must stay last: without a portrait it shows and starts the item within this call.
    slideIn(this, m_pPortrait);
}

void CFightPvpAwardPanel::showResultItem() {
    m_pResultItem->setVisible(true);
}

void CFightPvpAwardPanel::actionMoveEnd() {
    // Runs right after showResultItem(), so the item's own animation begins while it can be seen.
    m_pResultItem->start();
}

// ---- CFightLoveAwardPanel ----

CFightLoveAwardPanel::CFightLoveAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    buildHeroPage(this, project, resultPanel);
}

CFightLoveAwardPanel::~CFightLoveAwardPanel() {
    dropHeroPage(this);
}

void CFightLoveAwardPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                                    int& levelUps, int& beautyId, int& intimacy) {
    SharedAwards a;
    a.levelUps = playedReport().sectId;
    beautyId = intimacy = 0;
    for (const ORVL::TAwardCF& award : playedReport().awards) {
        // readSharedAward() must stay on the left, since it also stores the award; on the right it
        // would be skipped for most types.
        if (!readSharedAward(award, a) && award.type == FIGHT_AWARD_INTIMACY) {
            // The beauty's id comes in param2, while the amount is in count as usual.
            beautyId = award.param2;
            intimacy = award.count;
        }
    }
    copyShared(a, silver, sectId, sectName, reputation, expGain, levelUps);
}

void CFightLoveAwardPanel::initPanel() {
    SharedAwards a;
    int beautyId = 0, intimacy = 0;
    getAward(a.silver, a.sectId, a.sectName, a.reputation, a.expGain, a.levelUps, beautyId, intimacy);
    // An earlier portrait is detached and deleted before it is replaced, as the page owns it.
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
    }
    ConfigManager* config = panelConfig();
    const int sprite = config != nullptr ? config->getPetFemaleSpriteId(1, true) : 0;
    CABase* figures = panelProjectSprite(getProject(), sprite);
    // The portrait is made even when no figure is found, so this page always goes through the
    // slide.
    m_pPortrait = new CAction(nullptr);
    m_pPortrait->CopyFrom(figures != nullptr ? figures->GetAction(fightutil::actionIndex(beautyId, 1000)) : nullptr);
    placePortrait(*this, m_pPortrait, 0.7f);
    // The one page here whose block is built with the love result; the others pass the win result.
    m_pCommPanel = addCommBlock(*this, m_pResultPanel, RESULT_TYPE_LOVE, a);
    m_pResultItem = new CResultLoveItem(getProject());
    m_pResultItem->setLoveID(static_cast<short>(beautyId), intimacy);
    m_pResultItem->setPosition(420, 200);
    m_pResultItem->setVisible(false);
    append(m_pResultItem);
    slideIn(this, m_pPortrait);
}

void CFightLoveAwardPanel::showResultItem() {
    m_pResultItem->setVisible(true);
}

void CFightLoveAwardPanel::actionMoveEnd() {
    m_pResultItem->start();
}

// ---- CFightEquipPvpAwardPanel ----

CFightEquipPvpAwardPanel::CFightEquipPvpAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    buildHeroPage(this, project, resultPanel);
}

CFightEquipPvpAwardPanel::~CFightEquipPvpAwardPanel() {
    dropHeroPage(this);
}

void CFightEquipPvpAwardPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                                        int& levelUps, int& charm) {
    SharedAwards a;
    a.levelUps = playedReport().sectId;
    charm = 0;
    for (const ORVL::TAwardCF& award : playedReport().awards) {
        // As on the love page, the shared reader has to be called first because it stores what it
        // recognises.
        if (!readSharedAward(award, a) && award.type == FIGHT_AWARD_CHARM) {
            charm = award.count;
        }
    }
    copyShared(a, silver, sectId, sectName, reputation, expGain, levelUps);
}

void CFightEquipPvpAwardPanel::initPanel() {
    SharedAwards a;
    int charm = 0;
    getAward(a.silver, a.sectId, a.sectName, a.reputation, a.expGain, a.levelUps, charm);
    m_pPortrait = ownHeroPortrait();
    if (m_pPortrait != nullptr) {
        placePortrait(*this, m_pPortrait, 0.8f);
    }
    m_pCommPanel = addCommBlock(*this, m_pResultPanel, RESULT_TYPE_WIN, a);
    CommData* data = panelCommData();
    // Both ranks fall back to 0 without shared data, and improved is then false.
    const int oldRank = data != nullptr ? data->m_stRankInfo.rankBefore : 0;
    const int newRank = data != nullptr ? data->m_stRankInfo.rankAfter : 0;
    // Compares the old rank with the opponent's rank and not with the new one. A smaller number is
    // better: from 12 against an opponent at 8 it is true, from 5 against 8 it is false.
    const bool improved = data != nullptr && oldRank > data->m_stPkTarget.rank;
    m_pResultItem = new CResultEquipPvpItem(getProject());
    m_pResultItem->setItemInfo(oldRank, newRank, improved, charm, false);
    // Placed 30 points above the items of the other two hero pages, which sit at y = 200.
    m_pResultItem->setPosition(420, 170);
    m_pResultItem->setVisible(false);
    append(m_pResultItem);
    slideIn(this, m_pPortrait);
}

void CFightEquipPvpAwardPanel::showResultItem() {
    m_pResultItem->setVisible(true);
}

void CFightEquipPvpAwardPanel::actionMoveEnd() {
    m_pResultItem->start();
}

} // namespace tessel
