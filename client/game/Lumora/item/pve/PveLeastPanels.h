// The least forms of the stage road's later panels. Not yet built, each only
// records its calls with their arguments and draws its class name in a small
// box (pop-ups as LeastPopPanel, widgets as LeastWidget), never full-view modal:
//   FightDetailNewPanel (the fight entry panel), StarAwardPanel and
//   StarAwardItem (star boxes), MapAwardPanel, MapAwardContainer and
//   MapAwardItem (the map's award chest), MapStory (the chapter story pop-up),
//   AddFriendPanel (met players), NewBeautyItem (the new beauty row) and
//   CPveNextSectionTip (next chapter conditions).
// Pop-ups put themselves on the owner's pop-ups on show and take themselves
// off on hide. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CampaignMsg.h"
#include "ConfPve.h"
#include "LeastForms.h"
#include "LeastPopPanel.h"

namespace tessel {

class CommData;
class CProject;
class SceneBase;
class StudioWindow;

// The card-choosing status of a scene that owns a MapAwardPanel.
enum eAwardStatus : int32_t {
    AWARD_STATUS_SHOW = 0,
    AWARD_STATUS_CHOOSE = 1,
};

// The state of a star box row, its integer value 0.
enum EStarBoxState : int32_t {
    STAR_BOX_TAKEN = 0,
    STAR_BOX_CLAIMABLE = 1,
    STAR_BOX_LOCKED = 2,
};

// A scene that owns a map award panel: the panel sets its status.
class MapAwardOwner {
public:
    virtual ~MapAwardOwner() = default;
    int32_t m_nMapAwardStatus = AWARD_STATUS_SHOW;
};

// Not yet built: the fight entry panel.
class FightDetailNewPanel : public LeastPopPanel {
public:
    explicit FightDetailNewPanel(SceneBase* scene);
    using LeastPopPanel::show;
    // Records "show(stage,replay,map,flag)" and opens the box.
    void show(const ORVL::TPveLvlCF& stage, CommData& data, bool replay, int mapId, bool flag);
    ORVL::TPveLvlCF m_stLvl;
    bool m_bReplay = false;
    int32_t m_nMapId = 0;
    bool m_bFlag = false;
};

// Not yet built: one star box row. m_nBoxIndex is its box (1 to 3); its integer
// value 0 its EStarBoxState.
class StarAwardItem : public LeastWidget {
public:
    StarAwardItem(SceneBase* owner, int mapId, int box);
    int32_t m_nMapId;
    int32_t m_nBoxIndex;
};

// Not yet built: the star boxes. setData makes one row per box, clickable with
// the owner as listener, locked until a test sets another state.
class StarAwardPanel : public LeastWidget {
public:
    StarAwardPanel(SceneBase* owner, int mapId);
    ~StarAwardPanel() override;
    void setData(int mapId);
    void setNeedTip(bool need);
    SceneBase* m_pOwner;
    int32_t m_nMapId;
    bool m_bNeedTip = false;
    std::vector<StarAwardItem*> m_vItems;

private:
    void clearItems();
};

// Not yet built: one card of the map award chest; integer value 0 its index.
class MapAwardItem : public LeastWidget {
public:
    explicit MapAwardItem(int index);
};

// Not yet built: the card area of the map award chest.
class MapAwardContainer : public Component {
public:
    ~MapAwardContainer() override;
    // The card at index, null outside the cards.
    MapAwardItem* getAwardItem(int index);
    void clear();
    std::vector<MapAwardItem*> m_vItems;
};

// Not yet built: the map award chest. show and setData make one clickable card
// per award of the shown map's chest in the player's record, listener = the
// owner; hide sets the owner's status back to AWARD_STATUS_SHOW.
class MapAwardPanel : public LeastPopPanel {
public:
    explicit MapAwardPanel(SceneBase* owner);
    ~MapAwardPanel() override;
    using LeastPopPanel::show;
    void show(int mapId, int status);
    void setData();
    void hide() override;
    void sendGetAwardRequest();
    int32_t m_nMapId = 0;
    int32_t m_nStatus = AWARD_STATUS_SHOW;
    MapAwardContainer* m_pContainer;
};

// Not yet built: the chapter story pop-up.
class MapStory : public LeastPopPanel {
public:
    explicit MapStory(SceneBase* owner) : LeastPopPanel(owner, "MapStory") {}
};

// Not yet built: the met players panel.
class AddFriendPanel : public LeastPopPanel {
public:
    explicit AddFriendPanel(SceneBase* scene) : LeastPopPanel(scene, "AddFriendPanel") {}
};

// Not yet built: the new beauty row; m_nBeautyId is the beauty it shows (tests set it).
class NewBeautyItem : public LeastWidget {
public:
    explicit NewBeautyItem(StudioWindow* scene);
    void refresh();
    int32_t m_nBeautyId = 0;
};

class CPveNextSectionTip;
typedef void (Component::*SEL_SectionTipClose)(CPveNextSectionTip*);

// Not yet built: the next chapter conditions tip.
class CPveNextSectionTip : public LeastPopPanel {
public:
    CPveNextSectionTip(CProject* project, SceneBase* owner, SEL_SectionTipClose onClose);
    using LeastPopPanel::show;
    void show(int chapter);
    // Hides the tip, then calls the owner's close callback when there is one.
    bool closeTipItemAction(XAPPNode* source, XAPPNode* item);
    int32_t m_nChapter = 0;
    SEL_SectionTipClose m_pfnOnClose;
};

} // namespace tessel
