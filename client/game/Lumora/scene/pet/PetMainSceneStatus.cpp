// The formation's parts that do not depend on the general shown (the status
// lines with their buttons, the recruiting event banner) and the hint marks
// that point at what the player could improve on the own team right now.
#include "PetMainScene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "CAction.h"
#include "ConfigManager.h"
#include "CBuisinessScene.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kStatusFont = 18;
const int kBannerFont = 16;
// The colours are greater than 2147483647, the largest 32-bit signed value, so they are held in 64
// bits.
const int64_t kKeyColour = 4294962587; // 0xFFFFED9B
const int64_t kWhite = 4294967295;     // 0xFFFFFFFF
const int64_t kGreen = 4278255360;     // 0xFF00FF00
const int kNickKey = 2;
const int kPositionKey = 8;
const int kBannerMap = 3;
const int kBannerStage = 4;

// Once followed, an event's banner stays away until the application restarts.
bool sShowYTTX = false;
bool sShowGJXS = false;
bool sShowQXRK = false;

// followed points to one of the flags above, so a tap can change the flag although the table is
// const. arg2 is what the event passes to SCENE_BUISINESS.
struct TBannerEvent {
    int32_t chainType;
    bool* followed;
    const char* title;
    int32_t arg2;
};

// The order is the priority: both the banner and its tap walk the table from the top and stop at
// the first entry that qualifies.
const TBannerEvent kBannerEvents[] = {
    {7, &sShowYTTX, "一统天下", 15},
    {6, &sShowGJXS, "广集贤士", 14},
    {5, &sShowQXRK, "求贤若渴", 13},
};

// Callers pass the result of layerObject directly, so a sprite missing from the layer is skipped
// here instead of being tested at each call.
void setShown(CABase* sprite, bool shown) {
    if (sprite != nullptr)
        sprite->setVisible(shown);
}

// The mark centred on the slot, raised by raise pixels; nothing without either.
void guideMarkCentredOn(CAction* mark, CABase* slot, int raise) {
    if (mark == nullptr || slot == nullptr)
        return;
    // With a slot at x 100, 80 wide, and a mark 40 wide, the mark goes to 100 + 20 = 120. With the
    // same sizes vertically, y 200 and a raise of 10 it goes to 200 + 20 - 10 = 210.
    mark->setPosition(slot->getX() + (slot->getWidth() - mark->getWidth()) / 2,
                      slot->getY() + (slot->getHeight() - mark->getHeight()) / 2 - raise);
}

// Whether the player finished the chain event; a missing record is not finished.
bool chainEventFinished(CommData& data, int32_t openId) {
    // openId and the record's key are different numbers: the configuration row found by openId
    // names the activeId under which the player's record is kept.
    ORVL::TChainActiveCF cf;
    data.getChainActiveCf(openId, cf);
    return data.m_stProfile.chainActives[cf.activeId].claimed;
}

} // namespace

void PetMainScene::showOwnStatus() {
    struct TButton {
        int id;
        bool own, friendTeam, other;
    };
    static const TButton kButtons[] = {
        {29, true, false, false}, {4, true, false, false}, {3, true, false, false}, {28, true, false, false},
        {5, false, false, false}, {7, false, false, true}, {6, false, false, true}, {30, true, false, false},
    };
    // Each button in the table is set on every call, to shown or to hidden, so nothing remains
    // from the view mode used before. Mode 0 reads the first column, mode 1 the second and any
    // other mode the third.
    for (const TButton& b : kButtons)
        setShown(layerObject(1, b.id), m_nViewMode == 0 ? b.own : m_nViewMode == 1 ? b.friendTeam : b.other);

    CommData& data = *m_pCommData;
    if (m_nViewMode == 0) {
        m_pStatusLabel->setString((metaTag(kStatusFont, kKeyColour) + "镖队战力" + metaTag(kStatusFont, kWhite) +
                                   std::to_string(data.getTotalScore()))
                                      .c_str());
        m_pSourceLabel->setString("");
        return;
    }
    const bool isFriend = m_nViewMode == 1;
    const std::string uid = data.m_stTeamAllInfo.m_sUin;
    ORVL::THotDataInfo hot;
    data.getOtherUserHotData(uid, isFriend, hot);
    m_sNick = CommData::getHotDataValue(hot, kNickKey, "-");
    m_pStatusLabel->setString(
        (metaTag(kStatusFont, kKeyColour) + plainText(m_sNick) + metaTag(kStatusFont, kWhite) + "(" + uid + ")")
            .c_str());
    // Without a stored position a friend counts as "101", which is map 1, position 1, and anyone
    // else as "0", which is map 0, position 0.
    m_pSourceLabel->setString(
        getMapAndPos(CommData::getHotDataValue(hot, kPositionKey, isFriend ? "101" : "0")).c_str());
}

std::string PetMainScene::getMapAndPos(const std::string& code) {
    // The code packs the map and the position as map * 100 + position: "304" gives map 3, position
    // 4. Text that is not a number gives 0 for both.
    const long n = std::strtol(code.c_str(), nullptr, 10);
    const std::string name =
        m_pConfigManager->getPveMapPosName(static_cast<int32_t>(n / 100), static_cast<int32_t>(n % 100));
    return metaTag(kStatusFont, kKeyColour) + "闯荡关卡" + metaTag(kStatusFont, kWhite) + name;
}

void PetMainScene::refreshActive() {
    // Taking the label out and adding it again moves it to the end of the scene's children without
    // having it there twice.
    remove(m_pEventLabel);
    append(m_pEventLabel);
    CommData& data = *m_pCommData;
    auto hide = [this]() {
        m_pEventLabel->setString("");
        setShown(m_pEventButton, false);
    };
    if (!data.isPassedMap(kBannerMap, kBannerStage)) {
        hide();
        return;
    }
    for (const TBannerEvent& event : kBannerEvents) {
        // A followed event is passed over before its state is looked up, which lets a later type
        // have the banner: with type 7 followed and type 6 open and unfinished, the banner names
        // type 6.
        if (*event.followed)
            continue;
        const int32_t openId = CBuisinessScene::checkChainActiveOpen(event.chainType);
        if (openId == 0)
            continue;
        // A finished event leaves the banner empty, and the later types are not tried.
        if (!chainEventFinished(data, openId)) {
            m_pEventLabel->setString(
                (metaTag(kBannerFont, kGreen) + event.title + metaTag(kBannerFont, kWhite) + "活动进行中").c_str());
            setShown(m_pEventButton, true);
        }
        return;
    }
    hide();
}

// Returns true on every path, even when no event is open. An unfinished event passes its arg2 and
// is marked as followed, which refreshActive reads the next time it runs; a finished one opens the
// scene with default parameters.
bool PetMainScene::gotoAcitve(XAPPNode*, XAPPNode*) {
    CommData& data = *m_pCommData;
    if (!data.isPassedMap(kBannerMap, kBannerStage))
        return true;
    for (const TBannerEvent& event : kBannerEvents) {
        const int32_t openId = CBuisinessScene::checkChainActiveOpen(event.chainType);
        if (openId == 0)
            continue;
        TScenePara para;
        if (!chainEventFinished(data, openId)) {
            para.arg2 = event.arg2;
            *event.followed = true;
        }
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
        return true;
    }
    return true;
}

CAction* PetMainScene::genOneGuideAction(bool canPlace, bool better) {
    // better takes precedence over canPlace: a better piece uses action 2, a free place 0 and,
    // with both false, as for books, 1.
    const int action = better ? 2 : canPlace ? 0 : 1;
    CAction* mark = copyProjectAction(getProject(), kGuideMark, action);
    if (mark == nullptr)
        return nullptr;
    mark->setFocusable(false);
    mark->StartAnim(true);
    append(mark);
    // The scene owns the mark through this list and clearGuideAction deletes it, so callers may
    // position the returned mark but must not delete or keep it. Null means that the project had
    // no such action to copy.
    m_vGuideActions.push_back(mark);
    return mark;
}

void PetMainScene::clearGuideAction() {
    for (CAction* mark : m_vGuideActions) {
        // The mark leaves the scene before it is deleted, so the scene never holds a deleted
        // child. The list is emptied last because its pointers are then dead.
        remove(mark);
        delete mark;
    }
    m_vGuideActions.clear();
}

// The old marks go first, before any early return, so switching to another player's team or to a
// position without a general also removes them. The mark methods called below only add, and
// running one without this clearing would stack marks on top of each other.
void PetMainScene::processGuideAction() {
    clearGuideAction();
    if (m_nViewMode != 0)
        return;
    ORVL::TGeneralInfo general;
    if (!m_pCommData->getGeneralInfo(m_nCurPetId, general))
        return;
    const bool ownHero = CommData::isNaturalPet(m_nCurPetId);
    showGuideArrow(general, ownHero);
    addBeautyGuideMark();
    addEquipGuideMarks();
    addBookGuideMarks(general, ownHero);
}

void PetMainScene::showGuideArrow(const ORVL::TGeneralInfo& general, bool ownHero) {
    CommData& data = *m_pCommData;
    // The arrow: the change button for a general that can still rise, the
    // cultivate button for the own hero that can.
    CABase* button = nullptr;
    // Being below either of the two limits is enough: a general with star 4, a normal limit of 4
    // and a soul limit of 5 still gets the arrow.
    if (!ownHero && (general.star < data.getPetMaxStar() || general.star < data.getPetSoulMaxStar()))
        button = layerObject(1, 28);
    else if (ownHero && data.checkRoleCanUp())
        button = layerObject(1, 29);
    if (button != nullptr) {
        m_pGuideArrow->setPosition(button->getX(), button->getY() - m_pGuideArrow->getHeight() / 2);
        m_pGuideArrow->setVisible(true);
        remove(m_pGuideArrow);
        append(m_pGuideArrow);
    }
}

void PetMainScene::addBeautyGuideMark() {
    CommData& data = *m_pCommData;
    // The beauty slot.
    const auto& teamBeauties = data.m_stLoginData.teamBeauties;
    // Positions in this map count from 1, hence the added 1. The mark needs both an empty place
    // and at least one beauty that could fill it.
    if (teamBeauties.find(m_nSelIndex + 1) == teamBeauties.end() && data.getCanEquipBeautyCnt() >= 1) {
        CABase* slot = layerObject(0, 18);
        if (slot != nullptr)
            guideMarkCentredOn(genOneGuideAction(true, false), slot, 10);
    }
}

void PetMainScene::addEquipGuideMarks() {
    CommData& data = *m_pCommData;
    // Equipment: one mark per slot, to place a stored piece or a better one.
    const auto& grid = data.m_stTeamAllInfo.m_vEquipGrid;
    // Null when the selection lies outside the grid; each slot then counts as empty and gets a
    // mark if a piece of its kind is in store.
    const std::map<int32_t, TEquipmentSort>* worn = m_nSelIndex >= 0 && static_cast<size_t>(m_nSelIndex) < grid.size()
                                                        ? &grid[static_cast<size_t>(m_nSelIndex)]
                                                        : nullptr;
    for (int k = 1; k <= 5; ++k) {
        CABase* slot = m_vEquipSlots[static_cast<size_t>(k - 1)];
        if (slot == nullptr)
            continue;
        auto store = data.m_mapEquipStoreByType.find(k);
        const bool stored = store != data.m_mapEquipStoreByType.end() && !store->second.empty();
        const TEquipmentSort* piece = nullptr;
        if (worn != nullptr) {
            auto found = worn->find(k);
            if (found != worn->end())
                piece = &found->second;
        }
        if (piece == nullptr) {
            if (stored)
                guideMarkCentredOn(genOneGuideAction(true, false), slot, 10);
            continue;
        }
        if (!stored)
            continue;
        bool better = false;
        for (const TEquipmentSort& candidate : store->second)
            better = better || candidate.quality > piece->quality;
        if (better) {
            if (CAction* mark = genOneGuideAction(false, true))
                mark->setPosition(slot->getX() + slot->getWidth() - mark->getWidth() / 2, slot->getY() - 10);
        }
    }
}

// The work is cut short as soon as no mark can result: first the open empty slots, then the idle
// books, then the species row. One usable book is enough to mark each open empty slot.
void PetMainScene::addBookGuideMarks(const ORVL::TGeneralInfo& general, bool ownHero) {
    CommData& data = *m_pCommData;
    ConfigManager& config = *m_pConfigManager;
    // Books: an open empty slot and an idle book the general could use.
    const int state = general.general.bookSlots;
    int open = 1;
    if (ownHero)
        open = state == 1 ? 6 : state == 2 ? 3 : state == 3 ? 4 : state == 4 ? 5 : 3;
    else
        open = state == 1 ? 2 : 1;
    const int limit = std::min(open, ownHero ? 6 : 2);
    const std::vector<int32_t>& books = general.general.books;
    std::vector<int> empty;
    // A 0 in books is an empty slot, and slots past the end of the list are not marked. With the
    // hero in state 2 and books 12, 0, 7, 0, three slots are open and only index 1 is collected;
    // index 3 is empty but locked.
    for (int j = 0; j < limit && static_cast<size_t>(j) < books.size(); ++j)
        if (books[static_cast<size_t>(j)] == 0)
            empty.push_back(j);
    if (empty.empty())
        return;
    std::vector<ORVL::TEscotericaLvl> idle;
    if (data.getIdleBookSkill(idle) == 0 || idle.empty())
        return;
    ORVL::TSpeciesInfoCF species;
    if (config.getSpeciesInfoCF(m_nCurPetId, species) == 0)
        return;
    // The skill groups the species already has. A book whose skill belongs to one of them is of no
    // use to this general, so the loop below passes it over.
    std::vector<int32_t> kinds;
    for (const auto& rate : species.skillRates) {
        ORVL::TSkillCF skill;
        if (config.getSkillCF(rate.skillId, skill) != 0)
            kinds.push_back(skill.group);
    }
    bool usable = false;
    for (const ORVL::TEscotericaLvl& book : idle) {
        ORVL::TEscotericaLvlCF cf;
        if (data.getEscotericaLvlCF(book.bookId, book.level, cf) == 0)
            continue;
        // An attackKind of 0 suits any general; another value must equal the species' attack type.
        if (cf.attackKind != 0 && cf.attackKind != species.attackType)
            continue;
        ORVL::TSkillCF skill;
        if (config.getSkillCF(cf.skillId, skill) == 0)
            continue;
        if (std::find(kinds.begin(), kinds.end(), skill.group) != kinds.end())
            continue;
        usable = true;
        break;
    }
    if (!usable)
        return;
    for (int j : empty) {
        // The rectangles follow the skill sprites 11 to 16. The hero's books use them from the
        // first on, another general's two books use the last two, so j 0 becomes rectangle 4, the
        // place of sprite 15.
        const size_t rect = static_cast<size_t>(ownHero ? j : 4 + j);
        if (rect >= m_vSkillRects.size())
            continue;
        const orect& r = m_vSkillRects[rect];
        if (CAction* mark = genOneGuideAction(false, false))
            mark->setPosition(r.left + (r.getw() - mark->getWidth()) / 2,
                              r.top + (r.geth() - mark->getHeight()) / 2 - 2);
    }
}

} // namespace tessel
