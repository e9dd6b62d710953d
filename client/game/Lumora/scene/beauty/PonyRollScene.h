// PonyRollScene (20018): the screen where the player meets beauties, drawn from
// studio scene 169 under the beauty common bar. A horizontal list holds a row per
// beauty the player knows and then up to three the campaign brings next, by rank,
// in a zigzag; two tabs show them all or only the ones not yet known. A row opens
// the meet pop-up, whose pursue button sends the pursue request (34) through this
// scene; on success the pursue animation plays under the input lock, a banner
// flies and the beauty hall opens on her fly-in. The scene queries the player's
// beauties (72) when they are stale, keeps the list where a "new" mark, a scroll
// request or the current map asks on show, leaves by the back button to the
// home's stored return point or its return scene, and plays the beauty
// tutorial's triggered stories with their end codes. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBeauties.h"
#include "PonyRollOwner.h"
#include "SceneBase.h"

namespace tessel {

class BeautyCommBar;
class CAction;
class CSprite;
class PonyRollPopPanel;
class PonyRollTrigStoryPlay;
class ScrollList;
class StringItem;

class PonyRollScene : public SceneBase, public PonyRollOwner {
public:
    static constexpr int kStudioScene = 169;
    // Layout 0: the list's area and the count text's.
    static constexpr int kListBase = 5;
    static constexpr int kCountBase = 7;
    // Sprites of the scene's layout: the back button, the picture and the two tabs.
    static constexpr int kBackSprite = 0;
    static constexpr int kPictureSprite = 1;
    static constexpr int kTabAllSprite = 2;
    static constexpr int kTabNotOwnSprite = 3;
    static constexpr int kTabFrameShown = 2;
    static constexpr int kTabFrameOther = 0;
    // The pursue animation: effect A (action 1) and B (action 0, its end ends the
    // animation) of this object; the end effect (action 0) and the banner (action 2)
    // of the fly object.
    static constexpr int kComposeObject = 754;
    static constexpr int kEffectAAction = 1;
    static constexpr int kEffectBAction = 0;
    static constexpr int kFlyObject = 1797;
    static constexpr int kFlyEffectAction = 0;
    static constexpr int kFlyBannerAction = 2;
    // Entry modes: bring a beauty into view; come from a fight result.
    static constexpr int kModeScrollTo = 5;
    static constexpr int kModeReturn = 1;
    // The beauties of the tutorial's stories.
    static constexpr int16_t kStoryFirstBeauty = 1041;
    static constexpr int16_t kStorySecondBeauty = 1042;

    explicit PonyRollScene(CProject* project);
    ~PonyRollScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    // The touch is consumed in every case (the input lock still swallows it).
    bool touchEventUp(int x, int y) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    // Effect B of the pursue ended, or a story's animation.
    void NotifyActionEnd(Component* c) override;
    // True exactly when the second trigger value is not 0.
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // The bar, "已结识：" with the count of every known beauty, and the full list anew.
    void refreshData();
    // Empties the list, its view offset 0, and deletes every row made so far.
    void clearItems();
    // The query of the player's beauties (72).
    void onRequestBeauty();
    void showBeautyPopPanel(const ORVL::TBeautyCF& beauty) override;
    void setBeautyCf(const ORVL::TBeautyCF& beauty) override;
    // The back button: the "beauty" marks emptied and saved, then the home's return
    // point or the return scene.
    void backAction();

    // The pursue animation of the beauty: the figure scales in, the effects play
    // over it, and effect B's end lets the banner fly and opens the hall.
    void runActionCompose(ORVL::TBeautyCF& cf);
    void scaleto1p2(Component* container, void* figure);
    void composeActionEnd();

    // The list (PonyRollSceneList.cpp). Both tabs build new rows; the rows of earlier
    // builds stay in m_vItems until the next clearItems.
    void onShowAll();
    void onShowNotOwn();
    // Appends a new row per known beauty (ascending id).
    void getBeautyOwn(std::vector<Component*>& rows);
    // Empties rows, then a new row per upcoming beauty (at most three).
    void getOptBeauty(std::vector<Component*>& rows);
    // The view offset to restore on show, from the rows the list holds: a "new"
    // mark's row, the pending scroll request's or the current map's beauty's.
    int32_t getNewOneDistance();
    // The view offset that brings the row into view.
    int32_t rowOffset(Component* row);
    // The known then the upcoming beauties as records, from the scene host's model.
    static void getOnShowAllBeauty(std::vector<ORVL::TBeautyCF>& out);
    // The beauty the map brings, from the scene host's model; 0 when none.
    static int32_t getMapBeautyId(int32_t mapId);

    BeautyCommBar* m_pCommBar = nullptr;
    ScrollList* m_pList = nullptr;
    PonyRollPopPanel* m_pPopPanel = nullptr;
    StringItem* m_pCountText = nullptr;
    std::vector<Component*> m_vItems; // owned
    CSprite* m_pTabAll = nullptr;
    CSprite* m_pTabNotOwn = nullptr;
    CSprite* m_pBackButton = nullptr;
    int32_t m_nRestoreViewX = 0;
    Component* m_pComposeLayer = nullptr;
    CAction* m_pComposeEffect = nullptr;  // effect A
    CAction* m_pComposeEffectB = nullptr; // its end ends the animation
    ORVL::TBeautyCF m_stBeautyCf;
    int32_t m_nScrollBeautyId = 0;
    bool m_bScrollToBeauty = false;
    CAction* m_pFlyAction = nullptr;
    bool m_bStoryMade = false;
    PonyRollTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey1 = 0;
    int32_t m_nStoryKey2 = 0;
    int32_t m_nReturnScene = SCENE_HOME;

private:
    // The pursue animation's parts are gone: the banner flies and the hall opens.
    void composeEffectsEnded();
    // Story end codes 2 and 12, 3 and 13.
    void storyShowPopPanel(int16_t beautyId);
    void storyCompose(int16_t beautyId);
    void sendCompose(int16_t beautyId);
    // Rows made while the scene is shown miss the show it passed down.
    void rowsShown(const std::vector<Component*>& rows);
    bool m_bOnScreen = false;
};

// Higher rank first: tag 20 of the rows' configured beauties, compared unsigned.
bool bigThen(Component* a, Component* b);

} // namespace tessel
