/*
 * Builds the player's own fight list from a copied record and passes a fight row's button on to
 * the main window. show() picks the current or the previous record by the viewed tournament,
 * copies its best bracket and matches into m_nRank and m_mapRecords, and only then calls
 * loadPanelInfo(), which reads both. loadPanelInfo() walks kAllRounds from the largest size down,
 * so that table's order is the order on screen. The rows belong to m_pList and live until the next
 * rebuild or the destructor.
 */
#include "MyCompetition.h"

#include <iterator>
#include <vector>

#include "CABase.h"
#include "CScene.h"
#include "CSymposium32FightItem.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "List.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "SymposiumReportRequest.h"
#include "SymposiumRowParts.h"

namespace tessel {

namespace my_competition {

// The rounds a viewed tournament lists, largest first.
const int32_t kAllRounds[] = {550, 512, 256, 128, 64, 32, 16, 8, 4, 2};

// How many of kAllRounds the current tournament lists in its phase.
size_t roundsListed(CURRSYMPOSIUMSTATE phase) {
    // The result is a count from the front of kAllRounds, so a change to that table has to be
    // matched here. In the zones phase 6 selects 550, 512, 256, 128, 64 and 32. A phase not named
    // here lists the whole table.
    switch (phase) {
    case CURR_SYMPOSIUM_STATE_PRELIMINARY:
        return 1; // 550
    case CURR_SYMPOSIUM_STATE_ZONES:
        return 6; // 550 to 32
    case CURR_SYMPOSIUM_STATE_FINALS:
        return 9; // 550 to 4
    default:
        return 10;
    }
}

} // namespace my_competition

MyCompetitionItem::MyCompetitionItem(SceneBase* scene, const std::string& text) : m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTextBase), text);
    m_pText->setAlign(1);
    append(m_pText);
}

// The label is this row's own: it is taken out of the window before it is deleted, so that the
// window holds no dangling child.
MyCompetitionItem::~MyCompetitionItem() {
    remove(m_pText);
    delete m_pText;
}

MyCompetition::MyCompetition(CSymposiumScene* scene, CSymposiumMainWin* mainWin)
    : m_pScene(scene), m_pMainWin(mainWin) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pList = new List();
    // Without the layout base the list is still appended, just with the bounds it was created
    // with.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX() + kListShiftX, area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

// The rows go first, while the list that holds them still exists.
MyCompetition::~MyCompetition() {
    clearList();
    remove(m_pList);
    delete m_pList;
}

// The size is the number of players entering the round, except that 550 stands for the
// preliminaries. The last stage is named by its outcome: size 4 gives SYMPOSIUM_STAGE_4, but size
// 2 gives SYMPOSIUM_STAGE_1.
std::string MyCompetition::getCompetitionName(int32_t roundSize, SymposiumStage& stage) {
    struct Round {
        int32_t size;
        const char* name;
        SymposiumStage stage;
    };
    static const Round kRounds[] = {
        {550, "预选赛", SYMPOSIUM_STAGE_PRE},   {512, "512进256", SYMPOSIUM_STAGE_512},
        {256, "256进128", SYMPOSIUM_STAGE_256}, {128, "128进64", SYMPOSIUM_STAGE_128},
        {64, "64进32", SYMPOSIUM_STAGE_64},     {32, "32进16", SYMPOSIUM_STAGE_32},
        {16, "16进8", SYMPOSIUM_STAGE_16},      {8, "8进4", SYMPOSIUM_STAGE_8},
        {4, "4进2", SYMPOSIUM_STAGE_4},         {2, "最终争霸赛", SYMPOSIUM_STAGE_1},
    };
    for (const Round& r : kRounds)
        if (r.size == roundSize) {
            stage = r.stage;
            return r.name;
        }
    return "-----";
}

// The range tests compare enum values, so they depend on the declared order of both enums, and the
// first test a stage meets decides. For example, SYMPOSIUM_STAGE_PRE in the preliminary phase
// returns a countdown from the first test and never reaches the second, which would call it
// preparing.
SymposiumStatus MyCompetition::rowStatus(SymposiumStage stage, CURRSYMPOSIUMSTATE phase) {
    if (stage == SYMPOSIUM_STAGE_PRE)
        return phase <= CURR_SYMPOSIUM_STATE_PRELIMINARY ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_FINISHED;
    if (stage <= SYMPOSIUM_STAGE_64)
        return phase <= CURR_SYMPOSIUM_STATE_PRELIMINARY ? SYMPOSIUM_STATUS_PREPARING : SYMPOSIUM_STATUS_FINISHED;
    if (stage <= SYMPOSIUM_STAGE_8)
        return phase <= CURR_SYMPOSIUM_STATE_ZONES ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_FINISHED;
    return phase <= CURR_SYMPOSIUM_STATE_FINALS ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_FINISHED;
}

void MyCompetition::show() {
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    const ORVL::TWulinPkRecordDb& record = m_pScene->m_pCommData->m_stWulinPkRecord;
    const int32_t viewed = m_pScene->getOptSymposiumIndex();
    // The current tournament is tested first, so it wins if both numbers in the record are equal.
    // The rank and the matches must come from the same side, since the rank filters the matches.
    if (viewed == record.currSymposiumIndex) {
        m_nRank = record.currBestBracket;
        m_mapRecords = record.currRecords;
    } else if (viewed == record.lastSymposiumIndex) {
        m_nRank = record.lastBestBracket;
        m_mapRecords = record.lastRecords;
    } else {
        // Leaves before anything is rebuilt or shown; the rank, the matches and the rows of an
        // earlier showing stay as they were.
        return;
    }
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void MyCompetition::loadPanelInfo() {
    clearList();
    if (m_pScene == nullptr)
        return;
    // Only the current tournament depends on the phase. For another one all ten rounds are
    // candidates and every fight row is marked finished.
    const bool current = m_pScene->getOptSymposiumIndex() == m_pScene->getCurSymposiumIndex();
    const CURRSYMPOSIUMSTATE phase = m_pScene->getCurrWuLinState();
    const size_t listed = current ? my_competition::roundsListed(phase) : std::size(my_competition::kAllRounds);
    for (size_t i = 0; i < listed; ++i) {
        const int32_t size = my_competition::kAllRounds[i];
        auto entry = m_mapRecords.find(size);
        // Rounds below the best bracket are left out, as are rounds without a recorded match. With
        // m_nRank 16, the sizes 550 down to 16 may appear while 8, 4 and 2 are skipped; a rank of
        // 0 skips none by size.
        if (size < m_nRank || entry == m_mapRecords.end())
            continue;
        SymposiumStage stage = SYMPOSIUM_STAGE_PRE;
        const std::string name = getCompetitionName(size, stage);
        // The current item count as the index puts the row at the end, so a title always stands
        // directly above its fights.
        m_pList->insertListItem(new MyCompetitionItem(m_pScene, name), static_cast<int>(m_pList->getList().size()));
        const bool bestOfThree = size == 4 || size == 2;
        const int rows = bestOfThree ? 3 : 1;
        const SymposiumStatus status = current ? rowStatus(stage, phase) : SYMPOSIUM_STATUS_FINISHED;
        for (int round = 1; round <= rows; ++round) {
            // The constructor's last argument is true for exactly the stages of sizes 4 and 2, the
            // same rounds that bestOfThree marks. The three rows get the same match and differ
            // only in the fighting index, 1 to 3, which later tells the report request which bout
            // is meant.
            auto* row =
                new CSymposium32FightItem(getProject(), this, stage == SYMPOSIUM_STAGE_4 || stage == SYMPOSIUM_STAGE_1);
            row->setFighterData(entry->second.match);
            row->setHasMe(false);
            row->setFightStage(stage);
            row->setFightStatus(status);
            if (bestOfThree)
                row->setFightingIndex(round);
            // Called last, once the match, stage, status and index are all in place.
            row->updateItem();
            m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
        }
    }
}

void MyCompetition::clearList() {
    if (m_pList != nullptr)
        symposium_rows::clearRows(*m_pList);
}

// A component that is not a fight row fails the cast and is ignored. The stage travels beside the
// request because the request itself has no field set for it.
void MyCompetition::showFightItemAction(Component* c) {
    auto* row = dynamic_cast<CSymposium32FightItem*>(c);
    if (m_pMainWin == nullptr || m_pScene == nullptr || row == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    m_pMainWin->requestSymposiumPkReport(
        symposiumReportRequest(*m_pScene, row->getMatchPlayer(), row->getFightingIndex()), row->getFightStage());
}

bool MyCompetition::itemAction(Component* sprite, Component* window) {
    // The base class gets the click first; the close sprite is looked at only when the base
    // declines it. Afterwards the click counts as handled wherever it fell, so it goes no further.
    if (CSymposiumListWinBase::itemAction(sprite, window))
        return true;
    CScene* scene = getScene();
    if (sprite != nullptr && scene != nullptr && sprite == scene->GetSprite(kCloseSprite)) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        close();
    }
    return true;
}

bool MyCompetition::keyPressed(int key) {
    if (key == SceneBase::kKeyBack)
        close();
    return true;
}

bool MyCompetition::execute(int, void*) {
    return false;
}

// Does nothing while the scene has no pop-ups. The rows are not cleared here, since show()
// rebuilds them anyway.
void MyCompetition::close() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

} // namespace tessel
