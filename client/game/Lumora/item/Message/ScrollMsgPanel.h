// ScrollMsgPanel: the notices board (studio scene 263) the home opens once per
// login: the titles of the notices current at server now on the left, the
// selected one's text on the right with a go-to button when it names a screen.
// The notices are configuration rows; rows, decoration and button are rebuilt on
// every show, and the selected index survives shows. With no current notice the
// board does not open. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CSprite;
class CSrollMsgContentItem;
class List;
class SceneBase;
class XAPPNode;

class ScrollMsgPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 263;
    static constexpr int kListPlace = 0;
    static constexpr int kContentX = 372;
    static constexpr int kContentY = 0;
    static constexpr int kCloseObject = 1723;
    static constexpr int kCloseX = 681;
    static constexpr int kCloseY = 72;
    static constexpr int kDecorationObject = 568;
    static constexpr int kDecorationAction = 34;
    static constexpr int kDecorationX = -50;
    static constexpr int kDecorationY = 100;

    explicit ScrollMsgPanel(SceneBase* scene);
    ~ScrollMsgPanel() override;

    // Lists the current notices and stacks the board; nothing without an owner or a notice.
    void show();
    void hide() override;
    void clearList();
    void updateList();
    bool itemAction(Component* source, Component* item) override;
    bool gotoBtnScene(XAPPNode* button, XAPPNode* unused);
    bool closeBtnAction(XAPPNode* button, XAPPNode* unused);

    // Whether a notice row is listed at server now: strictly inside its window, kind 1 or 3.
    static bool isListed(int32_t startTime, int32_t endTime, int32_t showMode, int64_t now);

    SceneBase* m_pScene;
    List* m_pTitleList = nullptr;
    int m_nRowCount = 0;
    int m_nSelected = 0;
    CAction* m_pDecoration = nullptr;
    CSrollMsgContentItem* m_pContentItem = nullptr;
    CSprite* m_pCloseBtn = nullptr;
};

} // namespace tessel
