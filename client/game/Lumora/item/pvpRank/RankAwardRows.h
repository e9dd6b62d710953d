// The rows and tab panels of the sect rank contest's award pop-up: the daily
// rank awards (DayAwardPanel, scene 326, rows DayAwardItem, scene 327), the
// best-rank awards (TopAwardPanel, 331, rows TopAwardItem, 332) and the
// half-hourly pay table (SpecifyAwardPanel, 348, rows SpecifyAwardItem, 349).
// Daily and best-rank rows come in the reverse of table order, each with its
// claim state; the owner scene is their listener and sends the claims. Packet
// entries are drawn as the gift packet entry draws them. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CommonPopPanel.h"
#include "ConfSects.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class Component;
class SceneBase;
class ScrollList;
class StringItem;

class DayAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 327;
    static constexpr int kClaimSprite = 1;
    static constexpr int kMarkerSprite = 2;
    static constexpr int kClaimedFrame = 3;

    explicit DayAwardItem(SceneBase* scene);
    ~DayAwardItem() override;

    void bindData(const ORVL::TPvpWeekAward& row);
    void clear();

    SceneBase* m_pScene; // not owned
    ORVL::TPvpWeekAward m_stAward;
    StringItem* m_pRankText = nullptr;
    std::vector<Component*> m_vParts; // owned
    bool m_bCanClaim = false;
};

class TopAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 332;
    static constexpr int kClaimSprite = 1;
    static constexpr int kMarkerSprite = 2;
    static constexpr int kClaimedFrame = 3;

    explicit TopAwardItem(SceneBase* scene);
    ~TopAwardItem() override;

    void bindData(const ORVL::TPvpHistoryRankAward& row, int32_t index);
    void clear();

    SceneBase* m_pScene; // not owned
    ORVL::TPvpHistoryRankAward m_stAward;
    int32_t m_nIndex = 0;
    StringItem* m_pRankText = nullptr;
    std::vector<Component*> m_vParts; // owned
    bool m_bCanClaim = false;
};

// The daily and the best-rank tab: a horizontal list of rows of one table.
class RankAwardListPanel : public StudioWindow {
public:
    RankAwardListPanel(SceneBase* scene, int studioScene);
    ~RankAwardListPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void show(int32_t sectId);
    void hide();
    void loadPanelInfo();
    void clear();

    SceneBase* m_pScene; // not owned
    ScrollList* m_pList = nullptr;
    int32_t m_nSectId = 0;
    int m_nStudioScene;

protected:
    // The rows of the sect, in table order, listener set and bound.
    virtual std::vector<StudioWindow*> makeRows() = 0;
    virtual bool canClaim(StudioWindow* row) const = 0;

private:
    void scrollToClaimable();
};

class DayAwardPanel : public RankAwardListPanel {
public:
    static constexpr int kStudioScene = 326;
    explicit DayAwardPanel(SceneBase* scene);

protected:
    std::vector<StudioWindow*> makeRows() override;
    bool canClaim(StudioWindow* row) const override;
};

class TopAwardPanel : public RankAwardListPanel {
public:
    static constexpr int kStudioScene = 331;
    explicit TopAwardPanel(SceneBase* scene);

protected:
    std::vector<StudioWindow*> makeRows() override;
    bool canClaim(StudioWindow* row) const override;
};

class SpecifyAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 349;

    explicit SpecifyAwardItem(SceneBase* scene);
    ~SpecifyAwardItem() override;

    void bindData(const ORVL::TPvpCDAward& row);

    SceneBase* m_pScene; // not owned
    StringItem* m_pRankText = nullptr;
    StringItem* m_pPrestigeText = nullptr;
    StringItem* m_pHonorText = nullptr;
};

// The half-hourly table, built once from the player's sect.
class SpecifyAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 348;
    static constexpr int kNoteBase = 0;
    static constexpr int kBlankBase = 2;
    static constexpr int kPictureBase = 3;
    static constexpr int kListBase = 4;
    static constexpr int kPictureAction = 31;

    // onPopups: shown on the scene's pop-ups (the scene's own table), else
    // shown in place as a child of the award pop-up.
    SpecifyAwardPanel(SceneBase* scene, bool onPopups);
    ~SpecifyAwardPanel() override;

    void hide() override;
    void show();
    void loadPanelInfo();
    void clear();

    SceneBase* m_pScene; // not owned
    StringItem* m_pBlankValue = nullptr;
    StringItem* m_pRankHeader = nullptr;
    StringItem* m_pPrestigeHeader = nullptr;
    StringItem* m_pHonorHeader = nullptr;
    BaseList* m_pList = nullptr;
    Component* m_pPicture = nullptr;
    bool m_bOnPopups = false;
};

} // namespace tessel
