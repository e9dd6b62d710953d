// BeautyChangeScene: the beauty change screen (scene 20022), drawn from studio
// scene 145. It lists every won beauty on no team position, by ascending id,
// beside a block showing the beauty placed at the selected formation position
// (portrait, name, level, the four bonuses, two skills, the destined generals
// and the receiving general) or nothing when none is placed. A row's card
// opens the beauty detail pop-up read-only; its place button sends command 40
// for the selected position. A successful change and the back key return to
// the formation.
//
// The receiving general is read from the selected position only while it lies
// within the battle team; beyond it no general receives (and one line is
// logged). The tutorial's beauty choice derives from this one: its operations
// stay virtual and the list and its rows stay reachable. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyView.h"
#include "FormationChangeScene.h"

namespace tessel {

class BeautyInfoPanel;
class CAction;
class List;
class StringItem;

class BeautyChangeScene : public FormationChangeScene {
public:
    static constexpr int kStudioScene = 145;
    static constexpr int kTagBack = 1;
    static constexpr int kGradeFrame = 3;
    // The skill icons' places, also their int values: the common skill, the fate skill.
    static constexpr int kSkillPlace = 18;
    static constexpr int kFateSkillPlace = 20;

    explicit BeautyChangeScene(CProject* project);
    ~BeautyChangeScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    // Removes and deletes every row.
    void clearList();
    // One row per free won beauty, by ascending id.
    void buildList();
    // Every part of the placed beauty's block takes visible.
    void setSelectBeautyInfoStatus(bool visible);
    // The general at the selected formation position; 0, with one log line,
    // when the position lies beyond the battle team.
    int32_t receivingGeneral() const;

    ORVL::TBeautyInfo m_stWornBeauty;
    ORVL::TBeautyCF m_stWornRow;
    List* m_pList = nullptr;
    BeautyView m_stView;
    CAction* m_pLevelDecoration = nullptr;
    CAction* m_pSkillIcon = nullptr;
    CAction* m_pFateSkillIcon = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pBonusText[4] = {nullptr, nullptr, nullptr, nullptr};
    StringItem* m_pFateText = nullptr;
    StringItem* m_pGeneralText = nullptr;
    std::vector<StringItem*> m_vLabels;
    BeautyInfoPanel* m_pInfoPanel = nullptr;

protected:
    // Writes the pending beauty and sends command 40 for the selected position.
    void sendPlaceRequest(const ORVL::TBeautyInfo& beauty);

private:
    void dropBlockActions();
};

} // namespace tessel
