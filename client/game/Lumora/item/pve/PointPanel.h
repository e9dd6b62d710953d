// PointPanel: one road point of the stage road, built on studio scene 200: the
// enemy's figure with its vertical name plate, a marker and up to three stars,
// or the chest picture for the map's award chest point. The road view places
// it and switches the next locked stage between its silhouette and its normal
// look. Integer values: 0 the stage id, 1 the index of its base on the road
// (set by the road scene), 2 its unscrolled y (set by the road view). A click
// reaches the road scene through the action listener. Main thread only.
#pragma once

#include <cstdint>

#include "CampaignMsg.h"
#include "ConfPve.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class PointsScene;
class SceneBase;
class StringItem;

class PointPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 200;
    static constexpr int kMarkerSprite = 949;
    static constexpr int kChestSprite = 211;
    static constexpr int kPlateSprite = 684;
    static constexpr int kBadgeSprite = 1475;
    static constexpr int kStarSprite = 1461;
    static constexpr int kHeadSprite = 562;
    static constexpr uint32_t kNameColour = 0xFFFFED9Bu;
    static constexpr uint32_t kShadowColour = 0xFF222222u;
    static constexpr int kNameFont = 18;
    static constexpr int kCharHeight = 21;

    explicit PointPanel(SceneBase* scene);
    ~PointPanel() override;

    void setRoadPointInfo(const ORVL::TPveMapDb& record, const ORVL::TPveLvlCF& stage, int progress);
    void setStar(const ORVL::TPveMapDb& record, bool relayout);
    void showShadow();
    void hideShadow();
    bool itemAction(Component* source, Component* item) override;

    // How many stars were placed by the last relayout.
    int placedStars() const { return m_nPlacedStars; }

    PointsScene* m_pOwnerScene;
    ORVL::TPveLvlCF m_stLvlCF;
    ORVL::TPveMapDb m_stMapDb;
    int32_t m_nProgress = 0;
    CAction* m_pMarker = nullptr;
    CAction* m_pFigure = nullptr;
    CAction* m_pShadow = nullptr;
    CAction* m_pNamePlate = nullptr;
    StringItem* m_pNameText = nullptr;
    CSprite* m_pBadge = nullptr;
    CSprite* m_pStars[3] = {nullptr, nullptr, nullptr};

private:
    CABase* base(int id);
    // Takes c off the panel and deletes it; the pointer is cleared.
    template <class T> void drop(T*& c);
    void centreOn(Component* c, CABase* area);
    int m_nPlacedStars = 0;
};

} // namespace tessel
