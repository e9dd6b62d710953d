// PetOptRenew: the aptitude rebuild tab of the cultivation screen. It shows the
// general's fight power, its four aptitudes coloured by where they lie in their
// range and its talent skills, and sends one request 18 per rebuild (normal with
// item 3, advanced with item 36 from VIP 4; a sale id buys the item when none is
// held). The host scene receives the reply and shows the tab again: the refresh
// after a successful rebuild marks each aptitude risen, fallen or unchanged
// against the snapshot taken before the request. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TAbilAttr;
struct TAbility;
struct TGeneralDb;
struct TSpeciesInfoCF;
} // namespace ORVL

namespace tessel {

class CABase;
class CAction;
class CommData;
class ConfigManager;
class SceneBase;
class StringItem;

class PetOptRenew : public StudioWindow {
public:
    static constexpr int kStudioScene = 104;
    static constexpr int kNormalButton = 0;
    static constexpr int kAdvancedButton = 1;
    static constexpr int kFirstSkillSlot = 5;
    static constexpr int kLastSkillSlot = 8;
    static constexpr int kNormalItem = 3;
    static constexpr int kAdvancedItem = 36;
    static constexpr int kAdvancedVip = 4;
    static constexpr int kCommand = 18;
    // Project objects: item icons, currency icon, skill icons, skill overlay, change markers.
    static constexpr int kItemIconObject = 533;
    static constexpr int kMoneyIconObject = 535;
    static constexpr int kSkillIconObject = 528;
    static constexpr int kSkillOverlayObject = 349;
    static constexpr int kChangeObject = 1305;
    // Change marker kinds.
    static constexpr int kChangeExtDef = 2;
    static constexpr int kChangeIntDef = 4;
    static constexpr int kChangeHp = 5;
    static constexpr int kChangeAttack = 7;

    explicit PetOptRenew(SceneBase* scene);
    ~PetOptRenew() override;

    // Stores the general, refreshes (markers included while a rebuild is pending),
    // then clears the pending flag and stands on the scene; nothing without a scene.
    void show(int petId);
    void hide();
    void loadPanelInfo();
    // Sends request 18 for the chosen rebuild, after the snapshot; nothing when the
    // item must be bought and has no sale entry.
    void doPetRenewProcess();
    void showSkillInfo(int slot, int skillId);
    void showChangePic(int kind, int oldValue, int newValue, int x, int y);
    void clearResource();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwnerScene;
    int32_t m_nPetId = 0;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pAttackKeyText = nullptr;
    StringItem* m_pHpAptText = nullptr;
    StringItem* m_pAttackAptText = nullptr;
    StringItem* m_pExtDefAptText = nullptr;
    StringItem* m_pIntDefAptText = nullptr;
    std::vector<CAction*> m_vSkillIcons;
    std::vector<CABase*> m_vSkillSlots;
    StringItem* m_pSkillInfoText = nullptr;
    StringItem* m_pNormalCostText = nullptr;
    StringItem* m_pNormalOwnedText = nullptr;
    StringItem* m_pAdvCostText = nullptr;
    StringItem* m_pAdvOwnedText = nullptr;
    StringItem* m_pAdvCostKeyText = nullptr;
    StringItem* m_pVipTipText = nullptr;
    bool m_bNormalNeedBuy = false;
    bool m_bAdvNeedBuy = false;
    CAction* m_pNormalOwnedIcon = nullptr;
    CAction* m_pAdvOwnedIcon = nullptr;
    CAction* m_pNormalItemCostIcon = nullptr;
    CAction* m_pNormalMoneyCostIcon = nullptr;
    CAction* m_pAdvItemCostIcon = nullptr;
    CAction* m_pAdvMoneyCostIcon = nullptr;
    bool m_bShowChange = false;
    // External attack, external defence, HP, internal attack, internal defence.
    int32_t m_stOldAbility[5] = {0, 0, 0, 0, 0};
    CAction* m_pHpChangeIcon = nullptr;
    CAction* m_pAttackChangeIcon = nullptr;
    CAction* m_pExtDefChangeIcon = nullptr;
    CAction* m_pIntDefChangeIcon = nullptr;
    bool m_bNeedConfirm = false;
    bool m_bAdvanced = false;

private:
    // loadPanelInfo's steps: the two rebuilds' costs, the talent skills, the aptitudes
    // coloured by their range (the count of purple and orange ones), and the marks of change.
    void showCosts(CommData& data, ConfigManager& config);
    void showTalentSkills(const ORVL::TGeneralDb& general, const ORVL::TSpeciesInfoCF& species);
    int paintAptitudes(const ORVL::TAbilAttr& range, const ORVL::TAbility& apt, bool internal);
    void markAptitudeChanges(const ORVL::TAbility& apt, bool internal);
};

} // namespace tessel
