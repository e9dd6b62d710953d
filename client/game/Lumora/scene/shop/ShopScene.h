// ShopScene: the least form of the item shop (scene 20032), until the shop is
// built: studio scene 189 hosting the recruit draw on tab 5, the draw's award
// views, the host's error dialog and the back button. Every other tab draws the
// class name, the tab and a note that it is not yet built; no sale list, no
// request of its own. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfItems.h"
#include "DrawHost.h"
#include "LeastForms.h"
#include "SceneBase.h"

namespace tessel {

class CCommAwardPanel;
class OpenBoxRetPanel;
class RandomGeneralNew;
class StringItem;

// Not yet built: the item shop; only its recruit tab is there.
class ShopScene : public SceneBase, public DrawHost {
public:
    static constexpr int kStudioScene = 189;
    static constexpr int kRecruitTab = 5;
    static constexpr int kBackSprite = 4;

    explicit ShopScene(CProject* project);
    ~ShopScene() override;

    // The tab is TScenePara.arg; without parameters the recruit tab.
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    // A reply with a non-zero code gets the error dialog here; code-0 replies go
    // on to the recruit draw while it shows.
    bool execute(int event, void* payload) override;
    void paint() override;

    void showOpenBox(const std::vector<ORVL::TAwardCF>& awards) override;
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) override;

    RandomGeneralNew* m_pRecruitPanel = nullptr;
    StringItem* m_pBalanceText = nullptr;
    StringItem* m_pBalanceText2 = nullptr;
    OpenBoxRetPanel* m_pOpenBoxPanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    int32_t m_nShownTab = kRecruitTab;
    // The awards of the last showOpenBox or showAwardsPanel.
    std::vector<ORVL::TAwardCF> m_vShownAwards;

private:
    void showBalances();
    LeastTextLines m_stText;
};

} // namespace tessel
