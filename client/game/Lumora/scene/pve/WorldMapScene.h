// WorldMapScene (scene 20011): the campaign's chapter world map, five chapter
// pages (WorldMapPannel) paged sideways on studio scene 23, with the chapter
// title, the home and chapter buttons, the player's total stars and two
// decorative animations. Entering decides the current map (the furthest open
// one, or the map the stage road hands back), starts the world map's tutorial
// and chapter stories on the scene's WorldMapTrigStoryPlay and queries the
// profile once a day; showing reloads the pages from the player's map records
// and may play the map-completion animation under the input lock. A tap on an
// open map sends the enter-map request (command 7), whose reply opens the stage
// road; reply 11 marks the chapter's treasure taken. Paging forward to a closed
// chapter shows the next-chapter tip, whose close slides back one page.
//
// The world map tutorial (WorldMapGuide) derives from it: the destructor and the
// show, hide, pop-up removal, key and guide operations stay virtual, and
// showNotify, hideNotify and notifyPopComponentRemoved callable as the base's.
//
// A current map whose entry the current page lacks (the previous chapter's map,
// a map past the page's slots) is left alone: the completion steps skip it. A
// map row whose chapter is outside 1 to 5 counts as a map not found (page 1,
// one log line). Main thread only.
#pragma once

#include <cstdint>

#include "ScrollScene.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CPveNextSectionTip;
class CSprite;
class StringItem;
class WorldMapPannel;
class WorldMapTrigStoryPlay;
class XAPPNode;

class WorldMapScene : public ScrollScene {
public:
    static constexpr int kStudioScene = 23;
    static constexpr int kPageCount = 5;
    static constexpr int kDecorSprite = 821;
    static constexpr int kTitleSprite = 431;
    static constexpr int kHomeSprite = 369;
    static constexpr int kPrevSprite = 423;
    static constexpr int kNextSprite = 424;
    static constexpr int kCompleteAniSprite = 1014;
    static constexpr int kDecorAni1 = 1554;
    static constexpr int kDecorAni2 = 500;
    static constexpr int kStoryMapTalk = 6;    // chapter stories keyed by map id
    static constexpr int kStoryGuide = 7;      // tutorial stories keyed 1 to 6
    static constexpr int kCompleteAniDx = -65; // the animation's place from the entry's
    static constexpr int kCompleteAniDy = 15;
    static constexpr const char* kMarkerKey = "TALKWORLDID";

    explicit WorldMapScene(CProject* project);
    ~WorldMapScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* data) override;
    // Only replies (12001) are handled; always 0, the base's never runs.
    bool execute(int event, void* payload) override;
    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    int getNextLeftSceneId(int page) override;
    int getNextRightSceneId(int page) override;
    int getNextUpSceneId(int page) override;
    int getNextDownSceneId(int page) override;
    void onAutoLeftMoveInit(Component* from, Component* to) override;
    void onAutoRightMoveInit(Component* from, Component* to) override;
    void onAutoUpMoveInit(Component* from, Component* to) override;
    void onAutoDownMoveInit(Component* from, Component* to) override;
    void onAutoLeftMoveOver() override;
    void onAutoRightMoveOver() override;
    void onAutoUpMoveOver() override;
    void onAutoDownMoveOver() override;

    void initItem();
    void showNextSectionOpenTip();
    // The tip's close callback: the map slides back one chapter.
    void OkPveOpenTip(CPveNextSectionTip* tip);
    void createCompleteAni(opoint& at);
    void GuideJump();

    WorldMapPannel* getCurrPage();
    // The page of the map's chapter (1 to 5), or 0 for a map the configuration
    // lacks or whose chapter is outside the pages (one log line).
    int pageOfMap(int mapId);

    CSprite* m_pDecorSprite = nullptr;
    Component* m_pTitleBase = nullptr;
    CSprite* m_pChapterTitle = nullptr;
    Component* m_pHomeBase = nullptr;
    CSprite* m_pHomeBtn = nullptr;
    Component* m_pPrevBase = nullptr;
    CSprite* m_pPrevBtn = nullptr;
    Component* m_pNextBase = nullptr;
    CSprite* m_pNextBtn = nullptr;
    CAction* m_pCompleteAni = nullptr;
    bool m_bShowCompleteAni = false;
    StringItem* m_pStarCountText = nullptr;
    CPveNextSectionTip* m_pNextSectionTip = nullptr;
    WorldMapTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nPendingGuideStory = 0;
    int32_t m_nGuideJumpTab = 0;
    CAction* m_pDecorAni1 = nullptr;
    CAction* m_pDecorAni2 = nullptr;

protected:
    void startStory(int kind, int key);
    // The world-map story marker for the current zone (0 when absent), and its save.
    int32_t storyMarker();
    void setStoryMarker(int32_t mapId);
    void queryProfileOncePerDay();
    void disposeCompleteAni();
    void refreshTitle();
};

} // namespace tessel
