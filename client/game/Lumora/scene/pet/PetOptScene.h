// PetOptScene (20014): the cultivation screen of one general. Not yet built:
// this least host stands in for it until the roster feature brings the real
// scene. It builds the cultivation tabs it will hold (rebuild 0, experience 1,
// prestige extras 2, beauty extras 4) at one place, shows the tab and general
// it is opened with (TScenePara arg and arg2), asks before a rebuild with a
// least confirmation whose OK, cancel and check box work, and answers the
// replies of the tabs' requests (18 and 19). Tabs it does not hold yet (3, 5,
// 6) show nothing but their number. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "CActionLayer.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class LeastTextLines;
class PetOptAbilityExt;
class PetOptAddExp;
class PetOptRenew;
class PetRenewConfirmPanel;
struct TTransNotify;

class PetOptScene : public SceneBase {
public:
    enum ETab : int32_t { TAB_RENEW = 0, TAB_ADD_EXP = 1, TAB_PRESTIGE = 2, TAB_BEAUTY = 4 };
    // Where every tab panel stands.
    static constexpr int kTabX = 232;
    static constexpr int kTabY = 70;
    // The rebuild effect, played over the rebuild tab this far left of and above it.
    static constexpr int kRenewEffectObject = 736;
    static constexpr int kEffectLeft = 16;
    static constexpr int kEffectUp = 5;

    explicit PetOptScene(CProject* project);
    ~PetOptScene() override;

    void showMap(const TScenePara* para) override;
    // Hides every tab, then shows tab with the scene's general.
    void showPanel(int tab);
    // Asks before a rebuild; its OK stores the check box and rebuilds.
    void showRenewConfirmPanel();
    void doPetRenewProcess();

    bool execute(int event, void* payload) override;
    void hideNotify() override;
    void paint() override;
    void NotifyActionStart(Component* action) override;
    void NotifyActionEnd(Component* action) override;

    int32_t m_nTab = TAB_RENEW;
    int32_t m_nPetId = 0;
    // The look (own hero) or star (class-up) the level-up ceremony starts from,
    // recorded by the tab that sent the request.
    int32_t m_nOldLook = 0;
    PetOptAbilityExt* m_pPrestigeExt = nullptr;
    PetOptAddExp* m_pAddExp = nullptr;
    PetOptRenew* m_pRenew = nullptr;
    PetOptAbilityExt* m_pBeautyExt = nullptr;
    PetRenewConfirmPanel* m_pRenewConfirm = nullptr;
    CAction* m_pRenewEffect = nullptr; // on the scene while it plays

private:
    bool replyAction(const TTransNotify& notify);
    void disposeRenewEffect();
    std::unique_ptr<LeastTextLines> m_pText;
};

} // namespace tessel
