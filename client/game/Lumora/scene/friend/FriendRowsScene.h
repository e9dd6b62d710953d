// FriendRowsScene: what the random players (20039) and the friend requests
// (20040) share: one list of player rows over layout 0's list area, owned by the
// screen, the world roll bar, and the replies of the request queue handed to the
// screen's replyAction. Main thread only.
#pragma once

#include "SceneBase.h"

namespace ORVL {
struct THotDataInfo;
}

namespace tessel {

class List;

class FriendRowsScene : public SceneBase {
public:
    // Layout 0.
    static constexpr int kListBase = 1;

    FriendRowsScene(CProject* project, int studioScene);
    ~FriendRowsScene() override;

    bool execute(int event, void* payload) override;

    // Deletes every row.
    void clearList();

    List* m_pRowList = nullptr;

protected:
    // A row of this type for the player at the list's end, reporting to this screen.
    void appendRow(const ORVL::THotDataInfo& player, int rowType);
    // A reply of the request queue; true when it is taken.
    virtual bool replyAction(int cmd, int code) = 0;
};

} // namespace tessel
