// CollectionChainScene: what the events hub's two collection chain pages share.
// Each is made for one step key (the one open when the hub made it) and loads
// that row once, at construction, with one award cell for every content of its
// gift packet; each showing (and each successful claim) sets the count-down's
// window and the buttons. The count-down reads "活动尚未开启" before the start,
// then the days and a clock. Every reply the page sees is marked handled, so
// the request queue shows no network dialog of its own over it. Main thread only.
#pragma once

#include <cstdint>

#include "ConfActivities.h"
#include "SceneBase.h"

namespace tessel {

class CBuisinessScene;
class StringItem;

class CollectionChainScene : public SceneBase {
public:
    CollectionChainScene(SceneBase* hub, CProject* project, int32_t activeId, int studioScene);
    ~CollectionChainScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;

    void refresh();
    void refreshTime();

    CBuisinessScene* m_pHub = nullptr; // not owned
    StringItem* m_pCountDownLabel = nullptr;
    int32_t m_nActiveId = 0;
    ORVL::TChainActiveCF m_stActiveCf; // all zero when the key is not in the table
    int32_t m_nWindowEnd = 0;
    int32_t m_nWindowStart = 0;
    int32_t m_nLastSecond = 0;

protected:
    // The row of the key into m_stActiveCf; false when the zone has no table.
    bool loadRow();
    // One cell per content of the gift packet, on layout 0 elements firstBase to
    // firstBase + cells - 1; a content past them or whose element is missing is
    // left out (logged), so none lands on the element after the cells.
    void addGiftRows(int firstBase, int cells);
    // The count-down label on its element, empty until the first update.
    void makeCountDown(int base);
    // The buttons after the window was set.
    virtual void refreshButtons() = 0;
    // Claims the step without checks: the sprites keep it from being tapped when not claimable.
    void requestGift();

    const int m_nStudioScene;
};

} // namespace tessel
