// BookUpgradeScene (scene 20048): cultivates one level (重) of a secret book the
// player owns (book mode) or of an innate skill of the general on the selected
// team slot (skill mode). It shows the name, level, the level's two texts, the
// insight bar, the pills an attempt takes and those held, the price of one pill
// while none is held, and the success rate as a word from the level and the
// insight. An attempt sends command 22 (book) or 87 (skill); the server rolls.
// A success shows the result panel and the next redraw shows insight 0; a
// failure toasts the word and the 10 insight points gained. In the secret-book
// tutorial (mode 11) it plays its stories: one whose end cultivates, and the
// one after the result panel, whose end opens the stage road.
//
// Skill mode reads the battle team only at a slot inside it: any other slot
// shows insight 0 and sends nothing. A book-mode opening without a book keeps
// the book shown before. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "GeneralMsg.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class EnergyBar;
class HomeTrigStoryPlay;
class StringItem;
class UpgradeResultPanel;
struct TTransNotify;

class BookUpgradeScene : public SceneBase {
public:
    static constexpr int kStudioScene = 140;
    // Layout 0 bases.
    static constexpr int kNameBase = 2;
    static constexpr int kLevelKeyBase = 3;
    static constexpr int kLevelBase = 4;
    static constexpr int kPriceBase = 5;
    static constexpr int kDesc1Base = 7;
    static constexpr int kDesc2Base = 9;
    static constexpr int kBarBase = 11;
    static constexpr int kResetBase = 12;
    static constexpr int kHintBase = 13;
    static constexpr int kCostKeyBase = 14;
    static constexpr int kCostBase = 15;
    static constexpr int kOwnKeyBase = 16;
    static constexpr int kOwnBase = 17;
    static constexpr int kRateKeyBase = 18;
    static constexpr int kRateBase = 19;
    static constexpr int kYuanBaoBase = 20;
    // Sprite tags.
    static constexpr int kTagBack = 2;
    static constexpr int kTagCultivate = 5;
    static constexpr int kTagNotOpen = 6;
    // The cultivate button's looks: with pills, and without.
    static constexpr int kLookWithPills = 0;
    static constexpr int kLookWithoutPills = 2;
    // Project objects: the pill icon (object, action, shown width) and the bar.
    static constexpr int kPillObject = 532;
    static constexpr int kPillAction = 13;
    static constexpr int kPillIconWidth = 23;
    static constexpr int kBarFillObject = 412;
    static constexpr int kBarBackObject = 405;
    static constexpr int kPillItem = 13;
    // Modes, guide types and the tutorial's stories.
    static constexpr int kModeBook = 0;
    static constexpr int kModeSkill = 1;
    static constexpr int kGuideTypeUpgrade = 8;
    static constexpr int kGuideTypeEscoterica = 11;
    static constexpr int kStoryAfterResult = 2;
    static constexpr int kStoryCultivates = 1;
    static constexpr int kStoryOpensRoad = 2;
    // The stage road the tutorial goes on to: arg and mode.
    static constexpr int kRoadArg = 7;
    static constexpr int kRoadMode = 3;
    static constexpr uint32_t kHighColour = 0xFFFF9933u;

    explicit BookUpgradeScene(CProject* project);
    ~BookUpgradeScene() override;

    void handle(float dt) override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void showNotify() override;
    void hideNotify() override;
    bool isStoryTrig(int type, int step) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void notifyPopComponentRemoved(Component* c) override;

    void refresh();
    void refreshBookSkill();
    void refreshOrgSkill();
    // The word of the first band of the level that holds the insight, and its
    // colour; for a level outside 1 to 9 or above the last band the word is
    // empty and the colour stays.
    static void getLvlText(int level, int insight, std::string& word, uint32_t& colour);
    // The current price of one pill.
    int32_t getGnosisDanMoney();
    void onRequestXiuLian();
    void onRequestOrgSkill();
    // A refused tutorial attempt: the network error whose confirmation quits.
    void doGuideRequestError();

    int32_t m_nMode = kModeBook;
    ORVL::TEscotericaLvl m_stBook;
    int32_t m_nSkillId = 0;
    bool m_bPerseveranceReset = false;
    int32_t m_nGuideMode = 0;
    int32_t m_nGuideStoryId = 0;
    int32_t m_nGuideStoryStep = 0;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    UpgradeResultPanel* m_pResultPanel = nullptr;

    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pDesc1Text = nullptr;
    StringItem* m_pDesc2Text = nullptr;
    EnergyBar* m_pPerseveranceBar = nullptr;
    StringItem* m_pCostText = nullptr;
    StringItem* m_pOwnText = nullptr;
    StringItem* m_pRateText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pPriceText = nullptr;
    CAction* m_pCostIcon = nullptr;
    CAction* m_pOwnIcon = nullptr;
    CSprite* m_pCultivateSprite = nullptr;

private:
    StringItem* label(int base, const std::string& text, bool key, int fontHeight, uint32_t colour, int align);
    CAction* pillIcon(StringItem* after, int base);
    void replyXiuLian(TTransNotify& notify);
    void replyOrgSkill(TTransNotify& notify);
    // The general on the selected team slot; false, with one log line, for a slot
    // outside the battle team.
    bool selectedGeneral(int16_t& generalId) const;
    // The skill's insight of the selected general (0 outside the team or without a record).
    int32_t skillInsight(int32_t skillId) const;
    // The stored insight of a book, 0 without a record.
    int32_t bookInsight(int32_t bookId) const;
    // The insight a redraw shows: 0 once after a level-up.
    int32_t shownInsight(int32_t stored);
    void showRate(int level, int insight, bool skill);
};

} // namespace tessel
