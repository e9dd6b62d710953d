#include "SoulScene.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "OneKeyComposePanel.h"
#include "OneKeyComposeRetPanel.h"
#include "PanelLayout.h"
#include "PetComposePopPanel.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SoulComposePopPanel.h"
#include "SoulContainer.h"
#include "SoulDetailWindowTab1.h"
#include "SoulDetailWindowTab2.h"
#include "SoulMakePanel.h"
#include "SoulMsg.h"
#include "SoulPanel.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

constexpr int SoulScene::kNormalTabs[5];
constexpr int SoulScene::kMakeTabs[5];

namespace {

// The recruit animation, in seconds, points and scale factors.
const float kSoulFigureStartScale = 3.0f;
const float kSoulDimFade = 0.2f;
const float kSoulEffectSeconds = 0.5f;
const float kSoulFigureFade = 0.3f;
const float kSoulFigureDrop = 0.1f;
const int kSoulFigureDropY = 93;
const float kSoulFigureLandScale = 2.0f;
const float kSoulFigureSettle = 0.3f;
const float kSoulFigureSettleScale = 1.2f;
const float kSoulFigureHold = 0.5f;
const float kSoulFigureLeave = 0.2f;
const int kSoulFigureLeaveX = -100;
const float kSoulFigureLeaveScale = 1.0f;
const int kSoulDimWidth = 800;
const int kSoulDimHeight = 480;
// The story keys the opening starts by its return scene, and the ones their ends dispatch on.
const int32_t kSoulStoryFromFormation = 45;
const int32_t kSoulStoryFromRecipes = 44;
const int32_t kSoulStoryFromGuide = 30;
const int32_t kSoulStoryRecruit = 31;
// The formation's parameters a recruit of the tutorial's story returns to.
const int32_t kSoulFormationArg = 3;
const int32_t kSoulFormationArg2 = 1;
const int32_t kSoulFormationMode = 102;

void soulToTop(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    parent.append(child);
}

void soulShow(Component* c, bool shown) {
    if (c != nullptr)
        c->setVisible(shown);
}

void soulFrame(CSprite* sprite, int frame) {
    if (sprite != nullptr)
        sprite->SetSubIndex(frame);
}

} // namespace

SoulScene::SoulScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    m_pPetComposePopPanel = new PetComposePopPanel(this);
    addToRecycleList(m_pPetComposePopPanel);
    m_pSoulComposePopPanel = new SoulComposePopPanel(this);
    addToRecycleList(m_pSoulComposePopPanel);

    buildPages(project);
    takeButtons();
    raiseHelpButton();
    if (!soundPreloadEffect(soundPath().c_str()))
        appLog("SoulScene: %s is not preloaded; it is decoded on its first play\n", kSound);
    buildEffects(project);

    updataBtnTeam1(m_mapTabButtons[kNormalTabs[0]]);
    showSymposiumHelp(false);
}

void SoulScene::buildPages(CProject* project) {
    auto place = [&](Component* c, int base) {
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, base))
            c->setPosition(area->getX(), area->getY());
        append(c);
        addToRecycleList(c);
    };
    m_pSoulContainer = new SoulContainer(project, this);
    place(m_pSoulContainer, kGridBase);
    m_pSpeciesPage = new SoulDetailWindowTab1(this);
    place(m_pSpeciesPage, kDetailBase);
    m_pFatePage = new SoulDetailWindowTab2(this, false);
    place(m_pFatePage, kDetailBase);
    m_pSoulMakePanel = new SoulMakePanel(this);
    place(m_pSoulMakePanel, kDetailBase);
    for (Component* c : {static_cast<Component*>(m_pSpeciesPage), static_cast<Component*>(m_pFatePage),
                         static_cast<Component*>(m_pSoulMakePanel)})
        c->setVisible(false);
    m_pSoulMakePanel->setMakeLvl(0);
}

void SoulScene::takeButtons() {
    auto sprite = [&](int type) { return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type)); };
    for (int tag : kNormalTabs)
        m_mapTabButtons[tag] = sprite(tag);
    for (int tag : kMakeTabs)
        if (tag != 0)
            m_mapTabButtons[tag] = sprite(tag);
    for (auto& [tag, tab] : m_mapTabButtons)
        if (tab != nullptr)
            tab->m_bPressEffect = false;
    for (size_t i = 0; i < 5; ++i) {
        m_vQualityTabs.push_back(m_mapTabButtons[kNormalTabs[i]]);
        m_vMakeTabs.push_back(kMakeTabs[i] != 0 ? m_mapTabButtons[kMakeTabs[i]] : nullptr);
    }
    for (int tag : {kTagSpeciesPage, kTagFatePage}) {
        CSprite* button = sprite(tag);
        m_mapPageButtons[tag] = button;
        if (button != nullptr) {
            button->m_bPressEffect = false;
            button->setFocusable(false);
        }
    }
    m_pMakeButton = sprite(kTagMake);
    m_pDrawButton = sprite(kTagDraw);
    m_pTitleSprite = sprite(kTitleSprite);
    if (m_pTitleSprite != nullptr) {
        m_pTitleSprite->setFocusable(false);
        m_pTitleSprite->m_bPressEffect = false;
    }
    m_pMakeFrame = sprite(kMakeFrameSprite);
    if (m_pMakeFrame != nullptr)
        m_pMakeFrame->setFocusable(false);
    m_pHelpButton = sprite(kHelpSprite);
}

void SoulScene::raiseHelpButton() {
    // The help button leaves the scene for the window, so it can be raised over the
    // pages and take its taps as a child in a subclass too.
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pHelpButton != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        placed.erase(std::remove(placed.begin(), placed.end(), m_pHelpButton), placed.end());
        getProject()->FreeFileRes(m_pHelpButton);
        append(m_pHelpButton);
        addToRecycleList(m_pHelpButton);
    }
}

void SoulScene::buildEffects(CProject* project) {
    m_pFreeDrawNotice = copyProjectSprite(project, kFreeDrawObject);
    if (m_pFreeDrawNotice != nullptr) {
        if (m_pDrawButton != nullptr)
            m_pFreeDrawNotice->setPosition(m_pDrawButton->getX(), m_pDrawButton->getY());
        m_pFreeDrawNotice->setFocusable(false);
        m_pFreeDrawNotice->setVisible(false);
        append(m_pFreeDrawNotice);
        addToRecycleList(m_pFreeDrawNotice);
    }
    m_pMakeEffect = copyProjectAction(project, kMakeEffectObject, 0);
    if (m_pMakeEffect != nullptr) {
        m_pMakeEffect->setPosition(kMakeEffectX, kMakeEffectY);
        m_pMakeEffect->m_nPlayTimes = 1;
        m_pMakeEffect->StopAnim();
        m_pMakeEffect->setVisible(false);
        m_pMakeEffect->setActionChangeListener(this);
        append(m_pMakeEffect);
        addToRecycleList(m_pMakeEffect);
    }
    m_pRecruitEffect = copyProjectAction(project, kRecruitEffectObject, 0);
    if (m_pRecruitEffect == nullptr)
        m_pRecruitEffect = new CAction(nullptr); // the holder only carries the end's value
    m_pRecruitEffect->setPosition(kRecruitHolderX, kRecruitHolderY);
    m_pRecruitEffect->m_nPlayTimes = 1;
    m_pRecruitEffect->StopAnim();
    m_pRecruitEffect->setVisible(false);
    append(m_pRecruitEffect);
    addToRecycleList(m_pRecruitEffect);
}

SoulScene::~SoulScene() {
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // The recruit effect is the project's own action: it leaves the scene, never deleted here.
    if (m_pRecruitAnimation != nullptr && getComponentIndexOf(m_pRecruitAnimation) >= 0)
        remove(m_pRecruitAnimation);
    soundUnloadEffect(soundPath().c_str());
}

std::string SoulScene::soundPath() const {
    SystemManager* root = SystemManager::getSystemInstance();
    std::string path = appGetResRoot();
    if (root != nullptr)
        path += root->getSoundResPath();
    return path + kSound;
}

void SoulScene::handle(float dt) {
    SceneBase::handle(dt);
}

void SoulScene::hideNotify() {
    SceneBase::hideNotify();
}

void SoulScene::NotifyActionStart(Component*) {}

void SoulScene::showNotify() {
    SceneBase::showNotify();
    if (m_pDrawButton != nullptr) {
        m_pDrawButton->m_bPressEffect = true;
        m_pDrawButton->SetSubIndex(0);
    }
    soulShow(m_pFreeDrawNotice, m_pCommData->checkRandomSoul());
    hideNewFlag();
}

void SoulScene::hideNewFlag() {
    if (m_nOpenMode == kOpenMaking || m_bFromRecipes)
        soulShow(m_pFreeDrawNotice, false);
}

bool SoulScene::isStoryTrig(int, int value) {
    return value != 0;
}

// ---- tabs, modes and pages -------------------------------------------------------

void SoulScene::updataBtnTeam1(CSprite* tab) {
    m_pSoulMakePanel->clearData();
    m_pCurrentTab = tab;
    if (tab == nullptr)
        return;
    for (auto& [tag, button] : m_mapTabButtons)
        soulFrame(button, button == tab ? 1 : 0);
    const int32_t quality = (m_bMakeMode ? 0 : 1) + (15 - tab->m_nType) % 5;
    m_nShownQuality = quality;
    const unsigned level = static_cast<unsigned>(std::max(quality - 1, 0));
    m_pSoulMakePanel->setMakeLvl(level);
    // The cells are made anew: the selection follows its species onto the new grid.
    const int32_t selected = m_pSelectedSoul != nullptr ? m_pSelectedSoul->m_nSpeciesId : -1;
    m_pSoulContainer->showSoul(quality);
    m_pSelectedSoul = selected >= 0 ? m_pSoulContainer->getSoulById(static_cast<unsigned>(selected)) : nullptr;
    m_pSoulContainer->setAllSelect(false);
    m_pSoulContainer->setAllSelectAction(false);
    useBtnTeam();
    updataTable2(0);
    m_pSoulMakePanel->setMakeLvl(level);
}

void SoulScene::useBtnTeam() {
    const bool making = m_bMakeMode;
    soulFrame(m_pTitleSprite, making ? 1 : 0);
    soulShow(m_pMakeFrame, making);
    setTeam2Visible(!making);
    soulShow(m_pMakeButton, !making);
    soulShow(m_pDrawButton, !making);
    soulShow(m_pFreeDrawNotice, !making && m_pCommData->checkRandomSoul());
    m_pSoulMakePanel->setVisible(making);
    if (making)
        m_pSoulMakePanel->clearPet();
    m_pSoulMakePanel->clearData();
    m_pSoulMakePanel->setMakeLvl(0);
    m_pSoulContainer->setAllSelect(false);
    m_pSoulContainer->setAllSelectAction(making);
    for (CSprite* tab : m_vQualityTabs)
        soulShow(tab, !making);
    for (CSprite* tab : m_vMakeTabs)
        soulShow(tab, making);
}

void SoulScene::setTeam2Visible(bool visible) {
    for (auto& [tag, button] : m_mapPageButtons)
        soulShow(button, visible);
    soulShow(m_pSpeciesPage, visible);
    soulShow(m_pFatePage, visible);
}

void SoulScene::showRandomSoulScene() {
    showSymposiumHelp(true);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kGridBase))
        m_pSoulContainer->setPosition(area->getX(), area->getY() + kMakingGridDrop);
    m_bMakeMode = true;
    useBtnTeam();
    updataBtnTeam1(m_mapTabButtons[kMakeTabs[1]]);
}

void SoulScene::showSymposiumHelp(bool shown) {
    if (m_pHelpButton == nullptr)
        return;
    soulToTop(*this, m_pHelpButton);
    m_pHelpButton->setVisible(shown);
    m_pHelpButton->Component::m_bClickable = true;
    m_pHelpButton->setActionListener(this);
}

void SoulScene::selPetSoul(SoulPanel* cell) {
    if (cell == nullptr)
        return;
    if (m_pSelectedSoul == nullptr || m_nDetailPage != 1) {
        soulFrame(m_mapPageButtons[kTagSpeciesPage], 1);
        soulFrame(m_mapPageButtons[kTagFatePage], 0);
    }
    m_pSoulContainer->setAllSelect(false);
    m_pSelectedSoul = cell;
    for (auto& [tag, button] : m_mapPageButtons)
        if (button != nullptr)
            button->setFocusable(true);
    if (m_bMakeMode) {
        m_pSoulMakePanel->bindData(cell);
        ORVL::TSpeciesInfoCF species;
        if (m_pConfigManager->getSpeciesInfoCF(cell->m_nSpeciesId, species) == 1)
            m_pSoulMakePanel->setMakeLvl(static_cast<unsigned>(std::max(species.quality - 1, 0)));
        return;
    }
    cell->setSelect(true);
    updataTable2(1);
}

void SoulScene::updataTable2(unsigned page) {
    soulShow(m_pSpeciesPage, false);
    soulShow(m_pFatePage, false);
    m_nDetailPage = static_cast<int32_t>(std::min(page, 2u));
    if (page == 1 && m_pSelectedSoul != nullptr) {
        for (auto& [tag, button] : m_mapPageButtons)
            soulShow(button, true);
        ORVL::TSpeciesInfoCF species;
        if (m_pConfigManager->getSpeciesInfoCF(m_pSelectedSoul->m_nSpeciesId, species) != 1)
            appLog("SoulScene: species %d of the cell has no row\n", m_pSelectedSoul->m_nSpeciesId);
        m_pSpeciesPage->bindData(species);
        soulShow(m_pSpeciesPage, true);
        updataBtnTeam2(m_mapPageButtons[kTagSpeciesPage]);
    } else if (page == 2 && m_pSelectedSoul != nullptr) {
        for (auto& [tag, button] : m_mapPageButtons)
            soulShow(button, true);
        m_pFatePage->bindData(m_pSelectedSoul->m_nSpeciesId);
        soulShow(m_pFatePage, true);
        updataBtnTeam2(m_mapPageButtons[kTagFatePage]);
    } else {
        for (auto& [tag, button] : m_mapPageButtons)
            soulShow(button, false);
    }
}

void SoulScene::updataBtnTeam2(CSprite* button) {
    if (button == nullptr)
        return;
    for (auto& [tag, other] : m_mapPageButtons) {
        if (other == nullptr || other == button)
            continue;
        other->SetSubIndex(0);
        other->setFocusable(m_pSelectedSoul != nullptr);
    }
    if (button->GetSubIndex() != 0)
        return;
    button->SetSubIndex(1);
    if (m_pSelectedSoul == nullptr) {
        button->setFocusable(false);
        return;
    }
    button->setFocusable(true);
    m_pSelectedSoul->setSelect(true);
    updataTable2(static_cast<unsigned>(6 - button->m_nType));
}

CSprite* SoulScene::pairedTab(CSprite* tab) {
    if (tab == nullptr)
        return nullptr;
    for (size_t i = 0; i < m_vQualityTabs.size(); ++i) {
        if (m_vQualityTabs[i] == tab)
            return m_vMakeTabs[i];
        if (m_vMakeTabs[i] == tab)
            return m_vQualityTabs[i];
    }
    return nullptr;
}

void SoulScene::leaveMakingMode() {
    showSymposiumHelp(false);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kGridBase))
        m_pSoulContainer->setPosition(area->getX(), area->getY());
    m_bMakeMode = false;
    CSprite* tab = pairedTab(m_pCurrentTab);
    m_pCurrentTab = tab;
    if (tab != nullptr)
        updataBtnTeam1(tab);
    else
        useBtnTeam(); // no tab to list: the widgets still leave the making look
}

void SoulScene::backAction() {
    if (m_nOpenMode == kOpenMaking) {
        m_nOpenMode = 0;
        SceneManager::getInstance()->backScene(nullptr);
        return;
    }
    if (m_bMakeMode) {
        leaveMakingMode();
        return;
    }
    TScenePara& jump = m_pCommData->m_stGuideJump;
    if (jump.returnScene == SCENE_SOUL) {
        jump.clear();
        TScenePara para;
        para.arg = kSoulFormationArg;
        para.arg2 = kSoulFormationArg2;
        para.mode = kSoulFormationMode;
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
    } else if (jump.returnScene == SCENE_TARGET) {
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
    } else {
        SceneManager::getInstance()->backScene(nullptr);
    }
}

// ---- taps ------------------------------------------------------------------------

bool SoulScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == nullptr) {
        if (auto* cell = dynamic_cast<SoulPanel*>(source)) {
            selPetSoul(cell);
            return true;
        }
        if (sprite != nullptr && sprite == m_pHelpButton && sprite->m_nType == kHelpSprite) {
            showFaqPanel(this, static_cast<FaqUrlTag>(kHelpTopic));
            return true;
        }
        return false;
    }
    // The scene's own sprites, on the token scene itself only: a subclass keeps them quiet.
    if (item != this || typeid(*this) != typeid(SoulScene) || getScene() == nullptr || sprite == nullptr)
        return false;
    const int tag = sprite->m_nType;
    switch (tag) {
    case kTagBack:
        backAction();
        return true;
    case kTagFatePage:
    case kTagSpeciesPage:
        updataBtnTeam2(sprite);
        return true;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 14:
        updataBtnTeam1(sprite);
        return true;
    case 11:
    case 12: {
        TScenePara para;
        para.arg2 = tag == 11 ? kRecipesArg2Quality5 : kRecipesArg2Quality4;
        para.returnScene = m_nReturnScene;
        SceneManager::getInstance()->showScene(SCENE_TARGET, &para, false);
        return true;
    }
    case kTagMake:
        showRandomSoulScene();
        return true;
    case kTagDraw: {
        TScenePara para;
        para.arg = kDrawShopTab;
        SceneManager::getInstance()->showScene(SCENE_SHOP, &para, true);
        return true;
    }
    default:
        return false;
    }
}

// ---- opening and stories ---------------------------------------------------------

void SoulScene::showMap(const TScenePara* para) {
    // A story that ends at once ends inside this call, while the scene manager is
    // still presenting this scene: its switch waits for the next frame.
    struct Presenting {
        bool& flag;
        explicit Presenting(bool& f) : flag(f) { flag = true; }
        ~Presenting() { flag = false; }
    } presenting(m_bInShowMap);
    m_nReturnScene = 0;
    m_bFromRecipes = false;
    if (para == nullptr) {
        m_nReturnScene = SCENE_PET_MAIN;
        updataBtnTeam1(m_mapTabButtons[kNormalTabs[0]]);
        return;
    }
    if (para->arg2 == kFromRecipesBack) {
        CScene* scene = getScene();
        m_pCurrentTab = scene != nullptr ? dynamic_cast<CSprite*>(scene->GetSprite(para->arg)) : nullptr;
        m_nReturnScene = para->returnScene;
        m_bMakeMode = true;
        leaveMakingMode();
        return;
    }
    if (para->arg2 == kFromRecipesTab14 || para->arg2 == kFromRecipesTab13) {
        showSymposiumHelp(true);
        m_bFromRecipes = true;
        m_nReturnScene = para->returnScene;
        updataBtnTeam1(m_mapTabButtons[para->arg2 == kFromRecipesTab14 ? 14 : 13]);
    }
    if (para->arg2 == kOpenMaking) {
        m_nReturnScene = SCENE_EXCHANGE;
        m_nOpenMode = kOpenMaking;
        updataBtnTeam1(m_mapTabButtons[kNormalTabs[0]]);
        showRandomSoulScene();
        return;
    }
    if (para->mode >= kModeFirstTab && para->mode < kModeFirstTab + 5) {
        updataBtnTeam1(m_vQualityTabs[static_cast<size_t>(para->mode - kModeFirstTab)]);
        return;
    }
    ORVL::TSpeciesInfoCF species;
    if (m_pConfigManager->getSpeciesInfoCF(para->arg, species) != 1 || species.quality < 1 || species.quality > 5) {
        if (para->arg != 0)
            appLog("SoulScene: species %d of the opening has no row of quality 1 to 5; no tab is chosen\n", para->arg);
        return;
    }
    updataBtnTeam1(m_vQualityTabs[static_cast<size_t>(species.quality - 1)]);
    if (SoulPanel* cell = m_pSoulContainer->getSoulById(static_cast<unsigned>(para->arg)))
        selPetSoul(cell);
    switch (para->returnScene) {
    case SCENE_PET_MAIN:
        startStory(kSoulStoryFromFormation);
        break;
    case SCENE_TARGET:
        startStory(kSoulStoryFromRecipes);
        break;
    case SCENE_TEAM_MANAGE_GUIDE:
        startStory(kSoulStoryFromGuide);
        m_pSoulContainer->setViewPosY(kGuideGridY);
        break;
    default:
        break;
    }
}

void SoulScene::startStory(int32_t key) {
    delete m_pStoryPlay;
    m_pStoryPlay = new SoulTrigStoryPlay(this, SCENE_SOUL);
    m_nStoryKey = key;
    m_nStoryValue = 1;
    m_pStoryPlay->doStory(key, 1);
    m_nStoryKey = key + 1;
    m_nStoryValue = 0;
}

void SoulScene::showStoryDraw() {
    TScenePara para;
    para.arg = kDrawShopTab;
    para.returnScene = SCENE_SOUL;
    SceneManager::getInstance()->showScene(SCENE_SHOP, &para, false);
}

void SoulScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryValue);
}

void SoulScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    switch (group.triggerType) {
    case kSoulStoryFromFormation:
        if (m_bInShowMap)
            runAction(CCCallFunc::create(this, callfunc_selector(SoulScene::showStoryDraw)));
        else
            showStoryDraw();
        break;
    case kSoulStoryRecruit: {
        m_nStoryValue = 0;
        m_pSpeciesPage->OnPetRecruit();
        TScenePara& jump = m_pCommData->m_stGuideJump;
        jump.clear();
        jump.arg = kSoulFormationArg;
        jump.arg2 = kSoulFormationArg2;
        jump.returnScene = SCENE_SOUL;
        jump.mode = kSoulFormationMode;
        break;
    }
    case kSoulStoryFromGuide:
        m_nStoryKey = kSoulStoryRecruit;
        m_nStoryValue = 1;
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(kSoulStoryRecruit, 1);
        m_nStoryValue = 0;
        break;
    default:
        break;
    }
}

// ---- replies and effects ---------------------------------------------------------

void SoulScene::showServerError(int code) {
    showErrorDialog(code);
}

bool SoulScene::replyAction(const TTransNotify& notify) {
    if (notify.code != 0) {
        showServerError(notify.code);
        return true;
    }
    switch (notify.cmd) {
    case CMD_PET_COMPOSE:
        playRoleUpAni(m_pCommData->m_stComposePetResult.general.general.petId);
        ++m_nInputLockCount;
        return true;
    case CMD_PET_COMPOSE_RAND:
        m_nComposeKind = ORVL::SOUL_COMPOSE_RANDOM;
        if (m_pMakeEffect != nullptr) {
            soulToTop(*this, m_pMakeEffect);
            m_pMakeEffect->StartAnim(false);
            m_pMakeEffect->setVisible(true);
            m_pMakeEffect->setIntValue(0, kEndCompose);
        }
        playSound(kSound);
        ++m_nInputLockCount;
        // Without the effect the result opens at once, and the lock falls again.
        if (m_pMakeEffect == nullptr)
            effectEnded(kEndCompose);
        return true;
    case CMD_ONE_KEY_COMPOSE_SOUL:
        if (m_pOneKeyComposeRetPanel == nullptr) {
            m_pOneKeyComposeRetPanel = new OneKeyComposeRetPanel(this);
            addToRecycleList(m_pOneKeyComposeRetPanel);
        }
        m_pOneKeyComposeRetPanel->show();
        if (m_pCurrentTab != nullptr)
            updataBtnTeam1(m_pCurrentTab);
        return true;
    default:
        return false;
    }
}

bool SoulScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr)
        return replyAction(*static_cast<const TTransNotify*>(payload));
    return false;
}

void SoulScene::NotifyActionEnd(Component* c) {
    int kind = 0;
    if (auto* action = dynamic_cast<CAction*>(c)) {
        action->StopAnim();
        kind = action->getIntValue(0);
    }
    if (c != nullptr)
        c->setVisible(false);
    effectEnded(kind);
}

void SoulScene::effectEnded(int kind) {
    if (kind == kEndCompose) {
        const int32_t target = m_pSelectedSoul != nullptr ? m_pSelectedSoul->m_nSpeciesId : 0;
        m_pSoulComposePopPanel->SetPanelInfo(m_pCommData->m_stComposeSoulResult.result,
                                             static_cast<ORVL::ESoulCompose>(m_nComposeKind), target);
        m_pSoulComposePopPanel->show();
    } else if (kind == kEndRecruit) {
        m_pPetComposePopPanel->SetPanelInfo(m_pCommData->m_stComposePetResult.general);
        m_pPetComposePopPanel->show();
    }
    if ((kind == kEndCompose || kind == kEndRecruit) && m_pCurrentTab != nullptr)
        updataBtnTeam1(m_pCurrentTab);
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

void SoulScene::showOneKeyMake(int quality) {
    if (m_pOneKeyComposePanel == nullptr) {
        m_pOneKeyComposePanel = new OneKeyComposePanel(this);
        addToRecycleList(m_pOneKeyComposePanel);
    }
    m_pOneKeyComposePanel->setSoulStar(quality);
    m_pOneKeyComposePanel->show();
}

// ---- the recruit animation -------------------------------------------------------

void SoulScene::playRoleUpAni(int generalId) {
    playSound(kSound);

    m_pRecruitFigure = getPetAction(*m_pConfigManager, generalId, 0, true, 3);
    if (m_pRecruitFigure != nullptr) {
        m_pRecruitFigure->setScaleCenter(m_pRecruitFigure->getWidth() / 2, m_pRecruitFigure->getHeight() / 2);
        m_pRecruitFigure->setScale(kSoulFigureStartScale);
    } else {
        appLog("SoulScene: general %d has no figure; the animation runs without it\n", generalId);
    }
    // The project's own effect, not a copy: it is shown and taken off again, never released.
    CABase* holder = getProject() != nullptr ? getProject()->GetObject(kRecruitEffectObject, TYPE_SPRITE) : nullptr;
    m_pRecruitAnimation = holder != nullptr ? dynamic_cast<CAction*>(holder->GetAction(0)) : nullptr;
    if (m_pRecruitAnimation != nullptr) {
        m_pRecruitAnimation->resetAction();
        m_pRecruitAnimation->m_bLoop = false;
        m_pRecruitAnimation->StartAnim(false);
    } else {
        appLog("SoulScene: studio object %d has no action 0; the animation runs without it\n", kRecruitEffectObject);
    }
    m_pRecruitDim = new Component();
    m_pRecruitDim->setSize(kSoulDimWidth, kSoulDimHeight);
    m_pRecruitDim->setBackColor(kDimColour);

    // Each branch lasts as long whether or not its piece is there, so the lock always falls.
    CCFiniteTimeAction* dim =
        CCSequence::create(CCAppendAction::create(this, m_pRecruitDim, opoint(0, 0), false),
                           CCTargetedAction::create(m_pRecruitDim, CCFadeIn::create(kSoulDimFade)), nullptr);
    CCFiniteTimeAction* effect =
        m_pRecruitAnimation != nullptr
            ? CCSequence::create(CCAppendAction::create(this, m_pRecruitAnimation, opoint(0, 0), false),
                                 CCDelayTime::create(kSoulEffectSeconds),
                                 CCRemoveAction::create(this, m_pRecruitAnimation, false, false), nullptr)
            : static_cast<CCFiniteTimeAction*>(CCDelayTime::create(kSoulEffectSeconds));
    CCFiniteTimeAction* figure =
        CCDelayTime::create(kSoulFigureDrop + kSoulFigureSettle + kSoulFigureHold + kSoulFigureLeave);
    if (m_pRecruitFigure != nullptr) {
        CAction* f = m_pRecruitFigure;
        CCFiniteTimeAction* arrive = CCSequence::create(
            CCSpawn::create(CCTargetedAction::create(f, CCMoveBy::create(kSoulFigureDrop, opoint(0, kSoulFigureDropY))),
                            CCTargetedAction::create(f, CCScaleTo::create(kSoulFigureDrop, kSoulFigureLandScale)),
                            nullptr),
            CCTargetedAction::create(f, CCScaleTo::create(kSoulFigureSettle, kSoulFigureSettleScale)),
            CCDelayTime::create(kSoulFigureHold), nullptr);
        figure = CCSequence::create(
            CCAppendAction::create(this, f, opoint(kFigureX, kFigureY), false),
            CCSpawn::create(arrive, CCTargetedAction::create(f, CCFadeIn::create(kSoulFigureFade)), nullptr),
            CCSpawn::create(
                CCTargetedAction::create(f, CCMoveBy::create(kSoulFigureLeave, opoint(kSoulFigureLeaveX, 0))),
                CCTargetedAction::create(f, CCScaleTo::create(kSoulFigureLeave, kSoulFigureLeaveScale)), nullptr),
            CCRemoveAction::create(this, f, true, false), nullptr);
    }
    runAction(CCSequence::create(CCSpawn::create(dim, effect, figure, nullptr),
                                 CCRemoveAction::create(this, m_pRecruitDim, true, false),
                                 CCCallFunc::create(this, callfunc_selector(SoulScene::playRoleUpAniEnd)), nullptr));
}

void SoulScene::playRoleUpAniEnd() {
    // The figure and the dim layer are deleted by their removal steps.
    m_pRecruitFigure = nullptr;
    m_pRecruitDim = nullptr;
    m_pRecruitEffect->setIntValue(0, kEndRecruit);
    NotifyActionEnd(m_pRecruitEffect);
}

} // namespace tessel
