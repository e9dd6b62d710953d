// CostItemGetAwardScene: the events hub's page of the cost-item award list
// (index 17) on studio scene 601: one CostItemGetAwardItem per open cost-item
// chain activity, larger sort value first, rebuilt on every showing and after
// a granted claim. The hub makes, shows and forwards events to it. Main thread only.
#pragma once

#include "ConfActivities.h"
#include "SceneBase.h"

namespace tessel {

class List;

class CostItemGetAwardScene : public SceneBase {
public:
    static constexpr int kStudioScene = 601;
    static constexpr int kListBase = 2;

    CostItemGetAwardScene(CProject* project, SceneBase* hub);
    ~CostItemGetAwardScene() override;

    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara*) override {}
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void refresh();
    void clear();
    static bool sortCIGAList(const ORVL::TChainActiveCF& a, const ORVL::TChainActiveCF& b);

    SceneBase* m_pParentScene = nullptr;
    List* m_pList = nullptr;
};

} // namespace tessel
