/*
 * Runs the recipe window: a tab picks a quality, a recipe cell fills the detail area, and the
 * compose button sends the chosen target, whose reply plays an effect before the result panel
 * opens. Taps and the tutorial both fill the detail area through updataContent, and m_nSelectedId
 * must be set before that call because the price check reads it. The input lock is raised for the
 * effect and for the moving select frame, and lowered when they end. An opening parameter other
 * than the two recipe ones runs the tutorial, a chain of stories in which each step's end starts
 * the next.
 */
#include "Target.h"

#include <algorithm>
#include <cstdint>

#include "CAction.h"
#include "CCActions.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SoulComposePopPanel.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "TargetCells.h"
#include "Toast.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

const int32_t kTargetSilverItem = 10000;
const uint32_t kTargetWhite = 0xFFFFFFFFu;
const uint32_t kTargetRed = 0xFFFF0000u;
const uint32_t kTargetGreen = 0xFF00FF00u;
const uint32_t kTargetOwnedColour = 0xFFFFED9Bu;
const int kTargetFontHeight = 16;
const int kTargetTabFrameOn = 1;
// Sub-images of the compose button. refreshButton sets them and onComposeClick reads the off one
// back, so the picture is also the record of whether composing is possible.
const int kTargetButtonOn = 0;
const int kTargetButtonOff = 2;
const float kTargetCloudAlpha = 0.2f;
const char* const kTargetChooseText = "请选择秘方";
const char* const kTargetNeedMap = "需通关";
// The back and token-scene switches.
const int kTargetFromTokens = 11111;
const int kTargetTokensHelp13 = 11112;
const int kTargetTokensHelp14 = 11113;
// These two equal SoulScene's kRecipesArg2Quality5 and kRecipesArg2Quality4, and both scenes must
// change together, or showMap takes an ordinary opening for the tutorial.
const int kTargetOpener11 = 10002;
const int kTargetOpener12 = 10001;
const int kTargetHelpTopic = 7;
// The tutorial's jump back and the token scene it opens.
const int kTargetGuideArg = 9;
const int kTargetGuideMode = 9;
const int kTargetTokensArg2 = 1;
const int kTargetTokensMode = 8;

// The fly-in of material slot k (1 to 3): start and overshoot relative to its
// element, and the wait before it moves.
struct TargetFlyIn {
    int startX, startY;
    float wait;
    int overX, overY;
};
// For a slot at (100, 300) the first cell starts at (-200, 100), waits 0.05 s, flies 0.4 s to
// (115, 315) and settles on (100, 300) in another 0.13 s. The waits grow by 0.05 s, so the cells
// land one after the other.
const TargetFlyIn kTargetFlyIns[3] = {{-300, -200, 0.05f, 15, 15}, {0, -200, 0.1f, 0, 15}, {300, -200, 0.15f, -15, 15}};
const float kTargetFlySeconds = 0.4f;
const float kTargetSettleSeconds = 0.13333334f;

} // namespace

Target::Target(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    for (int id : {kQuality4Tab, kQuality5Tab}) {
        CSprite* tab = sceneSprite(id);
        if (tab == nullptr)
            continue;
        // The tab carries its quality as integer property 0, which updataTab hands to
        // updataSoulLine.
        tab->setIntValue(0, id == kQuality4Tab ? 4 : 5);
        tab->m_bPressEffect = false;
        m_vTabSprites.push_back(tab);
    }

    m_pRecipeList = new ScrollList();
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pRecipeList->initBound(at->getX(), at->getY(), kListWidth, kListHeight);
    append(m_pRecipeList);
    addToRecycleList(m_pRecipeList);

    m_pPictureFrame = liftSprite(kPictureFrameSprite);
    if (m_pPictureFrame != nullptr)
        m_pPictureFrame->setFocusable(false);

    // Must come before resetContent further down, which uses the title and cost labels directly.
    buildLabels();

    m_pComposeBtn = liftSprite(kComposeSprite);
    if (m_pComposeBtn != nullptr) {
        m_pComposeBtn->Component::m_bClickable = true;
        m_pComposeBtn->setActionListener(this);
        m_pComposeBtn->setIntValue(0, kComposeSprite);
    }

    m_pComposeEffect = copyProjectAction(project, kEffectObject, kEffectAction);
    if (m_pComposeEffect != nullptr) {
        m_pComposeEffect->setPosition(0, 0);
        m_pComposeEffect->StopAnim();
        // The effect has to run out: its end calls NotifyActionEnd, which releases the input lock
        // and opens the result panel. A looping effect would hold the lock.
        m_pComposeEffect->m_bLoop = false;
        m_pComposeEffect->setVisible(false);
        m_pComposeEffect->setFocusable(false);
        m_pComposeEffect->setActionChangeListener(this);
        append(m_pComposeEffect);
        addToRecycleList(m_pComposeEffect);
    }

    m_pResultPanel = new SoulComposePopPanel(this);
    getTargetSoul();

    m_pSelectFrame = copyProjectAction(project, kSelectFrameObject, 0);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setVisible(false);
        m_pSelectFrame->setFocusable(false);
        m_pSelectFrame->StartAnim(true);
        append(m_pSelectFrame);
        addToRecycleList(m_pSelectFrame);
    }

    startClouds();
    schedule(schedule_selector(Target::moveCloud), kCloudStep);

    resetContent();
    soundPreloadEffect(soundPath().c_str());
}

void Target::buildLabels() {
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pTitleText = newNormalValueString(base(kTitleBase), kTargetChooseText);
    m_pTitleText->setFontHeight(kTargetFontHeight);
    m_pTitleText->setString(kTargetChooseText);
    m_pTitleText->setAlign(1);
    StringItem* costLabel = newNormalKeyString(base(kCostLabelBase), "合成消耗");
    costLabel->setFontHeight(kTargetFontHeight);
    costLabel->setString("合成消耗");
    costLabel->setAlign(2);
    m_pSilverText = newNormalValueString(base(kSilverBase), getNumberText(static_cast<int>(silver())));
    m_pCostText = newNormalValueString(base(kCostBase), "0");
    StringItem* owned = newNormalValueString(base(kOwnedLabelBase), "拥有");
    owned->setFrontColor(kTargetOwnedColour);
    for (StringItem* label : {m_pTitleText, costLabel, m_pSilverText, m_pCostText, owned}) {
        append(label);
        addToRecycleList(label);
    }
}

void Target::startClouds() {
    for (int i = 0; i < 3; ++i) {
        m_pClouds[i] = sceneSprite(kCloudSprites[i]);
        if (m_pClouds[i] != nullptr)
            m_pClouds[i]->setAlpha(kTargetCloudAlpha);
        // Scenery drifting over the screen: no button, so no tap stops on it.
        disableSpriteClickInLayout(kCloudSprites[i]);
        m_nCloudSpeeds[i] = randomNum(1, 3);
    }
}

Target::~Target() {
    unschedule(schedule_selector(Target::moveCloud));
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // The result panel and the cells were not put on the recycle list, so they are deleted by
    // hand, the panel only after it is off the pop-up list.
    removeAllPopComponent();
    delete m_pResultPanel;
    m_pResultPanel = nullptr;
    clearRecipeCells();
    clearDetail();
    soundUnloadEffect(soundPath().c_str());
}

// The constructor preloads and the destructor unloads by this string, so both must get the same
// path. Without a system instance the sound folder is left out.
std::string Target::soundPath() const {
    std::string path = appGetResRoot();
    if (SystemManager* root = SystemManager::getSystemInstance())
        path += root->getSoundResPath();
    return path + kSound;
}

CSprite* Target::sceneSprite(int id) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, id));
}

// Takes a sprite out of the scene's layout and makes it a child of the window, so that toFront can
// reorder it among the cells and pictures appended later. Erasing it from m_vPlaced keeps the
// layout from holding it as well. Returns null when the scene lacks the sprite or the layout, so
// the members filled from it may be null.
CSprite* Target::liftSprite(int id) {
    CSprite* sprite = sceneSprite(id);
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (sprite == nullptr || sprites == nullptr)
        return nullptr;
    auto& placed = sprites->m_vPlaced;
    placed.erase(std::remove(placed.begin(), placed.end(), sprite), placed.end());
    // Its images no longer belong to the scene whose uses this window counts.
    getProject()->FreeFileRes(sprite);
    append(sprite);
    addToRecycleList(sprite);
    return sprite;
}

// Removing and appending again moves a child to the end of the component order. A component that
// is not a child of this window is left alone rather than added.
void Target::toFront(Component* c) {
    if (c == nullptr || getComponentIndexOf(c) < 0)
        return;
    remove(c);
    append(c);
}

int64_t Target::silver() const {
    return m_pCommData->getItemCount(kTargetSilverItem);
}

// Files each species' recipe under the species' quality, so a recipe whose target has no species
// entry gets into no tab. Species 120 of quality 4 lands in m_mapRecipesByQuality[4][120].
void Target::getTargetSoul() {
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    for (const auto& [id, species] : conf.speciesInfos) {
        auto recipe = conf.soulComposes.find(id);
        if (recipe != conf.soulComposes.end())
            m_mapRecipesByQuality[species.quality][recipe->first] = recipe->second;
    }
}

// A recipe opens when the map after its own has an entry in the profile: mapId 5 needs an entry
// for map 6. The last map has no successor, so as many entries as there are configured maps open
// every recipe too. On false, text receives the name of the recipe's own map; on true it is empty.
bool Target::isOpen(int32_t targetId, std::string& text) {
    text.clear();
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    auto recipe = conf.soulComposes.find(targetId);
    const int32_t mapId = recipe != conf.soulComposes.end() ? recipe->second.mapId : 0;
    const int64_t configured = static_cast<int64_t>(conf.pveMaps.size());
    int64_t recorded = 0;
    const auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    for (const auto& entry : maps)
        if (entry.first >= 1 && entry.first <= configured)
            ++recorded;
    if (maps.count(static_cast<int32_t>(std::min<int64_t>(INT32_MAX, static_cast<int64_t>(mapId) + 1))) > 0 ||
        recorded == configured)
        return true;
    auto map = conf.pveMaps.find(mapId);
    text = map != conf.pveMaps.end() ? map->second.name : "未知地图名称，地图 id = " + std::to_string(mapId);
    return false;
}

// The quality 5 tab is selected first, so the window has a list even when para is null. An arg2 of
// 10002 keeps that tab and 10001 switches to quality 4, and both note the button and the return
// scene that Back needs. Any other arg2 starts the tutorial on a fresh story player.
void Target::showMap(const TScenePara* para) {
    m_nReturnScene = 0;
    onTabClick(sceneSprite(kQuality5Tab));
    if (para == nullptr)
        return;
    if (para->arg2 == kTargetOpener11) {
        m_nOpenerButton = 11;
        m_nReturnScene = para->returnScene;
        onTabClick(sceneSprite(kQuality5Tab));
    } else if (para->arg2 == kTargetOpener12) {
        m_nOpenerButton = 12;
        m_nReturnScene = para->returnScene;
        onTabClick(sceneSprite(kQuality4Tab));
    } else {
        delete m_pStoryPlay;
        m_pStoryPlay = new SoulTrigStoryPlay(this, SCENE_TARGET);
        startStory(kStoryGrant);
    }
}

void Target::showNotify() {
    SceneBase::showNotify();
    m_bOnScreen = true;
}

void Target::hideNotify() {
    m_bOnScreen = false;
    // This also forgets the current tab, so the next showMap rebuilds the list; otherwise
    // updataTab would return early for the same tab.
    resetContent();
    SceneBase::hideNotify();
}

void Target::onTabClick(CSprite* tab) {
    if (m_pSelectFrame != nullptr) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kListBase))
            m_pSelectFrame->setPosition(at->getX() + m_nFrameOffsetX, at->getY() + m_nFrameOffsetY);
        m_pSelectFrame->setVisible(false);
    }
    // With the selection cleared, the first tap in the new list counts as a change; itemAction
    // ignores a tap on the recipe already selected.
    m_nSelectedId = 0;
    updataTab(tab);
}

void Target::updataTab(CSprite* tab) {
    if (tab == nullptr || tab == m_pCurTab)
        return;
    // resetContent sets m_pCurTab to null, so the new tab can be stored only after it.
    resetContent();
    for (CSprite* t : m_vTabSprites)
        t->SetSubIndex(t == tab ? kTargetTabFrameOn : 0);
    m_pCurTab = tab;
    updataSoulLine(tab->getIntValue(0));
}

void Target::clearRecipeCells() {
    if (m_pRecipeList != nullptr) {
        deleteAllListItem(*m_pRecipeList, m_vRecipeCells);
        m_pRecipeList->setViewPortX(0);
    }
    m_vTabRecipes.clear();
}

void Target::updataSoulLine(int32_t quality) {
    clearRecipeCells();
    auto found = m_mapRecipesByQuality.find(quality);
    if (found == m_mapRecipesByQuality.end())
        return;
    std::vector<ORVL::TSoulComposeCF> recipes;
    for (const auto& entry : found->second)
        recipes.push_back(entry.second);
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const ORVL::TSoulComposeCF& a, const ORVL::TSoulComposeCF& b) { return a.targetId < b.targetId; });
    const auto& species = m_pCommData->m_stConfData.speciesInfos;
    for (const ORVL::TSoulComposeCF& recipe : recipes) {
        if (species.count(recipe.targetId) == 0)
            continue;
        auto* cell = new TargetSoul(this);
        // The property keeps the real target id while a closed recipe loads resource 0, so a tap
        // on the cell can still name the map that is needed.
        cell->setIntValue(0, recipe.targetId);
        std::string text;
        cell->loadRes(isOpen(recipe.targetId, text) ? recipe.targetId : 0);
        cell->m_bClickable = true;
        cell->setActionListener(this);
        if (m_bOnScreen)
            cell->showNotify();
        m_pRecipeList->insertListItem(cell, static_cast<int>(m_vRecipeCells.size()));
        m_vRecipeCells.push_back(cell);
        m_vTabRecipes.push_back(recipe);
    }
    m_pRecipeList->updateView();
}

void Target::clearDetail() {
    for (TargetItem*& cell : m_pMaterialCells) {
        if (cell == nullptr)
            continue;
        remove(cell);
        delete cell;
        cell = nullptr;
    }
    if (m_pTargetImage != nullptr) {
        remove(m_pTargetImage);
        delete m_pTargetImage;
        m_pTargetImage = nullptr;
    }
}

// Returns the detail area to its state before a choice. The recipe cells and m_nSelectedId are
// left alone here; updataSoulLine and onTabClick deal with those.
void Target::resetContent() {
    m_pCurTab = nullptr;
    clearDetail();
    m_pTitleText->setString(kTargetChooseText);
    m_pTitleText->setFrontColor(kTargetWhite);
    m_pCostText->setString("0");
    m_pCostText->setFrontColor(kTargetWhite);
    if (m_pComposeBtn != nullptr) {
        m_pComposeBtn->SetSubIndex(kTargetButtonOff);
        m_pComposeBtn->m_bPressEffect = false;
        m_pComposeBtn->setFocusable(false);
    }
    if (m_pSelectFrame != nullptr) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kListBase))
            m_pSelectFrame->setPosition(at->getX() + m_nFrameOffsetX, at->getY() + m_nFrameOffsetY);
        m_pSelectFrame->setVisible(false);
    }
}

const ORVL::TSoulComposeCF* Target::selectedRecipe() const {
    if (m_nSelectedId == 0)
        return nullptr;
    const auto& recipes = m_pCommData->m_stConfData.soulComposes;
    auto it = recipes.find(m_nSelectedId);
    return it != recipes.end() ? &it->second : nullptr;
}

// Empty slots are passed over, and a requirement of 0 is met by owning none, so unused material
// slots do not block the button.
bool Target::materialsSuffice() const {
    for (const TargetItem* cell : m_pMaterialCells)
        if (cell != nullptr && cell->owned() < cell->m_nRequired)
            return false;
    return true;
}

// Silver plays no part here: a player short of it sees a lit button and learns of the shortage
// from OnPetCompose.
void Target::refreshButton(bool open) {
    if (m_pComposeBtn == nullptr)
        return;
    const bool on = open && materialsSuffice();
    m_pComposeBtn->SetSubIndex(on ? kTargetButtonOn : kTargetButtonOff);
    m_pComposeBtn->m_bPressEffect = on;
}

// A closed recipe is shown through target 0 instead of its own id, so its picture, materials and
// price stay hidden and the title names the map to be cleared.
void Target::updataContent(int32_t targetId) {
    clearDetail();
    std::string mapText;
    const bool open = isOpen(targetId, mapText);
    const int32_t shown = open ? targetId : 0;

    CABase* pictureBase = panelLayoutBase(*this, kStudioScene, 0, kPictureBase);
    m_pTargetImage = copyProjectAction(getProject(), kPictureObject, shown);
    if (m_pTargetImage != nullptr) {
        m_pTargetImage->setFocusable(false);
        if (pictureBase != nullptr) {
            const int w = m_pTargetImage->getWidth();
            const int h = m_pTargetImage->getHeight();
            // The test guards the division. A picture 200 wide in a base 100 wide gets scale 0.5;
            // height is scaled on its own, so the picture fills the base and may lose its
            // proportions.
            if (w > 0 && h > 0) {
                m_pTargetImage->setScaleX(static_cast<float>(pictureBase->getWidth()) / static_cast<float>(w));
                m_pTargetImage->setScaleY(static_cast<float>(pictureBase->getHeight()) / static_cast<float>(h));
            }
            m_pTargetImage->initBound(pictureBase->getX(), pictureBase->getY(), pictureBase->getWidth(),
                                      pictureBase->getHeight());
        }
        append(m_pTargetImage);
    }
    // The new picture was appended last and would cover the frame and the title, so both are
    // raised, the title second to end up on top.
    toFront(m_pPictureFrame);
    toFront(m_pTitleText);

    if (open) {
        ORVL::TSpeciesInfoCF species;
        m_pConfigManager->getSpeciesInfoCF(targetId, species);
        m_pTitleText->setString(species.petName.c_str());
        m_pTitleText->setFrontColor(static_cast<uint32_t>(m_pConfigManager->getPetNameColor(targetId, 0)));
    } else {
        m_pTitleText->setString((kTargetNeedMap + mapText).c_str());
        m_pTitleText->setFrontColor(kTargetWhite);
    }

    if (m_pComposeBtn != nullptr) {
        toFront(m_pComposeBtn);
        m_pComposeBtn->Component::m_bClickable = true;
        m_pComposeBtn->setFocusable(true);
        m_pComposeBtn->setActionListener(this);
    }

    // A closed recipe looks up target 0, which no recipe has: no materials, price 0.
    ORVL::TSoulComposeCF recipe;
    const auto& recipes = m_pCommData->m_stConfData.soulComposes;
    auto it = recipes.find(shown);
    if (it != recipes.end())
        recipe = it->second;
    const ORVL::TSoulComposeCF* selected = selectedRecipe();
    const int64_t need = selected != nullptr ? selected->silverCost : 0;
    // Exactly enough silver counts as enough: a cost of 500 is green with 500 held and red with
    // 499. A closed recipe is red although its price reads 0.
    m_pCostText->setFrontColor(!open || silver() < need ? kTargetRed : kTargetGreen);
    m_pCostText->setString(std::to_string(recipe.silverCost).c_str());

    const int32_t ids[kMaterials] = {recipe.material1Id, recipe.material2Id, recipe.material3Id};
    const int32_t counts[kMaterials] = {recipe.material1Count, recipe.material2Count, recipe.material3Count};
    for (int k = 0; k < kMaterials; ++k) {
        auto* cell = new TargetItem(this);
        cell->loadRes(ids[k], counts[k]);
        m_pMaterialCells[k] = cell;
        if (m_bOnScreen)
            cell->showNotify();
        append(cell);
        CABase* slot = panelLayoutBase(*this, kStudioScene, 0, kFirstMaterialBase + k);
        if (slot == nullptr)
            continue;
        const TargetFlyIn& fly = kTargetFlyIns[k];
        cell->setPosition(slot->getX() + fly.startX, slot->getY() + fly.startY);
        cell->runAction(CCSequence::create(
            CCDelayTime::create(fly.wait),
            CCMoveTo::create(kTargetFlySeconds, opoint(slot->getX() + fly.overX, slot->getY() + fly.overY)),
            CCMoveTo::create(kTargetSettleSeconds, opoint(slot->getX(), slot->getY())),
            CCCallFunc::create(cell, callfunc_selector(TargetItem::onMoveEnd)), nullptr));
    }
    refreshButton(open);
}

void Target::setSelect(TargetSoul* cell) {
    for (TargetSoul* c : m_vRecipeCells)
        c->setSelect(c == cell);
}

void Target::onComposeClick() {
    if (m_nSelectedId == 0 || m_pComposeBtn == nullptr)
        return;
    std::string mapText;
    const bool open = isOpen(m_nSelectedId, mapText);
    // The greyed button still takes taps, because updataContent makes it focusable, so the toast
    // can say what is lacking: the map for a closed recipe, otherwise the materials.
    if (m_pComposeBtn->GetSubIndex() == kTargetButtonOff) {
        Toast::show(open ? "你的材料不足，要努力收集信物哦！" : kTargetNeedMap + mapText, false, 2.0f, 0.0f);
        return;
    }
    OnPetCompose();
}

// Checks map and silver before sending, and sends only the target id. Nothing is deducted here:
// the reply arrives in execute, and NotifyActionEnd refreshes the amounts on screen.
void Target::OnPetCompose() {
    std::string mapText;
    if (!isOpen(m_nSelectedId, mapText)) {
        Toast::show(kTargetNeedMap + mapText, false, 2.0f, 0.0f);
        return;
    }
    const ORVL::TSoulComposeCF* recipe = selectedRecipe();
    if (recipe == nullptr || silver() < recipe->silverCost) {
        Toast::show("你的银两不足", false, 2.0f, 0.0f);
        return;
    }
    ORVL::TComposeTargetSoulParamIn in;
    in.generalId = m_nSelectedId;
    queueSceneRequest(*this, CMD_PET_COMPOSE_TARGET, in, true, false);
}

// A null item means a component of the window, either a recipe cell or the compose button. An item
// equal to this means a sprite of the studio scene, told apart by its m_nType. The base class gets
// the first chance at both.
bool Target::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item == nullptr) {
        if (auto* cell = dynamic_cast<TargetSoul*>(source)) {
            const int32_t id = cell->getIntValue(0);
            if (id != m_nSelectedId) {
                playClickSound();
                m_nSelectedId = id;
                updataContent(id);
                setSelect(cell);
            }
            return true;
        }
        if (source != nullptr && source == m_pComposeBtn) {
            playClickSound();
            onComposeClick();
            return true;
        }
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return false;
    TScenePara para;
    switch (sprite->m_nType) {
    case kBackSprite:
        // Back leads somewhere only for the two return scenes named here; with another value the
        // tap is consumed without sound or change.
        if (m_nReturnScene == SCENE_EXCHANGE) {
            playClickSound();
            SceneManager::getInstance()->showScene(SCENE_EXCHANGE, nullptr, false);
            SceneManager::getInstance()->clearScene(SCENE_SOUL);
        } else if (m_nReturnScene == SCENE_PET_MAIN) {
            playClickSound();
            para.arg = m_nOpenerButton;
            para.arg2 = kTargetFromTokens;
            para.returnScene = SCENE_PET_MAIN;
            SceneManager::getInstance()->showScene(SCENE_SOUL, &para, false);
        }
        return true;
    case kHelpSprite:
        playClickSound();
        showFaqPanel(this, static_cast<FaqUrlTag>(kTargetHelpTopic));
        return true;
    case kQuality5Tab:
    case kQuality4Tab:
        playClickSound();
        onTabClick(sprite);
        return true;
    case kToTokensSprite:
    case kToTokensSprite2:
        playClickSound();
        para.arg2 = sprite->m_nType == kToTokensSprite ? kTargetTokensHelp13 : kTargetTokensHelp14;
        para.returnScene = m_nReturnScene;
        SceneManager::getInstance()->showScene(SCENE_SOUL, &para, false);
        return true;
    default:
        return true;
    }
}

void Target::showReplyError(int code) {
    showErrorDialog(code);
}

void Target::playComposeEffect() {
    ++m_nInputLockCount;
    playSound(kSound);
    if (m_pComposeEffect == nullptr || m_pComposeEffect->m_nActionCount <= 0) {
        // An effect without frames never ends by itself: its end comes at once.
        appLog("Target: the compose effect has no frames; the result shows at once\n");
        // With no effect at all this passes null, which equals m_pComposeEffect in
        // NotifyActionEnd, so the result panel still opens and the lock is released.
        NotifyActionEnd(m_pComposeEffect);
        return;
    }
    toFront(m_pComposeEffect);
    m_pComposeEffect->resetAction();
    m_pComposeEffect->StartAnim(false);
    m_pComposeEffect->setVisible(true);
}

bool Target::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // Command 91 is the tutorial's own; another screen's grant is not this scene's.
    const bool grant = notify.cmd == CMD_ADD_ITEM && m_pStoryPlay != nullptr;
    if (notify.cmd != CMD_PET_COMPOSE_TARGET && !grant)
        return false;
    if (notify.code != 0) {
        showReplyError(notify.code);
        return true;
    }
    if (notify.cmd == CMD_ADD_ITEM) {
        // The tutorial's compose: the scene writes the result and returns the lent tokens.
        ORVL::TSoulComposeOut& result = m_pCommData->m_stComposeSoulResult.result;
        result.count = 1;
        result.generalId = kTutorialRecipe;
        result.aux2 = 0;
        result.resultKind = 1;
        auto& souls = m_pCommData->m_stLoginData.petSouls;
        // Takes back what storyEndNotify lent, but never goes below 0: a count smaller than the
        // loan ends at 0.
        for (int id : kTutorialTokens)
            souls[id] = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(souls[id]) - kTutorialLent));
    }
    // The result must be in place by now, since an effect without frames opens the result panel
    // inside this call.
    playComposeEffect();
    return true;
}

void Target::NotifyActionStart(Component*) {}

void Target::NotifyActionEnd(Component* c) {
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    auto* layer = dynamic_cast<CActionLayer*>(c);
    if (layer != nullptr) {
        layer->StopAnim();
        layer->setVisible(false);
    }
    if (c != m_pComposeEffect)
        return;
    m_pSilverText->setString(getNumberText(static_cast<int>(std::min<int64_t>(INT32_MAX, silver()))).c_str());
    m_pResultPanel->SetPanelInfo(m_pCommData->m_stComposeSoulResult.result, ORVL::SOUL_COMPOSE_TARGET, m_nSelectedId);
    m_pResultPanel->show();
    for (TargetItem* cell : m_pMaterialCells)
        if (cell != nullptr)
            cell->refresh();
    refreshButton(true);
}

bool Target::isStoryTrig(int, int flag) {
    return flag != 0;
}

// Plays the story of that key, then leaves key + 1 and flag 0 for notifyPopComponentRemoved, which
// passes them to doStory when a dialog closes. isStoryTrig answers false to a flag of 0. Without a
// story player nothing happens.
void Target::startStory(int key) {
    if (m_pStoryPlay == nullptr)
        return;
    m_pStoryPlay->doStory(key, 1);
    m_nStoryStep = key + 1;
    m_nStoryFlag = 0;
}

void Target::onFrameArrived() {
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    if (m_pStoryPlay != nullptr)
        startStory(kStoryCompose);
}

// The end of the first story lends the tokens, that of the second moves the frame to the first
// recipe, and that of the third queues CMD_ADD_ITEM, whose reply plays the effect in place of a
// real compose. Closing the result panel starts the last story, whose end leaves for the token
// scene.
void Target::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    switch (group.triggerType) {
    case kStoryGrant:
        if (m_pStoryPlay == nullptr)
            return;
        for (int id : kTutorialTokens) {
            // A token the player lacks starts from 0, and the 64-bit sum is capped at INT32_MAX so
            // that the loan cannot overflow the count.
            int32_t& held = m_pCommData->m_stLoginData.petSouls[id];
            held = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, static_cast<int64_t>(held) + kTutorialLent));
        }
        startStory(kStorySelect);
        break;
    case kStorySelect: {
        if (m_vRecipeCells.empty() || m_pSelectFrame == nullptr)
            return;
        m_nSelectedId = kTutorialRecipe;
        updataContent(kTutorialRecipe);
        m_pSelectFrame->setVisible(true);
        ++m_nInputLockCount;
        TargetSoul* first = m_vRecipeCells.front();
        // The cell's position is relative to the list and the frame's to the window, so the list's
        // position is added: list x 50, cell x 10 and offset 3 give 63.
        const opoint to(m_pRecipeList->getX() + first->getX() + m_nFrameOffsetX,
                        m_pRecipeList->getY() + first->getY() + m_nFrameOffsetY);
        m_pSelectFrame->runAction(CCSequence::create(CCMoveTo::create(kFrameMoveSeconds, to),
                                                     CCCallFunc::create(this, callfunc_selector(Target::onFrameArrived)),
                                                     nullptr));
        break;
    }
    case kStoryCompose: {
        ORVL::TAddItemByClientParamIn in;
        in.itemId = kTutorialItem;
        in.count = 1;
        queueSceneRequest(*this, CMD_ADD_ITEM, in, true, false);
        m_pCommData->m_stProfile.sendGift.soulGiftSent = true;
        break;
    }
    case kStoryLeave: {
        TScenePara& back = m_pCommData->m_stGuideJump;
        back.clear();
        back.arg = kTargetGuideArg;
        back.arg2 = 0;
        back.returnScene = SCENE_TARGET;
        back.mode = kTargetGuideMode;
        TScenePara para;
        para.arg = kTutorialRecipe;
        para.arg2 = kTargetTokensArg2;
        para.returnScene = SCENE_TARGET;
        para.mode = kTargetTokensMode;
        SceneManager::getInstance()->showScene(SCENE_SOUL, &para, false);
        break;
    }
    default:
        break;
    }
}

// A closed dialog runs the story on, and a closed result panel starts the last story. Without a
// story player both are ignored, as in ordinary composing and while the destructor takes the
// pop-ups off.
void Target::notifyPopComponentRemoved(Component* c) {
    if (c == nullptr || m_pStoryPlay == nullptr)
        return;
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryStep, m_nStoryFlag);
    else if (c == m_pResultPanel)
        startStory(kStoryLeave);
}

// A cloud past the right edge comes back hidden on the left: in a window 800 wide, a cloud 120
// wide at 799 with speed 2 would reach 801, so it goes to -120. At exactly 800 it is not moved
// back yet.
void Target::moveCloud(float) {
    for (int i = 0; i < 3; ++i) {
        CSprite* cloud = m_pClouds[i];
        if (cloud == nullptr)
            continue;
        const int x = cloud->getX() + m_nCloudSpeeds[i];
        cloud->setPosition(x > getWidth() ? -cloud->getWidth() : x, cloud->getY());
    }
}

} // namespace tessel
