/*
 * Fills the champion bet's list with one card per candidate and turns the selected card into a bet
 * request. loadCards tries the matches already in CommData first and registers for the scene's
 * notice only when they yield no card. The notice handler empties the list and refills it through
 * the same insertPlayers, so both paths give the same order. onRequestDone then takes the player
 * id from the selected card.
 */
#include "TopGuessPanel.h"

#include <string>
#include <vector>

#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "GuessPlayerItem.h"
#include "NotificationCenter.h"
#include "SceneRequest.h"
#include "SymposiumClock.h"
#include "Toast.h"
#include "TournamentMsg.h"

namespace tessel {

namespace top_guess_panel {

const char* const kInstruction = "点击选择你认为将成为武林盟主的玩家（选1个）";
const char* const kMultiplier = "猜中得2倍下注金";
const char* const kNoPlayer = "请选择一个竞赛者";
const char* const kNoPlayers = "找不到4强选手";

} // namespace top_guess_panel

TopGuessPanel::TopGuessPanel(CSymposiumScene* scene, int titleFrame)
    : GuessPanelBase(scene, kStudioScene, true, kConfirmTag, top_guess_panel::kInstruction,
                     top_guess_panel::kMultiplier, true),
      m_pScene(scene) {
    showTitleFrame(kTitleSprite, titleFrame);
}

TopGuessPanel::~TopGuessPanel() = default;

GuessCard* TopGuessPanel::ownCard(Component* c) const {
    return dynamic_cast<TopGuessItem*>(c);
}

// Two matches give cards at positions 0 to 3. The result is false both without CommData and with
// an empty match list, so callers treat the two alike.
bool TopGuessPanel::insertPlayers() {
    const CommData* data = commData();
    if (data == nullptr)
        return false;
    int at = 0;
    for (const ORVL::TMatchPlayerDb& match : data->m_vGuessPlayers4)
        for (const ORVL::TWulinPlayer* player : {&match.player1, &match.player2}) {
            auto* card = new TopGuessItem(m_pScene);
            card->bindData(*player);
            insertCard(card, at++);
        }
    return at > 0;
}

void TopGuessPanel::loadCards() {
    if (insertPlayers() || m_pScene == nullptr)
        return;
    // Until hidden: the scene posts at once when it holds the candidates, else on its reply.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(TopGuessPanel::getTopPlayer), CSymposiumScene::kNoticeMatchPlayers, nullptr);
    // The observer must already be registered here, because a notice posted during this call would
    // otherwise be missed.
    m_pScene->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_4);
}

void TopGuessPanel::getTopPlayer(void*) {
    // insertPlayers numbers from 0 again, so without this a repeated notice would list players
    // twice.
    clearList();
    if (!insertPlayers())
        Toast::showText(top_guess_panel::kNoPlayers);
}

void TopGuessPanel::onRequestDone() {
    const auto* card = static_cast<const TopGuessItem*>(firstSelected());
    // A card with an empty id counts as no choice, so no bet goes out without a player.
    if (card == nullptr || card->m_stPlayer.uid.empty()) {
        Toast::showText(top_guess_panel::kNoPlayer);
        return;
    }
    ORVL::TRaiseWinerParamIn in;
    in.symposiumIndex = viewedNumber();
    in.playerId = card->m_stPlayer.uid;
    in.stake = currentStake();
    queueRequestOn(commData(), m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_RAISE_WINNER,
                   in, true);
}

} // namespace tessel
