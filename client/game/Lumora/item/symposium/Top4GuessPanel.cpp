/*
 * Lets the player pick kMostPicks candidates from the last 32 and queues the bet on them.
 * loadCards() builds the cards from the shared data or, when there are none, asks the scene for
 * them and waits for its notice, which leads to getTop32Player(). The selection is kept only in
 * the cards themselves, so cardTapped() and onRequestDone() both walk the list to find it.
 */
#include "Top4GuessPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "GuessPlayerItem.h"
#include "NotificationCenter.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SymposiumClock.h"
#include "Toast.h"
#include "TournamentMsg.h"

namespace tessel {

namespace top4_guess_panel {

const char* const kInstruction = "点击选择你认为有机会成为4强的玩家（选4个）";
const char* const kMultiplier = "猜中得1.5/2/2.5/3倍注金（根据猜中个数）";
const char* const kNotFour = "需要选择4位参赛者";
const char* const kNoMorePicks = "少侠，不能再选更多了";
const char* const kNoPlayers = "未找到32强选手";

} // namespace top4_guess_panel

Top4GuessPanel::Top4GuessPanel(CSymposiumScene* scene, int titleFrame)
    : GuessPanelBase(scene, kStudioScene, true, kConfirmTag, top4_guess_panel::kInstruction,
                     top4_guess_panel::kMultiplier, true),
      m_pScene(scene) {
    showTitleFrame(kTitleSprite, titleFrame);
}

Top4GuessPanel::~Top4GuessPanel() = default;

// Gives null for a list item of another type, which callers skip.
GuessCard* Top4GuessPanel::ownCard(Component* c) const {
    return dynamic_cast<Top4GuessItem*>(c);
}

bool Top4GuessPanel::insertPlayers() {
    const CommData* data = commData();
    if (data == nullptr)
        return false;
    std::vector<ORVL::TWulinPlayer> players;
    for (const std::vector<ORVL::TMatchPlayerDb>& zone : data->m_vGuessPlayers32)
        for (const ORVL::TMatchPlayerDb& match : zone) {
            // Each match yields two candidates, so 16 matches make 32 cards.
            players.push_back(match.player1);
            players.push_back(match.player2);
        }
    // Stable, so players whom sortScore ranks equal keep their zone and match order on every
    // build.
    std::stable_sort(players.begin(), players.end(), GuessPlayerItem::sortScore);
    for (size_t i = 0; i < players.size(); ++i) {
        auto* card = new Top4GuessItem(m_pScene);
        card->bindData(players[i]);
        insertCard(card, static_cast<int>(i));
    }
    return !players.empty();
}

void Top4GuessPanel::loadCards() {
    if (insertPlayers() || m_pScene == nullptr)
        return;
    // Until hidden: the scene posts at once when it holds the candidates, else on its reply.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(Top4GuessPanel::getTop32Player), CSymposiumScene::kNoticeMatchPlayers, nullptr);
    // Must follow addObserver: a notice posted during this call would otherwise be missed and the
    // list would stay empty.
    m_pScene->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_32);
}

void Top4GuessPanel::getTop32Player(void*) {
    // Cleared first, so that a repeated notice does not add the same players twice.
    clearList();
    if (!insertPlayers())
        Toast::showText(top4_guess_panel::kNoPlayers);
}

void Top4GuessPanel::cardTapped(GuessCard* card) {
    int selected = 0;
    for (Component* c : m_pList->getList())
        if (GuessCard* each = ownCard(c); each != nullptr && each->isSelected())
            ++selected;
    // The count includes the tapped card. At the limit a selected card can therefore still be
    // deselected, while a further one is refused with a toast.
    if (selected < kMostPicks || card->isSelected())
        card->setSelect(!card->isSelected());
    else
        Toast::showText(top4_guess_panel::kNoMorePicks);
}

void Top4GuessPanel::onRequestDone() {
    std::vector<std::string> uids;
    for (Component* c : m_pList->getList())
        if (auto* card = dynamic_cast<Top4GuessItem*>(c); card != nullptr && card->isSelected())
            uids.push_back(card->m_stPlayer.uid);
    // Too few picks end here with a toast and the selection intact; cardTapped() has already kept
    // the number from going above the limit.
    if (uids.size() < static_cast<size_t>(kMostPicks)) {
        Toast::showText(top4_guess_panel::kNotFour);
        return;
    }
    ORVL::TRaiseFourPlayerParamIn in;
    in.symposiumIndex = viewedNumber();
    // The ids stand in list order, sorted by score, not in the order they were tapped.
    in.playerIds = uids;
    in.stake = currentStake();
    queueRequestOn(commData(), m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr,
                   CMD_RAISE_FOUR_PLAYER, in, true);
}

} // namespace tessel
