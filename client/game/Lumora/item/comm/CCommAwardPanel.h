// CCommAwardPanel: the one pop-up in which the game hands the player awards: a
// title picture, one or two text lines, a list of award icons two to a row, and
// a plain button or a take button that sends the claim the panel was given. A
// screen makes it once (its own copy of scene 232 of the owner's project) and,
// for each batch, sets the texts and the claim, appends the awards, may register
// a close callback, and shows it. Tapping an icon opens the matching detail
// panel, each made on first use and kept. The claim block is owned: used once by
// the take button, replaced by the next setTitleAndCmd, or destroyed with the
// panel. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CommData.h"
#include "CommonPopPanel.h"

namespace tessel {

class BookSkillPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class EquipInfoPanel;
class List;
class IBeautyPopPanel;
class SceneBase;
class StringItem;
class XAPPNode;

// Called on the owner scene when the panel closes through a button.
typedef void (XAPPobject::*SEL_AwardPanelCallBack)(int32_t, int32_t);
#define awardpanel_selector(_SELECTOR) static_cast<::tessel::SEL_AwardPanelCallBack>(&_SELECTOR)

class CCommAwardPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 232;
    static constexpr const char* kCloseNotification = "GLOBAL_AWARD_PANEL_CLOSE";

    CCommAwardPanel(SceneBase* owner, int title, bool plainButton);
    ~CCommAwardPanel() override;

    // cmd -1 is no command: the take button shows disabled. claim is the block the
    // take button sends with cmd (for 98 the caller fills msgId).
    void setTitleAndCmd(const std::string& title, const std::string& text, int cmd,
                        std::optional<CommData::AwardClaim> claim, bool plainButton);
    void appendAwards(const std::vector<ORVL::TAwardCF>& awards);
    // Cleared by every hide: register again for each showing.
    void regActiveCallBack(SEL_AwardPanelCallBack callback, int32_t arg1, int32_t arg2);
    void show();
    void hide() override;
    void clearAndDestroyItems();
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;
    // The icons' tap callback: opens the detail panel of the tapped award.
    bool gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode* target);

    SceneBase* m_pOwnerScene;
    StringItem* m_pTitleLabel = nullptr;
    StringItem* m_pTextLabel = nullptr;
    StringItem* m_pText2Label = nullptr;
    List* m_pList = nullptr;
    int32_t m_nCmd = -1;
    std::optional<CommData::AwardClaim> m_oCmdParam;
    int32_t m_eTitle;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    // Made by the beauty feature's maker; null while none is installed.
    IBeautyPopPanel* m_pBeautyPanel = nullptr;
    BookSkillPanel* m_pBookSkillPanel = nullptr;
    SEL_AwardPanelCallBack m_pfnActiveCallBack = nullptr;
    int32_t m_nCallBackArg1 = 0;
    int32_t m_nCallBackArg2 = 0;

private:
    void setButtons(bool plainButton, int cmd);
    void take();
};

} // namespace tessel
