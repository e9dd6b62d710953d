// FriendRequesterScene (20040): the players who asked to befriend the player, one
// row each. Accept one, accept all or refuse all go out as 59 with the waiting
// indicator; a successful reply rebuilds the rows and makes the next message read
// ask the server again. Shown with a text in extra (the team view's confirmation)
// it toasts it once. Its back button marks the requests seen; the back key does
// not. Main thread only.
#pragma once

#include <map>
#include <string>

#include "FriendRowsScene.h"

namespace tessel {

class FriendRequesterScene : public FriendRowsScene {
public:
    static constexpr int kStudioScene = 194;
    // Layout 1.
    static constexpr int kBackTag = 1;
    static constexpr int kAcceptAllTag = 3;
    static constexpr int kRefuseAllTag = 4;
    // The team view's mode for a player reached from here.
    static constexpr int kTeamViewMode = 2;

    explicit FriendRequesterScene(CProject* project);

    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    void buildList();
    // out: the uin of every row, in list order, to flag.
    void genRequestMap(bool flag, std::map<std::string, bool>& out);
    // 59 with the player's id, flag as its mode and targets, with the waiting indicator.
    void sendAddFriendRequest(bool flag, const std::map<std::string, bool>& targets);

    std::string m_sShowMsg;

private:
    void markRequestsSeen();
    void answerAll(bool accept);
    bool replyAction(int cmd, int code) override;
};

} // namespace tessel
