// The friend screens' registration and what they share: the friend list
// (20034), the random players (20039) and the friend requests (20040); how a
// viewed player relates to the player; and the team button of their cells.
// Main thread only.
#pragma once

#include <string>

namespace tessel {

class CommData;

// How a viewed player relates to the player, passed in the scene parameters
// between a player's team view, the beauty houses and the interaction.
enum EPlayerRelation : int {
    RELATION_FRIEND = 1,
    RELATION_REQUESTER = 2,
    RELATION_OTHER = 3,
};

// The friend screens and the mail in place of their placeholders.
void registerSocialScenes();

// The team of uin: asked (60, with the waiting indicator) when none is cached or
// the cached one is stale, else the team view in viewMode (1 friend list,
// 2 requests, 3 random players).
void showFriendTeam(CommData& data, std::string uin, int viewMode);

} // namespace tessel
