// The formation's taps and replies. A tap reaches itemAction as the figure or a
// section header (a free action), the back button, a sprite of the formation's
// studio scene, an information row or the no-general dialog; it opens a pop-up
// of this scene, another scene, a toast or a dialog, and sends at most one
// request itself (one-key equip, the friend request). The pop-ups send the
// others; every reply reaches execute after the protocol client stored it in
// CommData, and the scene then shows the selected position again from there.
// A refused tap sends nothing and changes nothing. Main thread only.
#include "PetMainScene.h"

#include <string>

#include "BeautyInfoPanel.h"
#include "BookSkillPanel.h"
#include "BookSkillUnlockPanel.h"
#include "CAction.h"
#include "CGeneralInfoPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "EquipmentMsg.h"
#include "FightTeamPanel.h"
#include "NumberEffects.h"
#include "PetInfoRows.h"
#include "AllSkillPanel.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

// The section headers' project objects, which are also their integer value 0.
const int kHeaderLevel = 1485;
const int kHeaderAptitude = 1486;
const int kHeaderMeridian = 1487;
const int kHeaderClassUp = 1488;
const int kHeaderHeroAptitude = 1489;
// The figure's integer value 0.
const int kFigureValue = 1;

// Sprites of the formation's studio scene.
const int kSpriteBack = 2;
const int kSpriteSoul = 3;
const int kSpriteOwnPets = 4;
const int kSpriteRemoveFriend = 5;
const int kSpriteFriendBeauties = 6;
const int kSpriteAddFriend = 7;
const int kSpriteBeauty = 10;
const int kSpriteFirstSkill = 11;
const int kSpriteLastSkill = 16;
const int kSpriteFirstEquip = 17;
const int kSpriteLastEquip = 21;
const int kSpriteChange = 28;
const int kSpriteCultivate = 29;
// These values are also the keys of the worn-equipment map and of m_mapEquipStoreByType. Sprite 20
// therefore asks for kind 5 and sprite 21 for kind 4, so the kind can't be computed from the
// sprite id by subtraction.
const int kSpriteOneKey = 30;
// Equipment kinds of sprites 17 to 21: the last two slots hold kinds 5 and 4.
const int kEquipKindOfSprite[] = {1, 2, 3, 5, 4};

// Sprites of the no-general dialog.
const int kNoGeneralGo = 0;
const int kNoGeneralClose = 2;

// Dialog values.
const int kDlgDismissOffer = 11000;
// dialogAction receives these through execute, whichever dialog was open, so a value must keep one
// meaning across all dialogs. kDlgCancel also drops the pending m_nSwapPetId, while kDlgKeepFriend
// has no case there and changes nothing.
const int kDlgGoCourt = 11002;
const int kDlgCancel = 11003;
const int kDlgGoSoul = 11007;
const int kDlgRemoveFriend = 11015;
const int kDlgKeepFriend = 11016;

// Cultivation tabs the formation opens.
const int kOptLevel = 1;
const int kOptAptitude = 0;
const int kOptHeroAptitude = 3;
const int kOptMeridian = 5;
const int kOptClassUp = 6;
// The cultivate sprite uses these two. They share their numbers with tabs above: 3 is also the
// hero's aptitude tab and 6 the class-up tab, so renumbering the tabs affects both pairs.
const int kOptHero = 3;
const int kOptGeneral = 6;

const int kStarsOfClassUp = 3; // class-up is for generals above this star
const int kFirstBeauty = 1001;
// The state is compared with <=, so state 2 still gets the toast and state 3 is the first that
// gets the dialog.
const int kBeautyRescued = 2; // beauty 1001 is rescued above this state
const int kVipBookSlot = 3;
const int kReturnFromPoints = 3;
const int kHomeFromTarget = 20;
const int kHomeModeTarget = 9;
const int kNickValue = 2;

const char kTextNotOpen[] = "未达到开启条件";
const char kTextHeroNoChange[] = "主将不能被更换";
const char kTextNoCandidate[] = "没有可更换的镖师";
const char kTextHeroNoClassUp[] = "主将不可升阶";
const char kTextNoClassUp[] = "此将不可升阶";
const char kTextMeridianLevel1[] = "需镖师达到";
const char kTextMeridianLevel2[] = "级开启此功能";
const char kTextNoStoredEquip[] = "库中无该栏位的装备可供更换";
const char kTextNoIdleBook[] = "没有空余的秘籍可装备";
const char kTextRescueFirst[] = "解救香香后方可进入";
const char kTextGoCourt[] = "已缠绵的红颜可上阵，是否前往缠绵";
const char kTextNoGeneralTitle[] = "当前无镖师可上阵";
const char kTextNoGeneralBody[] = "快前往将录中招募镖师";
const char kTextRemoveFriend1[] = "确定将";
const char kTextRemoveFriend2[] = "移出好友队列吗？";
const char kTextFriendAsked[] = "好友申请已经成功发送";
const char kTextFriendAdded1[] = "成功将";
const char kTextFriendAdded2[] = "加为好友";
const char kTextBookSlotOpened[] = "新秘籍位开启成功";
const char kTextOneKeyDone[] = "一键装备成功！";

// para may be null where the target takes no parameters. Callers pass the address of a local
// TScenePara that dies when they return, and for the same reason what para.extra points to is kept
// in members of the scene.
void switchTo(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}

// A locked book slot: for the own hero by how many slots the state opens, for
// another general the second book slot until the state opens it.
bool bookSlotLocked(int index, int state, bool isOwnHero) {
    // index is 1-based. For another general slot 1 is open in every state, and slot 2 only in
    // state 1.
    if (!isOwnHero)
        return index == 2 && state != 1;
    // The states do not rise with the number of open slots: 2 opens three, 3 opens four, 4 opens
    // five, and state 1 falls to the default, where no slot is locked. For example, slot 5 is
    // locked in state 3 but not in state 4.
    switch (state) {
    case 4:
        return index > 5;
    case 3:
        return index > 4;
    case 2:
        return index > 3;
    default:
        return false;
    }
}

} // namespace

// The returned pointer leads into m_vTeamGenerals and is good only until that vector changes; the
// CMD_SYNC_TEAM reply clears and refills it. Null means that the selected position holds no
// general, which is a normal case for a free position, so callers have to test for it.
const ORVL::TGeneralInfo* PetMainScene::shownGeneral() const {
    const std::vector<ORVL::TGeneralInfo>& team = m_pCommData->m_stTeamAllInfo.m_vTeamGenerals;
    // The negative test comes first because the cast would turn -1 into a huge size_t value.
    if (m_nSelIndex < 0 || static_cast<size_t>(m_nSelIndex) >= team.size())
        return nullptr;
    return &team[static_cast<size_t>(m_nSelIndex)];
}

// The base class gets the tap first, and its true ends the handling. After that item tells the
// sources apart: null for free actions and the back button, the scene itself for the studio
// sprites, the no-general panel, and otherwise an information row. The sprite ids overlap between
// these groups (2 is back, close or a row button), so the id means something only once item is
// known.
bool PetMainScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // A free action is recognised before the sprite, and its integer value 0 decides what it
    // stands for. A sprite without an item is taken only when it is the back button.
    if (item == nullptr) {
        if (auto* action = dynamic_cast<CAction*>(source))
            return figureAction(action->getIntValue(0));
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite != nullptr && sprite->m_nType == kSpriteBack) {
            backAction();
            return true;
        }
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this)
        return getScene() != nullptr && sprite != nullptr && spriteAction(sprite->m_nType);
    if (sprite == nullptr)
        return false;
    // While the dialog was never opened m_pNoGeneralPanel is null, and item is not null here, so
    // the two can't match by accident.
    if (item == m_pNoGeneralPanel)
        return noGeneralAction(sprite->m_nType);
    return rowAction(item, sprite->m_nType);
}

// The figure can be tapped on a free position too and then offers to fill it; the headers need a
// general and leave the tap unhandled without one. A header only opens its section, by setting the
// flag before the list is refreshed. Closing is done by the row's own button in rowAction, which
// clears the same flag.
bool PetMainScene::figureAction(int value) {
    const ORVL::TGeneralInfo* general = shownGeneral();
    if (value == kFigureValue) {
        if (general == nullptr) {
            emptyPositionAction();
            return true;
        }
        showFigureInfo(*general, false);
        return true;
    }
    if (general == nullptr)
        return false;
    switch (value) {
    case kHeaderLevel:
        m_bLvExpOpen = true;
        refreshPetInfoList(*general, 3);
        return true;
    case kHeaderAptitude:
    // Both headers share one flag, since rowAction closes the one PetGeniusInfo row for the hero
    // and for other generals alike.
    case kHeaderHeroAptitude:
        m_bGeniusOpen = true;
        refreshPetInfoList(*general, 4);
        return true;
    case kHeaderMeridian:
        m_bChnlOpen = true;
        refreshPetInfoList(*general, 5);
        return true;
    case kHeaderClassUp:
        // The hero is tested before the star, so the hero gets its own message whatever its star
        // is. Of the others, star 3 is refused and star 4 opens the section.
        if (CommData::isNaturalPet(m_nCurPetId)) {
            Toast::showText(kTextHeroNoClassUp);
        } else if (general->star > kStarsOfClassUp) {
            m_bClassUpOpen = true;
            refreshPetInfoList(*general, 6);
        } else {
            Toast::showText(kTextNoClassUp);
        }
        return true;
    default:
        return false;
    }
}

// Only the own team (view mode 0) can be filled; on another player's team the tap is taken without
// effect. The checks run from the position to the candidates, and the selection moves only after
// all have passed, so a refusal leaves m_nSelIndex alone.
void PetMainScene::emptyPositionAction() {
    if (m_nViewMode != 0)
        return;
    const int placed = static_cast<int>(m_pCommData->m_stTeamAllInfo.m_vTeamGenerals.size());
    // The position whose index equals the configured team size is the first one beyond it. With a
    // size of 3, index 3 is refused while at most four generals are placed.
    if (placed <= 4 && m_nSelIndex == m_pConfigManager->getCurrTeamConfMax()) {
        Toast::showText(kTextNotOpen);
        return;
    }
    std::vector<ORVL::TGeneralInfo> candidates;
    m_pCommData->getGeneralInfoList(false, true, 0, candidates);
    if (candidates.empty()) {
        showNoGeneralDialog();
        return;
    }
    // Any free position takes the first free one.
    const int filled = static_cast<int>(m_pCommData->m_stLoginData.team.size());
    // m_nSelIndex counts from 0 and para.arg from 1: with three generals in the team the selection
    // becomes 3 and the list is told position 4. Moving the selection here also matters later,
    // because the replies refresh the position that m_nSelIndex names.
    m_nSelIndex = filled;
    m_nPetListExtra = 0;
    TScenePara para;
    para.arg = filled + 1;
    para.arg2 = m_nCurPetId;
    para.returnScene = SCENE_PET_MAIN;
    para.extra = &m_nPetListExtra;
    switchTo(SCENE_PET_LIST, &para, false);
}

// The name is taken from the label on screen, not from the general. The label and its text may
// both be null, and a null pointer must not reach std::string, so an empty name replaces it.
// toSecondRow is false for a tap on the figure and true from the group row.
void PetMainScene::showFigureInfo(const ORVL::TGeneralInfo& general, bool toSecondRow) {
    std::map<std::string, std::string> extras;
    const char* name = m_pNameLabel != nullptr ? m_pNameLabel->getString() : nullptr;
    extras["sNick"] = name != nullptr ? name : "";
    const auto type = CommData::isNaturalPet(m_nCurPetId) ? CGeneralInfoPanel::GENERAL_INFO_PANEL_MAIN
                                                          : CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL;
    const auto button = m_pCommData->m_bShowingOwnTeam ? CGeneralInfoPanel::GENERAL_INFO_BTN_GENERATE
                                                       : CGeneralInfoPanel::GENERAL_INFO_BTN_NONE;
    showGeneralInfoPanel(m_nCurPetId, general, type, extras, button, toSecondRow);
}

void PetMainScene::showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& general,
                                        CGeneralInfoPanel::GeneralInfoPanelType type,
                                        std::map<std::string, std::string>& extras,
                                        CGeneralInfoPanel::GeneralInfoPanelBtnType button, bool toSecondRow) {
    // The panel is created at the first use and then kept, so each call has to bind the current
    // general before showing it; otherwise it would still hold the one shown last.
    if (m_pGeneralInfoPanel == nullptr)
        m_pGeneralInfoPanel = new CGeneralInfoPanel(getProject(), this);
    m_pGeneralInfoPanel->bindData(petId, general, type, extras, button, toSecondRow);
    m_pGeneralInfoPanel->show();
}

// The two strong-way values are reset on every path out through the back button. After that the
// saved jump in CommData decides where back leads: to the points scene, to the home scene in
// target mode, or simply to the previous scene.
void PetMainScene::backAction() {
    m_nStrongWayTeamIndex = 0;
    m_nStrongWayEquipSlot = 0;
    playClickSound();
    // A reference, so clear() below empties the record in CommData itself. It is cleared before
    // the switch so that a later back tap does not follow the same jump a second time. A saved
    // jump to some other scene is left untouched.
    TScenePara& saved = m_pCommData->m_stGuideJump;
    if (saved.returnScene == SCENE_POINTS) {
        saved.clear();
        TScenePara para;
        para.arg = kReturnFromPoints;
        para.mode = kReturnFromPoints;
        para.returnScene = SCENE_PET_MAIN;
        switchTo(SCENE_POINTS, &para, true);
    } else if (saved.returnScene == SCENE_TARGET) {
        saved.clear();
        TScenePara para;
        para.arg = kHomeFromTarget;
        para.mode = kHomeModeTarget;
        switchTo(SCENE_HOME, &para, true);
    } else {
        SceneManager::getInstance()->backScene(nullptr);
    }
}

// The skill and equipment ranges are handled before the single ids. Every id is reported as
// handled, including those without an action.
bool PetMainScene::spriteAction(int id) {
    const bool ownHero = CommData::isNaturalPet(m_nCurPetId);
    const std::string& uid = m_pCommData->m_stTeamAllInfo.m_sUin;
    if (id >= kSpriteFirstSkill && id <= kSpriteLastSkill) {
        // The six skill sprites mean different things. For the hero they are book slots 1 to 6
        // (sprite 13 is slot 3). For another general sprites 11 to 14 open the skill overview, and
        // 15 and 16 are book slots 1 and 2.
        if (ownHero)
            doBookSkillAction(id - 10, true);
        else if (id <= 14)
            showAllSkillPanel();
        else
            doBookSkillAction(id - 14, false);
        return true;
    }
    if (id >= kSpriteFirstEquip && id <= kSpriteLastEquip) {
        doEquipAction(kEquipKindOfSprite[id - kSpriteFirstEquip]);
        return true;
    }
    switch (id) {
    case kSpriteSoul:
        playClickSound();
        switchTo(SCENE_SOUL, nullptr, true);
        return true;
    case kSpriteOwnPets:
        playClickSound();
        switchTo(SCENE_OWN_PET, nullptr, true);
        return true;
    // Nothing is sent yet: the request follows from dialogAction when the player confirms. A
    // missing nickname shows as "-".
    case kSpriteRemoveFriend: {
        ORVL::THotDataInfo hot;
        m_pCommData->getOtherUserHotData(uid, true, hot);
        const std::string text =
            kTextRemoveFriend1 + plainText(CommData::getHotDataValue(hot, kNickValue, "-")) + kTextRemoveFriend2;
        showOkCancelDialog(text.c_str(), kDlgRemoveFriend, kDlgKeepFriend);
        return true;
    }
    case kSpriteFriendBeauties: {
        // Reset first so that nothing of a player looked up earlier remains if the lookup fills
        // only a part. It is a member because para.extra hands its address to the next scene.
        m_stFriendHotData = ORVL::THotDataInfo();
        m_pCommData->getOtherUserHotData(uid, false, m_stFriendHotData);
        playClickSound();
        TScenePara para;
        para.arg = m_nViewMode;
        para.extra = &m_stFriendHotData;
        switchTo(SCENE_FRIEND_BEAUTY, &para, false);
        return true;
    }
    case kSpriteAddFriend:
        m_pCommData->sendProcFriendRequest(uid, m_nViewMode == 3, true);
        // Adding and removing a friend are answered by the same command, CMD_FRIEND_PROC_REQUEST.
        // friendReply tells them apart by this flag alone; dialogAction sets it to false for a
        // removal.
        m_bFriendRequestSent = true;
        return true;
    case kSpriteBeauty:
        doBeautyAction();
        return true;
    case kSpriteChange:
        changeAction(ownHero);
        return true;
    case kSpriteCultivate: {
        playClickSound();
        TScenePara para;
        para.arg = ownHero ? kOptHero : kOptGeneral;
        para.arg2 = m_nCurPetId;
        switchTo(SCENE_PET_OPT, &para, true);
        return true;
    }
    case kSpriteOneKey:
        sendOneKeyEquipRequest();
        return true;
    default:
        // 8, 9 and 22 to 27 take the tap and do nothing.
        return true;
    }
}

// Opens the list to replace the general at the selected position. Unlike emptyPositionAction it
// leaves m_nSelIndex as it is, since the position is already filled.
void PetMainScene::changeAction(bool ownHero) {
    if (ownHero) {
        Toast::showText(kTextHeroNoChange);
        return;
    }
    const ORVL::TGeneralInfo* general = shownGeneral();
    // The star goes into the candidate query here and, through m_nPetListExtra, to the list scene,
    // so both work from the same value. Without a shown general it is 0, which is also what
    // emptyPositionAction uses.
    const int32_t star = general != nullptr ? general->star : 0;
    std::vector<ORVL::TGeneralInfo> candidates;
    m_pCommData->getGeneralInfoList(false, true, star, candidates);
    if (candidates.empty()) {
        Toast::showText(kTextNoCandidate);
        return;
    }
    playClickSound();
    m_nPetListExtra = star;
    TScenePara para;
    // The list counts positions from 1: selection 2 is passed as 3.
    para.arg = m_nSelIndex + 1;
    para.arg2 = m_nCurPetId;
    para.returnScene = SCENE_PET_MAIN;
    para.extra = &m_nPetListExtra;
    switchTo(SCENE_PET_LIST, &para, false);
}

// Lists each skill of the species row, in the row's order, and puts the general's learned variant
// in place of the row's id where there is one. The learned skills also go to the panel separately,
// and the last argument is true only for the own team.
void PetMainScene::showAllSkillPanel() {
    const ORVL::TGeneralInfo* general = shownGeneral();
    if (general == nullptr)
        return;
    ORVL::TSpeciesInfoCF species;
    if (m_pConfigManager->getSpeciesInfoCF(m_nCurPetId, species) == 0) {
        appLog("PetMainScene: general %d has no species row, no skills to show\n", m_nCurPetId);
        return;
    }
    const std::vector<int16_t>& learned = general->general.skills;
    std::vector<int16_t> skills;
    for (const ORVL::TSkillRateCF& rate : species.skillRates) {
        int16_t shown = rate.skillId;
        for (int16_t skill : learned) {
            // Two ids are variants of one skill when their last two digits agree. With 105 in the
            // row and 305 learned, 305 is shown; a row id 207 with no learned id ending in 07
            // stays 207. The first learned match wins.
            if (skill % 100 == rate.skillId % 100) {
                shown = skill;
                break;
            }
        }
        skills.push_back(shown);
    }
    m_pAllSkillPanel->show(m_nCurPetId, skills, learned, m_nViewMode == 0);
}

// The row's class selects the block and the sprite id the button within it. Once the class is
// recognised the tap counts as handled, even for an id without an action; an unknown class returns
// false. In the four sections that open and close, button 0 closes: it clears the open flag and
// then refreshes the list.
bool PetMainScene::rowAction(Component* row, int id) {
    const ORVL::TGeneralInfo* shown = shownGeneral();
    if (shown == nullptr)
        return false;
    // A copy: refreshing the list may rebuild what the reference points into.
    const ORVL::TGeneralInfo general = *shown;
    const bool ownHero = CommData::isNaturalPet(m_nCurPetId);
    // Captures only this and is called before rowAction returns, so it reads the current
    // m_nCurPetId.
    auto openOpt = [this](int tab) {
        TScenePara para;
        para.arg = tab;
        para.arg2 = m_nCurPetId;
        switchTo(SCENE_PET_OPT, &para, true);
    };
    if (dynamic_cast<PetGroupInfo*>(row) != nullptr) {
        playClickSound();
        // For the hero the tap ends with the click sound; other generals get the information panel
        // at its second row.
        if (!ownHero)
            showFigureInfo(general, true);
        return true;
    }
    if (dynamic_cast<PetLvExpInfo*>(row) != nullptr) {
        playClickSound();
        if (id == 0) {
            m_bLvExpOpen = false;
            refreshPetInfoList(general, 0);
        } else if (id == 1) {
            openOpt(kOptLevel);
        }
        return true;
    }
    if (dynamic_cast<PetGeniusInfo*>(row) != nullptr) {
        playClickSound();
        // Two buttons close this section and two lead to cultivation, where the hero has an
        // aptitude tab of its own.
        if (id == 0 || id == 1) {
            m_bGeniusOpen = false;
            refreshPetInfoList(general, 0);
        } else if (id == 2 || id == 3) {
            openOpt(ownHero ? kOptHeroAptitude : kOptAptitude);
        }
        return true;
    }
    if (dynamic_cast<PetChnlInfo*>(row) != nullptr) {
        playClickSound();
        if (id == 0) {
            m_bChnlOpen = false;
            refreshPetInfoList(general, 0);
        } else if (id == 1) {
            // The needed level depends on the general's star and is that of the first line. If it
            // is 30, level 29 gets the toast with the number 30 in it and level 30 opens the tab.
            const int required = m_pConfigManager->getChnlLineOpenLv(general.star, 1);
            if (general.general.level < required)
                Toast::showText(kTextMeridianLevel1 + std::to_string(required) + kTextMeridianLevel2);
            else
                openOpt(kOptMeridian);
        }
        return true;
    }
    if (dynamic_cast<PetClassUp*>(row) != nullptr) {
        playClickSound();
        if (id == 0) {
            m_bClassUpOpen = false;
            refreshPetInfoList(general, 0);
        } else if (id == 2) {
            openOpt(kOptClassUp);
        }
        return true;
    }
    return false;
}

// Handles only the two buttons it knows; both close the dialog, and the go button also leads to
// the soul scene. The panel exists here, because itemAction has just matched it with the tapped
// item.
bool PetMainScene::noGeneralAction(int id) {
    if (id == kNoGeneralClose) {
        m_pNoGeneralPanel->hide();
        return true;
    }
    if (id == kNoGeneralGo) {
        switchTo(SCENE_SOUL, nullptr, true);
        m_pNoGeneralPanel->hide();
        return true;
    }
    return false;
}

// Fills out for the piece worn in this kind at the selected position of the shown team. False
// means only that nothing is worn there or the position is outside the grid. An incomplete
// configuration row still returns true, with a log entry, so that the worn piece can be opened and
// is not taken for an empty slot.
bool PetMainScene::getEquipmentInfo(int kind, ORVL::TEquipmentInfo& out) {
    const std::vector<std::map<int32_t, TEquipmentSort>>& grid = m_pCommData->m_stTeamAllInfo.m_vEquipGrid;
    if (m_nSelIndex < 0 || static_cast<size_t>(m_nSelIndex) >= grid.size())
        return false;
    const std::map<int32_t, TEquipmentSort>& worn = grid[static_cast<size_t>(m_nSelIndex)];
    auto piece = worn.find(kind);
    if (piece == worn.end())
        return false;
    ORVL::TEquipmentDb db;
    db.equipId = piece->second.id;
    db.level = piece->second.level;
    // Own positions count from 1, so 0 is free to stand for a team that is not the own one.
    const int teamPos = m_nViewMode == 0 ? m_nSelIndex + 1 : 0;
    if (m_pCommData->buildEquipmentInfo(teamPos, db, out) == 0)
        appLog("PetMainScene: equipment %d has no complete row; its details stay partial\n", db.equipId);
    return true;
}

// A worn piece opens its details on any team, and the own-team flag passed along tells the panel
// which case it is. An empty slot leads to the change scene, but only on the own team and only
// with a stored piece of that kind.
void PetMainScene::doEquipAction(int kind) {
    const bool ownTeam = m_nViewMode == 0;
    ORVL::TEquipmentInfo info;
    if (getEquipmentInfo(kind, info)) {
        m_pEquipInfoPanel->show(info, m_nCurPetId, ownTeam);
        return;
    }
    if (!ownTeam)
        return;
    auto stored = m_pCommData->m_mapEquipStoreByType.find(kind);
    // The kind may be absent from the map or present with an empty list; both mean that nothing is
    // in store.
    if (stored == m_pCommData->m_mapEquipStoreByType.end() || stored->second.empty()) {
        Toast::showText(kTextNoStoredEquip);
        return;
    }
    // The slot is empty on this path, so the change scene gets a blank record. Without the reset,
    // details from an earlier use of the member could be passed on.
    m_stEquipChangeExtra = ORVL::TEquipmentInfo();
    TScenePara para;
    para.arg = kind;
    para.arg2 = m_nSelIndex + 1;
    para.extra = &m_stEquipChangeExtra;
    switchTo(SCENE_EQUIP_CHANGE, &para, false);
}

// An empty slot on the own team has three outcomes: the change scene if a beauty can be placed, a
// toast if beauty 1001 is missing or not far enough, and otherwise a dialog whose kDlgGoCourt
// answer dialogAction turns into a scene change.
void PetMainScene::doBeautyAction() {
    const bool ownTeam = m_nViewMode == 0;
    const std::map<int32_t, ORVL::TBeautyInfo>& placed = m_pCommData->m_stTeamAllInfo.m_mapBeauties;
    // The map is keyed by position counted from 1, so selection 0 looks up key 1.
    auto beauty = placed.find(m_nSelIndex + 1);
    if (beauty != placed.end()) {
        m_pBeautyInfoPanel->show(beauty->second, m_nCurPetId, ownTeam);
        return;
    }
    if (!ownTeam)
        return;
    if (m_pCommData->getCanEquipBeautyCnt() > 0) {
        TScenePara para;
        para.arg = m_nCurPetId;
        switchTo(SCENE_BEAUTY_CHANGE, &para, false);
        return;
    }
    const auto& owned = m_pCommData->m_stLoginData.beauties;
    auto first = owned.find(kFirstBeauty);
    if (first == owned.end() || first->second.beauty.state <= kBeautyRescued)
        Toast::showText(kTextRescueFirst);
    else
        showOkCancelDialog(kTextGoCourt, kDlgGoCourt, kDlgCancel);
}

// index is the book slot counted from 1, as spriteAction computes it. The order of the checks
// matters: a locked slot must end in the unlock panel or the VIP dialog before its contents are
// looked at, and only an open slot without a book goes on to the change scene.
void PetMainScene::doBookSkillAction(int index, bool isOwnHero) {
    if (m_nViewMode != 0)
        return;
    const ORVL::TGeneralInfo* general = shownGeneral();
    if (general == nullptr)
        return;
    if (bookSlotLocked(index, general->general.bookSlots, isOwnHero)) {
        int32_t needLevel = 0;
        int32_t value = 0;
        std::string message;
        // The check both decides and fills in message, which the VIP dialog shows when the
        // privilege is missing.
        if (m_pCommData->checkVipPrivilege(kVipBookSlot, needLevel, message, value))
            m_pBookSkillUnlockPanel->show(m_nCurPetId);
        else
            showUpVipDialog(message.c_str(), DLG_NOTICE);
        return;
    }
    const std::vector<int32_t>& books = general->general.books;
    ORVL::TEscotericaLvl book;
    // Slot 1 is books[0]. A slot past the end of the list, or one whose book can't be found, is
    // treated as empty and falls through to the choice of an idle book.
    if (index >= 1 && static_cast<size_t>(index) <= books.size() &&
        m_pCommData->getEscotericaLvl(books[static_cast<size_t>(index) - 1], book) != 0) {
        m_pBookSkillPanel->show(book, m_nCurPetId, index, true);
        return;
    }
    if (!m_pCommData->hasIdleBookSkill()) {
        Toast::showText(kTextNoIdleBook);
        return;
    }
    TScenePara para;
    para.arg = m_nCurPetId;
    para.arg2 = index;
    switchTo(SCENE_BOOK_SKILL_CHANGE, &para, false);
}

void PetMainScene::showNoGeneralDialog() {
    // Created at the first need and kept; later calls only show it again. The listener is
    // therefore set once, together with the creation.
    if (m_pNoGeneralPanel == nullptr) {
        m_pNoGeneralPanel = new UpgradeResultPanel(this);
        // Its two buttons come here (noGeneralAction), which closes it.
        m_pNoGeneralPanel->setActionListener(this);
    }
    m_pNoGeneralPanel->show(kTextNoGeneralTitle, kTextNoGeneralBody);
}

void PetMainScene::sendOneKeyEquipRequest() {
    ORVL::TOneKeyEquipmentParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.teamSlot = static_cast<int16_t>(m_pCommData->m_nPendingTeamPos);
    std::string request;
    // Building the request may throw. The exception is caught here so that it ends in a log entry
    // and no task is queued, and the tap still counts as handled.
    try {
        request = m_pCommData->m_pProtocolData->genRequestString(CMD_EQUIP_ONE_KEY, in);
    } catch (const std::exception& e) {
        appLog("PetMainScene: the one-key equip request is not sent: %s\n", e.what());
        return;
    }
    m_pProtocolTransfer->addTask(request, CMD_EQUIP_ONE_KEY, true, false);
}

// The event decides the real type behind payload, so the null test has to come before either cast.
// A dialog answer returns false even after dialogAction has acted on it, while a reply returns
// what replyAction decides.
bool PetMainScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (payload == nullptr)
        return false;
    if (event == EVENT_DIALOG_BUTTON) {
        dialogAction(static_cast<TDialogNotify*>(payload)->value);
        return false;
    }
    if (event == EVENT_NET_REPLY)
        return replyAction(*static_cast<TTransNotify*>(payload));
    return false;
}

void PetMainScene::dialogAction(int value) {
    switch (value) {
    case kDlgDismissOffer: {
        TScenePara para;
        // The id is copied into para before the member is set to 0. Clearing it first would pass 0
        // to the scene.
        para.arg2 = m_nSwapPetId;
        switchTo(SCENE_OWN_PET, &para, true);
        m_nSwapPetId = 0;
        break;
    }
    case kDlgGoCourt:
        switchTo(SCENE_PONY_ROLL, nullptr, true);
        break;
    case kDlgCancel:
        m_nSwapPetId = 0;
        break;
    case kDlgGoSoul:
        switchTo(SCENE_SOUL, nullptr, true);
        break;
    case kDlgRemoveFriend:
        m_pCommData->sendProcFriendRequest(m_pCommData->m_stTeamAllInfo.m_sUin, false, false);
        m_bFriendRequestSent = false;
        break;
    default:
        break;
    }
}

// The first switch lets through only the commands this scene handles. It runs before the error
// code is looked at, so a failed reply to some other command returns false and opens no error
// dialog here. A command added to the second switch must be added to the first as well, or it is
// never reached.
bool PetMainScene::replyAction(TTransNotify& notify) {
    switch (notify.cmd) {
    case CMD_SYNC_TEAM:
    case CMD_EQUIP_DOWN:
    case CMD_ESCOTERICA_DOWN:
    case CMD_ESCOTERICA_UNLOCK:
    case CMD_BEAUTY_DOWN:
    case CMD_MODIFY_OFF_TEAM:
    case CMD_FRIEND_PROC_REQUEST:
    case CMD_EQUIP_ONE_KEY:
        break;
    default:
        return false;
    }
    // A failed reply is reported and counts as handled, but the team on screen is not refreshed.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    switch (notify.cmd) {
    case CMD_SYNC_TEAM: {
        TTeamAllInfo& shown = m_pCommData->m_stTeamAllInfo;
        shown.m_vTeamGenerals.clear();
        for (const ORVL::TTeamGeneralDb& slot : m_pCommData->m_stLoginData.team) {
            // One entry is added for each team slot, whatever getGeneralInfo returns, so entry i
            // keeps belonging to slot i and m_nSelIndex stays valid as an index into both. The
            // refresh below must come after the loop, since the vector is incomplete until then.
            ORVL::TGeneralInfo info;
            m_pCommData->getGeneralInfo(slot.generalId, info);
            shown.m_vTeamGenerals.push_back(info);
        }
        m_pFightTeamPanel->refresh(m_nSelIndex);
        break;
    }
    case CMD_ESCOTERICA_UNLOCK:
        m_pFightTeamPanel->refresh(m_nSelIndex);
        Toast::showText(kTextBookSlotOpened);
        break;
    case CMD_FRIEND_PROC_REQUEST:
        friendReply();
        break;
    case CMD_EQUIP_ONE_KEY:
        m_pFightTeamPanel->refresh(m_nSelIndex);
        if (m_nViewMode == 0) {
            // A gain of 1 or more is shown as a rising number, and 0 or less gets the plain toast.
            // The value is then set to 0 so that the next one-key reply does not show the same
            // gain again.
            if (m_pCommData->m_nPendingPowerGain >= 1)
                m_pNumEffect->show(m_pCommData->m_nPendingPowerGain);
            else
                Toast::showText(kTextOneKeyDone);
            m_pCommData->m_nPendingPowerGain = 0;
        }
        break;
    default:
        m_pFightTeamPanel->refresh(m_nSelIndex);
        break;
    }
    return true;
}

void PetMainScene::friendReply() {
    if (!m_bFriendRequestSent) {
        // The remove reply: the team of a player no longer a friend is left.
        SceneManager::getInstance()->backScene(nullptr);
        return;
    }
    // In view mode 3 the friendship is still only asked for, so a toast is enough. In the other
    // modes the player has been added, and the requester scene opens with the text.
    if (m_nViewMode == 3) {
        Toast::showText(kTextFriendAsked);
        return;
    }
    ORVL::THotDataInfo hot;
    m_pCommData->getOtherUserHotData(m_pCommData->m_stTeamAllInfo.m_sUin, false, hot);
    // Kept in a member because para.extra carries its address to a scene that opens as this method
    // ends; a local string would be gone by then.
    m_sFriendRequestText =
        kTextFriendAdded1 + plainText(CommData::getHotDataValue(hot, kNickValue, "-")) + kTextFriendAdded2;
    TScenePara para;
    para.extra = &m_sFriendRequestText;
    switchTo(SCENE_FRIEND_REQUESTER, &para, true);
}

} // namespace tessel
