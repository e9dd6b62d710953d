/*
 * Shows a campaign stage before the fight, with its enemies, rewards, stars and fight limit, and
 * lets the player choose a grade and start. show stores the map, stage and replay flag, picks the
 * starting grade and calls initRes, which copies the stage and the player's map record, fills the
 * lines common to all grades and calls refreshData for the figures and heads of one grade. A tap
 * on another grade repeats only refreshData on those copies. Button clicks reach itemAction, which
 * hides the panel before fight sends the request for m_pSelectedLvl.
 */
#include "FightDetailNewPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "CAction.h"
#include "CPveFightLvl.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PointsScene.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kFdStarSprite = 1461;
const int kFdHeadSprite = 489;
const int kFdTypeSprite = 496;
const int kFdPowerBackSprite = 1514;
// Indexed by grade - 1, so the order is grade 1, 2, 3 and not the order of the sprite numbers.
const int kFdGradeSprites[FightDetailNewPanel::kGrades] = {1464, 1463, 1465};

// Layout bases of layer 0.
const int kFdPowerCaptionBase = 5;
const int kFdLimitBase = 6;
const int kFdCostBase = 7;
const int kFdPrestigeBase = 8;
const int kFdExpBase = 9;
const int kFdSilverBase = 10;
const int kFdAwardBases[3] = {12, 13, 14};
// First of a run: enemy slot i puts its power label on base 16 + i, as its head uses base i.
const int kFdPowerLabelBase = 16;
const int kFdStarBase = 22;
const int kFdEarnedCaptionBase = 25;
// First of a run too: grades 1, 2 and 3 stand on bases 26, 27 and 28.
const int kFdGradeBase = 26;
const int kFdFirstFightMarker = 3; // layer 1

const int kFdLineFont = 16;
const uint32_t kFdCaptionColour = 0xFFFFED9Bu;
const uint32_t kFdWhite = 0xFFFFFFFFu;
const uint32_t kFdItemColour = 0xFFFF9933u;
const int kFdAlignCentre = 1;
const int kFdAlignRight = 2;
const int kFdCanvasHalfWidth = 400;
const int kFdCanvasHalfHeight = 240;

// The markup switches back to white after the caption, so whatever the caller appends is drawn in
// white at the same size.
std::string fightCaptioned(int size, const char* caption) {
    return metaTag(size, kFdCaptionColour) + caption + metaTag(size, kFdWhite);
}

// The grade's enemy list: tag 26 for grade 2, tag 5 for grade 1, tag 27 otherwise.
const std::vector<int32_t>& fightEnemiesOf(const ORVL::TPveLvlCF& lvl, int grade) {
    if (grade == 2)
        return lvl.monsterIds2;
    if (grade == 1)
        return lvl.monsterIds;
    return lvl.monsterIds3;
}

// The grades the panel shows: all three with every list filled, grade 1 alone
// when tag 5 or tag 26 is empty, grades 1 and 2 when only tag 27 is.
int fightGradesShown(const ORVL::TPveLvlCF& lvl) {
    if (lvl.monsterIds.empty() || lvl.monsterIds2.empty())
        return 1;
    return lvl.monsterIds3.empty() ? 2 : FightDetailNewPanel::kGrades;
}

// Returns a pointer into the configuration table, not a copy, and null when the data or the row is
// missing. Callers must handle null.
const ORVL::TMonsterInfoCF* fightMonsterOf(CommData* data, int32_t id) {
    if (data == nullptr)
        return nullptr;
    const auto& monsters = data->m_stConfData.monsterInfos;
    auto it = monsters.find(id);
    return it == monsters.end() ? nullptr : &it->second;
}

// Takes the pointer by reference so that the slot itself is cleared: a second call finds null and
// does nothing. The child leaves its parent before it is deleted, or the parent would keep a dead
// pointer.
template <class T> void dropSlot(Component& parent, T*& child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    delete child;
    child = nullptr;
}

} // namespace

FightDetailNewPanel::FightDetailNewPanel(SceneBase* scene) : CommonPopPanel(scene), m_pOwnerScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    // The stars are made once and stay hidden until setStar places them. A failed copy leaves null
    // in the array, which setStar skips.
    for (CSprite*& star : m_pStars) {
        star = copyProjectSprite(getProject(), kFdStarSprite);
        if (star == nullptr)
            continue;
        star->setVisible(false);
        star->setFocusable(false);
        append(star);
        addToRecycleList(star);
    }
    init();
}

FightDetailNewPanel::~FightDetailNewPanel() {
    // Only the enemy slots are deleted here, because they are rebuilt with every grade and never
    // put on the recycle list, unlike the stars, labels, grade widgets and buttons.
    clearSlots();
}

// Makes an empty rich-text line on a base of layer 0. A font height of 0 keeps the height the
// label was created with.
StringItem* FightDetailNewPanel::textLine(int base, int fontHeight) {
    StringItem* label = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, base), "");
    label->setSupportRichTxt(true);
    if (fontHeight != 0)
        label->setFontHeight(fontHeight);
    append(label);
    addToRecycleList(label);
    return label;
}

void FightDetailNewPanel::init() {
    for (int g = 0; g < kGrades; ++g) {
        if (m_pFightLvls[static_cast<size_t>(g)] != nullptr)
            continue;
        auto* widget = new CPveFightLvl(getProject());
        // Array index g holds grade g + 1; show relies on this when it turns a star count into an
        // index. The widgets stay hidden until initStarAward has given them a stage.
        widget->setFightLvl(g + 1, kFdGradeSprites[g]);
        widget->setVisible(false);
        widget->registerItemActionCallback(this, itemaction_selector(FightDetailNewPanel::lvlSelItemAction));
        append(widget);
        addToRecycleList(widget);
        m_pFightLvls[static_cast<size_t>(g)] = widget;
    }
    addBtn();
    m_pLimitLabel = textLine(kFdLimitBase, 0);
    m_pCostLabel = textLine(kFdCostBase, 0);
    m_pPrestigeLabel = textLine(kFdPrestigeBase, 0);
    m_pExpLabel = textLine(kFdExpBase, 0);
    m_pSilverLabel = textLine(kFdSilverBase, 0);
    for (size_t i = 0; i < m_pAwardLabels.size(); ++i) {
        m_pAwardLabels[i] = textLine(kFdAwardBases[i], kFdLineFont);
        m_pAwardLabels[i]->setVisible(false);
    }
    CABase* powerBase = panelLayoutBase(*this, kStudioScene, 0, kFdPowerCaptionBase);
    StringItem* powerCaption = textLine(kFdPowerCaptionBase, kFdLineFont);
    powerCaption->setFrontColor(kFdCaptionColour);
    powerCaption->setString("总战力");
    powerCaption->setAlign(kFdAlignCentre);
    // The value sits right under the caption's base, as wide as it.
    m_pTotalPowerLabel = textLine(kFdPowerCaptionBase, kFdLineFont);
    m_pTotalPowerLabel->setAlign(kFdAlignCentre);
    if (powerBase != nullptr)
        m_pTotalPowerLabel->setPosition(powerBase->getX(), powerBase->getY() + powerBase->getHeight());
    StringItem* earned = textLine(kFdEarnedCaptionBase, kFdLineFont);
    earned->setFrontColor(kFdCaptionColour);
    earned->setString("已获得");
    earned->setAlign(kFdAlignRight);
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kHiddenSprite)) {
        hidden->setVisible(false);
        hidden->setFocusable(false);
    }
    m_pGradeSprite = panelSceneSprite(*this, kStudioScene, kGradeSprite);
    if (m_pGradeSprite != nullptr)
        m_pGradeSprite->setFocusable(false);
}

void FightDetailNewPanel::addBtn() {
    // Copies stand in for the scene's buttons, so the panel hears their clicks
    // as its own children's; the originals are hidden.
    for (int tag : {kCloseButton, kTeamButton, kFightButton}) {
        CABase* source = panelSceneSprite(*this, kStudioScene, tag);
        if (source == nullptr)
            continue;
        auto* button = new CSprite(nullptr);
        button->CopyFrom(source);
        // itemAction tells the buttons apart by this value, so the copy has to carry the tag of
        // the sprite it replaces.
        button->m_nType = tag;
        button->setPosition(source->getX(), source->getY());
        button->setSize(source->getWidth(), source->getHeight());
        // Both flags: the sprite's own and the component's, which a child's click reads.
        button->m_bClickable = true;
        button->Component::m_bClickable = true;
        button->setFocusable(true);
        button->setActionListener(this);
        source->setVisible(false);
        source->setFocusable(false);
        append(button);
        addToRecycleList(button);
    }
}

void FightDetailNewPanel::show(const ORVL::TPveLvlCF& lvl, CommData& data, bool replay, int mapId, bool) {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
    // Replaces the position given by showCentredOn with the middle of an 800 by 480 canvas: a
    // panel of 600 by 400 lands at x 400 - 300 = 100 and y 240 - 200 = 40.
    setPosition(kFdCanvasHalfWidth - getWidth() / 2, kFdCanvasHalfHeight - getHeight() / 2);
    // These three are set before initRes, which uses the stage id to find the used fights and the
    // map id when the owner is not a PointsScene.
    m_nMapId = mapId;
    m_bReplay = replay;
    m_nLvlId = lvl.id;
    // A record of more stars than the stage shows grades selects its highest grade shown.
    const int stars = std::clamp(data.getPveLvlStarCount(mapId, lvl.id), 1, fightGradesShown(lvl));
    m_pSelectedLvl = m_pFightLvls[static_cast<size_t>(stars - 1)];
    initRes(lvl, data, replay);
    // Marked after initRes, which locks and rebinds the grade widgets on its way.
    if (m_pSelectedLvl != nullptr)
        m_pSelectedLvl->setSelected(true);
}

void FightDetailNewPanel::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

// A PointsScene owner knows its current map, and that one wins; with another owner the map given
// to show is used. The record lookup and the fight request both go through here, so they agree on
// the map.
int FightDetailNewPanel::ownerMapId() const {
    if (auto* road = dynamic_cast<PointsScene*>(m_pOwnerScene))
        return road->m_nMapId;
    return m_nMapId;
}

// Fills the panel for one stage. The stage and the map record are copied, so later grade taps do
// not depend on the caller's objects, but data is kept as a pointer and has to outlive its use
// here. When the player has no record for the map it returns false early, leaving the texts,
// widgets and stars as they were.
bool FightDetailNewPanel::initRes(const ORVL::TPveLvlCF& lvl, CommData& data, bool replay) {
    m_pCommData = &data;
    m_stLvlCF = lvl;
    const auto& maps = data.m_stProfile.pveStat.maps;
    auto record = maps.find(ownerMapId());
    if (record == maps.end())
        return false;
    m_stMapDb = record->second;

    // A limit of 0 means no limit. Otherwise the line shows wins against the limit, such as 2/5,
    // and a stage that is not in the record counts as 0 used.
    if (m_stLvlCF.fightLimit == 0) {
        m_pLimitLabel->setString((fightCaptioned(18, "限制 ") + "无限次").c_str());
    } else {
        int32_t used = 0;
        for (const ORVL::TPveLvlDb& stage : m_stMapDb.stages) {
            if (stage.stageId == m_nLvlId) {
                used = stage.winCount;
                break;
            }
        }
        m_pLimitLabel->setString(
            (fightCaptioned(18, "限制 ") + std::to_string(used) + "/" + std::to_string(m_stLvlCF.fightLimit)).c_str());
    }
    m_pCostLabel->setString((fightCaptioned(18, "消耗 ") + "      x1").c_str());
    if (CABase* marker = getBaseInLayout(1, kFdFirstFightMarker))
        marker->setVisible(!replay);

    // The panel is reused from stage to stage, so all lines are hidden first; a shorter award list
    // would otherwise leave old lines standing.
    for (StringItem* line : m_pAwardLabels)
        line->setVisible(false);
    ConfigManager* config = panelConfig();
    const std::vector<ORVL::TAwardCF>& awards = replay ? m_stLvlCF.repeatAwards : m_stLvlCF.firstAwards;
    size_t filled = 0;
    for (size_t i = 0; i < awards.size() && filled < m_pAwardLabels.size(); ++i) {
        const ORVL::TAwardCF& entry = awards[i];
        if (entry.type == 0 || entry.type == ORVL::AWARD_HIDDEN_ITEM)
            continue;
        const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(entry);
        // What counts is the place in the list, not the number of lines filled. If entry 0 is
        // hidden, entries 1 and 2 fill two lines and a visible entry 3 ends the loop.
        if (i >= 3)
            break;
        // Items have a fixed colour, while pets, equipment and chips take theirs from the
        // configuration by the resolved id. Other types stay white, and so does everything when
        // there is no configuration.
        uint32_t colour = kFdWhite;
        if (config != nullptr) {
            switch (real.type) {
            case ORVL::AWARD_ITEM:
                colour = kFdItemColour;
                break;
            case ORVL::AWARD_PET:
                colour = static_cast<uint32_t>(config->getPetNameColor(real.id, 0));
                break;
            case ORVL::AWARD_EQUIP:
                colour = static_cast<uint32_t>(config->getEquipmentColor(real.id));
                break;
            case ORVL::AWARD_EQUIP_CHIP:
                colour = static_cast<uint32_t>(config->getEquipmentChipColor(real.id));
                break;
            default:
                break;
            }
        }
        const std::string name = config != nullptr ? config->getCommItemName(entry.type, entry.id) : std::string();
        StringItem* line = m_pAwardLabels[filled++];
        line->setFrontColor(colour);
        line->setString((name + "  x" + std::to_string(real.count)).c_str());
        line->setVisible(true);
    }
    // The first line says that there is nothing to win. Its colour is set again because an earlier
    // stage may have left it in an item's colour.
    if (filled == 0) {
        m_pAwardLabels[0]->setFrontColor(kFdWhite);
        m_pAwardLabels[0]->setString("无");
        m_pAwardLabels[0]->setVisible(true);
    }

    initStarAward();
    // Comes after initStarAward, once the widgets are bound, and uses the grade that show selected
    // before calling initRes.
    if (m_pSelectedLvl != nullptr)
        refreshData(m_stLvlCF, m_stMapDb, replay, m_pSelectedLvl->getFightLvl());
    setStar();
    return true;
}

void FightDetailNewPanel::initStarAward() {
    // A grade the stage does not offer is hidden and locked, so no state of an
    // earlier stage lets the fight button send it.
    for (CPveFightLvl* widget : m_pFightLvls) {
        widget->setVisible(false);
        widget->lock();
    }
    // Only the grades on offer are placed, bound to the map and stage, and shown; the rest stay
    // hidden and locked from the loop above.
    const int shown = fightGradesShown(m_stLvlCF);
    for (int g = 0; g < shown; ++g) {
        CPveFightLvl* widget = m_pFightLvls[static_cast<size_t>(g)];
        if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kFdGradeBase + g))
            widget->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
        widget->bindData(m_nMapId, m_nLvlId);
        widget->setVisible(true);
    }
}

// Rewrites everything that depends on the grade: heads, silver, prestige, experience and total
// power. Both initRes and a grade tap come through here.
void FightDetailNewPanel::refreshData(const ORVL::TPveLvlCF& lvl, const ORVL::TPveMapDb& mapDb, bool replay,
                                      int grade) {
    setHeadIcon(mapDb, lvl, grade);
    struct Figures {
        int32_t silver, prestige, exp;
    };
    std::string silver = fightCaptioned(kFdLineFont, "银两 ");
    std::string prestige = fightCaptioned(kFdLineFont, "威望 ");
    std::string exp = fightCaptioned(kFdLineFont, "经验 ");
    // Grade 1 has separate figures for the first win and for a replay; grades 2 and 3 have one set
    // each, whatever replay says. Any other grade leaves the captions without a number, and
    // getTotalPower then gives 0.
    if (grade >= 1 && grade <= 3) {
        Figures f{};
        if (grade == 1)
            f = replay ? Figures{lvl.silverRepeat, lvl.prestigeRepeat, lvl.expRepeat}
                       : Figures{lvl.silverFirst, lvl.prestigeFirst, lvl.expFirst};
        else if (grade == 2)
            f = Figures{lvl.silver2, lvl.prestige2, lvl.exp2};
        else
            f = Figures{lvl.silver3, lvl.prestige3, lvl.exp3};
        silver += std::to_string(f.silver);
        prestige += std::to_string(f.prestige);
        exp += std::to_string(f.exp);
    }
    m_pSilverLabel->setString(silver.c_str());
    m_pPrestigeLabel->setString(prestige.c_str());
    m_pExpLabel->setString(exp.c_str());
    m_pTotalPowerLabel->setString(std::to_string(getTotalPower(lvl, grade)).c_str());
}

int FightDetailNewPanel::getTotalPower(const ORVL::TPveLvlCF& lvl, int grade) {
    if (grade < 1 || grade > 3)
        return 0;
    CommData* data = m_pCommData != nullptr ? m_pCommData : panelCommData();
    // The sum is kept in 64 bits and clamped at the end: two enemies of 1500000000 add up to
    // 3000000000, which is shown as 2147483647 instead of wrapping round. A monster without a row
    // adds nothing. Every listed enemy counts, even one beyond the kSlots that get a head.
    int64_t total = 0;
    for (int32_t id : fightEnemiesOf(lvl, grade))
        if (const ORVL::TMonsterInfoCF* monster = fightMonsterOf(data, id))
            total += monster->fightPower;
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

void FightDetailNewPanel::clearSlots() {
    for (size_t i = 0; i < kSlots; ++i) {
        dropSlot(*this, m_pEnemyHeads[i]);
        dropSlot(*this, m_pEnemyTypes[i]);
        dropSlot(*this, m_pPowerBacks[i]);
        dropSlot(*this, m_pPowerLabels[i]);
    }
}

void FightDetailNewPanel::setHeadIcon(const ORVL::TPveMapDb& mapDb, const ORVL::TPveLvlCF& lvl, int grade) {
    if (m_pGradeSprite != nullptr)
        m_pGradeSprite->SetSubIndex(gradeFrame(grade));
    // Both conditions must hold. With aux3 at 3 and 5 passed, stage 4 is unrevealed since 3 < 5
    // and 3 < 4, while stage 3 is revealed because 3 < 3 fails.
    const bool unrevealed = mapDb.aux3 < mapDb.passedCount && mapDb.aux3 < m_nLvlId;
    const std::vector<int32_t>& enemies = fightEnemiesOf(lvl, grade);
    CommData* data = m_pCommData != nullptr ? m_pCommData : panelCommData();
    CProject* project = getProject();
    // The old slots go before new ones are made; assigning over them would lose the only pointers
    // by which they are deleted.
    clearSlots();
    for (size_t i = 0; i < kSlots && i < enemies.size(); ++i) {
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(i));
        CABase* labelBase = panelLayoutBase(*this, kStudioScene, 0, kFdPowerLabelBase + static_cast<int>(i));
        // A monster missing from the table shows as an enemy not yet revealed.
        const ORVL::TMonsterInfoCF* monster = unrevealed ? nullptr : fightMonsterOf(data, enemies[i]);
        if (!unrevealed && monster == nullptr)
            appLog("FightDetailNewPanel: monster %d of stage %d is not in the monster table\n", enemies[i], m_nLvlId);
        // Frame 0 of the head picture stands for an enemy that is not revealed. Such an enemy also
        // gets no type badge, and its power reads as unknown.
        const int headFrame = monster != nullptr ? TextUtil::strToInt(monster->bossPicId) : 0;
        m_pEnemyHeads[i] = copyProjectAction(project, kFdHeadSprite, headFrame);
        if (CAction* head = m_pEnemyHeads[i]) {
            head->setFocusable(false);
            if (base != nullptr)
                head->setPosition(base->getX(), base->getY());
            append(head);
        }
        if (monster != nullptr) {
            m_pEnemyTypes[i] = copyProjectAction(project, kFdTypeSprite, gradeFrame(monster->speciesType));
            if (CAction* type = m_pEnemyTypes[i]) {
                type->setFocusable(false);
                if (base != nullptr)
                    type->setPosition(base->getX() + 5 - type->getWidth() / 2,
                                      base->getY() + 5 - type->getHeight() / 2);
                append(type);
            }
        }
        m_pPowerBacks[i] = copyProjectAction(project, kFdPowerBackSprite, 0);
        if (CAction* back = m_pPowerBacks[i]) {
            back->setFocusable(false);
            if (labelBase != nullptr)
                back->setPosition(labelBase->getX(), labelBase->getY() - 2);
            append(back);
        }
        const std::string power =
            monster != nullptr ? "战力 " + std::to_string(monster->fightPower) : std::string("战力 未知");
        StringItem* label = newStringItem(labelBase, kFdLineFont, kFdWhite, power);
        label->setAlign(kFdAlignCentre);
        label->setFocusable(false);
        append(label);
        m_pPowerLabels[i] = label;
    }
}

void FightDetailNewPanel::setStar() {
    // All stars are hidden first, since the previous stage may have offered more of them.
    for (CSprite* star : m_pStars)
        if (star != nullptr)
            star->setVisible(false);
    ConfigManager* config = panelConfig();
    CommData* data = m_pCommData != nullptr ? m_pCommData : panelCommData();
    const int offered = config != nullptr ? std::min(config->getPveLvlStarCount(m_nMapId, m_nLvlId), 3) : 0;
    const int earned = data != nullptr ? data->getPveLvlStarCount(m_nMapId, m_nLvlId) : 0;
    // Three stars on bases 22 to 24, two on 22 and 23, one on 23. The count is of
    // the grade lists filled: a stage with tag 27 and no tag 26 offers two stars
    // though it shows grade 1 alone.
    const int first = offered == 1 ? kFdStarBase + 1 : kFdStarBase;
    for (int k = 1; k <= offered; ++k) {
        CSprite* star = m_pStars[static_cast<size_t>(k - 1)];
        if (star == nullptr)
            continue;
        if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, first + k - 1))
            star->setPosition(base->getX(), base->getY());
        // Frame 0 is an earned star and frame 1 a missing one: with three offered and two earned,
        // stars 1 and 2 use frame 0 and star 3 uses frame 1.
        star->SetSubIndex(earned < k ? 1 : 0);
        star->setVisible(true);
    }
}

bool FightDetailNewPanel::lvlSelItemAction(XAPPNode* widget, XAPPNode*) {
    auto* tapped = dynamic_cast<CPveFightLvl*>(widget);
    // A tap on something else, on the grade already chosen or on a grade that cannot be fought
    // changes nothing and makes no sound, but still counts as handled.
    if (tapped == nullptr || tapped == m_pSelectedLvl || !tapped->isCanFight())
        return true;
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    tapped->setSelected(true);
    if (m_pSelectedLvl != nullptr)
        m_pSelectedLvl->setSelected(false);
    m_pSelectedLvl = tapped;
    // Only the grade's own part is redrawn, from the copies made by initRes. Limit, awards and
    // stars are the same for every grade of the stage.
    refreshData(m_stLvlCF, m_stMapDb, m_bReplay, tapped->getFightLvl());
    return true;
}

bool FightDetailNewPanel::itemAction(Component* source, Component* item) {
    // The base class gets the click first; the buttons are looked at only when it has not handled
    // it.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (item == this || sprite == nullptr)
        return true;
    switch (sprite->m_nType) {
    case kFightButton:
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        // fight reads the owner, the stage and the selected grade after this, so hide must leave
        // the panel alive and those members untouched.
        hide();
        fight();
        break;
    case kTeamButton:
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        hide();
        // The panel does not open the team screen itself; it posts the notification and leaves
        // that to whoever observes it.
        NotificationCenter::sharedNotificationCenter()->postNotification(kSetPetTeam);
        break;
    case kCloseButton:
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        hide();
        break;
    default:
        break;
    }
    return true;
}

void FightDetailNewPanel::fight() {
    // The grade is checked again here, so a stage whose preselected grade is locked sends nothing,
    // although the panel has already been hidden.
    if (m_pSelectedLvl == nullptr || !m_pSelectedLvl->isCanFight() || m_pOwnerScene == nullptr)
        return;
    const int mapId = ownerMapId();
    ORVL::TPkNewPveLvlBossHighGradeParamIn in;
    in.mapId = mapId;
    in.stageId = m_nLvlId;
    in.grade = m_pSelectedLvl->getFightLvl();
    CommData* data = m_pCommData != nullptr ? m_pCommData : m_pOwnerScene->m_pCommData;
    // Set before the request is queued: the fight may be skipped only if the player already holds
    // at least one star on this stage. Without data it may not.
    if (auto* road = dynamic_cast<PointsScene*>(m_pOwnerScene))
        road->setFightCanBeSkiped(data != nullptr && data->getPveLvlStarCount(mapId, m_nLvlId) > 0);
    queueSceneRequest(*m_pOwnerScene, CMD_PK_PVE_LVL_BOSS_STAR, in, true, false);
}

bool FightDetailNewPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
