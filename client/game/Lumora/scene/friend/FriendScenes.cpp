/*
 * Connects the social screens to the scene registry and holds the team opening step that the
 * friend screens share.
 */
#include "FriendScenes.h"

#include "CommData.h"
#include "FriendBeautyScene.h"
#include "FriendInteractScene.h"
#include "FriendMainScene.h"
#include "FriendMsgScene.h"
#include "FriendRandomScene.h"
#include "FriendRequesterScene.h"
#include "PersonalMsg.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"

namespace tessel {

void registerSocialScenes() {
    // Each function builds its screen only when it is called; registering creates none.
    SceneRegistry::registerScene(SCENE_FRIEND_MAIN, [](CProject* project) { return new FriendMainScene(project); });
    SceneRegistry::registerScene(SCENE_FRIEND_RANDOM, [](CProject* project) { return new FriendRandomScene(project); });
    SceneRegistry::registerScene(SCENE_FRIEND_REQUESTER,
                                 [](CProject* project) { return new FriendRequesterScene(project); });
    SceneRegistry::registerScene(SCENE_FRIEND_INTERACT,
                                 [](CProject* project) { return new FriendInteractScene(project); });
    SceneRegistry::registerScene(SCENE_FRIEND_MSG, [](CProject* project) { return new FriendMsgScene(project); });
    SceneRegistry::registerScene(SCENE_FRIEND_BEAUTY, [](CProject* project) { return new FriendBeautyScene(project); });
    SceneRegistry::registerScene(SCENE_PERSONAL_MSG, [](CProject* project) { return new PersonalMsg(project); });
}

// Opens the team at once if the model needs no refresh for it, otherwise only requests it and
// returns. viewMode isn't used on that path: the calling screen passes its own mode to
// enterFriendPetScene when the CMD_QUERY_ALL_INFO_TEAM reply arrives.
void showFriendTeam(CommData& data, std::string uin, int viewMode) {
    if (data.isNeedRefreshTeamInfo(uin))
        data.requestSingleFriendInfo(uin);
    else
        data.enterFriendPetScene(uin, viewMode);
}

} // namespace tessel
