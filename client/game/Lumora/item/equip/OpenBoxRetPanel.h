// OpenBoxRetPanel: the pop-up that shows what one opened box gave, from studio
// scene 454: one award card (OpenBoxRetItem, studio scene 162) at element 0 and,
// under it, the lines its owner builds from the world messages of one template,
// the last text first, opened scrolled to the end. The owner is the action
// listener and decides what the buttons do (1 open again, 2 and 6 close); the
// pop-up only lays out and shows. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommonPopPanel.h"
#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class CAction;
class ConfigManager;
class CSprite;
class SceneBase;
class StringItem;

class OpenBoxRetItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 162;
    static constexpr int kLargeFrameObject = 827; // generals and beauties
    static constexpr int kFrameObject = 334;
    static constexpr int kMarkObject = 1449;
    static constexpr uint32_t kItemColour = 0xFFFF9933u;

    explicit OpenBoxRetItem(CProject* project);
    ~OpenBoxRetItem() override;

    void setAward(const ORVL::TAwardCF& award);

    ORVL::TAwardCF m_stRealAward;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
    CAction* m_pIcon = nullptr;
    CSprite* m_pFrame = nullptr;
    CAction* m_pMark = nullptr;

private:
    // setAward's last step: the icon in its frame, with the mark of a general or a chip.
    void showIcon(const ORVL::TAwardCF& award, ConfigManager* config);
};

class OpenBoxRetPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 454;
    static constexpr int kOpenAgainSprite = 1;
    static constexpr int kCloseSprite = 2;
    static constexpr int kCornerCloseSprite = 6;
    static constexpr int kMsgFontHeight = 18;
    // Where the close button stands without, resp. beside, the open-again button.
    static constexpr int kCloseAloneX = 140;
    static constexpr int kCloseBesideX = 40;

    explicit OpenBoxRetPanel(SceneBase* scene);
    ~OpenBoxRetPanel() override;

    // A new card for the award, stacked once on top of the scene's pop-ups under
    // the mask and centred; the open-again button hidden when asked.
    void show(const ORVL::TAwardCF& award, bool hideOpenAgain);
    // The list holds the texts, the last first, scrolled to its end when taller than its area.
    void setMsg(const std::vector<std::string>& texts);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;

    SceneBase* m_pScene;
    OpenBoxRetItem* m_pAwardItem = nullptr;
    BaseList* m_pMsgList = nullptr;

private:
    void clearMsgRows();
};

} // namespace tessel
