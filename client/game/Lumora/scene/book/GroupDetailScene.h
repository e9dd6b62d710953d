// GroupDetailScene (20010): one sect seen from the player's side, from studio
// scene 133. It shows the player's prestige with the sect and the friendliness
// bar over its prestige rows (four ranks taking 10, 20, 30 and 40 % of the bar
// whatever their prestige spans), the gift area that raises prestige with the
// sect's gift item, owned or bought with yuanbao (command 20), and three tabs:
// the sect's disciples (OfficersScene), its secret books (BookTabScene, whose
// study request is command 21) and the bonuses of its ranks
// (CAttributeTabScene). A gift that raises the rank shows the result panel,
// others a toast; every rank reached is announced once per account by toasts
// a second apart. Pending sect events open the event panel; the study reply
// announces the book. In mode 11 the scene runs the secret-book tutorial: its
// first story ends in the study of book 5 of sect 105, whose story closes into
// the team tutorial (20052). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfSects.h"
#include "SceneBase.h"

namespace tessel {

class BookTabScene;
class CAction;
class CAttributeTabScene;
class CProcessGroupEventPanel;
class CSprite;
class EnergyBar;
class HomeTrigStoryPlay;
class OfficersScene;
class StringItem;
class StudyEscoDialog;
class UpgradeResultPanel;
struct TTransNotify;

// One segment of the friendliness bar: the prestige it spans (this row's need
// less the previous one, 0 before the first row) and the percent of the bar it
// takes.
struct tag_FakeProgress {
    int32_t span = 0;
    int32_t percent = 0;
};

class GroupDetailScene : public SceneBase {
public:
    static constexpr int kStudioScene = 133;
    // Layout-0 bases.
    static constexpr int kEmblemBase = 0;
    static constexpr int kDescBase = 1;
    static constexpr int kBarBase = 2;
    static constexpr int kGiftIconBase = 3;
    static constexpr int kGiftCountBase = 4;
    static constexpr int kGiftHintBase = 5;
    static constexpr int kTabBase = 6;
    static constexpr int kTickBase = 9;
    static constexpr int kYuanBaoBase = 13;
    static constexpr int kNamePictureBase = 17;
    static constexpr int kFriendlinessKeyBase = 24;
    static constexpr int kPrestigeKeyBase = 25;
    static constexpr int kPrestigeBase = 26;
    static constexpr int kNextKeyBase = 27;
    static constexpr int kNextBase = 28;
    static constexpr int kRankLabelBase = 29;
    static constexpr int kGiveKeyBase = 30;
    static constexpr int kGiftIcon2Base = 31;
    static constexpr int kCostKeyBase = 32;
    static constexpr int kCostOneBase = 33;
    static constexpr int kCostKeyTenBase = 34;
    static constexpr int kCostTenBase = 35;
    static constexpr int kPriceOneBase = 36;
    static constexpr int kPriceTenBase = 37;
    static constexpr int kVipBase = 40;
    // Sprites.
    static constexpr int kTagBack = 2;
    static constexpr int kTagGiveOne = 3;
    static constexpr int kTagGiveTen = 4;
    static constexpr int kRankSprite = 5;
    static constexpr int kTagDisciples = 7;
    static constexpr int kTagBonuses = 9;
    static constexpr int kTagBooks = 10;
    static constexpr int kTagBuyOne = 11;
    static constexpr int kTagBuyTen = 12;
    static constexpr int kVipSprite = 14;
    // Tabs (m_nTab).
    static constexpr int kTabDisciples = kTagDisciples;
    static constexpr int kTabBonuses = kTagBonuses;
    static constexpr int kTabBooks = kTagBooks;
    // Project objects: emblems by sect id - 100, the event icon's action, the
    // bar's back and fill, gift icons by item id, names by sect id % 100, the tick.
    static constexpr int kEmblemObject = 1083;
    static constexpr int kEventIconObject = 1023;
    static constexpr int kEventIconAction = 2;
    static constexpr int kEventIconDx = -20;
    static constexpr int kEventIconDy = -30;
    static constexpr int kEventIconPriority = 9;
    static constexpr int kBarBackObject = 412;
    static constexpr int kBarFillObject = 405;
    static constexpr int kGiftIconObject = 533;
    static constexpr int kNamePictureObject = 875;
    static constexpr int kTickObject = 678;
    // A rank label stands this far left of and below its tick.
    static constexpr int kRankLabelDx = -12;
    static constexpr int kRankLabelDy = 25;
    static constexpr int kRankLabels = 4;
    static constexpr int kTenGifts = 10;
    static constexpr int kTenGiftPrivilege = 25;
    static constexpr uint32_t kVipColour = 0xFFFF9933u;
    static constexpr float kToastInterval = 1.0f;
    static constexpr int32_t kGuideModeBooks = 11;
    static constexpr int32_t kTutorialSect = 105;
    static constexpr int32_t kTutorialBook = 5;
    static constexpr int32_t kTutorialStudyStory = 2;
    static constexpr int32_t kFormationGuideStep = 6;
    static constexpr int32_t kFormationGuideMode = 5;

    explicit GroupDetailScene(CProject* project);
    ~GroupDetailScene() override;

    // ---- the prestige rows ------------------------------------------------------
    // Rows reached: the index of the first row needing more than prestige (next
    // is its need), or the number of rows (next untouched) at or above the last.
    static int32_t levelAndNext(const std::vector<ORVL::TPrestigeLvlCF>& rows, int32_t prestige, int32_t& next);
    // The highest row reached: -1 below the first, 0 without rows.
    static int32_t highestReached(const std::vector<ORVL::TPrestigeLvlCF>& rows, int32_t prestige);
    static std::vector<tag_FakeProgress> makeFakeProgress(const std::vector<ORVL::TPrestigeLvlCF>& rows);
    // The bar's value of prestige against the last row's need, in 64-bit integer
    // steps, held between 0 and that maximum.
    static int32_t barValue(const std::vector<ORVL::TPrestigeLvlCF>& rows, const std::vector<tag_FakeProgress>& bar,
                            int32_t prestige);
    // How far right of the tick base the tick of row k stands on a bar that wide.
    static int32_t tickOffset(const std::vector<tag_FakeProgress>& bar, size_t k, int32_t width);
    int32_t getShengwangLvAndNextExp(int32_t prestige, int32_t& next) const;
    int32_t getShengwangLv(int32_t prestige) const;
    // The sect's rows; empty when it has none.
    const std::vector<ORVL::TPrestigeLvlCF>& sectRows() const;

    // ---- screen ----------------------------------------------------------------
    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    void paint() override;
    bool keyPressed(int key) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    bool isStoryTrig(int type, int step) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void notifyPopComponentRemoved(Component* c) override;

    // Redraws everything but the tabs from the model.
    void refresh();
    // Shows the tab of m_nTab and refreshes it.
    void swithTab();
    void showProcessEventPanel();
    void showStudyEscotericaDialog();
    void hideNewEscotericaDialog();
    // Texts of the ranks reached whose bonus was never announced on this account,
    // each then marked as announced; false when none.
    bool getAttributeInfo(std::vector<std::string>& texts, int32_t sectId);
    // Queues the bonus toasts one a second; nothing without texts.
    void startAttributeToasts();
    void stopAttributeToasts();
    void attributeToastTick(float dt);
    // Command 20 for count gifts, buyCount of them bought.
    void sendGift(int32_t count, int32_t buyCount);
    void sendTutorialStudy();
    bool eventIconAction(XAPPNode* node, XAPPNode* target);

    int32_t m_nSectId = 0;
    ORVL::TSectsCF m_stSect;
    int32_t m_nPrestige = 0;
    int32_t m_nPrestigeLvl = 0;
    int32_t m_nGiftItemId = 0;
    int32_t m_nGiftCount = 0;
    int32_t m_nGiftPrice = 0;
    int32_t m_nTab = kTabBooks;
    bool m_bVipOk = false;
    std::string m_sVipText;
    std::string m_sVipDialogText;
    std::vector<tag_FakeProgress> m_vFakeProgress;
    std::vector<StringItem*> m_vRankLabels;
    std::vector<Component*> m_vMarkers;
    std::vector<std::string> m_vAttrTexts;
    int32_t m_nToastIndex = 0;
    int32_t m_nGuideMode = 0;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryValue = 0;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    // A study dialog came up on this visit since the last tutorial jump: the next
    // story dialog to close leads into the team tutorial.
    bool m_bStudyDialogShown = false;

    OfficersScene* m_pOfficersTab = nullptr;
    BookTabScene* m_pBookTab = nullptr;
    CAttributeTabScene* m_pAttributeTab = nullptr;
    CProcessGroupEventPanel* m_pEventPanel = nullptr;
    StudyEscoDialog* m_pStudyDialog = nullptr;
    UpgradeResultPanel* m_pResultPanel = nullptr;
    EnergyBar* m_pPrestigeBar = nullptr;
    CAction* m_pEventIcon = nullptr;
    StringItem* m_pVipText = nullptr;

    // Per-refresh pictures.
    CAction* m_pEmblem = nullptr;
    CAction* m_pNamePicture = nullptr;
    std::vector<CAction*> m_vGiftIcons;

    StringItem* m_pDescText = nullptr;
    StringItem* m_pGiftCountText = nullptr;
    StringItem* m_pGiftHintText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pPrestigeText = nullptr;
    StringItem* m_pNextText = nullptr;
    StringItem* m_pCostTenKey = nullptr;
    StringItem* m_pCostTenText = nullptr;
    StringItem* m_pPriceOneText = nullptr;
    StringItem* m_pPriceTenText = nullptr;

private:
    void buildLabels();
    void buildTabs();
    void removePictures();
    void placeTicks();
    void showGiftButtons();
    void onGiftReply(const TTransNotify& notify);
    void onStudyReply(const TTransNotify& notify);
    void showServerError(int code);
    CSprite* sprite(int tag);
};

} // namespace tessel
