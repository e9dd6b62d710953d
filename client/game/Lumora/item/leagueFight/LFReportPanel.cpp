/*
 * Builds the report pop-up of one city from the caches in CommData and handles its taps. show and
 * a tab tap both lead to loadPanelInfo, which drops the old rows, queries and stops if the match
 * list is missing, and otherwise refills the list and the texts. A tap on a match swaps the list
 * for that match and its duels; showUserList parks the other rows in m_vSavedRows and hideUserList
 * puts them back. When data must be queried first, m_bPending, m_nPendingType and m_nExpandedIndex
 * carry the expansion over to the next load, which destroys and rebuilds the rows.
 */
#include "LFReportPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "DataTypes.h"
#include "ImageText.h"
#include "LFCdItem.h"
#include "LFCommGame.h"
#include "LFReportItem.h"
#include "LFReportUserItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace lfreportpanel {

constexpr int kPanelFont = 16;
constexpr uint32_t kRuleColour = 0xFFFFED9Bu;
// As an unsigned number this value is 4278255360, above the int32 maximum of 2147483647, so the
// colours for metaTag are held in 64 bits and stay positive.
constexpr int64_t kHolderColour = 0xFF00FF00ll;
constexpr int64_t kGuardColour = 0xFFFFED9Bll;
// The replay: whole, back to the calling screen, on a ground picked at random.
constexpr int32_t kReplaySkip = 0;
constexpr int32_t kReplayBackground = -1;

StringItem* panelText(StudioWindow& window, int sceneId, int tag, const std::string& text, uint32_t colour, int font,
                      int align) {
    StringItem* label = panelValueLabel(window, sceneId, tag, text, colour, font);
    label->setFocusable(false);
    label->setAlign(align);
    window.addToRecycleList(label);
    return label;
}

// Gives null when the scene has nothing at the tag or something other than a CSprite;
// noPressedLook and setFrame accept that null.
CSprite* sceneSprite(StudioWindow& window, int sceneId, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(window, sceneId, tag));
}

void noPressedLook(CSprite* sprite) {
    if (sprite != nullptr)
        sprite->m_bPressEffect = false;
}

void setFrame(CSprite* sprite, int frame) {
    if (sprite != nullptr)
        sprite->SetSubIndex(frame);
}

// Returns null when the project lacks the digit object, which is why setStars checks its argument.
// If only the layout place is missing, the text is still made and appended, at its default
// position and size.
ImageText* starText(LFReportPanel& panel, int tag) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(panel.getProject(), LFReportPanel::kDigitsObject));
    if (glyphs == nullptr)
        return nullptr;
    // Each character is paired with the picture number at the same place in the array, so "x+12"
    // is drawn with pictures 11, 10, 1 and 2. A character outside this string has no picture here.
    auto* stars =
        new ImageText(new std::string("0123456789+x"), glyphs, new int[12]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12);
    stars->setFocusable(false);
    if (CABase* place = panelLayoutBase(panel, LFReportPanel::kStudioScene, 0, tag)) {
        stars->setPosition(place->getX(), place->getY());
        stars->setSize(place->getWidth(), place->getHeight());
    }
    panel.append(stars);
    panel.addToRecycleList(stars);
    return stars;
}

void setStars(ImageText* stars, const std::string& text) {
    if (stars != nullptr)
        stars->setString(text.c_str());
}

// Cuts the inset off the top of the shared list rectangle: with a height of 300 and an inset of 65
// the list starts 65 lower and is 235 high. A rectangle shorter than the inset gives height 0
// instead of a negative one.
List* reportList(LFReportPanel& panel, int inset) {
    auto* list = new List();
    if (CABase* area = panelLayoutBase(panel, LFReportPanel::kStudioScene, 0, LFReportPanel::kListTag))
        list->initBound(area->getX(), area->getY() + inset, area->getWidth(), std::max(0, area->getHeight() - inset));
    panel.append(list);
    panel.addToRecycleList(list);
    return list;
}

// The phase's field of the inner battle: the one fought now, or the hall's after the bouts.
int32_t innerTypeOf(eLFTimeLine phase) {
    switch (phase) {
    case LF_TIME_ALLEY:
        return FIGHT_TYPE_ALLEY;
    case LF_TIME_TOWER:
        return FIGHT_TYPE_TOWER;
    case LF_TIME_STREET:
        return FIGHT_TYPE_STREET;
    default:
        return FIGHT_TYPE_HALL;
    }
}

bool noHolder(const std::string& leagueId) {
    return leagueId.empty() || leagueId == "0";
}

} // namespace lfreportpanel

// ---- the panel

LFReportPanel::LFReportPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pOuterTab = lfreportpanel::sceneSprite(*this, kStudioScene, kOuterTabTag);
    m_pInnerTab = lfreportpanel::sceneSprite(*this, kStudioScene, kInnerTabTag);
    lfreportpanel::noPressedLook(m_pOuterTab);
    lfreportpanel::noPressedLook(m_pInnerTab);

    m_pTitleText = lfreportpanel::panelText(*this, kStudioScene, kTitleTag, "", kFactory, lfreportpanel::kPanelFont, 2);
    // loadTitle puts colour tags into this label's string, so rich text has to be switched on for
    // it.
    m_pTitleText->setSupportRichTxt(true);
    m_pNoteText = lfreportpanel::panelText(*this, kStudioScene, kNoteTag, "", kFactory, lfreportpanel::kPanelFont, 1);
    m_pRuleText = lfreportpanel::panelText(*this, kStudioScene, kRuleTag, "获得★多的帮派最终拥有该城池",
                                           lfreportpanel::kRuleColour, lfreportpanel::kPanelFont, 1);
    m_pStarTextA = lfreportpanel::starText(*this, kStarATag);
    m_pStarTextB = lfreportpanel::starText(*this, kStarBTag);
    m_pReportList = lfreportpanel::reportList(*this, 0);
    m_pUserList = lfreportpanel::reportList(*this, kUserListInset);
    // This list covers the report list from the inset downwards. It stays unfocusable until
    // showUserList fills it, and clearReportUserList switches it off again.
    m_pUserList->setFocusable(false);
}

LFReportPanel::~LFReportPanel() {
    // The rows are neither children nor owned by the lists.
    clearReportUserList();
    // With true, the rows parked in m_vSavedRows during an expansion are deleted too, not just the
    // one still in the list.
    clearReportList(true);
}

void LFReportPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LFReportPanel::execute(int, void*) {
    return false;
}

// The type given here may be any inner value: loadPanelInfo replaces it with the field of the
// current phase. The content is loaded before the panel is put on the scene, and without a scene
// nothing happens.
void LFReportPanel::show(int cityId, int type) {
    if (m_pScene == nullptr)
        return;
    m_nType = type;
    m_nCityId = cityId;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void LFReportPanel::hide() {
    if (m_pScene == nullptr)
        return;
    // While a reply is awaited the expansion is kept, so that the show after the reply can expand
    // the same row. Otherwise the panel is folded up and its rows are deleted.
    if (m_bExpanded && !m_bPending) {
        hideUserList();
        clearReportList(true);
        m_bExpanded = false;
    }
    if (m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void LFReportPanel::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    // 1. The tabs; the inner battle reads up to the field of the phase.
    const eLFTimeLine phase = getCurrLFStatus();
    lfreportpanel::setFrame(m_pOuterTab, m_nType == FIGHT_TYPE_OUTER ? 1 : 0);
    lfreportpanel::setFrame(m_pInnerTab, m_nType == FIGHT_TYPE_OUTER ? 0 : 1);
    // For the inner battle m_nType now changes from "inner tab" to the exact field. The queries,
    // the loop over the fields and reportComputing below all depend on this value.
    if (m_nType != FIGHT_TYPE_OUTER)
        m_nType = lfreportpanel::innerTypeOf(phase);

    // 2. The title: the league holding the selected city.
    const ORVL::TCityInfo city = loadTitle(*data);

    // 3, 4. The rows of the last load go; a list the cache lacks is asked for.
    clearReportList(true);
    clearReportUserList();
    // Returning here leaves the list empty and m_bPending as it was, so an expansion still waiting
    // is carried out by the load that finds the match list in the cache.
    if (data->checkNeedUpdateLeagueMatchPair(m_nType, m_nCityId)) {
        data->doQueryCityPreliminariesLeagueRequest(m_nType, m_nCityId);
        return;
    }

    // 5. The report of the field being fought is still computed.
    const bool computing = reportComputing(phase);

    // 6. The rows: the inner battle lists every field up to its own.
    int sumA = 0;
    int sumB = 0;
    if (m_nType == FIGHT_TYPE_OUTER) {
        if (computing)
            addCdTimeItem(city.cityId, FIGHT_TYPE_OUTER);
        else
            showReportList(FIGHT_TYPE_OUTER, sumA, sumB);
    } else {
        // Earlier fields are finished and are listed in order, before the current field adds its
        // matches or its count-down. In the tower phase, for example, the alley's rows come first
        // and the tower's follow. This needs the field types to be consecutive values in fighting
        // order.
        for (int field = FIGHT_TYPE_ALLEY; field < m_nType; ++field)
            showReportList(field, sumA, sumB);
        if (computing)
            addCdTimeItem(city.cityId, m_nType);
        else
            showReportList(m_nType, sumA, sumB);
    }

    // 7. The texts.
    const bool empty = m_pReportList->getList().empty();
    if (m_nType == FIGHT_TYPE_OUTER) {
        lfreportpanel::setStars(m_pStarTextA, "");
        lfreportpanel::setStars(m_pStarTextB, "");
        m_pNoteText->setString(empty ? "空空如也" : "");
    } else {
        // The sums have run through each showReportList call above: 3 stars in the first field and
        // 2 in the second show as "x+5". A field that is still being computed adds nothing.
        lfreportpanel::setStars(m_pStarTextA, "x+" + std::to_string(sumA));
        lfreportpanel::setStars(m_pStarTextB, "x+" + std::to_string(sumB));
        // A count-down row also makes the list non-empty, so this note appears only when there is
        // neither a match nor a count-down and the city has no holder.
        m_pNoteText->setString(empty && lfreportpanel::noHolder(city.ownerLeagueId) ? "该城池暂未被占领" : "");
    }

    // 8. A duel list or report that was asked for: the same row expands again.
    if (m_bPending)
        expandPendingRow(*data);
}

// Only the league's name goes through plainText; the colour tags are joined on afterwards so that
// the label can still read them. A holder without a name, or no holder at all, shows as " - ".
ORVL::TCityInfo LFReportPanel::loadTitle(const CommData& data) {
    ORVL::TCityInfo city;
    data.getCityInfo(data.m_nCityBattleCityId, city);
    ORVL::TCityBattleInfo holder;
    data.getCityBattleInfo(city.ownerLeagueId, holder);
    const std::string name = holder.leagueName.empty() ? " - " : plainText(holder.leagueName);
    m_pTitleText->setString((metaTag(lfreportpanel::kPanelFont, lfreportpanel::kHolderColour) + name +
                             metaTag(lfreportpanel::kPanelFont, lfreportpanel::kGuardColour) + "获得本轮城池守卫权")
                                .c_str());
    return city;
}

// Expects m_nType to be already set to the phase's field. The outer battle is computed only in the
// layout phase, the inner one in the phases from alley to hall, which are compared as a range and
// so must stay in that order.
bool LFReportPanel::reportComputing(int phase) const {
    std::string fightName;
    const int64_t left = getRequestPkReportLeftTime(static_cast<eLFTimeLine>(phase), fightName);
    const int64_t round = getLeagueFightTime()->m_nBoutDuration;
    const bool inBout =
        m_nType == FIGHT_TYPE_OUTER ? phase == LF_TIME_LAYOUT : phase >= LF_TIME_ALLEY && phase <= LF_TIME_HALL;
    // With a bout of 300, a remaining time of 300 or 2 counts as computing, while 1, 0 or 301 does
    // not, and the report itself is listed.
    return inBout && left >= 2 && left <= round;
}

// Runs at the end of a load, when clearReportList has already set m_pExpandedRow to null and the
// old row is gone. The match is therefore found again by its position, and m_bExpanded is applied
// as it stands, not toggled a second time.
void LFReportPanel::expandPendingRow(CommData& data) {
    m_bPending = false;
    std::vector<Component*>& rows = m_pReportList->getList();
    // The position comes from onMatchSprite: the outer match numbered 3 is at index 2, and an
    // inner field of type 4 is also at index 2. If a count-down row now stands there, the cast
    // gives null and the expansion is dropped.
    if (m_nExpandedIndex >= 0 && m_nExpandedIndex < static_cast<int32_t>(rows.size()))
        m_pExpandedRow = dynamic_cast<LFReportItem*>(rows[static_cast<size_t>(m_nExpandedIndex)]);
    if (m_pExpandedRow == nullptr) {
        // The remembered match is gone from the rebuilt list: the expansion is
        // dropped, so the next tap on a row expands it.
        m_bExpanded = false;
        return;
    }
    m_pExpandedRow->setExtendStatus(m_bExpanded);
    if (!m_bExpanded) {
        hideUserList();
        return;
    }
    std::vector<ORVL::TLeaugeUserMatchPair> duels;
    // The duels are looked up under the field stored with the request, since m_nType may name a
    // later field by the time the reply comes.
    data.getLeagueUserMatchPair(m_nPendingType, m_nCityId, m_pExpandedRow->m_stPair.sideA.leagueId,
                                m_pExpandedRow->m_stPair.sideB.leagueId, duels);
    showUserList(duels);
}

// Adds to the sums passed in and does not reset them, so the caller can total several fields. The
// caller also has to empty the list beforehand, because rows are appended at its end.
void LFReportPanel::showReportList(int type, int& sumA, int& sumB) {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    std::vector<ORVL::TLeaugeMatchPair> pairs;
    data->getLeagueMatchPair(type, m_nCityId, pairs);
    int64_t a = sumA;
    int64_t b = sumB;
    int number = 1;
    for (const ORVL::TLeaugeMatchPair& pair : pairs) {
        // The number restarts at 1 in each call. In the outer battle onMatchSprite turns it back
        // into a list position, so rows must be inserted in the same order as they are numbered.
        auto* row = new LFReportItem(getProject(), pair, number++, type);
        row->setActionListener(this);
        m_pReportList->insertListItem(row, static_cast<int>(m_pReportList->getList().size()));
        a += pair.sideA.stars;
        b += pair.sideB.stars;
    }
    // The server's star counts are summed wide and kept within int32.
    sumA = static_cast<int>(
        std::clamp<int64_t>(a, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    sumB = static_cast<int>(
        std::clamp<int64_t>(b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The count-down is a plain row of the same list, so clearReportList deletes it along with the
// matches. It gets no action listener.
void LFReportPanel::addCdTimeItem(int cityId, int type) {
    m_pReportList->insertListItem(new LFCdItem(cityId, type), static_cast<int>(m_pReportList->getList().size()));
}

// Expects m_pExpandedRow to be one of the rows now in the report list. That row stays alone at the
// top, with the duels below it.
void LFReportPanel::showUserList(const std::vector<ORVL::TLeaugeUserMatchPair>& duels) {
    // Scroll position and rows must be stored before clearReportList(false) empties the list: it
    // does not delete the rows, and from then on m_vSavedRows is the only record of the hidden
    // ones.
    m_nSavedViewY = m_pReportList->m_nViewPortY;
    m_vSavedRows = m_pReportList->getList();
    clearReportList(false);
    clearReportUserList();
    if (m_pExpandedRow != nullptr)
        m_pReportList->insertListItem(m_pExpandedRow, 0);
    m_pReportList->setViewPortY(0);

    std::string lastWinner;
    int streak = 0;
    for (size_t i = 0; i < duels.size(); ++i) {
        const ORVL::TLeaugeUserMatchPair& duel = duels[i];
        const std::string& winner = duel.result == 1 ? duel.userA.uid : duel.userB.uid;
        // Counts wins in a row by the same player up to this duel: the winners A, A, B, A give 1,
        // 2, 1, 1. The i > 0 test keeps the first duel from being compared with the still empty
        // lastWinner.
        streak = i > 0 && winner == lastWinner ? streak + 1 : 1;
        lastWinner = winner;
        auto* row = new LFReportUserItem(getProject(), duel, static_cast<int>(i), m_nType, streak);
        row->setActionListener(this);
        m_pUserList->insertListItem(row, static_cast<int>(i));
    }
    m_pUserList->setViewPortY(0);
    m_pUserList->setFocusable(!duels.empty());
}

// Undoes showUserList. The expanded row is taken out first, because it is also among the saved
// rows and would otherwise be listed twice; the scroll position is set once the full list is back.
void LFReportPanel::hideUserList() {
    // Only an expanded list has rows to give back; any other list stays as it is.
    if (!m_vSavedRows.empty()) {
        clearReportList(false);
        m_pReportList->setList(List::CHOICE_KEEP, m_vSavedRows);
        m_pReportList->setViewPortY(m_nSavedViewY);
        m_vSavedRows.clear();
    }
    clearReportUserList();
}

// With false the rows are only taken out and stay alive for m_vSavedRows. With true they are
// deleted, and the pointers to them, m_pExpandedRow and m_vSavedRows, are cleared so that none is
// left dangling.
void LFReportPanel::clearReportList(bool destroy) {
    // A list shorter than the saved one means a match is expanded: with 4 matches, 1 row is listed
    // and 4 are saved, so they are put back and all 4 deleted. With a single match both hold the
    // same row and nothing needs restoring. hideUserList calls back with false, so the recursion
    // ends there.
    if (destroy && m_pReportList->getList().size() < m_vSavedRows.size())
        hideUserList();
    std::vector<Component*> rows = takeAllListItem(*m_pReportList);
    if (!destroy)
        return;
    for (Component* row : rows)
        delete row;
    m_pExpandedRow = nullptr;
    m_vSavedRows.clear();
}

void LFReportPanel::clearReportUserList() {
    deleteAllListItem(*m_pUserList);
    m_pUserList->setFocusable(false);
}

// Receives the taps of the panel and of its rows: source is the sprite that was hit, data the
// window it belongs to. Once the scene and its data are checked here, the three handlers use them
// without checking again.
bool LFReportPanel::itemAction(Component* source, Component* data) {
    if (Component::itemAction(source, data) || data == nullptr)
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return true;
    // The window has to be told apart before the tag, since tag numbers repeat: 2 is the ground of
    // a match row but the play button of a duel row.
    if (data == this)
        onPanelSprite(sprite->m_nType);
    else if (auto* row = dynamic_cast<LFReportItem*>(data))
        onMatchSprite(*row, sprite->m_nType);
    else if (auto* duel = dynamic_cast<LFReportUserItem*>(data))
        onDuelSprite(*duel, sprite->m_nType);
    return true;
}

void LFReportPanel::onPanelSprite(int tag) {
    if (tag == kOuterTabTag || tag == kInnerTabTag) {
        m_pScene->playClickSound();
        // The rows belong to the tab being left, so the expansion ends before m_nType changes.
        if (m_bExpanded) {
            hideUserList();
            clearReportList(true);
            m_bExpanded = false;
        }
        m_pReportList->setViewPortY(0);
        // The hall merely stands for the inner tab here; loadPanelInfo puts the phase's field in
        // its place.
        m_nType = tag == kOuterTabTag ? FIGHT_TYPE_OUTER : FIGHT_TYPE_HALL;
        loadPanelInfo();
    } else if (tag == kCloseTag) {
        m_pScene->playClickSound();
        hide();
    }
}

// Toggles between the full list and this match with its duels. The row outlives the switch in both
// directions, since neither showUserList nor hideUserList deletes match rows, so the references
// into its pair stay valid.
void LFReportPanel::onMatchSprite(LFReportItem& row, int tag) {
    if (tag != LFReportItem::kGroundTag)
        return;
    CommData& model = *m_pScene->m_pCommData;
    m_pScene->playClickSound();
    const std::string& a = row.m_stPair.sideA.leagueId;
    const std::string& b = row.m_stPair.sideB.leagueId;
    std::vector<ORVL::TLeaugeUserMatchPair> duels;
    const bool cached = model.getLeagueUserMatchPair(row.m_nFightType, m_nCityId, a, b, duels) != 0;
    m_bExpanded = !m_bExpanded;
    m_pExpandedRow = &row;
    row.setExtendStatus(m_bExpanded);
    // The inner battle has one match row per field.
    m_nExpandedIndex = row.m_nFightType == FIGHT_TYPE_OUTER ? row.m_nIndex - 1 : row.m_nFightType - 2;
    if (cached) {
        if (m_bExpanded)
            showUserList(duels);
        else
            hideUserList();
        return;
    }
    // The state and position are already set above. The load after the reply only has to apply
    // them.
    m_bPending = true;
    m_nPendingType = row.m_nFightType;
    model.doQueryCityPreliminariesUserRequest(row.m_nFightType, m_nCityId, a, b);
}

// Starts the replay if the report is cached and otherwise asks for it. The query is sent only
// while a match is expanded, because its row supplies the field type.
void LFReportPanel::onDuelSprite(LFReportUserItem& duel, int tag) {
    if (tag != LFReportUserItem::kPlayTag)
        return;
    CommData& model = *m_pScene->m_pCommData;
    m_pScene->playClickSound();
    const std::string& a = duel.m_stDuel.userA.uid;
    const std::string& b = duel.m_stDuel.userB.uid;
    ORVL::TPKReport report;
    if (model.getLFPkReport(m_nCityId, a, b, report) != 0) {
        model.m_stPkReport = report;
        // Starts from default values so that nothing set for an earlier replay remains.
        m_stFightPara = tag_FightPara();
        m_stFightPara.m_nFightType = FIGHT_TYPE_REPLAY;
        m_stFightPara.m_nSkipType = lfreportpanel::kReplaySkip;
        m_stFightPara.m_eBattleFrom = BATTLE_FROM_REPLAY;
        m_stFightPara.m_nBgIndex = lfreportpanel::kReplayBackground;
        TScenePara para;
        // The scene receives a pointer, so the parameters live in the panel and not on this
        // function's stack; the panel must outlast the fight screen's use of them.
        para.extra = &m_stFightPara;
        SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
    } else if (m_bExpanded && m_pExpandedRow != nullptr) {
        m_bPending = true;
        // The reload after the reply expands this match again with its own
        // field's duels, also when they were cached and never queried.
        m_nPendingType = m_pExpandedRow->m_nFightType;
        model.doQueryCityPreliminariesPkReportRequest(m_pExpandedRow->m_nFightType, m_nCityId, a, b);
    }
}

} // namespace tessel
