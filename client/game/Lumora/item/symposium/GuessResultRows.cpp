/*
 * Builds the three rows of the bet results, for the sect, the top-4 and the champion bet, and
 * sends their award claims. Each constructor loads its studio scene and settles the look once: no
 * bet to show, result awaited, or decided. The shared helpers hide, reframe or disable the scene's
 * sprites for these looks. A tap on the claim button arrives in itemAction and goes out through
 * claim; the row does not change its own look then, so it has to be rebuilt to show a claimed
 * award.
 */
#include "GuessResultRows.h"

#include <algorithm>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CSymposiumScene.h"
#include "CommandTable.h"
#include "GuessResultCards.h"
#include "PanelLayout.h"
#include "SceneRequest.h"
#include "SectRankMsg.h"
#include "StringItem.h"
#include "SymposiumRowParts.h"
#include "TournamentMsg.h"
#include "app_os.h"

namespace tessel {

// Local to this file.
namespace guess_result_rows {

using namespace guess_results;

// Claim buttons have the same sprite type in every row, so the type alone does not tell whose
// button was tapped. Callers therefore also check that item is the row itself.
bool isClaimButton(Component* source, int claimType) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    return sprite != nullptr && sprite->m_nType == claimType;
}

// The claim of the viewed tournament's bet award, with no scene: the reply
// reaches the tournament scene, which toasts and reloads the panel.
template <class R> void claim(CSymposiumScene* scene, int cmd) {
    if (scene == nullptr) {
        appLog("bet results: no tournament scene; claim %d is not sent\n", cmd);
        return;
    }
    R in;
    // Read at the tap and not kept from construction, so the request names the tournament the
    // scene views at that moment.
    in.symposiumIndex = scene->getOptSymposiumIndex();
    queueHostRequest(cmd, in, true);
}

// A decided bet's claim button: claimed, nothing won, or left tappable as the studio draws it.
void settleClaim(CABase* button, bool claimed, int32_t award) {
    // Claimed is tested first, because a claimed bet still has its award: claimed with 300 shows
    // the taken frame, unclaimed with 0 the nothing frame, and unclaimed with 300 leaves the
    // button alone.
    if (claimed)
        disableClaim(button, kClaimTaken);
    else if (award == 0)
        disableClaim(button, kClaimNothing);
}

// The sect and champion rows while their result is awaited: no claim, no
// award, and the stamp lowered under the card.
void showAwaited(StudioWindow& row, int sceneId, StringItem* award) {
    setShown(panelSceneSprite(row, sceneId, GuessRowLayout::kClaimSprite), false);
    setShown(panelLayoutBase(row, sceneId, 1, GuessRowLayout::kDecorSprite2), false);
    setShown(panelLayoutBase(row, sceneId, 1, GuessRowLayout::kDecorSprite1), false);
    if (award != nullptr)
        award->setVisible(false);
    CABase* stamp = panelLayoutBase(row, sceneId, 1, GuessRowLayout::kStampSprite);
    if (stamp == nullptr)
        return;
    // The constructors hide the stamp before they call this, so it has to be shown again here;
    // hiding it afterwards would leave the awaited row without a stamp.
    stamp->setVisible(true);
    showFrame(stamp, kStampAwaited);
    // The drop is added to the present position, so a second call on the same row would lower the
    // stamp twice. Each row calls this at most once, from its constructor.
    stamp->setPosition(stamp->getX(), stamp->getY() + GuessRowLayout::kAwaitedDrop);
}

// A row without a bet to show: no decorations, nothing to claim, the stamp in
// frame (or hidden for a negative frame).
void showNoBet(StudioWindow& row, int sceneId, int claimType, CABase* stamp, int frame) {
    disableClaim(panelSceneSprite(row, sceneId, claimType), kClaimNothing);
    // Frame 0 is the missed stamp, so only a negative number can stand for no stamp.
    setShown(stamp, frame >= 0);
    if (frame >= 0)
        showFrame(stamp, frame);
}

} // namespace guess_result_rows

// ---- the sect bet

RetGroupGuess::RetGroupGuess(SceneBase* scene, const TGroupGuessRet& ret)
    : m_pScene(guess_results::tournamentOf(scene)) {
    using namespace guess_results;
    // The project comes first, since the scene is loaded from it.
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    showFrame(panelSceneSprite(*this, kStudioScene, kTitleSprite), kTitleFrame);
    CABase* stamp = panelLayoutBase(*this, kStudioScene, 1, kStampSprite);
    // A missed bet shows the missed stamp whatever its sect id. A bet still open without a sect,
    // say with id 0, passes -1 and shows no stamp at all.
    if (ret.m_bMissed || ret.m_nSectId < kFirstBetSect) {
        setItemVisible(false);
        guess_result_rows::showNoBet(*this, kStudioScene, kClaimSprite, stamp, ret.m_bMissed ? kStampMissed : -1);
        return;
    }
    m_pSectText = addValue(*this, kStudioScene, kSectBase, symposium_rows::sectName(ret.m_nSectId), true);
    m_pAwardText = addValue(*this, kStudioScene, kAwardBase, std::to_string(ret.m_nAward), false);
    // The card hides its mark before the zone fights, the same phase the row tests below, so the
    // two agree on whether the result is known.
    placeCard(*this, kStudioScene, kCardBase, new RetGroupGuessItem(scene, ret.m_nSectId, ret.m_bWon));
    setItemVisible(true);
    // Right for the decided look; showAwaited brings the stamp back when the result is pending.
    setShown(stamp, false);
    // Decided when the preliminaries are over.
    if (beforePhase(m_pScene, CURR_SYMPOSIUM_STATE_ZONES))
        guess_result_rows::showAwaited(*this, kStudioScene, m_pAwardText);
    else
        guess_result_rows::settleClaim(panelSceneSprite(*this, kStudioScene, kClaimSprite), ret.m_bClaimed,
                                       ret.m_nAward);
}

RetGroupGuess::~RetGroupGuess() = default;

void RetGroupGuess::setItemVisible(bool shown) {
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite1), shown);
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite2), shown);
}

bool RetGroupGuess::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // The parameter type and the command must name the same bet; they are what differs between the
    // three rows' claims.
    if (item == this && guess_result_rows::isClaimButton(source, kClaimSprite))
        guess_result_rows::claim<ORVL::TGetRaiseSectsIdAwardParamIn>(m_pScene, CMD_GUESS_GROUP_AWARD);
    return true;
}

// ---- the top-4 bet

RetTop4Guess::RetTop4Guess(SceneBase* scene, const TRetTop4Guess& ret) : m_pScene(guess_results::tournamentOf(scene)) {
    using namespace guess_results;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    CABase* stamp = panelLayoutBase(*this, kStudioScene, 1, kStampBase);
    // Without the stamp there is no second one either: the pointer stays null, which setShown
    // accepts and the awaited branch checks.
    if (stamp != nullptr) {
        // The awaited look uses a lowered copy, while the first stamp keeps its place for the look
        // without a bet. The copy is made before any branch, so each branch has to hide or show
        // it.
        m_pSecondStamp = new CSprite(nullptr);
        m_pSecondStamp->CopyFrom(stamp);
        m_pSecondStamp->initBound(stamp->getX(), stamp->getY(), stamp->getWidth(), stamp->getHeight());
        m_pSecondStamp->setY(stamp->getY() + kSecondStampDrop);
        append(m_pSecondStamp);
        addToRecycleList(m_pSecondStamp);
    }
    // No bet while betting is open is not a miss, so the two cases take different frames.
    if (ret.m_bMissed || !ret.m_bHasBet) {
        setItemVisible(false);
        setShown(m_pSecondStamp, false);
        guess_result_rows::showNoBet(*this, kStudioScene, kClaimSprite, stamp,
                                     ret.m_bMissed ? kStampMissed : kNoBetFrame);
        return;
    }
    showPicks(scene, ret);
    m_pAwardText = addValue(*this, kStudioScene, kAwardBase, std::to_string(ret.m_nAward), false);
    setItemVisible(true);
    setShown(stamp, false);
    setShown(m_pSecondStamp, false);
    CABase* claimButton = panelSceneSprite(*this, kStudioScene, kClaimSprite);
    // Decided when the zone fights are over.
    if (!beforePhase(m_pScene, CURR_SYMPOSIUM_STATE_FINALS)) {
        // A past tournament comes here too, whatever the phase of the current one, because
        // beforePhase is false for it.
        guess_result_rows::settleClaim(claimButton, ret.m_bClaimed, ret.m_nAward);
        return;
    }
    // showAwaited is not used here because it would lower the first stamp itself; this row hides
    // that one and shows the copy, which already stands lower.
    setShown(claimButton, false);
    setShown(panelLayoutBase(*this, kStudioScene, 1, kDecorSprite2), false);
    setShown(panelLayoutBase(*this, kStudioScene, 1, kDecorSprite1), false);
    m_pAwardText->setVisible(false);
    setShown(stamp, false);
    if (m_pSecondStamp != nullptr) {
        m_pSecondStamp->setVisible(true);
        showFrame(m_pSecondStamp, kStampAwaited);
    }
}

RetTop4Guess::~RetTop4Guess() = default;

void RetTop4Guess::showPicks(SceneBase* scene, const TRetTop4Guess& ret) {
    if (ret.m_vPlayers.size() > kShownPicks)
        appLog("bet results: %zu top-4 picks; the first %zu are shown\n", ret.m_vPlayers.size(), kShownPicks);
    // With fewer picks than places, the remaining places get neither text nor card.
    const size_t shown = std::min(ret.m_vPlayers.size(), kShownPicks);
    for (size_t i = 0; i < shown; ++i) {
        const ORVL::TWulinPlayer& pick = ret.m_vPlayers[i];
        // Pick i uses the i-th base after kFirstSectBase and after kFirstCardBase, so both runs of
        // bases must be consecutive in the studio scene and in the order of the picks.
        const int slot = static_cast<int>(i);
        guess_results::addValue(*this, kStudioScene, kFirstSectBase + slot, symposium_rows::sectName(pick.sectsId),
                                true);
        // The flags may be fewer than the picks, and the size test keeps the read inside the
        // vector. With four picks and the flags 1, 0, the first is a hit and the other three are
        // misses.
        const bool hit = i < ret.m_vHits.size() && ret.m_vHits[i] != 0;
        // The phase given to the card must match the one the constructor tests, or a mark would
        // show on an awaited row.
        guess_results::placeCard(*this, kStudioScene, kFirstCardBase + slot,
                                 new RetTopGuessItem(scene, pick, hit, CURR_SYMPOSIUM_STATE_FINALS));
    }
}

void RetTop4Guess::setItemVisible(bool shown) {
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite1), shown);
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite2), shown);
}

bool RetTop4Guess::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (item == this && guess_result_rows::isClaimButton(source, kClaimSprite))
        guess_result_rows::claim<ORVL::TGetRaiseFourPlayerAwardParamIn>(m_pScene, CMD_GUESS_TOP4_AWARD);
    return true;
}

// ---- the champion bet

RetTopGuess::RetTopGuess(SceneBase* scene, const TRetTopGuess& ret) : m_pScene(guess_results::tournamentOf(scene)) {
    using namespace guess_results;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    showFrame(panelSceneSprite(*this, kStudioScene, kTitleSprite), kTitleFrame);
    CABase* stamp = panelLayoutBase(*this, kStudioScene, 1, kStampSprite);
    // An empty uid means that no player was picked. While betting is open this gives kNoPickFrame,
    // afterwards an unstaked bet gives the missed stamp.
    if (ret.m_bMissed || ret.m_stPlayer.uid.empty()) {
        setItemVisible(false);
        guess_result_rows::showNoBet(*this, kStudioScene, kClaimSprite, stamp,
                                     ret.m_bMissed ? kStampMissed : kNoPickFrame);
        return;
    }
    m_pSectText = addValue(*this, kStudioScene, kSectBase, symposium_rows::sectName(ret.m_nSectId), true);
    m_pAwardText = addValue(*this, kStudioScene, kAwardBase, std::to_string(ret.m_nAward), false);
    // During the finals the award is normally still 0, so the card is told it is no hit; its mark
    // stays hidden until the tournament is over, and the pick does not look lost too early.
    placeCard(*this, kStudioScene, kCardBase,
              new RetTopGuessItem(scene, ret.m_stPlayer, ret.m_bWon, CURR_SYMPOSIUM_STATE_OVER));
    setItemVisible(true);
    setShown(stamp, false);
    // Decided when the finals are over.
    if (beforePhase(m_pScene, CURR_SYMPOSIUM_STATE_OVER))
        guess_result_rows::showAwaited(*this, kStudioScene, m_pAwardText);
    else
        guess_result_rows::settleClaim(panelSceneSprite(*this, kStudioScene, kClaimSprite), ret.m_bClaimed,
                                       ret.m_nAward);
}

RetTopGuess::~RetTopGuess() = default;

// Covers the two decor sprites only; the stamp, the claim button and the award text are switched
// separately in each look.
void RetTopGuess::setItemVisible(bool shown) {
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite1), shown);
    guess_results::setShown(panelSceneSprite(*this, kStudioScene, kDecorSprite2), shown);
}

bool RetTopGuess::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (item == this && guess_result_rows::isClaimButton(source, kClaimSprite))
        guess_result_rows::claim<ORVL::TGetRaiseWinerAwardParamIn>(m_pScene, CMD_GUESS_TOP_AWARD);
    return true;
}

} // namespace tessel
