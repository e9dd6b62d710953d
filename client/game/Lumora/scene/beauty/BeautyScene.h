// BeautyScene (20017): the beauty hall, drawn from studio scene 179. One house
// tile per id of the server's beauty order on the dragged strip, the summary bar
// with the pursued count and its two award buttons, the common bar, the stunt
// entrance once stage 6 of map 2 is passed, and the link to the timed event of
// type 4. The tiles, the summary bar and the pop-ups send their own requests
// (42, 44, 251, 252); the scene sends the plate query (43) when the plates are
// stale and answers every reply: it writes the opened plates, shows the awards
// and rebuilds the tiles, keeping the strip where the player left it. It also
// plays the fly-in of a beauty just met and the hall's triggered stories (guide
// type 9). The tutorial scene of the beauty guide derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyHallCalls.h"
#include "SceneBase.h"
#include "SocialGameCommDef.h"

namespace ORVL {
struct TBeautyPlate;
}

namespace tessel {

class BeautyCommBar;
class BeautyCountAwardPanel;
class BeautyStuntPanel;
class CAction;
class CCommAwardPanel;
class CItemDetailPanel;
class CSprite;
class EquipInfoPanel;
class HomeTrigStoryPlay;
class HouseItem;
class MyBeautyAward;
class OneKeyBeautyAwardPanel;
class SlippingMap;
class StringItem;
class XAPPNode;

class BeautyScene : public SceneBase, public BeautyHallOwner {
public:
    static constexpr int kStudioScene = 179;
    // Layout 0: the strip, the back button's place, the stunt entrance's, the event label's.
    static constexpr int kStripBase = 0;
    static constexpr int kBackBase = 3;
    static constexpr int kStuntBase = 4;
    static constexpr int kEventLabelBase = 6;
    // Sprites of the scene's own layout: the home button and the event link.
    static constexpr int kHomeSprite = 0;
    static constexpr int kEventLinkSprite = 2;
    // Project sprites.
    static constexpr int kFrameObject = 251;
    static constexpr int kBackObject = 369;
    static constexpr int kFlyObject = 1797;
    static constexpr int kStuntEntranceObject = 1818;
    static constexpr int kStuntRingObject = 1819;
    static constexpr int kStuntTitleObject = 1820;
    static constexpr int kStuntIconObject = 1821;
    static constexpr int kNewTipObject = 1757;
    // The stories of the hall: guide type 9, then the trigger key and the step.
    static constexpr int kStoryGuideType = 9;
    static constexpr int kStoryFlyIn = 34;
    static constexpr int kStoryToInteract = 36;
    static constexpr int kStoryToMeet = 33;
    static constexpr int kStoryStunts = 32;
    static constexpr int kStoryAfterStunts = 35;
    // The chain event the link leads to, and the events hub's tab for it.
    static constexpr int kEventType = 4;
    static constexpr int kEventTab = 12;
    // The open-plate refusal of a plate that is already open.
    static constexpr int kPlateOpenedCode = 1408;

    explicit BeautyScene(CProject* project);
    ~BeautyScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // Rebuilds the tiles in the server's order and the bars; the strip keeps its
    // scroll position within the new width.
    void refresh();
    // Takes the tiles off the strip and deletes them.
    void clearResource();
    // The detail pop-up of one award: the equipment panel for an equipment piece
    // or chip with a row, nothing for one without, else the item detail panel.
    void showItemInfoPanel(const ORVL::TAwardCF& award) override;
    void showBeautyCountAwardPanel() override;
    void showBeautyStuntPanel();
    void refreshBeautyStuntPanel();
    void refreshNewEventTip();
    void showBeautyStuntEntrance();
    // The fly-in of the beauty just met onto her tile, and its end.
    void composeBeautyAc(int beautyId);
    void composeActionEnd();
    // The frame of the entrance icon: the active stunt's icon index, else 0.
    int getBeautyStuntBtnSubIndex() const;
    bool gotoBeautyAcitve(XAPPNode* clicked, XAPPNode* target);
    // Goes on with the story after the stunt pop-up a story opened.
    void doStory();

    // The first id of the login data's beauty order whose owned beauty is in
    // state 2; 0 when none is. The home and the points scene pick a beauty with it.
    static int32_t getFirstOwnBeauty(const CommData& data);

    SlippingMap* m_pSlippingMap = nullptr;
    std::vector<HouseItem*> m_vHouseItems;
    BeautyCommBar* m_pCommBar = nullptr;
    int32_t m_nComposeBeautyId = 0;
    CAction* m_pFlyAction = nullptr;
    MyBeautyAward* m_pMyBeautyAward = nullptr;
    BeautyCountAwardPanel* m_pCountAwardPanel = nullptr;
    CCommAwardPanel* m_pCommAwardPanel = nullptr;
    OneKeyBeautyAwardPanel* m_pOneKeyAwardPanel = nullptr;
    BeautyStuntPanel* m_pStuntPanel = nullptr;
    CSprite* m_pStuntEntrance = nullptr;
    CSprite* m_pStuntButton = nullptr;
    CAction* m_pStuntTip = nullptr;
    CSprite* m_pStuntTitle = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    StringItem* m_pEventLabel = nullptr;
    CSprite* m_pEventLink = nullptr;
    CSprite* m_pBackButton = nullptr;
    bool m_bBackToPoints = false;
    int32_t m_nStuntId = 0;
    bool m_bStuntFromPara = false;
    bool m_bComposeOnShow = false;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;

protected:
    void sendPlateQuery();
    void executeOpenSingle();
    void executeOpenAll();
    void executeCountAward();
    // The beauty's plate row in state 2, appended when she has none; null for an id
    // no row can hold.
    ORVL::TBeautyPlate* openedPlateRow(int32_t beautyId);
    // The pending plate's row opened (code 1408: the gift counts as opened).
    void markPendingPlateOpened();
    void showReplyError(int code);
    // Makes the story player on first use and starts key at step 1; the step becomes 2.
    void startStory(int key);
    CCommAwardPanel* commAwardPanel();

private:
    // Where the fly-in ends: the tile's place plus (10, 50).
    opoint m_stFlyTo;
};

} // namespace tessel
