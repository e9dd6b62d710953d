/*
 * Carries the behaviour common to the two gift screens: a scrolling list of cells, a marker on
 * each tab, detail panels and a guide story. A tap enters itemAction, which tries the base scene,
 * then reward lines, then the scene's own sprites, and passes the rest to the derived cellAction.
 * The derived screen fills the list and must call clear before a rebuild, since the cells are
 * deleted here. Story progress lives in m_nStoryKey and m_nStoryStep: startStory plays step 1 and
 * a closed dialogue line asks for the next one.
 */
#include <optional>
#include <string>

#include "AwardDetail.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "ListTeardown.h"
#include "LoginGiftItem.h"
#include "LoginGiftListItem.h"
#include "LoginGiftScene.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "SocialGameCommDef.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "app_os.h"

namespace tessel {

namespace giftscenebase {
const int32_t kFirstPacket = 1001;
const int32_t kLastPacket = 2000;
const int32_t kFirstPlainItem = 1658;
const int32_t kLastPlainItem = 1660;
const int32_t kFirstGeneral = 20001;
const int32_t kLastGeneral = 21000;
const int32_t kGeneralBase = 20000;
const int32_t kFirstEquip = 5001;
const int32_t kLastEquip = 6000;
const int32_t kEquipBase = 5000;

// The marker copied from the project object on the tab's position, not focusable, appended.
CSprite* newMark(SceneBase& scene, int sceneId, int tabTag) {
    CSprite* mark = copyProjectSprite(scene.getProject(), GiftSceneBase::kNewMarkObject);
    // A project without the marker object still gets a sprite, so the two marker pointers are not
    // null and setNewFlag can use them unchecked.
    if (mark == nullptr)
        mark = new CSprite(nullptr);
    CABase* tab = scene.getScene() != nullptr ? scene.getScene()->GetSprite(tabTag) : nullptr;
    if (tab != nullptr)
        mark->setPosition(tab->getX(), tab->getY());
    else
        appLog("GiftSceneBase: studio scene %d lacks the tab %d; its marker sits at the corner\n", sceneId, tabTag);
    mark->setFocusable(false);
    mark->m_bClickable = false;
    scene.append(mark);
    return mark;
}
} // namespace giftscenebase

GiftSceneBase::GiftSceneBase(CProject* project, int studioScene, int awardTitle)
    : SceneBase(project), m_nStudioScene(studioScene) {
    namespace k = giftscenebase;
    // The studio scene has to be loaded before the list area and the tabs are looked up in it.
    // Without the list area the list is still created and appended, but gets no bounds from here.
    setProject(project);
    loadMapScene(studioScene);
    m_pGiftList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, studioScene, 0, kListBase))
        m_pGiftList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pGiftList);
    m_pAwardPanel = new CCommAwardPanel(this, awardTitle, true);
    m_pLoginNewMark = k::newMark(*this, studioScene, kLoginTabTag);
    m_pLevelNewMark = k::newMark(*this, studioScene, kLevelTabTag);
    m_pItemDetailPanel = new CItemDetailPanel(project, this);
    m_pGeneralInfoPanel = new CGeneralInfoPanel(project, this);
    m_pEquipInfoPanel = new EquipInfoPanel(this);
}

GiftSceneBase::~GiftSceneBase() {
    // The cells go first, while the list that holds them still exists. removeAll comes before the
    // deletes so that the scene holds no pointer to a deleted child. m_pStoryPlay may still be
    // null here, which delete accepts.
    clear();
    removeAll();
    delete m_pGiftList;
    delete m_pAwardPanel;
    delete m_pLoginNewMark;
    delete m_pLevelNewMark;
    delete m_pItemDetailPanel;
    delete m_pGeneralInfoPanel;
    delete m_pEquipInfoPanel;
    delete m_pStoryPlay;
}

void GiftSceneBase::clear() {
    deleteAllListItem(*m_pGiftList);
    // A caller that wants to keep its place must read the offset before calling clear.
    m_pGiftList->setViewPortX(0);
}

void GiftSceneBase::showTabs(bool loginSelected) {
    for (int tag : {kLoginTabTag, kLevelTabTag}) {
        auto* tab = dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(tag) : nullptr);
        if (tab == nullptr)
            continue;
        tab->m_bPressEffect = false;
        // The comparison gives frame 1 to the selected tab and 0 to the other: with loginSelected
        // false, the login tab yields true == false, so 0, and the level tab false == false, so 1.
        tab->SetSubIndex((tag == kLoginTabTag) == loginSelected ? 1 : 0);
    }
}

void GiftSceneBase::setNewFlag() {
    m_pLoginNewMark->setVisible(m_pCommData->checkNewLoginGift());
    m_pLevelNewMark->setVisible(m_pCommData->checkNewLvlGift());
}

void GiftSceneBase::showRewardDetail(const LoginGiftListItem& line) {
    namespace k = giftscenebase;
    const int32_t id = line.m_stReward.id;
    // Ids 1658 to 1660 lie within the packet range 1001 to 2000 but are single items, so they are
    // taken out here and fall through to the last branch.
    const bool plainItem = id >= k::kFirstPlainItem && id <= k::kLastPlainItem;
    if (id >= k::kFirstPacket && id <= k::kLastPacket && !plainItem) {
        std::vector<ORVL::TAwardCF> contents;
        const auto& packets = m_pCommData->m_stConfData.packetInfos;
        auto packet = packets.find(id);
        if (packet != packets.end())
            for (const ORVL::TPacketItemCF& entry : packet->second.items) {
                ORVL::TAwardCF award;
                award.type = ORVL::AWARD_ITEM;
                award.id = entry.item.itemId;
                award.count = entry.count;
                contents.push_back(award);
            }
        // The panel is shared with showAwards, so the items of the previous use are destroyed
        // first. A packet id missing from the configuration leaves contents empty, and the panel
        // is shown without awards.
        m_pAwardPanel->clearAndDestroyItems();
        m_pAwardPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
        m_pAwardPanel->appendAwards(contents);
        m_pAwardPanel->show();
    } else if (id >= k::kFirstGeneral && id <= k::kLastGeneral) {
        // 20005 % 20000 gives general 5, and the range's end 21000 gives 1000.
        const int32_t generalId = id % k::kGeneralBase;
        ORVL::TGeneralInfo general;
        m_pCommData->getGeneralInfo(generalId, general);
        openGeneralDetail(this, generalId, general, m_pGeneralInfoPanel);
    } else if (id >= k::kFirstEquip && id <= k::kLastEquip) {
        openEquipmentDetail(this, id % k::kEquipBase, m_pEquipInfoPanel);
    } else {
        ORVL::TAwardCF award;
        award.type = line.m_stReward.type;
        award.id = id;
        award.count = line.m_stReward.count;
        openItemDetail(this, award, m_pItemDetailPanel);
    }
}

void GiftSceneBase::showAwards(std::vector<ORVL::TAwardCF>& awards) {
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void GiftSceneBase::openOther(ESceneIndex index, int32_t arg) {
    TScenePara para;
    para.arg = arg;
    para.returnScene = m_nBackTargetScene;
    SceneManager::getInstance()->showScene(index, &para, true);
}

void GiftSceneBase::startStory(int32_t key) {
    if (m_pStoryPlay == nullptr) {
        m_pStoryPlay = new HomeTrigStoryPlay(
            this,
            static_cast<int32_t>(m_nStudioScene == LoginGiftScene::kStudioScene ? SCENE_LOGIN_GIFT : SCENE_LVL_GIFT));
        m_pStoryPlay->m_nGuideType = kStoryType;
    }
    // Set before doStory, so a dialogue line closed during the story finds the key and its
    // follow-up step: step 1 is played here, hence the counter starts at 2.
    m_nStoryKey = key;
    m_nStoryStep = 2;
    m_pStoryPlay->doStory(key, 1);
}

bool GiftSceneBase::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (auto* line = dynamic_cast<LoginGiftListItem*>(source)) {
        showRewardDetail(*line);
        return true;
    }
    auto* tapped = dynamic_cast<CSprite*>(source);
    if (tapped == nullptr)
        return false;
    // For the scene's own sprites item is the scene itself; any other item is offered to the
    // derived screen as a possible cell.
    if (item != this)
        return cellAction(*tapped, item);
    // Each screen's own tab is already selected, so only the other one opens a screen.
    const bool login = m_nStudioScene == LoginGiftScene::kStudioScene;
    if (tapped->m_nType == (login ? kLevelTabTag : kLoginTabTag)) {
        openOther(login ? SCENE_LVL_GIFT : SCENE_LOGIN_GIFT, 0);
        return true;
    }
    if (tapped->m_nType == kBackTag) {
        defaultBackAction();
        return true;
    }
    return false;
}

bool GiftSceneBase::isStoryTrig(int, int) {
    return true;
}

void GiftSceneBase::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c == nullptr || m_pStoryPlay == nullptr || dynamic_cast<StoryDialogPanel*>(c) == nullptr)
        return;
    const int32_t step = m_nStoryStep++;
    m_pStoryPlay->doStory(m_nStoryKey, step);
}

bool GiftSceneBase::isGiftReply(void* payload, int cmd, int& code) {
    if (payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // code is written even when the command differs, so callers must check the result before using
    // it; with a null payload it stays untouched.
    code = notify.code;
    return notify.cmd == cmd;
}

} // namespace tessel
