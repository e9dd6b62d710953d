// SoulScene (20015): the player's tokens, drawn from studio scene 116. Every
// species of the configuration (the own hero never) is listed one quality at a
// time in a grid of token cells, the buckets built once at construction. In
// normal mode a chosen cell shows the species page and the fate page beside the
// grid, whose recruit button sends 12; in making mode a chosen cell gives one
// token to the making panel, which sends 13, or opens the one-key compose panel
// (175). The replies play the recruit animation or the making effect under the
// input lock, whose ends open the composed-general panel or the compose result
// panel. Making tabs 11 and 12 lead to the recipes scene (20070), which comes
// back with 11111, 11112 or 11113; the draw button leads to the shop's draw.
//
// The token tutorial (20054) derives from this scene: showMap, showNotify,
// NotifyActionEnd, isStoryTrig, storyEndNotify and notifyPopComponentRemoved
// stay virtual, and it calls playRoleUpAni, selPetSoul, the grid's getSoulById
// and SoulPanel::setSoulCount and reaches the members below. itemAction takes
// the scene's own sprites only on a scene that is exactly a SoulScene; cells and
// the help button work in any subclass. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class OneKeyComposePanel;
class OneKeyComposeRetPanel;
class PetComposePopPanel;
class SoulComposePopPanel;
class SoulContainer;
class SoulDetailWindowTab1;
class SoulDetailWindowTab2;
class SoulMakePanel;
class SoulPanel;
class SoulTrigStoryPlay;
struct TTransNotify;

class SoulScene : public SceneBase {
public:
    static constexpr int kStudioScene = 116;
    // Layout-0 bases: the grid and the detail area (pages and making panel).
    static constexpr int kGridBase = 0;
    static constexpr int kDetailBase = 1;
    // Scene sprites.
    static constexpr int kTagBack = 0;
    static constexpr int kTitleSprite = 1;
    static constexpr int kHelpSprite = 2;
    static constexpr int kMakeFrameSprite = 3;
    static constexpr int kTagFatePage = 4;
    static constexpr int kTagSpeciesPage = 5;
    static constexpr int kTagMake = 16;
    static constexpr int kTagDraw = 17;
    // Quality tabs: normal 10, 9, 8, 7, 6 list qualities 1 to 5; making 14 and 13
    // list qualities 1 and 2, 12 and 11 open the recipes scene.
    static constexpr int kFirstTabTag = 6;
    static constexpr int kLastTabTag = 14;
    static constexpr int kNormalTabs[5] = {10, 9, 8, 7, 6};
    static constexpr int kMakeTabs[5] = {0, 14, 13, 12, 11};
    static constexpr int kRecipesArg2Quality5 = 10002; // tab 11
    static constexpr int kRecipesArg2Quality4 = 10001; // tab 12
    // Opening parameters (TScenePara.arg2) the recipes and exchange scenes pass.
    static constexpr int kFromRecipesBack = 11111;
    static constexpr int kFromRecipesTab13 = 11112;
    static constexpr int kFromRecipesTab14 = 11113;
    static constexpr int kOpenMaking = 999;
    static constexpr int kModeFirstTab = 12000; // 12000 to 12004 select tabs 10 to 6
    static constexpr int kHelpTopic = 7;
    static constexpr int kDrawShopTab = 5;
    // Effects and pictures.
    static constexpr int kMakeEffectObject = 577;
    static constexpr int kMakeEffectX = 430;
    static constexpr int kMakeEffectY = 40;
    static constexpr int kRecruitEffectObject = 576;
    static constexpr int kRecruitHolderX = 39;
    static constexpr int kRecruitHolderY = 3;
    static constexpr int kFreeDrawObject = 1757;
    // Integer property 0 of an effect at its end: 1 the recruit, 3 a making.
    static constexpr int kEndRecruit = 1;
    static constexpr int kEndCompose = 3;
    static constexpr int kFigureX = 273;
    static constexpr int kFigureY = -20;
    static constexpr uint32_t kDimColour = 0x80000000u;
    static constexpr const char* kSound = "callsoul.ogg";
    // The grid's scroll when opened from the tutorial's road (return scene 20052).
    static constexpr int kGuideGridY = 135;
    static constexpr int kMakingGridDrop = 40;

    explicit SoulScene(CProject* project);
    ~SoulScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    bool isStoryTrig(int key, int value) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // The recruit animation of the general; its end opens the composed-general panel.
    void playRoleUpAni(int generalId);
    void playRoleUpAniEnd();
    // Selects a cell as a tap on it does (a making material in making mode).
    void selPetSoul(SoulPanel* cell);
    // The one-key compose panel of that quality, made on first use.
    void showOneKeyMake(int quality);

    void updataBtnTeam1(CSprite* tab);
    void updataBtnTeam2(CSprite* button);
    void updataTable2(unsigned page);
    void useBtnTeam();
    void setTeam2Visible(bool visible);
    void showRandomSoulScene();
    void showSymposiumHelp(bool shown);
    void hideNewFlag();

    SoulContainer* m_pSoulContainer = nullptr;
    SoulDetailWindowTab1* m_pSpeciesPage = nullptr;
    SoulDetailWindowTab2* m_pFatePage = nullptr;
    SoulMakePanel* m_pSoulMakePanel = nullptr;
    PetComposePopPanel* m_pPetComposePopPanel = nullptr;
    SoulComposePopPanel* m_pSoulComposePopPanel = nullptr;
    OneKeyComposePanel* m_pOneKeyComposePanel = nullptr;
    OneKeyComposeRetPanel* m_pOneKeyComposeRetPanel = nullptr;
    CAction* m_pMakeEffect = nullptr;
    CAction* m_pRecruitEffect = nullptr;
    bool m_bMakeMode = false;
    std::map<int, CSprite*> m_mapTabButtons;
    std::vector<CSprite*> m_vQualityTabs; // tags 10, 9, 8, 7, 6
    std::vector<CSprite*> m_vMakeTabs;    // none, 14, 13, 12, 11 at the same indices
    CSprite* m_pCurrentTab = nullptr;
    int32_t m_nShownQuality = 0;
    std::map<int, CSprite*> m_mapPageButtons; // 5 species page, 4 fate page
    int32_t m_nDetailPage = 0;                // 0 none, 1 species, 2 fates
    SoulPanel* m_pSelectedSoul = nullptr;
    int32_t m_nComposeKind = 0;
    CSprite* m_pMakeButton = nullptr;
    CSprite* m_pDrawButton = nullptr;
    CSprite* m_pFreeDrawNotice = nullptr;
    CSprite* m_pTitleSprite = nullptr;
    CSprite* m_pMakeFrame = nullptr;
    CSprite* m_pHelpButton = nullptr;
    int32_t m_nReturnScene = 0;
    int32_t m_nOpenMode = 0;
    bool m_bFromRecipes = false;
    SoulTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryValue = 0;
    // The recruit animation's pieces while it runs (the effect is the project's own action).
    CAction* m_pRecruitFigure = nullptr;
    CAction* m_pRecruitAnimation = nullptr;
    Component* m_pRecruitDim = nullptr;
    bool m_bInShowMap = false;

protected:
    // Back (tag 0) in the three cases: the exchange's making, making mode, normal mode.
    void backAction();
    void leaveMakingMode();
    // Deletes any story player and starts (key, 1) on a new one.
    void startStory(int32_t key);
    // The end of story 45: the shop's draw, back to this scene, not pushed.
    void showStoryDraw();
    // What the end of an effect opens (its integer property 0), then the lock falls by one.
    void effectEnded(int kind);
    void showServerError(int code);
    bool replyAction(const TTransNotify& notify);
    // The tab of the same index in the other list, or null.
    CSprite* pairedTab(CSprite* tab);
    // Deletes what the recruit animation left (scene destroyed mid-way).
    void disposeRecruitPieces();
    std::string soundPath() const;

private:
    // The constructor's steps: the grid and the detail pages, the scene's buttons, the help
    // button raised over the pages, and the effects.
    void buildPages(CProject* project);
    void takeButtons();
    void raiseHelpButton();
    void buildEffects(CProject* project);
};

} // namespace tessel
