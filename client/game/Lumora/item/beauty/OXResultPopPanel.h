// OXResultPopPanel: what the player got from an intimacy, shown when the
// intimacy animation ends: the permanent bonus to the leading general (at most
// two attributes), the 花红 paid, and one follow-up: a beauty stunt the intimate
// count has just unlocked (OK opens the beauty hall on it), the own hero when he
// can be raised (OK opens his cultivation screen), the stunt picture while the
// stunt feature already runs, or "未发生任何事情". Reads the beauty's row and
// CommData; sends nothing. Studio scene 20. One per interaction screen, reused
// for every result. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommonPopPanel.h"

namespace ORVL {
struct TBeautyCF;
}

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class OXResultPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 20;
    // Layout elements of layer 0.
    static constexpr int kBonusTitleElement = 1;
    static constexpr int kBonusLine1Element = 2;
    static constexpr int kBonusLine2Element = 3;
    static constexpr int kRewardTitleElement = 4;
    static constexpr int kRewardNameElement = 5;
    static constexpr int kRewardCountElement = 6;
    static constexpr int kPictureElement = 7;
    static constexpr int kNothingElement = 8;
    // Sprites of the scene.
    static constexpr int kCloseSprite = 5;
    static constexpr int kBannerSprite = 6;
    static constexpr int kOkSprite = 7;
    enum { BANNER_GENERAL = 0, BANNER_NEW_STUNT = 1, BANNER_RUNNING_STUNT = 2 };
    enum { OK_NONE = 0, OK_GENERAL = 1, OK_BEAUTY_HALL = 2 };
    static constexpr int kStuntIconObject = 1821;
    // The bonus lines' colours, written signed.
    static constexpr int64_t kBonusNameColour = -1516607;   // 0xFFE8DBC1
    static constexpr int64_t kBonusValueColour = -14948552; // 0xFF1BE738
    static constexpr int kBonusFont = 18;

    explicit OXResultPopPanel(SceneBase* scene);
    ~OXResultPopPanel() override;

    // Fills the pop-up for the beauty and stacks it on the scene, centred.
    void show(const ORVL::TBeautyCF& beauty);
    void hide() override;
    void setPanelInfo(const ORVL::TBeautyCF& beauty);
    // The stunt the intimate count has newly unlocked, or 0; each unlock is told once.
    int32_t getBeautyBattleFieldId();
    bool onClickOk(XAPPNode* source, XAPPNode* item);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    // tag(18, name colour) + name + tag(18, value colour) + "+" + tag(18, value colour) + value.
    static std::string bonusLine(const std::string& name, const std::string& value);

    SceneBase* m_pScene;
    StringItem* m_pBonusLine1 = nullptr;
    StringItem* m_pBonusLine2 = nullptr;
    StringItem* m_pRewardCount = nullptr;
    StringItem* m_pNothingText = nullptr;
    Component* m_pResultIcon = nullptr; // owned; replaced on every show
    CSprite* m_pResultBanner = nullptr; // of the studio scene
    Component* m_pOkButton = nullptr;   // of the studio scene
    int32_t m_nOkAction = OK_NONE;
    int32_t m_nBattlefieldId = 0;

private:
    void init();
    void dropResultIcon();
    // Places the picture on the anchor, as wide as the anchor, and owns it.
    void placeResultIcon(Component* picture);
    Component* stuntPicture(int32_t battlefieldId);
};

} // namespace tessel
