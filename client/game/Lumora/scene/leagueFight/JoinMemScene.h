// JoinMemScene (20106): the league's members in this week's city battle, two
// cells to a row, assigned members first, then those signed in, then the
// rest, each group by fight power. A header shows how many have signed in and
// the player's own state, assignment and time. The screen sends no request: it
// shows what the player model holds, rebuilt on each show. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace ORVL {
struct TLeaguePlayersDb;
}

namespace tessel {

class ScrollList;
class StringItem;

// True when a goes before b in the list: by battle state 2, 1, 0, then by the
// higher fight power of the cached hot data (0 without it or when it is not a number).
bool sortLeagersByScore(const ORVL::TLeaguePlayersDb& a, const ORVL::TLeaguePlayersDb& b);

class JoinMemScene : public SceneBase {
public:
    static constexpr int kStudioScene = 574;
    // Layout 0.
    static constexpr int kListBase = 3;
    static constexpr int kSignCountBase = 6;
    static constexpr int kSignStateBase = 8;
    static constexpr int kAssignBase = 10;
    static constexpr int kTimeBase = 12;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr uint32_t kAssignedColour = 0xFF00FF00u;

    explicit JoinMemScene(CProject* project);
    ~JoinMemScene() override;

    void handle(float dt) override;
    bool execute(int event, void* payload) override;
    void hideNotify() override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void clear();

    ScrollList* m_pMemberList = nullptr;
    StringItem* m_pSignCountLabel = nullptr;
    StringItem* m_pSignStateLabel = nullptr;
    StringItem* m_pAssignLabel = nullptr;
    StringItem* m_pTimeLabel = nullptr;
};

} // namespace tessel
