// GroupInfoPanel: the information on one sect, on studio scene 325: emblem,
// name picture, the sect's figure, its first-ranked member (the sect master)
// with portrait, name in the colour of his appearance, level and fight power,
// the total the server reports and the sect's charm-gain word. It reads the
// latest top-N list (sorting it by rank in place) and sends nothing; the
// selection scene is its listener and answers its buttons (2 close, 13 enter,
// 14 the top list). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "RankPopPanel.h"

namespace tessel {

class CAction;

class GroupInfoPanel : public RankPopPanel {
public:
    static constexpr int kStudioScene = 325;
    static constexpr int kFigureBase = 0;
    static constexpr int kEmblemBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kTotalBase = 4;
    static constexpr int kLevelBase = 5;
    static constexpr int kPowerBase = 6;
    static constexpr int kMasterNameBase = 7;
    static constexpr int kPortraitBase = 8;
    static constexpr int kCharmBase = 9;
    static constexpr int kTagClose = 2;
    static constexpr int kTagEnter = 13;
    static constexpr int kTagTopList = 14;
    // Project sprites: emblems, name pictures and figures by action.
    static constexpr int kEmblemObject = 1083;
    static constexpr int kNameObject = 875;
    static constexpr int kFigureObject = 561;
    static constexpr int kPortraitKind = 2;

    explicit GroupInfoPanel(SceneBase* owner);
    ~GroupInfoPanel() override;

    void show(int32_t sectId);
    void loadPanelInfo() override;
    void clearResource();

    int32_t m_nGroupId = 0;
    CAction* m_pEmblem = nullptr;
    CAction* m_pNameImage = nullptr;
    CAction* m_pFigure = nullptr;
    CAction* m_pMasterPortrait = nullptr;
    CABase* m_pEmblemBase = nullptr;
    CABase* m_pNameBase = nullptr;
    CABase* m_pFigureBase = nullptr;
    CABase* m_pPortraitBase = nullptr;
    StringItem* m_pTotalLabel = nullptr;
    StringItem* m_pMasterNameLabel = nullptr;
    StringItem* m_pMasterLevelLabel = nullptr;
    StringItem* m_pMasterPowerLabel = nullptr;
    StringItem* m_pCharmLabel = nullptr;
    std::map<int32_t, int32_t> m_mapFigureSpecies;
    std::map<int32_t, std::string> m_mapCharmGain;

private:
    // A picture at the base's position, not focusable, appended; an empty one when missing.
    CAction* place(CAction* picture, CABase* base);
};

} // namespace tessel
