// CourtyardScene (20019): the courtyard, drawn from studio scene 172 under the
// beauty common bar in its courtyard form. Every configured beauty with a
// positive rank has a card (her gift plate) in pages of nine, highest rank
// first; a closed card of a pursued beauty opens by a tap (42), and the open-all
// button opens the rest (44) for a player whose VIP level allows it. Openings
// raise the beauties' warmth: the level, a bar of the warmth within it, the
// next level's awards and the awards of levels reached. The scene asks for the
// plates (43) when they are stale, turns the cards and writes the plate rows
// itself from the replies, and plays the beauty tutorial's triggered stories
// when entered with parameters, with the guided first gift of beauty 1008.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class BaseList;
class BeautyCommBar;
class CCommAwardPanel;
class CSprite;
class CourtyardChargePopPanel;
class CourtyardItem;
class CourtyardUpPopPanel;
class EnergyBar;
class PonyRollTrigStoryPlay;
class StringItem;

class CourtyardScene : public SceneBase {
public:
    static constexpr int kStudioScene = 172;
    // Sprites of the scene's layout, all taken over by the scene.
    static constexpr int kBackgroundSprite = 0;
    static constexpr int kHomeSprite = 1;
    static constexpr int kNextLevelSprite = 2;
    static constexpr int kOpenAllSprite = 3;
    // Layout 0: the warmth caption, the level, the bar, the hint, the list.
    static constexpr int kWarmthCaptionBase = 2;
    static constexpr int kLevelBase = 3;
    static constexpr int kBarBase = 4;
    static constexpr int kHintBase = 42;
    static constexpr int kListBase = 43;
    // Project sprites of the warmth bar: its background and its fill.
    static constexpr int kBarBack = 410;
    static constexpr int kBarFill = 402;
    // A page's cards; the warmth one opening gives per grade.
    static constexpr int kCardsPerPage = 9;
    static constexpr int kWarmthPerGrade = 5;
    // The VIP privilege of opening every plate.
    static constexpr int kOpenAllPrivilege = 2;
    // The guided first gift: her plate opens at story end 6, then keys (7, 1) play;
    // story end 7 clears key 2.
    static constexpr int16_t kStoryBeauty = 1008;
    static constexpr int kStoryOpenEnd = 6;
    static constexpr int kStoryAfterOpenEnd = 7;
    static constexpr int kStoryAfterOpenKey1 = 7;
    static constexpr int kStoryAfterOpenKey2 = 1;
    // The return point left for the home when entered with parameters.
    static constexpr int kHomeReturnArg = 11;
    static constexpr int kHomeReturnMode = 9;

    explicit CourtyardScene(CProject* project);
    ~CourtyardScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    // True exactly when the second trigger value is not 0.
    bool isStoryTrig(int key1, int key2) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // The warmth level and the bar.
    void refresh();
    // The cards anew from the configuration and the profile's plates.
    void createPlate();
    // Deletes every page with its cards; no card is current afterwards.
    void clearData();
    // The plate query (43), only when the plates are stale.
    void onRequestGet();
    // One beauty's plate (42), or every plate for 0 (44); nothing with the store full.
    void onRequestOpen(int32_t beautyId);
    // The single-open reply and the open-all reply (code 0).
    void setOpenCard();
    void setOpenAllCards();
    // The level-up awards that are waiting, when any are.
    void checkUp();
    // The next level's awards, or the toast that none is left.
    void showNextLevelAwards();
    // Whether the home shows the beauty dot for the courtyard: past stage 8 of map 3
    // and some configured beauty's plate row closed. Reads the scene host's model.
    static int32_t isCanOverBeauty();
    // The cards' order: the higher rank (unsigned) first.
    static bool bSortRank(const CourtyardItem* a, const CourtyardItem* b);

    BeautyCommBar* m_pCommBar = nullptr;
    CourtyardUpPopPanel* m_pUpPopPanel = nullptr;
    CCommAwardPanel* m_pOpenAwardPanel = nullptr;
    CourtyardChargePopPanel* m_pChargePopPanel = nullptr;
    CCommAwardPanel* m_pLevelUpAwardPanel = nullptr;
    CCommAwardPanel* m_pNextLevelAwardPanel = nullptr;
    std::vector<CourtyardItem*> m_vItems; // owned through the pages
    CourtyardItem* m_pCurItem = nullptr;
    StringItem* m_pLevelText = nullptr;
    EnergyBar* m_pWarmthBar = nullptr;
    bool m_bOpenAllShown = false;
    BaseList* m_pList = nullptr;
    bool m_bStoryOnPlates = false;
    bool m_bStoryMode = false;
    PonyRollTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey1 = 0;
    int32_t m_nStoryKey2 = 0;
    int32_t m_nOpenBeautyId = 0;
    CSprite* m_pHomeButton = nullptr;
    CSprite* m_pNextLevelButton = nullptr;
    CSprite* m_pOpenAllButton = nullptr;

private:
    // The first card of the beauty, or null.
    CourtyardItem* cardOf(int32_t beautyId) const;
    // The beauty's grade, 0 when she is not configured.
    int32_t gradeOf(int32_t beautyId) const;
    // The beauty's plate row as opened with the award.
    void writePlateRow(int32_t beautyId, const ORVL::TAwardCF& award);
    // The story keys (7, 1) after the guided first gift's result.
    void storyAfterGuidedGift();
    void showReplyError(int code);
};

} // namespace tessel
