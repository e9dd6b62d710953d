/*
 * Builds the two pages shown after a lost fight, one for PvE and one for PvP, and leads the player
 * to a screen where a weak ability term can be raised. A constructor loads the shared scene, makes
 * one entry per term from the fight report and the standard table, captures the button homes, then
 * calls initPanel, which adds the common block and the analysis list and highlights one term. A
 * tap goes through guideItemAction to guideJump, which shows a toast for a closed term and
 * otherwise changes the screen. Both pages use the same static button arrays, so the homes have to
 * be captured before changeSpritePos moves a button.
 */
#include "CFightFailedPanels.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "CCActionManager.h"
#include "CCScheduler.h"
#include "CFightAbilityAnalyPanels.h"
#include "CFightAwardPanels.h"
#include "CFightResultCommPanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "DataTypes.h"
#include "FighttingResultPanel.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "TextUtil.h"
#include "Toast.h"

namespace tessel {

// Indexed by term; makeEntry copies the number into m_nShowLevel. Whether a tap on a term may jump
// is decided by checkFunctionOpen, not by this table.
const int32_t g_FightAbilityShowLevel[ABILITY_COUNT] = {1, 2, 3, 4, 5, 6, 7};

// Static because the buttons belong to the shared scene instance, which outlives a single page;
// the PvE and PvP pages both work on these arrays.
bool CFightPveFailedPanel::bInitialized = false;
std::vector<opoint> CFightPveFailedPanel::m_vBtnPos;
std::vector<CSprite*> CFightPveFailedPanel::m_vBtnSprite;

namespace {

// Indexed by term like kNpcNames and g_FightAbilityShowLevel: makeEntry reads all three with the
// same index, so a new or moved term has to change in each of them.
const char* const kAbilityNames[ABILITY_COUNT] = {"强化装备", "帮派心法", "镖师战力", "装备档次",
                                                  "红颜",     "经脉",     "七星阵"};
const char* const kNpcNames[ABILITY_COUNT] = {"铁匠", "心法师", "大侠", "盗墓者", "老鸨", "经脉师", "阵法师"};
// Sprite index of the first guide button in the scene; sprites 0 and 1 are the buttons wired by
// wireResultButtons. Term j sits at sprite 2 + j.
const int kFirstGuideSprite = 2;
// The same offset for the m_nType tag of a tapped button: tag 2 is term 0, tag 8 is term 6.
const int kFirstGuideTag = 2;
const int kHighlightFrame = 2;
const int kPressedFrame = 3;
const int kNoLimit = 1000; // meridian lines or points a general counts below
const int32_t kEquipShopItem = 1660;

// Falls back to an empty static report, so callers can hold the reference and loop over its lists
// without a null check.
const ORVL::TPKReport& failedPlayedReport() {
    static const ORVL::TPKReport kNone;
    CommData* data = panelCommData();
    return data != nullptr ? data->m_stPkReport : kNone;
}

// The default branch answers for ABILITY_SEVEN_STAR and also for an unknown type, so the caller
// checks the range first.
int32_t standardOf(const ORVL::TStandardScoreCF& row, int type) {
    switch (type) {
    case ABILITY_EQUIP_STRONG:
        return row.equipStrength;
    case ABILITY_LEAGUE_ART:
        return row.leagueArts;
    case ABILITY_GENERAL:
        return row.generalPower;
    case ABILITY_EQUIP_GRADE:
        return row.equipGrade;
    case ABILITY_BEAUTY:
        return row.beauties;
    case ABILITY_MERIDIAN:
        return row.channels;
    default:
        return row.formation;
    }
}

// The score fields are not numbered in term order (equipment strength is score6, general power
// score1), so this mapping has to stay explicit. As in standardOf, the default stands for the
// seven star term.
int32_t scoreOf(const ORVL::TAbilityScore& score, int type) {
    switch (type) {
    case ABILITY_EQUIP_STRONG:
        return score.score6;
    case ABILITY_LEAGUE_ART:
        return score.score2;
    case ABILITY_GENERAL:
        return score.score1;
    case ABILITY_EQUIP_GRADE:
        return score.score0;
    case ABILITY_BEAUTY:
        return score.score4;
    case ABILITY_MERIDIAN:
        return score.score3;
    default:
        return score.score5;
    }
}

int meridianLines(const ORVL::TGeneralInfo& info) {
    return static_cast<int>(info.general.channels.size());
}

// Runs the jump: the result panel lets the fight go without telling the caller, then the screen shows, pushed.
void jumpTo(FighttingResultPanel* resultPanel, ESceneIndex scene, const TScenePara* para) {
    // deadGuideBefore has to come before the scene change and deadGuideEnd after it; both are
    // skipped without a result panel, and the screen still shows.
    if (resultPanel != nullptr) {
        resultPanel->deadGuideBefore();
    }
    SceneManager::getInstance()->showScene(scene, para, true);
    if (resultPanel != nullptr) {
        resultPanel->deadGuideEnd();
    }
}

// The common block at (0, 0) with the loss title.
CFightResultCommPanel* addLossBlock(StudioWindow& page, FighttingResultPanel* resultPanel, int silver, int sectId,
                                    const std::string& sectName, int reputation, int expGain, int levelUps) {
    // The caller keeps the returned pointer and deletes it in its destructor; appending the block
    // to the page does not replace that.
    auto* block = new CFightResultCommPanel(resultPanel, page.getProject(), RESULT_TYPE_LOSE, expGain, levelUps, silver,
                                            sectId, sectName, reputation);
    block->setPosition(0, 0);
    page.append(block);
    return block;
}

// Fits the list to the first base area of the layout. Without such an area the list keeps the
// position and size it already has.
void placeOnBase(StudioWindow& page, Component* list) {
    if (CABase* area = page.getBaseInLayout(0, 0)) {
        list->setPosition(area->getX(), area->getY());
        list->setSize(area->getWidth(), area->getHeight());
    }
}

// Called first in both page destructors: a timer or action still registered for the page would
// otherwise run on a destroyed object.
void failedStopPage(StudioWindow* page) {
    page->getScheduler()->unscheduleAllForTarget(page);
    CCActionManager::sharedManager()->removeAllActionsFromTarget(page);
}

// The shared scene, its buttons wired to this result panel and its suggestion picture.
CABase* loadFailurePage(StudioWindow& page, CProject* project, FighttingResultPanel* resultPanel) {
    page.setProject(project);
    // The shared instance: every failure page shows the same buttons, whose homes are captured once.
    page.loadMapScene(CFightPveFailedPanel::kStudioScene);
    // Has to follow loadMapScene, since it looks the sprites up in the loaded scene. It runs for
    // each new page because the scene is shared and its buttons must point to the current result
    // panel.
    wireResultButtons(page, CFightPveFailedPanel::kStudioScene, resultPanel);
    CABase* guide = panelSceneSprite(page, CFightPveFailedPanel::kStudioScene, CFightPveFailedPanel::kGuideSprite);
    if (guide != nullptr) {
        // The picture only displays the suggested term, so it must not take the focus. The result
        // may be null, which both initPanel methods check before setting a frame.
        guide->setFocusable(false);
    }
    return guide;
}

// What the common block of a failure page shows; a later award of a type overwrites an earlier one.
void readLossAwards(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps) {
    // sectId and sectName are not reset here; they change only with a reputation award. Callers
    // therefore pass them already initialised, as both initPanel methods do with 0 and an empty
    // string.
    silver = reputation = expGain = 0;
    const ORVL::TPKReport& report = failedPlayedReport();
    levelUps = report.sectId; // tag 11: the agency levels gained
    ConfigManager* config = panelConfig();
    for (const ORVL::TAwardCF& award : report.awards) {
        if (award.type == FIGHT_AWARD_REPUTATION) {
            sectName = config != nullptr ? config->getSectsName(award.id) : std::string();
            reputation = award.count;
            sectId = award.id;
        } else if (award.type == FIGHT_AWARD_PRESTIGE) {
            expGain = award.count;
        } else if (award.type == FIGHT_AWARD_MONEY) {
            silver = award.count;
        }
    }
}

} // namespace

// Cuts the fraction toward zero (66.7 becomes 66) and clamps first, because casting a float
// outside the int32 range is undefined in C++. Such values can arise from dividing by a zero
// standard: 5 / 0 is infinity and gives the maximum, 0 / 0 is NaN and gives 0.
int32_t fightPercentToInt(float percent) {
    if (std::isnan(percent)) {
        return 0;
    }
    // The bounds differ on purpose: 2147483648 is one above the int32 maximum and must be clamped,
    // while -2147483648 is itself a valid int32 and may pass to the cast.
    if (percent >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (percent < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(percent);
}

// ---- the term table and the value sources ----

bool CFightPveFailedPanel::getFightAbilityByUserLevel(int level, int type, int& out) {
    // Set before any check, so a caller that ignores the return value sees -1 for a missing level
    // or a bad type.
    out = -1;
    CommData* data = panelCommData();
    if (data == nullptr) {
        return false;
    }
    auto row = data->m_stConfData.standardScores.find(level);
    if (row == data->m_stConfData.standardScores.end() || type < 0 || type >= ABILITY_COUNT) {
        return false;
    }
    out = standardOf(row->second, type);
    return true;
}

// Sums one term over all fighters of a side: self picks the own profiles, otherwise the opposing
// ones. Scores of 300, 250 and 0 give 550. With no data or a bad type, out is 0 and the result
// false; a side without fighters gives 0 and true.
bool CFightPveFailedPanel::getFighterAllAbility(int type, int& out, bool self) {
    out = 0;
    CommData* data = panelCommData();
    if (data == nullptr || type < 0 || type >= ABILITY_COUNT) {
        return false;
    }
    // Outside values of every fighter: the sum is taken wide and clamped.
    int64_t sum = 0;
    const ORVL::TPKReport& report = data->m_stPkReport;
    for (const ORVL::TPkUserProfile& fighter : self ? report.selfProfiles : report.oppProfiles) {
        sum += scoreOf(fighter.abilityScore, type);
    }
    // Clamped while still 64 bits wide, so the cast below cannot change the value.
    sum = std::max<int64_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()),
                            std::numeric_limits<int32_t>::min());
    out = static_cast<int>(sum);
    return true;
}

// Returns true when the term can be used; otherwise it fills message with the condition to show.
// On true the message is left as it was. The general pointer matters only for ABILITY_MERIDIAN,
// the one term that depends on a general instead of on the player.
bool CFightPveFailedPanel::checkFunctionOpen(int type, std::string& message, const int32_t* general) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    switch (type) {
    case ABILITY_EQUIP_STRONG:
    case ABILITY_EQUIP_GRADE:
    case ABILITY_BEAUTY:
    case ABILITY_SEVEN_STAR:
        return true;
    case ABILITY_LEAGUE_ART: {
        // Without the config the required level is 0, but the term still stays closed when there
        // is no player data.
        const int level = config != nullptr ? TextUtil::strToInt(config->getCommConf(ORVLDef::LEAGUE_JOIN_LV)) : 0;
        if (data != nullptr && data->getAvatarLvl() >= level) {
            return true;
        }
        message = "镖局等级达到" + TextUtil::intToString(level) + "级开启";
        return false;
    }
    case ABILITY_GENERAL:
        if (data != nullptr && data->isPassedMap(1, 4)) {
            return true;
        }
        message = "通关忘尘峰剧情开启";
        return false;
    case ABILITY_MERIDIAN: {
        // A general the player does not own counts as level 0 of star grade 1.
        ORVL::TGeneralInfo info;
        // These defaults are set before the lookup and also serve when general is null. Level 0
        // then passes only if the configured opening level is 0 or less, or if there is no config.
        info.star = 1;
        info.general.level = 0;
        if (data != nullptr && general != nullptr) {
            data->getGeneralInfo(*general, info);
        }
        const int level = config != nullptr ? config->getChnlLineOpenLv(info.star, 1) : 0;
        if (info.general.level >= level) {
            return true;
        }
        message = "需镖师达到" + TextUtil::intToString(level) + "级开启此功能";
        return false;
    }
    default:
        return false;
    }
}

// Picks the team general with the fewest meridian lines, whose level then decides whether the
// meridian term counts as open. The strict comparison keeps the first on a tie: line counts 4, 2,
// 2 give the second general. An empty team or missing data gives 0.
int32_t CFightPveFailedPanel::getMeridianCandidate() {
    CommData* data = panelCommData();
    if (data == nullptr) {
        return 0;
    }
    int32_t candidate = 0;
    int fewest = kNoLimit;
    for (const ORVL::TTeamGeneralDb& slot : data->m_stLoginData.team) {
        ORVL::TGeneralInfo info;
        data->getGeneralInfo(slot.generalId, info);
        const int lines = meridianLines(info);
        if (lines < fewest) {
            fewest = lines;
            candidate = slot.generalId;
        }
    }
    return candidate;
}

// Returns the index of the open term to suggest, by own value as a percentage of the standard. Own
// 80 against a standard of 200 is 40 percent and beats a term at 75. Closed terms are skipped,
// since their buttons could only show a toast.
int CFightPveFailedPanel::getMinAbilityItem(const std::vector<TDeadGuidNpc>& entries) {
    const int32_t candidate = getMeridianCandidate();
    // Starting at 100 keeps out terms that are already above the standard. If no open term is at
    // 100 percent or below, index 0 is returned.
    int32_t best = 100;
    int result = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TDeadGuidNpc& entry = entries[i];
        std::string scratch;
        if (!checkFunctionOpen(entry.m_nAbilityType, scratch,
                               entry.m_nAbilityType == ABILITY_MERIDIAN ? &candidate : nullptr)) {
            continue;
        }
        const float percent = static_cast<float>(entry.m_nOwn) / static_cast<float>(entry.m_nStandard) * 100.0f;
        // On equal whole percentages the later term wins. A NaN from 0 / 0 fails this comparison,
        // so such a term is passed over.
        if (percent <= static_cast<float>(best)) {
            result = static_cast<int>(i);
            // Only the whole part is kept for the next comparison: after 45.7 a later term needs
            // 45.0 or less to take over.
            best = fightPercentToInt(percent);
        }
    }
    return result;
}

// Makes the entry of one term, for the own side or the opposing one. The term indexes the name
// tables unchecked, so it must lie from 0 to ABILITY_COUNT - 1.
TDeadGuidNpc CFightPveFailedPanel::makeEntry(int level, int term, bool self) {
    TDeadGuidNpc entry;
    entry.m_sAbilityName = kAbilityNames[term];
    entry.m_sNpcName = kNpcNames[term];
    int value = 0;
    // A missing table row counts as a standard of 1, because the value becomes a divisor in both
    // getMinAbilityItem methods.
    entry.m_nStandard = getFightAbilityByUserLevel(level, term, value) ? value : 1;
    // This call resets value to 0 before it sums, so the -1 of a failed standard lookup never ends
    // up in m_nOwn.
    getFighterAllAbility(term, value, self);
    entry.m_nOwn = value;
    entry.m_nShowLevel = g_FightAbilityShowLevel[term];
    entry.m_nAbilityType = term;
    return entry;
}

// ---- the guide buttons ----

void CFightPveFailedPanel::captureButtons(StudioWindow& page) {
    CScene* scene = page.getScene();
    // Compares the stored pointers with the scene's current sprites. If all match, nothing is read
    // again: an earlier page may have swapped two buttons, and their present positions would then
    // be stored as homes.
    bool same = bInitialized && scene != nullptr;
    for (int j = 0; same && j < ABILITY_COUNT; ++j) {
        same = static_cast<size_t>(j) < m_vBtnSprite.size() &&
               m_vBtnSprite[static_cast<size_t>(j)] == scene->GetSprite(kFirstGuideSprite + j);
    }
    // A project loaded anew has new button objects: the old pointers must not be used.
    if (same || scene == nullptr) {
        return;
    }
    m_vBtnPos.clear();
    m_vBtnSprite.clear();
    for (int j = 0; j < ABILITY_COUNT; ++j) {
        auto* button = dynamic_cast<CSprite*>(scene->GetSprite(kFirstGuideSprite + j));
        // A missing button still gets an entry, a null pointer with a default position, so that
        // the index in both arrays remains the term.
        m_vBtnPos.push_back(button != nullptr ? opoint(button->getX(), button->getY()) : opoint());
        m_vBtnSprite.push_back(button);
    }
    bInitialized = true;
}

// Puts the button of the given term in the middle slot and moves the middle button to the freed
// place. For index 5, button 5 goes to the middle home and the middle button to home 5.
void CFightPveFailedPanel::changeSpritePos(int index) {
    const int count = static_cast<int>(std::min(m_vBtnSprite.size(), m_vBtnPos.size()));
    // All buttons return to their homes first, since the last page may have left a pair swapped in
    // the shared scene; without this, swaps would pile up. It also runs for an invalid index,
    // which leaves no button highlighted.
    for (int i = 0; i < count; ++i) {
        if (CSprite* button = m_vBtnSprite[static_cast<size_t>(i)]) {
            button->SetSubIndex(0);
            button->m_bPressEffect = true;
            button->setPosition(m_vBtnPos[static_cast<size_t>(i)].x, m_vBtnPos[static_cast<size_t>(i)].y);
        }
    }
    if (index < 0 || index >= count || kMiddleSlot >= count) {
        return;
    }
    CSprite* chosen = m_vBtnSprite[static_cast<size_t>(index)];
    if (chosen == nullptr) {
        return;
    }
    chosen->SetSubIndex(kHighlightFrame);
    // The highlighted button shows its press through a frame of its own, set in pressGuide, so the
    // general press effect is turned off.
    chosen->m_bPressEffect = false;
    // The middle button is already in place when it is the chosen one, so it needs only the
    // highlight.
    if (index != kMiddleSlot) {
        const opoint& middle = m_vBtnPos[kMiddleSlot];
        const opoint& home = m_vBtnPos[static_cast<size_t>(index)];
        chosen->setPosition(middle.x, middle.y);
        if (CSprite* middleButton = m_vBtnSprite[kMiddleSlot]) {
            middleButton->setPosition(home.x, home.y);
        }
    }
}

namespace fight_failed_panels {

// The general with the fewest points among the open ones, walking down the line counts;
// 0 when none is open, with the message that says why.
int32_t weakestMeridianGeneral(CommData* data, std::string& message) {
    // lineBound follows the line count of the last open general looked at, while pointMin is kept
    // across all line counts. With generals of 3 lines and 20 points, then 2 lines and 12 points,
    // the second is chosen, and a later one with 3 lines is skipped.
    int lineBound = kNoLimit, pointMin = kNoLimit;
    int32_t chosen = 0;
    if (data == nullptr) {
        return chosen;
    }
    for (const ORVL::TTeamGeneralDb& slot : data->m_stLoginData.team) {
        ORVL::TGeneralInfo info;
        data->getGeneralInfo(slot.generalId, info);
        const int lines = meridianLines(info);
        if (lines > lineBound) {
            continue;
        }
        const int32_t id = slot.generalId;
        // A closed general is skipped before lineBound changes, so it cannot shut out an open one
        // with more lines. Its message remains for the caller to show if no general is chosen.
        if (!CFightPveFailedPanel::checkFunctionOpen(ABILITY_MERIDIAN, message, &id)) {
            continue;
        }
        int points = 0;
        for (const ORVL::TGeneralChannel& line : info.general.channels) {
            points += static_cast<int>(line.points.size());
        }
        // The strict comparison keeps the earlier general when the points are equal.
        if (points < pointMin) {
            pointMin = points;
            chosen = id;
        }
        lineBound = lines;
    }
    return chosen;
}

// The screen an open term other than the meridians leads to.
void jumpForTerm(FighttingResultPanel* resultPanel, int term, CommData* data) {
    TScenePara para;
    switch (term) {
    case ABILITY_EQUIP_STRONG:
        jumpTo(resultPanel, SCENE_PET_MAIN, &para);
        break;
    case ABILITY_LEAGUE_ART: {
        // League arts are studied inside a league, so a player with league id 0 is led to the
        // league list instead.
        const bool member = data != nullptr && data->m_stProfile.leagueSelf.leagueId != 0;
        jumpTo(resultPanel, member ? SCENE_CHEAT_STUDY_ROOM : SCENE_LEAGUE_LIST, nullptr);
        break;
    }
    case ABILITY_GENERAL:
        jumpTo(resultPanel, SCENE_SHOP, nullptr);
        break;
    case ABILITY_EQUIP_GRADE:
        para.arg = 1;
        // Looks up the sale id of the item the shop is opened with; 0 is passed when there is no
        // player data.
        para.arg2 = data != nullptr ? data->getSaleId(kEquipShopItem, 1) : 0;
        para.mode = 1;
        jumpTo(resultPanel, SCENE_SHOP, &para);
        break;
    case ABILITY_BEAUTY: {
        // Without a battle scene behind the result panel there is no scene to come back to.
        SceneBase* father = resultPanel != nullptr ? resultPanel->getFightResultFatherScene() : nullptr;
        auto* fight = dynamic_cast<CXFightScene*>(father);
        para.returnScene = fight != nullptr ? fight->getPreSceneIndex() : 0;
        para.mode = 1;
        jumpTo(resultPanel, SCENE_PONY_ROLL, &para);
        break;
    }
    case ABILITY_SEVEN_STAR: {
        ConfigManager* config = panelConfig();
        const int n = config != nullptr ? config->getCurrTeamConfMax() : 0;
        // Below 5 the next number is passed, from 5 on the number itself: 3 gives 4, while 5 stays
        // 5. Without the config n is 0 and the result 1.
        para.arg = n < 5 ? n + 1 : n;
        jumpTo(resultPanel, SCENE_PET_MAIN, &para);
        break;
    }
    default:
        break;
    }
}

} // namespace fight_failed_panels

// Common end of the button taps and the goto methods. Every path returns true, so the tap counts
// as handled even when only a toast was shown.
bool CFightPveFailedPanel::guideJump(FighttingResultPanel* resultPanel, int term) {
    CommData* data = panelCommData();
    std::string message;
    // Handled apart from the other terms because the target screen needs a specific general. The
    // open check is made per general inside weakestMeridianGeneral, where 0 stands for none.
    if (term == ABILITY_MERIDIAN) {
        const int32_t chosen = fight_failed_panels::weakestMeridianGeneral(data, message);
        if (chosen == 0) {
            Toast::showText(message);
            return true;
        }
        TScenePara para;
        para.arg = 5;
        para.arg2 = chosen;
        jumpTo(resultPanel, SCENE_PET_OPT, &para);
        return true;
    }
    if (!checkFunctionOpen(term, message, nullptr)) {
        Toast::showText(message);
        return true;
    }
    fight_failed_panels::jumpForTerm(resultPanel, term, data);
    return true;
}

bool CFightPveFailedPanel::guideItemAction(StudioWindow& page, FighttingResultPanel* resultPanel, Component* source) {
    // The qualified name calls the base method directly. A virtual call would land in the page's
    // own itemAction, which calls this function again, and never end.
    if (page.Component::itemAction(source, &page)) {
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is required, so a tap on an object of a class derived from CSprite is not
    // taken for a guide button.
    if (sprite == nullptr || typeid(*sprite) != typeid(CSprite)) {
        return true;
    }
    // Tags below 2 give a negative term and large ones a term past the end; both are ignored, yet
    // the tap is still reported as handled.
    const int term = sprite->m_nType - kFirstGuideTag;
    if (term >= 0 && term < ABILITY_COUNT) {
        guideJump(resultPanel, term);
    }
    return true;
}

// Changes the highlighted button from frame 2 to frame 3 on a press. Other buttons are not in
// frame 2 after changeSpritePos and so remain untouched.
void CFightPveFailedPanel::pressGuide(StudioWindow& page) {
    CABase* selected = page.getSelectSprite();
    if (selected != nullptr && selected->GetSubIndex() == kHighlightFrame) {
        selected->SetSubIndex(kPressedFrame);
    }
}

// ---- CFightPveFailedPanel ----

CFightPveFailedPanel::CFightPveFailedPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    // The order matters: the scene must be loaded before its buttons are captured, and the entries
    // and homes must be ready before initPanel reads them.
    m_pGuideSprite = loadFailurePage(*this, project, resultPanel);
    CommData* data = panelCommData();
    const int level = data != nullptr ? data->m_stProfile.avatarLvl : 0;
    for (int i = 0; i < ABILITY_COUNT; ++i) {
        m_vDeadGuidNpcs.push_back(makeEntry(level, i, true));
    }
    captureButtons(*this);
    initPanel();
}

CFightPveFailedPanel::~CFightPveFailedPanel() {
    failedStopPage(this);
    // The children are taken off the page before they are deleted, so the page holds no pointer to
    // a freed panel when the base destructor runs.
    removeAll();
    delete m_pCommPanel;
    delete m_pAnalyPanel;
}

void CFightPveFailedPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                                    int& levelUps) {
    readLossAwards(silver, sectId, sectName, reputation, expGain, levelUps);
}

void CFightPveFailedPanel::initPanel() {
    int silver = 0, sectId = 0, reputation = 0, expGain = 0, levelUps = 0;
    std::string sectName;
    getAward(silver, sectId, sectName, reputation, expGain, levelUps);
    m_pCommPanel = addLossBlock(*this, m_pResultPanel, silver, sectId, sectName, reputation, expGain, levelUps);
    m_pAnalyPanel = new CFightAbilityPveAnalyPanel(getProject());
    m_pAnalyPanel->init(m_vDeadGuidNpcs);
    placeOnBase(*this, m_pAnalyPanel);
    append(m_pAnalyPanel);
    // The same index selects the frame of the guide picture and the highlighted button, so the
    // picture's frames have to follow the term order.
    const int k = getMinAbilityItem(m_vDeadGuidNpcs);
    if (m_pGuideSprite != nullptr) {
        m_pGuideSprite->SetSubIndex(k);
    }
    changeSpritePos(k);
}

// The goto methods ignore both nodes and differ only in the fixed term they pass on.
bool CFightPveFailedPanel::gotoEquipStrongSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_EQUIP_STRONG);
}
bool CFightPveFailedPanel::gotoLeagueLearnSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_LEAGUE_ART);
}
bool CFightPveFailedPanel::gotoGeneralSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_GENERAL);
}
bool CFightPveFailedPanel::gotoEquipShopSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_EQUIP_GRADE);
}
bool CFightPveFailedPanel::gotoLoverSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_BEAUTY);
}
bool CFightPveFailedPanel::gotoJingMaiSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_MERIDIAN);
}
bool CFightPveFailedPanel::gotoSevenStarSceneItemAction(XAPPNode*, XAPPNode*) {
    return guideJump(m_pResultPanel, ABILITY_SEVEN_STAR);
}

bool CFightPveFailedPanel::itemAction(Component* source, Component*) {
    return guideItemAction(*this, m_pResultPanel, source);
}

bool CFightPveFailedPanel::touchEventDown(int x, int y) {
    // The base call goes first, because pressGuide reads the page's selected sprite, which should
    // belong to this touch.
    const bool handled = StudioWindow::touchEventDown(x, y);
    pressGuide(*this);
    return handled;
}

// ---- CFightPvpFailedPanel ----

int CFightPvpFailedPanel::getOppEstimatedLevel() {
    // The first opposing fighter that isNaturalPet accepts decides: its level divided by 3,
    // rounded down, so 50 gives 16. Without such a fighter the estimate is 0 and the own level
    // sets the standard.
    for (const ORVL::TPkUserProfile& fighter : failedPlayedReport().oppProfiles) {
        if (CommData::isNaturalPet(fighter.generalId)) {
            return fighter.level / 3;
        }
    }
    return 0;
}

CFightPvpFailedPanel::CFightPvpFailedPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    m_pGuideSprite = loadFailurePage(*this, project, resultPanel);
    const int estimated = getOppEstimatedLevel();
    CommData* data = panelCommData();
    const int level = data != nullptr ? data->m_stProfile.avatarLvl : 0;
    // False when the levels are equal.
    m_bAboveOpponent = level > estimated;
    // Both sides are measured against the row of the higher level, which gives them the same
    // standards. With an own level of 20 and an estimate of 25, both lists use level 25.
    const int standardLevel = std::max(level, estimated);
    for (int i = 0; i < ABILITY_COUNT; ++i) {
        m_vSelfNpcs.push_back(CFightPveFailedPanel::makeEntry(standardLevel, i, true));
        m_vOppNpcs.push_back(CFightPveFailedPanel::makeEntry(standardLevel, i, false));
    }
    CFightPveFailedPanel::captureButtons(*this);
    initPanel();
}

CFightPvpFailedPanel::~CFightPvpFailedPanel() {
    failedStopPage(this);
    removeAll();
    delete m_pCommPanel;
    delete m_pAnalyPanel;
}

void CFightPvpFailedPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain,
                                    int& levelUps, int& score) {
    readLossAwards(silver, sectId, sectName, reputation, expGain, levelUps);
    // Reset here because readLossAwards does not know the score. As there, the last award of the
    // type wins.
    score = 0;
    for (const ORVL::TAwardCF& award : failedPlayedReport().awards) {
        if (award.type == FIGHT_AWARD_SCORE) {
            score = award.count;
        }
    }
}

void CFightPvpFailedPanel::initPanel() {
    int silver = 0, sectId = 0, reputation = 0, expGain = 0, levelUps = 0, score = 0;
    std::string sectName;
    getAward(silver, sectId, sectName, reputation, expGain, levelUps, score);
    // Only a loss of score is announced; zero or a gain shows no toast.
    if (score < 0) {
        Toast::showText("镖局战绩" + TextUtil::intToString(score));
    }
    m_pCommPanel = addLossBlock(*this, m_pResultPanel, silver, sectId, sectName, reputation, expGain, levelUps);
    m_pAnalyPanel = new CFightAbilityPvpAnalyPanel(getProject());
    m_pAnalyPanel->init(m_vSelfNpcs, m_vOppNpcs);
    placeOnBase(*this, m_pAnalyPanel);
    append(m_pAnalyPanel);
    const int k = getMinAbilityItem(m_vSelfNpcs, m_vOppNpcs);
    if (m_pGuideSprite != nullptr) {
        m_pGuideSprite->SetSubIndex(k);
    }
    changeSpritePos(k);
}

// Unlike the PvE choice, this one looks at the opponent's values. An opposing 300 against a
// standard of 200 is 150 percent and beats a term at 120, whatever the player's own values are.
int CFightPvpFailedPanel::getMinAbilityItem(const std::vector<TDeadGuidNpc>& self,
                                            const std::vector<TDeadGuidNpc>& opp) {
    // Starts below every percentage, so the result is the open term where the opponent stands highest.
    int32_t threshold = std::numeric_limits<int32_t>::min();
    int result = 0;
    // Stops at the shorter list, so entries are compared in pairs of the same term.
    for (size_t i = 0; i < self.size() && i < opp.size(); ++i) {
        const int32_t candidate = CFightPveFailedPanel::getMeridianCandidate();
        std::string scratch;
        if (!CFightPveFailedPanel::checkFunctionOpen(
                self[i].m_nAbilityType, scratch, self[i].m_nAbilityType == ABILITY_MERIDIAN ? &candidate : nullptr)) {
            continue;
        }
        // The standard is taken from the own entry, which the constructor built with the same
        // level as the opposing one.
        const int32_t v =
            fightPercentToInt(static_cast<float>(opp[i].m_nOwn) / static_cast<float>(self[i].m_nStandard) * 100.0f);
        // Equal percentages go to the later term. If all terms are closed, index 0 is returned.
        if (v >= threshold) {
            result = static_cast<int>(i);
            threshold = v;
        }
    }
    return result;
}

bool CFightPvpFailedPanel::itemAction(Component* source, Component*) {
    // Shares the PvE handling but passes this page and its own result panel, so the jump leaves
    // the right fight.
    return CFightPveFailedPanel::guideItemAction(*this, m_pResultPanel, source);
}

bool CFightPvpFailedPanel::touchEventDown(int x, int y) {
    const bool handled = StudioWindow::touchEventDown(x, y);
    CFightPveFailedPanel::pressGuide(*this);
    return handled;
}

} // namespace tessel
