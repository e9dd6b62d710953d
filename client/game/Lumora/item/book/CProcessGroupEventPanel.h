// CProcessGroupEventPanel: the sect event panel of the sect detail (studio scene
// 341). It shows how many sect events are pending and the first of them with
// its pictures, description and options (one CGroupEventItem each, in table
// order); choosing one sends command 136. The reply (which the sect detail
// forwards) toasts the awards or the error, refreshes the detail and moves on
// to the next pending event, or closes the panel when none is left; closing
// refreshes the detail too. The sect detail makes it once and keeps it. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CGroupEventItem.h"
#include "CommonPopPanel.h"

namespace ORVL {
struct TTriggerEventCF;
struct TTriggerEventItem;
} // namespace ORVL

namespace tessel {

class CSprite;
class GroupDetailScene;
class ImageText1;
class Page;
class StringItem;
class XAPPNode;

class CProcessGroupEventPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 341;
    static constexpr int kRemainKeyBase = 9;
    static constexpr int kRemainBase = 10;
    static constexpr int kDescBase = 12;
    static constexpr int kPageBase = 13;
    static constexpr int kCellBase = 14;
    static constexpr int kPictureSprite = 0;
    static constexpr int kCloseSprite = 1;
    static constexpr int kPicture2Sprite = 2;
    static constexpr int kDigitsObject = 1105;

    explicit CProcessGroupEventPanel(GroupDetailScene* scene);
    ~CProcessGroupEventPanel() override;

    void setCurrSectID(int32_t sectId) { m_nCurrSectId = sectId; }
    void show();
    void hide() override;
    void refresh();
    // Only command 136 replies; always 0, so the scene goes on with the event.
    bool execute(int event, void* data) override;

    // Command 136 for the cell's option; nothing for a null cell.
    void sendSelEventType(CGroupEventItem* item);
    tag_GroupEventItemData createGroupEventItemData(const ORVL::TTriggerEventItem& row);
    // The sect's row of the event: the description and both pictures set, and 1;
    // 0 with nothing changed when the sect or the event is not configured.
    int updateEventPanel(int32_t eventId, int32_t sectId, ORVL::TTriggerEventCF& out);
    void processSuccessEvent();
    void processFailedEvent(int32_t code);
    void processTriggerEventAwards(const std::vector<ORVL::TAwardCF>& awards);
    // The sect's name, empty for a sect not configured.
    std::string getSectNameByID(int32_t sectId);
    // The player's prestige with the sect meets every row's need; false for a sect without rows.
    bool isPretigeFull(int32_t sectId);
    bool closePanelItemAction(XAPPNode* sprite, XAPPNode* target);

    GroupDetailScene* m_pDetailScene;
    StringItem* m_pRemainLabel = nullptr;
    ImageText1* m_pRemainCount = nullptr;
    CSprite* m_pEventPicture = nullptr;
    CSprite* m_pEventPicture2 = nullptr;
    StringItem* m_pEventDescText = nullptr;
    Page* m_pOptionPage = nullptr;
    int32_t m_nCurrSectId = 0;

private:
    void init();
    // The detail scene redraws itself and its tab.
    void refreshScene();
    // After a reply: closed without pending events, else the next one.
    void nextOrHide();
    static void sceneDeleted(void* panel, SceneBase* scene);
};

} // namespace tessel
