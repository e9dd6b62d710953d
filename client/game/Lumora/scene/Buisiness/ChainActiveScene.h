// ChainActiveScene: the shape the boxing, charm and rose pages of the events hub
// share. Each shows the open step of its chain type (asked of the hub's open
// rule on every showing and after every successful claim), the count-down to
// the step's end, the player's progress, the target in picture digits, the gift
// packet's name and at most three of its contents, a go button to the feature
// that earns progress and a claim button (command 280). A member gives only its
// constants, its progress text and its go action. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfActivities.h"
#include "SceneBase.h"

namespace ORVL {
struct TChainActiveDb;
} // namespace ORVL

namespace tessel {

class BeautyActiveItem;
class CBuisinessScene;
class CSprite;
class ImageText;
class StringItem;
class XAPPNode;

// What differs between the members of the family.
struct ChainPageMember {
    int studioScene;
    int32_t chainType;
    int endLabelBase; // layout 0 element of "结束倒计时："
    int goButton;     // layout 1 element
    const char* initialProgress;
};

class ChainActiveScene : public SceneBase {
public:
    // Layout 0.
    static const int kCountDownBase = 2;
    static const int kFirstAwardBase = 3;
    static const int kProgressBase = 6;
    static const int kGiftNameBase = 7;
    static const int kTargetBase = 8;
    static const size_t kMaxAwardRows = 3;
    // Layout 1.
    static const int kClaimButton = 1;
    static const int kDigitsObject = 1960;

    ChainActiveScene(CProject* project, SceneBase* hub, const ChainPageMember& member);
    ~ChainActiveScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    // Removes and destroys the award rows.
    void clear();

    bool goBoxingItemAction(XAPPNode* clicked, XAPPNode* target);
    bool goGetItemAction(XAPPNode* clicked, XAPPNode* target);

    CBuisinessScene* m_pHub = nullptr; // not owned
    StringItem* m_pCountDownLabel = nullptr;
    StringItem* m_pProgressLabel = nullptr;
    ImageText* m_pTargetDigits = nullptr;
    StringItem* m_pGiftNameLabel = nullptr;
    CSprite* m_pClaimButton = nullptr; // the studio scene's
    CSprite* m_pGoButton = nullptr;    // the studio scene's
    std::vector<BeautyActiveItem*> m_vAwardRows;
    float m_fTickAccum = 0.0f;
    // The step shown and its key; kept when no step of the type is open any more.
    ORVL::TChainActiveCF m_stActiveCf;
    int32_t m_nActiveId = 0;

protected:
    virtual std::string progressText(const ORVL::TChainActiveDb* record) const = 0;
    virtual void go() = 0;
    // The adventure hub on its charm boxing, or the toast naming the opening level.
    void goCharmBoxing();

    const ChainPageMember m_member;

private:
    void init();
    void updateCountDown();
};

} // namespace tessel
