// FriendMsgScene (20073): the messages about the player's friends, rebuilt from
// the two friend boxes of the player model each time it shows: the new ones
// (box 3) above the seen ones (box 2), each box from its last record to its
// first. Leaving by the back sprite marks the new ones seen; the back key does
// not. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class BaseList;

class FriendMsgScene : public SceneBase {
public:
    static constexpr int kStudioScene = 291;
    // Layout 0.
    static constexpr int kListBase = 1;
    // Layout 1.
    static constexpr int kBackTag = 0;
    // Boxes of CommData::m_vMsgRecordsByKind.
    static constexpr int kSeenBox = 2;
    static constexpr int kNewBox = 3;

    explicit FriendMsgScene(CProject* project);
    ~FriendMsgScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void clear();
    // Box 3, last first, appended to box 2; box 3 emptied.
    void resetMsg();

    BaseList* m_pMsgList = nullptr; // owned through the recycle list
};

} // namespace tessel
