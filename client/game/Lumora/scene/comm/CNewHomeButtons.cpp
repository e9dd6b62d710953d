// The home's buttons: where each one leads, the toast when its feature is not
// open yet, the locked looks, the scene-level click entry (profile bar, game
// centre, offline compensation choices) and the team slider's hooks.
#include "CNewHomeScene.h"

#include <memory>

#include "AwardIcons.h"
#include "BeautyScene.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCollectionWin.h"
#include "CHomePetListBar.h"
#include "CPetHeroItem.h"
#include "CPetSliderComponent.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "JieBiaoScene.h"
#include "SceneManager.h"
#include "SdkBridge.h"
#include "Toast.h"
#include "UserProfileBar.h"

namespace tessel {

namespace {

// Turns taps on the home into scene changes, toasts, panels or requests. The button handlers
// return true even when they only refuse with a toast, while itemAction sorts clicks by the
// component they come from. The guards in the handlers and the looks set by updateLockStatus test
// the same stages and levels, so the two have to be changed together. For the team,
// homePetItemAction stores the selected slot, updateSelPet builds a general and a beauty for it,
// and petSliderSelAction reads the ids off those two figures to choose the scene.
const int kGuideBeauty = 1001;
const int kGameCentreId = 1300;
const int kJuBaoPenId = 1188;
// The values the choice sprites carry, not what goes to the server: 5, 4 and 3 are sent as claim
// modes 0, 1 and 2.
const int kOfflineFree = 5;
const int kOfflineHalf = 4;
const int kOfflineVip = 3;
// An argument for checkVipPrivilege; it has nothing to do with kOfflineFree, which is also 5.
const int kVipOfflinePrivilege = 5;
const int kNoGeneralSprite = 561;
const char kNoOverflow[] = "离线时无体力溢出";
const char kNoYuanBao[] = "元宝不足，请前往充值页面充值";

void go(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}

// The configured name of a PvE map, empty when it has none.
std::string mapName(const CommData& data, int map) {
    // A map without configuration gives an empty name, so a toast built from it starts at the
    // dash, as in "-2".
    auto it = data.m_stConfData.pveMaps.find(map);
    return it == data.m_stConfData.pveMaps.end() ? std::string() : it->second.name;
}

// Sub-image 0 is the open look and 2 the locked one. Locking takes away the press effect but
// leaves the focusable flag as it was. Anything that is not a CSprite, null included, is passed
// over, so callers need not check what sceneSprite returns.
void openLook(CABase* sprite, bool open) {
    auto* s = dynamic_cast<CSprite*>(sprite);
    if (s == nullptr)
        return;
    s->SetSubIndex(open ? 0 : 2);
    s->m_bPressEffect = open;
    if (open)
        s->setFocusable(true);
}

} // namespace

bool CNewHomeScene::gotoShopItemAction(XAPPNode*, XAPPNode*) {
    go(SCENE_SHOP, nullptr, true);
    return true;
}

bool CNewHomeScene::gotoPvpItemAction(XAPPNode*, XAPPNode*) {
    // The stage number in the toast is a text of its own, so a change to this condition needs the
    // same change there and in updateLockStatus.
    if (!m_pCommData->isPassedMap(5, 2)) {
        Toast::showText(mapName(*m_pCommData, 5) + "-" + "2" + "关剧情" + "开启，镖局中可通过劫镖赚取荣誉");
        return true;
    }
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    // A guide broken off is begun again from the start: a player at step 7 without arenaGuideDone
    // is set back to 0 and sent to the guide, while one at step 14, or with the flag set, goes
    // straight to the arena.
    if (profile.arenaGuideStep <= 13 && !profile.sendGift.arenaGuideDone) {
        profile.arenaGuideStep = 0;
        go(SCENE_PVP_GUIDE, nullptr, false);
    } else {
        go(SCENE_PVP, nullptr, true);
    }
    return true;
}

// Opens no scene itself. It only asks for the player's league, and onMyLeagueReply then chooses
// between the league list and the league's main scene.
bool CNewHomeScene::gotoLeagueItemAction(XAPPNode*, XAPPNode*) {
    if (m_pConfigManager->checkOpen(ORVLDef::LEAGUE_JOIN_LV, true))
        sendGetMyLeague();
    return true;
}

bool CNewHomeScene::gotoChuangDangItemAction(XAPPNode*, XAPPNode*) {
    go(SCENE_CHUANG_DANG, nullptr, true);
    return true;
}

bool CNewHomeScene::gotoBagItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.returnScene = SCENE_HOME;
    go(SCENE_MY_BAG, &para, true);
    return true;
}

bool CNewHomeScene::gotoBeautyLoverItemAction(XAPPNode*, XAPPNode*) {
    const auto& beauties = m_pCommData->m_stLoginData.beauties;
    auto guide = beauties.find(kGuideBeauty);
    // The missing entry has to be tested first, since the iterator may be read only when the
    // beauty was found.
    if (guide == beauties.end() || guide->second.beauty.state <= 2) {
        Toast::showText("解救香香后方可进入");
        return true;
    }
    const bool newBeauty = m_pCommData->checkNewBeauty();
    // The pony roll is reached in one case only: there is a new beauty and checkMeetBeauty is
    // false. Every other combination leads to the beauty scene.
    if (m_pCommData->checkMeetBeauty() || !newBeauty) {
        // 0 stands for no beauty owned; the scene is then opened without parameters instead of on
        // a chosen beauty.
        const int32_t first = BeautyScene::getFirstOwnBeauty(*m_pCommData);
        if (first != 0) {
            TScenePara para;
            para.arg = 1;
            para.arg2 = first;
            para.mode = 2;
            go(SCENE_BEAUTY, &para, true);
        } else {
            go(SCENE_BEAUTY, nullptr, true);
        }
    } else {
        go(SCENE_PONY_ROLL, nullptr, true);
    }
    return true;
}

bool CNewHomeScene::gotoGroupBookItemAction(XAPPNode*, XAPPNode*) {
    if (!m_pCommData->isPassedMap(7, 4)) {
        Toast::showText(mapName(*m_pCommData, 7) + "-" + "4" + "剧情开启，提升门派声望可获得武功秘籍");
        return true;
    }
    go(SCENE_BOOK, nullptr, true);
    return true;
}

bool CNewHomeScene::gotoJiangHuItemAction(XAPPNode*, XAPPNode*) {
    go(SCENE_WORLD_MAP, nullptr, true);
    return true;
}

bool CNewHomeScene::gotoGeneralItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.mode = 107;
    go(SCENE_PET_MAIN, &para, true);
    return true;
}

bool CNewHomeScene::gotoDayTaskItemAction(XAPPNode*, XAPPNode*) {
    if (m_pConfigManager->checkOpen(ORVLDef::TASK_OPEN_LVL, true))
        go(SCENE_TASK_CENTER, nullptr, true);
    return true;
}

bool CNewHomeScene::openMysteryShopItemAction(XAPPNode*, XAPPNode*) {
    // Passes false because the refusal text is written here, with the required level taken from
    // the same setting that checkOpen tests.
    if (m_pConfigManager->checkOpen(ORVLDef::SECRET_SHOP_OPEN_LV, false))
        go(SCENE_MYSTERY_SHOP, nullptr, true);
    else
        Toast::showText(m_pConfigManager->getCommConf(ORVLDef::SECRET_SHOP_OPEN_LV) +
                        "级开启，神秘商店可用侠令（信物兑换获得）购买稀有物品");
    return true;
}

bool CNewHomeScene::gotoFirstInChargeItemAction(XAPPNode*, XAPPNode*) {
    go(SCENE_FIRST_IN_CHARGE, nullptr, true);
    return true;
}

bool CNewHomeScene::gotoCostItemGetAwardItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg2 = 17;
    go(SCENE_BUISINESS, &para, true);
    return true;
}

bool CNewHomeScene::openCollectionItemAction(XAPPNode*, XAPPNode*) {
    if (m_pCollectionWin == nullptr)
        return true;
    // Works as a switch: a result of 1 means the window has just opened and needs placing, and any
    // other result closes it.
    if (m_pCollectionWin->openWin() == 1) {
        const int n = m_pCollectionWin->getCollectionNums();
        // The more icons the window holds, the further left it starts: 660, 600 and 540 for one,
        // two and three, and 445 for any other count.
        const int x = n == 1 ? 660 : n == 2 ? 600 : n == 3 ? 540 : 445;
        m_pCollectionWin->setPosition(x, 80);
    } else {
        m_pCollectionWin->closeWin();
    }
    return true;
}

bool CNewHomeScene::gotoMorePanel(XAPPNode*, XAPPNode*) {
    if (isMorePanelOpen())
        hideMorePanel();
    else
        showMorePanel();
    return true;
}

bool CNewHomeScene::gotoSymposiumItemAction(XAPPNode*, XAPPNode*) {
    go(SCENE_SYMPOSIUM, nullptr, true);
    return true;
}

bool CNewHomeScene::openChatSpeaker(XAPPNode*, XAPPNode*) {
    showChatPopPanel();
    return true;
}

bool CNewHomeScene::gotoSevenDayTaskItemAction(XAPPNode*, XAPPNode*) {
    m_pCollectionWin->closeWin();
    // Forgets when the tasks were last fetched, the time that checkNeedRefresh goes by before
    // sendSeventTaskRequest asks for them.
    if (int32_t* stamp = refreshStamp(*m_pCommData, REFRESH_SEVEN_DAY_TASK))
        *stamp = 0;
    go(SCENE_SEVEN_DAY_TASK, nullptr, true);
    return true;
}

bool CNewHomeScene::getMoneyOrBuyCardItemAction(XAPPNode*, XAPPNode*) {
    if (m_pCardIcon == nullptr || m_pCollectionWin == nullptr)
        return true;
    m_pCollectionWin->closeWin();
    // Status 0 means there is card money to collect, so it is claimed directly; otherwise the week
    // and month card panel is shown.
    if (m_pCardIcon->getIconStatus() == 0)
        sendGetVipCardMoney();
    else
        showWeekMonthPanel();
    return true;
}

bool CNewHomeScene::gotoWonderfulActiveItemAction(XAPPNode*, XAPPNode*) {
    m_pCollectionWin->closeWin();
    go(SCENE_BUISINESS, nullptr, true);
    return true;
}

bool CNewHomeScene::openLoginAwardItemAction(XAPPNode*, XAPPNode*) {
    // Both conditions must hold, and one toast names both of them; the level in it is read from
    // the configuration, but the map's name is fixed text.
    if (!m_pCommData->isPassedMap(1, 6) || !m_pConfigManager->checkOpen(ORVLDef::LOGIN_BAG_OPEN_LV, false)) {
        Toast::showText(std::string("通关忘尘峰且镖局等级达到") +
                        m_pConfigManager->getCommConf(ORVLDef::LOGIN_BAG_OPEN_LV) + "级，可领取等级礼包及登录礼包");
        return true;
    }
    m_pCollectionWin->closeWin();
    TScenePara para;
    para.returnScene = SCENE_HOME;
    go(SCENE_LOGIN_GIFT, &para, true);
    return true;
}

bool CNewHomeScene::itemAction(Component* source, Component* item) {
    // The base class goes first, and a click it takes leaves the collection window as it is; any
    // click that gets past it closes the window.
    if (SceneBase::itemAction(source, item))
        return true;
    if (m_pCollectionWin != nullptr)
        m_pCollectionWin->closeWin();
    // With an item given, nothing is opened here. The click counts as taken only if the item is a
    // home scene, this scene is attached and the source is a sprite.
    if (item != nullptr)
        return dynamic_cast<CNewHomeScene*>(item) != nullptr && getScene() != nullptr &&
               dynamic_cast<CSprite*>(source) != nullptr;
    if (source == nullptr)
        return false;
    // Has to come before the cast below, which turns away every source that is not a CSprite.
    if (source == m_pUserProfileBar) {
        playClickSound();
        showPersonInfoPanel();
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite->m_nId == kGameCentreId) {
        showGameCenter();
        return false;
    }
    if (sprite->m_nId == kJuBaoPenId) {
        go(SCENE_JU_BAO_PEN, nullptr, false);
        return false;
    }
    // From here on the sprite matters only for its value at index 0; a sprite with any other value
    // is taken without doing anything.
    const int choice = sprite->getIntValue(0);
    if (choice != kOfflineFree && choice != kOfflineHalf && choice != kOfflineVip)
        return true;
    // This amount is also the price of the paid choices. With 40 points lost, the half choice
    // needs 20 yuanbao and the VIP choice 40, while the free one needs none.
    const int32_t v = m_pCommData->m_stProfile.offlineStrength;
    if (v == 0) {
        Toast::showText(kNoOverflow);
        return true;
    }
    if (choice == kOfflineFree) {
        sendGetOfflieGift(0);
    } else if (choice == kOfflineHalf) {
        if (m_pCommData->getYuanBao(1) < num_round(static_cast<float>(v) * 0.5f))
            Toast::showText(kNoYuanBao);
        else
            sendGetOfflieGift(1);
    } else {
        int32_t need = 0, value = 0;
        std::string refusal;
        // The privilege is tested before the money, so a player who lacks both is told about the
        // privilege, in the text checkVipPrivilege has filled in.
        if (!m_pCommData->checkVipPrivilege(kVipOfflinePrivilege, need, refusal, value))
            Toast::showText(refusal);
        else if (m_pCommData->getYuanBao(1) < v)
            Toast::showText(kNoYuanBao);
        else
            sendGetOfflieGift(2);
    }
    return true;
}

void CNewHomeScene::updateLockStatus() {
    const bool pvpOpen = m_pCommData->isPassedMap(5, 2);
    openLook(sceneSprite(1), pvpOpen);
    if (pvpOpen) {
        // Sent only when the data is due. The tip below is set at once from what is already known,
        // and onJuZhenReply sets it again when the answer comes.
        if (checkNeedRefresh(*m_pCommData, REFRESH_JU_ZHEN, 0))
            JieBiaoScene::onRequestJuZhen(CMD_JU_ZHEN, false);
        if (m_pPvpTip != nullptr)
            m_pPvpTip->setVisible(updateIconTipPvpState() == 1);
    } else if (m_pPvpTip != nullptr) {
        m_pPvpTip->setVisible(false);
    }
    openLook(sceneSprite(6), m_pCommData->isPassedMap(7, 4));
    openLook(sceneSprite(2), m_pConfigManager->checkOpen(ORVLDef::LEAGUE_JOIN_LV, false));
    openLook(sceneSprite(11), m_pConfigManager->checkOpen(ORVLDef::TASK_OPEN_LVL, false));
    openLook(sceneSprite(13), m_pConfigManager->checkOpen(ORVLDef::SECRET_SHOP_OPEN_LV, false));
}

void CNewHomeScene::updateJiangHuLook() {
    auto* sprite = dynamic_cast<CSprite*>(sceneSprite(7));
    // Level 10 is still locked; the world map's button gets its open look from level 11. Its
    // locked image is 3 and not 2, so openLook can't be used for it.
    const bool open = m_pCommData->getAvatarLvl() > 10;
    if (sprite != nullptr) {
        sprite->SetSubIndex(open ? 0 : 3);
        sprite->m_bPressEffect = open;
    }
    if (m_pJiangHuLock == nullptr)
        return;
    // The lock is added or removed only when its state differs from the one wanted, so repeated
    // calls neither add it twice nor remove it when it is not there.
    const bool added = getComponentIndexOf(m_pJiangHuLock) >= 0;
    if (open && added)
        remove(m_pJiangHuLock);
    else if (!open && !added)
        append(m_pJiangHuLock);
}

void CNewHomeScene::updateChuangDangLook() {
    auto* sprite = dynamic_cast<CSprite*>(sceneSprite(3));
    if (sprite == nullptr)
        return;
    // Reads the tip's visibility rather than working it out, so this must run after the tip has
    // been updated.
    const bool dot = m_pChuangDangTip != nullptr && m_pChuangDangTip->isVisible();
    sprite->SetSubIndex(dot ? 3 : 0);
    sprite->m_bPressEffect = !dot;
}

void CNewHomeScene::checkHeroPveStatus() {
    // Cleared first, so each early return leaves no visit pending.
    m_bHeroPvePending = false;
    if (!m_pConfigManager->checkOpen(ORVLDef::HERO_PVE_OPENLVL, false) || !m_pCommData->isPassedMap(4, 4) ||
        m_pCommData->m_stProfile.heroLvl.currentStage > 4)
        return;
    m_bHeroPvePending = true;
    // Run as an action, so the scene changes on a later frame and not in the middle of the
    // caller's work.
    runAction(CCCallFunc::create(this, callfunc_selector(CNewHomeScene::gotoHeroPve)));
}

void CNewHomeScene::gotoHeroPve() {
    m_bHeroPvePending = false;
    go(SCENE_ELITE_PVE, nullptr, true);
}

void CNewHomeScene::updateSelPet(int index) {
    if (m_pPetListBar != nullptr)
        m_pPetListBar->updateSelPet(index);
    if (m_pPetSlider == nullptr)
        return;
    const ORVL::TLoginDataOut& login = m_pCommData->m_stLoginData;
    auto* general = new CPetHeroItem();
    general->setPetSex(PET_SEX_MALE);
    general->setIndexInTeam(index);
    // An index outside the team, -1 included, ends up with the empty figure. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    const bool inTeam = index >= 0 && static_cast<size_t>(index) < login.team.size();
    // The end iterator covers two cases, no such slot and a general who is not among those owned,
    // so one test below handles both.
    auto owned = inTeam ? login.generals.find(login.team[static_cast<size_t>(index)].generalId) : login.generals.end();
    // The figures show their own copies of the actions made here.
    std::unique_ptr<CAction> figure;
    if (owned != login.generals.end()) {
        const int32_t id = owned->first;
        figure.reset(getPetAction(*m_pConfigManager, id, 0, true, owned->second.general.appearance));
        general->setCharacterID(id);
    } else {
        figure.reset(copyProjectAction(getProject(), kNoGeneralSprite, 0));
        general->setCharacterID(-1);
    }
    // Must happen before figure is reset for the beauty, because the reset deletes this action.
    general->setCharacter(figure.get());
    auto* beauty = new CPetHeroItem();
    beauty->setPetSex(PET_SEX_FEMALE);
    const int32_t female = m_pConfigManager->getPetFemaleSpriteId(2, true);
    // The team counts from 0 but the beauties' slots from 1: the general at index 2 is paired with
    // slot 3.
    auto slot = login.teamBeauties.find(index + 1);
    if (slot != login.teamBeauties.end()) {
        const int32_t id = slot->second.beautyId;
        // Beauty ids start above 1000 and the rest picks the action: 1003 shows action 3. Action 0
        // is the figure for an empty slot.
        figure.reset(copyProjectAction(getProject(), female, id - 1000));
        beauty->setIndexInTeam(index);
        beauty->setCharacterID(id);
    } else {
        figure.reset(copyProjectAction(getProject(), female, 0));
        // An empty beauty slot gets -1 for both values, whereas an empty general slot keeps its
        // real index, because a tap on it still opens the general's scene for that slot.
        beauty->setIndexInTeam(-1);
        beauty->setCharacterID(-1);
    }
    beauty->setCharacter(figure.get());
    m_pPetSlider->setItemList({beauty, general});
}

void CNewHomeScene::petSliderSelAction(Component* figure) {
    auto* item = dynamic_cast<CPetHeroItem*>(figure);
    if (item == nullptr)
        return;
    TScenePara para;
    if (item->getPetSex() == PET_SEX_FEMALE) {
        // -1 is the id updateSelPet gives an empty slot, and there is nobody to interact with
        // then.
        if (item->getCharacterID() == -1) {
            Toast::showText("还未安排红颜上阵");
            return;
        }
        para.arg = item->getCharacterID();
        go(SCENE_INTERACT, &para, true);
    } else {
        // Passes the slot and not the general's id, so that it also works when the slot is empty.
        para.arg = item->getIndexInTeam();
        go(SCENE_PET_MAIN, &para, true);
    }
}

void CNewHomeScene::homePetItemAction(XAPPNode* node) {
    auto* item = dynamic_cast<CHomePetItem*>(node);
    // A tap on the slot already selected rebuilds nothing; to show changed data for the same slot,
    // updateSelPet has to be called directly.
    if (item == nullptr || item->getGeneralIndexInTeam() == m_nSelectedTeamIndex)
        return;
    m_nSelectedTeamIndex = item->getGeneralIndexInTeam();
    updateSelPet(m_nSelectedTeamIndex);
}

} // namespace tessel
