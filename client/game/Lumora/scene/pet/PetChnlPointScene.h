// PetChnlPointScene (20082): the meridian point screen, where the player opens
// and trains the points of one meridian line of one general. Studio scene 381:
// the line's 25 points in a horizontal list (the line picture, then five strips
// of five), the number of points of each quality in the line, the stock of 修炼丹
// (item 30) and 定神丹 (item 35), and under the list the opening or the training
// panel of the selected point. Their buttons send command 165; a success plays an
// effect on the point under the input lock and refills the line from the player
// model when it ends. A line from the server may hold more points than a line
// can: only the first 25 are shown and one line is logged. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "PlayerState.h"
#include "SceneBase.h"

namespace tessel {

class ChnlInfoPanel;
class ChnlLine;
class ChnlPointClosePanel;
class ChnlPointItem;
class CSprite;
class PetChnlPointTipPanel;
class ScrollList;
class StringItem;

class PetChnlPointScene : public SceneBase {
public:
    static constexpr int kStudioScene = 381;
    // Layout 0: the counts of qualities 1 to 5 on elements 6 down to 2, the pill
    // labels and counts, the list's bounds, the panels' anchor and the title.
    static constexpr int kPillKeyBase = 7;
    static constexpr int kPillCntBase = 8;
    static constexpr int kCalmKeyBase = 9;
    static constexpr int kCalmCntBase = 10;
    static constexpr int kListBase = 11;
    static constexpr int kPanelBase = 12;
    static constexpr int kTitleBase = 14;
    static constexpr int kBackSprite = 1;
    static constexpr int kLineObject = 1259;
    static constexpr int kStrips = 5;
    static constexpr int kPillItem = 30;
    static constexpr int kCalmPillItem = 35;
    // Dialog values of the gold point's question.
    static constexpr int kDlgTrainGoldOk = 11002;
    static constexpr int kDlgTrainGoldCancel = 11003;
    // Result code of a training without enough 修炼丹; sect ids start here.
    static constexpr int kCodeNoPills = 111;
    static constexpr int kFirstSect = 101;

    explicit PetChnlPointScene(CProject* project);
    ~PetChnlPointScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    // Refills the strips from the player model, selects the kept position again,
    // then the top texts.
    void updateData();
    void refreshTopInfo();
    // index: a point index from a tap, or the kept position from a refill.
    void procSelectPoint(int index);
    // Sends the training request kept in m_nReqPointId and the two flags.
    void doRequestOptChnlPoint();
    // The success effect's end: refill and unlock.
    void playEffectEnd();
    // The pop-up on where 修炼丹 come from, made on first use.
    void showPetChnlPointPanel();

    int32_t m_nPetId = 0;
    int32_t m_nLine = 1;
    int32_t m_nSelPoint = -1;
    ScrollList* m_pPointList = nullptr;
    CSprite* m_pLinePicture = nullptr;
    ChnlLine* m_pStrips[kStrips] = {};
    ChnlPointClosePanel* m_pClosePanel = nullptr;
    ChnlInfoPanel* m_pInfoPanel = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pQualityCntText[5] = {};
    StringItem* m_pPillCntText = nullptr;
    StringItem* m_pCalmPillCntText = nullptr;
    ChnlPointItem* m_pSelItem = nullptr;
    int32_t m_nReqPointId = -1;
    bool m_bReqUseCalmPill = false;
    bool m_bReqBuyCalmPill = false;
    PetChnlPointTipPanel* m_pTipPanel = nullptr;

private:
    // Queues command 165 for the point; logs and sends nothing without a queue.
    void sendPointRequest(int32_t pointId, bool useCalmPill, bool buyCalmPill);
    void goBack();
    // The points of line m_nLine, at most a line's 25.
    std::vector<ORVL::TGeneralChannelInfo> linePoints();
    // Every label the scene made, deleted with it.
    std::vector<StringItem*> m_vLabels;
};

} // namespace tessel
