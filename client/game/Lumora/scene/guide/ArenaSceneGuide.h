// ArenaSceneGuide (scene 20056): the arena guide's tutorial over the robbery
// board. It asks the server for no board: at construction it writes a fixed
// board into the robbery state of CommData, and at each of the guide's three
// fight steps a fixed report and the board change that follows it, then plays
// the fight on the battle scene, which comes back here pushed and posts its
// result. The board's own change run then plays on the cells, and the first
// "GRID_CHANGE_END" continues the guide. Only the last step talks to the server
// (command 78, retried twice), whose success opens the real board and asks for
// it. The story starts on show only before the first fight (tries left 8); after
// a fight the change run continues it. Main thread only.
#pragma once

#include <cstdint>

#include "JieBiaoScene.h"
#include "TutorialScene.h"

namespace tessel {

class CAction;
class ChallengeConfirmGuide;

class ArenaSceneGuide : public TutorialScene<JieBiaoScene> {
public:
    // Tries left on the built board; each fight step writes its own value.
    static constexpr int32_t kBuiltBoardTries = 8;

    explicit ArenaSceneGuide(CProject* project);
    ~ArenaSceneGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    // Only the confirm panel's fight button, passed on by the panel, acts here.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // The robbery state with the tutorial's board (tag 4) and 8 tries.
    void buildRankBattleInfo();
    // One fight's report into CommData.m_stPkReport, and the reward the board
    // shows after it (m_nPendingCharm).
    void buildPKDataGold();
    void buildPKDataSilver();
    void buildPKDataCopper();
    // The board change of the fight of step 6, 8 or 10; any other step an empty one.
    void buildPkGridOut(int step);
    // The fight steps: step written, report built, fight shown.
    void pkGoldGrid(int step);
    void pkSilverGrid(int step);
    void pkCooperGrid(int step);
    // Arena step := step, then command 78 {uid, step, family 1}.
    void setArenaGuideEnd(int32_t step);
    // Resends 78 with the stored arena step twice, then the network error dialog.
    void setArenaGuideEndError();
    // Observer of "GRID_CHANGE_END": observes no more and continues the guide.
    void endGridChange(void* object);

    int32_t m_nRetryCount = 0;
    CAction* m_pConfirmAction = nullptr;
    ChallengeConfirmGuide* m_pConfirmPanel = nullptr;

private:
    // Observes the fight's result with the board's handlers and shows the battle,
    // coming back here.
    void showGuideFight();
};

} // namespace tessel
