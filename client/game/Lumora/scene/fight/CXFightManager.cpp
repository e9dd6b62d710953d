/*
 * Plays back a fight report in a window: it builds one hero card per fighter with an optional love
 * card, then steps the playback from a scheduler tick. The constructor loads the effect project
 * and its tables first, because the cards take their sprites from it. The tick dispatches on the
 * fight state: an opening effect, then the rounds run by the round object, then the end handling.
 * Callbacks from finished actions move the state on, so running actions and cards depend on each
 * other. The manager owns the cards and the round object, and every teardown path stops actions
 * before the cards or their values go. After the end, reset starts the same report again with the
 * same cards.
 */
#include "CXFightManager.h"

#include "CAction.h"
#include "CActionFactory.h"
#include "CCActionManager.h"
#include "CCActions.h"
#include "CFightCardImages.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CProject.h"
#include "CSprite.h"
#include "CTableData.h"
#include "CXFightCards.h"
#include "CXFightRound.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightUtil.h"
#include "ResManager.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

namespace {

// Effect-project sprites of the cards.
const int kMagicCircleSprite = 26;
const int kDieSprite = 19;
const int kRebuildSprite = 24;
const int kOwnBloodSprite = 0;
const int kOppBloodSprite = 1;
// The own side has the higher number here, the reverse of the blood sprites above, so one formula
// per side cannot serve both pairs.
const int kOwnAngrySprite = 13;
const int kOppAngrySprite = 12;
const int kOpeningSprite = 2;
// Scene-project sprite of the cards' shadow.
const int kShadowSprite = 949;
// Effect-project tables.
const int kGeneralAttackTable = 0;
const int kLoveAttackTable = 1;
const int kGeneralBufTable = 2;
const int kLoveBufTable = 3;
// Skills that never show buff icons, and the skill kind that does.
const int kNoIconFirst = 168;
// Both ends belong to the range: 168 and 179 show no icon, 167 and 180 are still looked up.
const int kNoIconLast = 179;
const int kBuffSkillKind = 2;
const int kBuffIconSprite = 20;

// Maps an affect row's attribute type to its picture: action is an action index inside sprite
// kBuffIconSprite, arrow is a sprite index of its own in the effect project.
struct BuffIcon {
    int type;
    int action;
    int arrow;
};
// Each type occurs once, so an affect row yields at most one icon. Type 4 takes action 0 and arrow
// sprite 22; types 2 and 8 are absent and yield none.
const BuffIcon kBuffIcons[] = {{1, 5, 21}, {3, 6, 21}, {4, 0, 22}, {5, 3, 21}, {6, 1, 22}, {7, 4, 21}, {9, 7, 21}};

// A missing cell reads as 0, so a short table row still gives a complete record. The table itself
// must not be null.
int cellInt(CTableData* table, int row, int column) {
    CTableType* cell = table->GetData(row, column);
    return cell != nullptr ? cell->m_nValue : 0;
}

std::string cellText(CTableData* table, int row, int column) {
    CTableType* cell = table->GetData(row, column);
    return cell != nullptr ? cell->m_sValue : std::string();
}

} // namespace

// The order matters: initFightManager empties the card lists and loads the effect project,
// initFightHeros fills those lists from it, and the tick starts once both are done.
CXFightManager::CXFightManager(StudioWindow* win, ORVL::TPKReport& report) : m_pCurrWin(win), m_stPKReport(report) {
    initFightManager();
    initFightHeros();
    scheduleLogic();
}

// Teardown runs from the users to the used: first the tick and the window's actions, which call
// back into this object, then the card actions while the lists still hold the cards, then the
// cards. The effect project is released last because the card images were given its sprites.
CXFightManager::~CXFightManager() {
    if (m_pCurrWin != nullptr) {
        m_pCurrWin->getScheduler()->unscheduleAllForTarget(this);
        CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pCurrWin);
    }
    clearHeroActions();
    for (std::vector<CXHeroCard*>* side : {&m_vMeFightPlayer, &m_vOppFightPlayer}) {
        for (CXHeroCard* card : *side) {
            // The images may still be on the scene; the cards delete them.
            if (m_pCurrWin != nullptr) {
                m_pCurrWin->remove(card->getCardImage());
                if (CXLoveCard* love = card->getLoveCard()) {
                    m_pCurrWin->remove(love->getCardImage());
                }
            }
            delete card;
        }
        side->clear();
    }
    // The shared factory is obtained with this manager as its argument, so it is destroyed
    // together with it.
    CActionFactory::destroyInstance();
    delete m_pFightRound;
    // Balances the loadRes in initFightManager; a load that failed has nothing to release.
    if (m_pEffectPrj != nullptr) {
        ResManager::sharedInstance()->releaseRes(kEffectProject);
    }
}

void CXFightManager::scheduleLogic() {
    if (m_pCurrWin != nullptr) {
        m_pCurrWin->getScheduler()->scheduleSelector(schedule_selector(CXFightManager::fightLogicExecute), this, 0.0f,
                                                     false);
    }
}

// Clears the card lists without deleting what they point to, so it has to run before buildSide
// fills them. The read functions append to or overwrite their containers, which is why those are
// emptied first.
void CXFightManager::initFightManager() {
    m_pScenePrj = m_pCurrWin != nullptr ? m_pCurrWin->getProject() : nullptr;
    m_pEffectPrj = ResManager::sharedInstance()->loadRes(kEffectProject);
    if (m_pEffectPrj == nullptr) {
        // The fight goes on without effects: no tables, every effect empty.
        appLog("CXFightManager: no effect project %s; the fight plays without effects", kEffectProject);
    }
    m_pFightRound = new CXFightRound(this);
    m_nCurrRound = 0;
    m_vMeFightPlayer.clear();
    m_vOppFightPlayer.clear();
    m_mapGeneralAttack.clear();
    m_mapLoveAttack.clear();
    m_vGeneralBuf.clear();
    m_vLoveBuf.clear();
    readGeneralAttackTable();
    readLoveAttackTable();
    readGeneralBufTable();
    readLoveBufTable();
}

void CXFightManager::initFightHeros() {
    buildSide(true);
    buildSide(false);
}

// Turns each profile of one side into a card, in report order; setCurrFightHero relies on that
// order to find a fighter by position. Circle and shadow are looked up once and shared by all
// images of the side.
void CXFightManager::buildSide(bool isMe) {
    const std::vector<ORVL::TPkUserProfile>& profiles = isMe ? m_stPKReport.selfProfiles : m_stPKReport.oppProfiles;
    CSprite* circle = fightutil::projectSprite(m_pEffectPrj, kMagicCircleSprite);
    CSprite* shadow = fightutil::projectSprite(m_pScenePrj, kShadowSprite);
    for (const ORVL::TPkUserProfile& profile : profiles) {
        CXLoveCard* love = nullptr;
        // An id below 1 means a fighter without a love card. The pointer then stays null, and the
        // code that walks the cards tests for that.
        if (profile.beautyId >= 1) {
            auto* image = new CLoveCardImage(m_pScenePrj, circle, profile.beautyId, isMe);
            image->setAngrySprite(fightutil::projectSprite(m_pEffectPrj, isMe ? kOwnAngrySprite : kOppAngrySprite),
                                  isMe);
            image->setNameBg(nullptr, isMe);
            image->setLoverName(profile.beautyName);
            image->setShadowSprite(shadow, isMe);
            love = new CXLoveCard(isMe);
            love->setCardID(profile.beautyId);
            love->setCardImage(image);
            love->setAllAngry(profile.beautyMaxAnger);
            love->setIniAngry(profile.beautyInitAnger);
            // The current value starts at the initial anger, not at zero, and is set before the
            // anger sprite is initialised.
            love->setCurrAngry(profile.beautyInitAnger);
            love->initAngrySprite();
        }
        // Can be true for opponents only; the own side gets the normal hero image even in a beauty
        // fight.
        const bool girl = !isMe && m_stPKReport.fightType == kReportFightTypeBeauty;
        auto* image = new CHeroCardImage(m_pScenePrj, circle, profile.generalId, isMe, profile.soulLevel, girl);
        image->setDieSprite(fightutil::projectSprite(m_pEffectPrj, kDieSprite));
        image->setRebuildSprite(fightutil::projectSprite(m_pEffectPrj, kRebuildSprite));
        image->setBloodSprite(fightutil::projectSprite(m_pEffectPrj, isMe ? kOwnBloodSprite : kOppBloodSprite), isMe);
        image->setShadowSprite(shadow, isMe);
        auto* card = new CXHeroCard(isMe);
        card->setHeroStatus(HERO_STATUS_WAITING);
        card->setCardID(profile.generalId);
        card->setAllHP(profile.hp);
        card->setCurrHP(profile.hp);
        card->setFightPower(profile.fightPower);
        card->setNature(profile.nature);
        card->setSoulLevel(profile.soulLevel);
        card->setCardUrl(profile.cardUrl);
        card->setPetName(profile.generalName);
        card->setClassLvl(profile.classLvl);
        card->setLevel(profile.level);
        card->setLoveCard(love);
        card->setCardImage(image);
        // Comes after the image and both HP values are set, so the blood display starts from a
        // filled card.
        card->initBloodSprite();
        createHeroBufferItem(card, profile.buffSkillIds);
        (isMe ? m_vMeFightPlayer : m_vOppFightPlayer).push_back(card);
    }
}

// Gives a card the icons of its buff skills. An id is dropped when it lies in the range without
// icons, when the configuration lookup does not return 1, or when the skill is of another kind;
// the remaining ids still go on. Without a configuration the card simply has no icons.
void CXFightManager::createHeroBufferItem(CXHeroCard* card, const std::vector<int32_t>& skillIds) {
    ConfigManager* config = fightutil::configManager();
    if (card == nullptr || config == nullptr) {
        return;
    }
    for (int32_t id : skillIds) {
        if (id >= kNoIconFirst && id <= kNoIconLast) {
            continue;
        }
        ORVL::TSkillCF skill;
        if (config->getSkillCF(id, skill) != 1 || skill.kind != kBuffSkillKind) {
            continue;
        }
        std::vector<CBufferItem*> items;
        makeSkillBuffItems(skill, items);
        for (CBufferItem* item : items) {
            card->addBuffItem(item);
        }
    }
}

// Appends to out without clearing it, and the caller takes over the new items. One skill can give
// several items, one per affect row with a known type, all carrying the skill's id as buffer id.
void CXFightManager::makeSkillBuffItems(const ORVL::TSkillCF& skill, std::vector<CBufferItem*>& out) {
    CSprite* icons = fightutil::projectSprite(m_pEffectPrj, kBuffIconSprite);
    for (const ORVL::TAffectRetCF& row : skill.affects) {
        for (const BuffIcon& icon : kBuffIcons) {
            if (icon.type != row.attrType) {
                continue;
            }
            auto* item = new CBufferItem();
            item->setBufferID(skill.id);
            // Without the icon sprite the item is still made, with a null picture, so the row's
            // value is kept.
            CABase* action = icons != nullptr ? icons->GetAction(icon.action) : nullptr;
            item->setInfo(dynamic_cast<CAction*>(action), fightutil::projectSprite(m_pEffectPrj, icon.arrow),
                          row.value);
            // Items start hidden; creating them at setup does not show them.
            item->setVisible(false);
            out.push_back(item);
        }
    }
}

// The opening state falls into the default branch: ticks do nothing while the opening effect runs,
// and prePareOver ends that wait.
void CXFightManager::fightLogicExecute(float) {
    switch (m_eFightState) {
    case FIGHT_STATE_PREPARE:
        fightPrepare();
        break;
    case FIGHT_STATE_ROUNDS:
        m_pFightRound->roundLogicExcute();
        break;
    case FIGHT_STATE_END:
        fightEnd();
        break;
    default:
        break;
    }
}

// Runs for a single tick, since it leaves the prepare state at its end; otherwise each tick would
// start another opening effect.
void CXFightManager::fightPrepare() {
    CAction* opening = fightutil::effectCopy(m_pEffectPrj, kOpeningSprite, 0, false);
    const osize size = fightutil::sizeOf(opening);
    opening->setScaleCenter(size.w / 2, size.h / 2);
    opening->setScale(2.0f);
    opening->resetAction();
    // The position uses the unscaled size, which works because the scaling is around the centre.
    // In a window 640 wide, an effect 200 wide is placed at 220 with its centre at 320; doubled,
    // it spans 120 to 520.
    const opoint pos((m_pCurrWin->getWidth() - size.w) / 2, (m_pCurrWin->getHeight() - size.h) / 2);
    m_pCurrWin->runAction(
        CCSequence::create(fightutil::showFor(fightutil::lengthOf(opening), m_pCurrWin, opening, pos, true),
                           CCCallFunc::create(this, callfunc_selector(CXFightManager::prePareOver)), nullptr));
    m_eFightState = FIGHT_STATE_OPENING;
}

// Called when the opening sequence finishes. A report without rounds goes straight to the end,
// which also keeps the index below from reaching into an empty list.
void CXFightManager::prePareOver() {
    if (m_nCurrRound >= static_cast<int32_t>(m_stPKReport.rounds.size())) {
        setFightState(FIGHT_STATE_END);
        return;
    }
    if (auto* scene = dynamic_cast<CXFightScene*>(m_pCurrWin)) {
        // The counter is zero-based, the number shown starts at 1.
        scene->setRoundNum(m_nCurrRound + 1);
    }
    m_pFightRound->setRoundData(&m_stPKReport.rounds[static_cast<size_t>(m_nCurrRound)]);
    m_eFightState = FIGHT_STATE_ROUNDS;
}

// Advances before testing: with 3 rounds, a counter of 2 becomes 3 and the fight ends. The fight
// state stays at rounds here, so the round object itself must be put back to its start state,
// after it has received the new data.
void CXFightManager::nextRound() {
    m_nCurrRound += 1;
    if (m_nCurrRound >= static_cast<int32_t>(m_stPKReport.rounds.size())) {
        setFightState(FIGHT_STATE_END);
        return;
    }
    m_pFightRound->setRoundData(&m_stPKReport.rounds[static_cast<size_t>(m_nCurrRound)]);
    m_pFightRound->setRoundState(ROUND_STATE_START);
}

// Position counts from 1, and everyone before it is taken as fallen. Position 3 marks cards 0 and
// 1 dead and returns card 2. A position outside the side is logged and returns null, which also
// becomes the side's current hero, so callers must handle null.
CXHeroCard* CXFightManager::setCurrFightHero(int position, bool isMe) {
    std::vector<CXHeroCard*>& side = isMe ? m_vMeFightPlayer : m_vOppFightPlayer;
    // Limited to the side's size: position 5 on a side of 3 marks all three dead and stops there.
    // Position 0 gives -1 and marks nobody. The 64-bit subtraction cannot overflow even for the
    // smallest int.
    const int64_t fallen = std::min<int64_t>(static_cast<int64_t>(position) - 1, static_cast<int64_t>(side.size()));
    for (int64_t i = 0; i < fallen; ++i) {
        CXHeroCard* card = side[static_cast<size_t>(i)];
        card->setHeroStatus(HERO_STATUS_DEAD);
        if (CFightHeadItem* head = card->getHeadItem()) {
            head->setGeneralStatus(GENERAL_STATUS_DEAD);
        }
    }
    CXHeroCard* current = nullptr;
    if (position >= 1 && static_cast<size_t>(position) <= side.size()) {
        current = side[static_cast<size_t>(position - 1)];
    } else {
        appLog("CXFightManager: round %d names %s position %d of %zu; that side has no fighter", m_nCurrRound + 1,
               isMe ? "own" : "opponent", position, side.size());
    }
    (isMe ? m_pCurrMeHero : m_pCurrOppHero) = current;
    return current;
}

void CXFightManager::fightEnd() {
    CActionFactory::sharedInstance(this)->actionFactoryClear();
    clearHeroCharacter();
    clearHeroActions();
    if (auto* scene = dynamic_cast<CXFightScene*>(m_pCurrWin)) {
        scene->fightOver();
    } else if (m_pCurrWin != nullptr) {
        // The state is still the end state, so without a fight scene to take over, the tick has to
        // stop here or it would run this again each time.
        m_pCurrWin->getScheduler()->unscheduleAllForTarget(this);
    }
}

// Takes the images and their separate skill figures off the window without deleting them. The
// cards keep ownership, which lets reset play the fight again.
void CXFightManager::clearHeroCharacter() {
    for (std::vector<CXHeroCard*>* side : {&m_vMeFightPlayer, &m_vOppFightPlayer}) {
        for (CXHeroCard* card : *side) {
            if (CHeroCardImage* image = card->heroImage()) {
                m_pCurrWin->remove(image);
                m_pCurrWin->remove(image->getSkillCharacter());
            }
            if (CXLoveCard* love = card->getLoveCard()) {
                if (CLoveCardImage* image = love->loveImage()) {
                    m_pCurrWin->remove(image);
                    m_pCurrWin->remove(image->getSkillCharacter());
                }
            }
        }
    }
}

void CXFightManager::clearHeroActions() {
    // Counter and debuff attacks run on a figure inside the image, and their
    // steps hold the cards' pending values: every part of the image stops.
    for (std::vector<CXHeroCard*>* side : {&m_vMeFightPlayer, &m_vOppFightPlayer}) {
        for (CXHeroCard* card : *side) {
            for (CBaseCardImage* image :
                 {card->getCardImage(),
                  card->getLoveCard() != nullptr ? card->getLoveCard()->getCardImage() : nullptr}) {
                // A card without a love card contributes a null entry; both casts then give null
                // and the last test skips it.
                if (auto* hero = dynamic_cast<CHeroCardImage*>(image)) {
                    hero->removeCardImageActions();
                } else if (auto* love = dynamic_cast<CLoveCardImage*>(image)) {
                    love->removeCardImageActions();
                } else if (image != nullptr) {
                    CCActionManager::sharedManager()->removeAllActionsFromTarget(image);
                }
            }
        }
    }
}

// Replays from the first round with the existing cards, without building them again. The tick is
// scheduled anew because the end of a fight may have stopped it.
void CXFightManager::reset() {
    // Nothing of the last playback may call back into the values the cards free now.
    clearHeroActions();
    for (std::vector<CXHeroCard*>* side : {&m_vMeFightPlayer, &m_vOppFightPlayer}) {
        for (CXHeroCard* card : *side) {
            card->reset();
        }
    }
    m_nCurrRound = 0;
    m_pFightRound->resetRound();
    m_eFightState = FIGHT_STATE_PREPARE;
    scheduleLogic();
}

// ---- effect tables ----

void CXFightManager::readAttackTable(int object, std::map<int32_t, tag_AttackTable>& out, bool general) {
    // A missing project, a missing object and an object that is not a table all leave the map
    // empty, so later lookups return false.
    auto* table =
        m_pEffectPrj != nullptr ? dynamic_cast<CTableData*>(m_pEffectPrj->GetObject(object, TYPE_TABLE)) : nullptr;
    if (table == nullptr) {
        return;
    }
    for (int row = 0; row < table->m_nRows; ++row) {
        tag_AttackTable r;
        // Slot n points at the field for column n. Column 5 holds text, so its slot is null and it
        // is read separately below.
        int32_t* ints[] = {&r.c0, &r.c1, &r.c2, &r.c3,  &r.c4,  nullptr, &r.c6,
                           &r.c7, &r.c8, &r.c9, &r.c10, &r.c11, &r.c12,  &r.c13};
        for (int c = 0; c < 14; ++c) {
            if (ints[c] != nullptr) {
                *ints[c] = cellInt(table, row, c);
            }
        }
        r.c5 = cellText(table, row, 5);
        // General rows are keyed by the last two digits of column 0: 101 and 201 both land on key
        // 1, and the later row replaces the earlier. Love rows keep the full number.
        out[general ? r.c0 % 100 : r.c0] = r;
    }
}

// Rows are kept in table order without a key, so the index used by the lookups is the table row.
// Skipping a row here would shift all that follow.
void CXFightManager::readBufTable(int object, std::vector<tag_BuffTable>& out) {
    auto* table =
        m_pEffectPrj != nullptr ? dynamic_cast<CTableData*>(m_pEffectPrj->GetObject(object, TYPE_TABLE)) : nullptr;
    if (table == nullptr) {
        return;
    }
    for (int row = 0; row < table->m_nRows; ++row) {
        tag_BuffTable r;
        r.c0 = cellInt(table, row, 0);
        r.c1 = cellInt(table, row, 1);
        r.c2 = cellText(table, row, 2);
        r.c3 = cellInt(table, row, 3);
        r.c4 = cellInt(table, row, 4);
        r.c5 = cellInt(table, row, 5);
        out.push_back(r);
    }
}

void CXFightManager::readGeneralAttackTable() {
    readAttackTable(kGeneralAttackTable, m_mapGeneralAttack, true);
}

void CXFightManager::readLoveAttackTable() {
    readAttackTable(kLoveAttackTable, m_mapLoveAttack, false);
}

void CXFightManager::readGeneralBufTable() {
    readBufTable(kGeneralBufTable, m_vGeneralBuf);
}

void CXFightManager::readLoveBufTable() {
    readBufTable(kLoveBufTable, m_vLoveBuf);
}

// Must reduce the id the same way readAttackTable builds its keys: skill 1203 finds the row stored
// under 3. Ids from 5000 up are refused before the reduction, since they would otherwise match an
// unrelated row. On false, out is left untouched.
bool CXFightManager::getGeneralAttackTableItem(int skillId, tag_AttackTable& out) {
    if (skillId > 4999) {
        return false;
    }
    auto it = m_mapGeneralAttack.find(skillId % 100);
    if (it == m_mapGeneralAttack.end()) {
        return false;
    }
    out = it->second;
    return true;
}

// Looks up the full id, matching the unreduced keys of the love table.
bool CXFightManager::getLoveAttackTableItem(int skillId, tag_AttackTable& out) {
    auto it = m_mapLoveAttack.find(skillId);
    if (it == m_mapLoveAttack.end()) {
        return false;
    }
    out = it->second;
    return true;
}

// The negative test must come before the cast, which would turn -1 into a huge index. On false,
// out keeps its old content.
bool CXFightManager::getGeneralBufTableItem(int index, tag_BuffTable& out) {
    if (index < 0 || static_cast<size_t>(index) >= m_vGeneralBuf.size()) {
        return false;
    }
    out = m_vGeneralBuf[static_cast<size_t>(index)];
    return true;
}

bool CXFightManager::getLoveBufTableItem(int index, tag_BuffTable& out) {
    if (index < 0 || static_cast<size_t>(index) >= m_vLoveBuf.size()) {
        return false;
    }
    out = m_vLoveBuf[static_cast<size_t>(index)];
    return true;
}

} // namespace tessel
