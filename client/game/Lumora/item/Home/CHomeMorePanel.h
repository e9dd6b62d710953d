// CHomeMorePanel: the fold-out panel of the home's more button (studio scene
// 480): achievements, mail, friends, rankings, settings, help and recommended
// line-ups. Every entry first closes the panel through the home. Its three
// dot rules also drive the dot on the more button. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CNewHomeScene;
class XAPPNode;

class CHomeMorePanel : public StudioWindow {
public:
    static const int kStudioScene = 480;

    CHomeMorePanel(CProject* project, CNewHomeScene* home);
    ~CHomeMorePanel() override;

    void showNotify() override;
    void handle(float dt) override;
    void updateIconTipStatus();

    bool gotoArchiveItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoMailItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoFrientItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoRankItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoMoreItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoHowPlayItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoGroupRecommAction(XAPPNode* source, XAPPNode* item);

    static int32_t checkAchievementNeedTip();
    static int32_t checkMailNeedTip();
    // 1 when new friends wait; with stale friend data it asks for the list and
    // answers 0 until the list comes.
    static int32_t checkFriendNeedTip();

    CNewHomeScene* m_pHomeScene;
    CAction* m_pAchievementTip = nullptr;
    CAction* m_pMailTip = nullptr;
    CAction* m_pFriendTip = nullptr;

private:
    void init();
    CAction* makeTip(int sprite);
};

} // namespace tessel
