/*
 * Fills a report request from the scene's player and viewed tournament plus the caller's match and
 * round, without sending it.
 */
#include "SymposiumReportRequest.h"

#include <string>

#include "CSymposiumScene.h"
#include "CommData.h"

namespace tessel {

std::string symposiumOwnUid(CSymposiumScene& scene) {
    return scene.m_pCommData != nullptr ? std::to_string(scene.m_pCommData->m_stLoginParam.uid) : std::string();
}

ORVL::TGetWulinPkReport550ParamIn symposiumReportRequest(CSymposiumScene& scene, const ORVL::TMatchPlayerDb& match,
                                                        int32_t round) {
    ORVL::TGetWulinPkReport550ParamIn request;
    request.uid = symposiumOwnUid(scene);
    request.symposiumIndex = scene.getOptSymposiumIndex();
    // The uids keep the match's order, player 1 first, whichever of them is the logged-in player.
    request.player1Uid = match.player1.uid;
    request.player2Uid = match.player2.uid;
    request.boutIndex = round;
    return request;
}

} // namespace tessel
