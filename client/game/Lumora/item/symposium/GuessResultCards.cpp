/*
 * Builds the small picture cards of the bet results rows and holds the helpers the rows use on
 * their studio scenes. Each card constructor loads its scene, stops early when there is no sect or
 * player to show, and otherwise appends the picture before it takes the mark, because the order of
 * the calls is the drawing order. The look of the mark is settled from the phase at construction,
 * so a card has to be built anew to follow a phase change.
 */
#include "GuessResultCards.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CSymposiumScene.h"
#include "CommonUtils.h"
#include "GuessResultData.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "PlayerState.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

// Local to this file.
namespace guess_result_cards {

const int kCentred = 1;

// The mark drawn above the card's picture, shown with its frame once the bet is decided.
void showMark(CSprite* mark, const CSymposiumScene* scene, bool hit, CURRSYMPOSIUMSTATE showFrom);

} // namespace guess_result_cards

namespace guess_results {

// A null scene gives null too, so the constructors can call this before they check the scene.
CSymposiumScene* tournamentOf(SceneBase* scene) {
    return dynamic_cast<CSymposiumScene*>(scene);
}

bool beforePhase(const CSymposiumScene* scene, CURRSYMPOSIUMSTATE from) {
    // False also for a past tournament and for no tournament scene, so callers treat both as
    // decided. The comparison relies on the phases being declared in the order they run.
    return scene != nullptr && scene->isViewingCurrent() && scene->getCurrWuLinState() < from;
}

void showFrame(CABase* sprite, int frame) {
    if (sprite == nullptr)
        return;
    // An element that is not a CSprite has no pressed look to switch off, but still gets its
    // frame.
    if (auto* s = dynamic_cast<CSprite*>(sprite))
        s->m_bPressEffect = false;
    sprite->SetSubIndex(frame);
}

void disableClaim(CABase* button, int frame) {
    if (button == nullptr)
        return;
    showFrame(button, frame);
    button->setFocusable(false);
}

void setShown(CABase* element, bool shown) {
    if (element != nullptr)
        element->setVisible(shown);
}

StringItem* addValue(StudioWindow& window, int sceneId, int base, const std::string& text, bool centred) {
    StringItem* label = newNormalValueString(panelLayoutBase(window, sceneId, 0, base), text);
    if (centred)
        label->setAlign(guess_result_cards::kCentred);
    // Both calls are needed: append puts the label in the window, the recycle list hands over its
    // deletion.
    window.append(label);
    window.addToRecycleList(label);
    return label;
}

void placeCard(StudioWindow& row, int sceneId, int base, StudioWindow* card) {
    // Without the base the card keeps its own position, yet it is still appended and owned, so a
    // card made in the call is not leaked.
    if (CABase* area = panelLayoutBase(row, sceneId, 0, base))
        card->setPosition(area->getX(), area->getY());
    row.append(card);
    row.addToRecycleList(card);
}

} // namespace guess_results

void guess_result_cards::showMark(CSprite* mark, const CSymposiumScene* scene, bool hit, CURRSYMPOSIUMSTATE showFrom) {
    if (mark == nullptr)
        return;
    if (guess_results::beforePhase(scene, showFrom)) {
        mark->setVisible(false);
        return;
    }
    mark->setVisible(true);
    guess_results::showFrame(mark, hit ? guess_results::kMarkHit : guess_results::kMarkMissed);
}

RetGroupGuessItem::RetGroupGuessItem(SceneBase* scene, int sectId, bool won)
    : m_pScene(guess_results::tournamentOf(scene)) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    if (sectId < kFirstBetSect) {
        // takeSceneSprite has not run on this path, so the mark is hidden where it lies in the
        // scene and m_pMark stays null.
        guess_results::setShown(panelSceneSprite(*this, kStudioScene, kMarkSprite), false);
        return;
    }
    // Sect 101 shows action 1 and sect 112 action 12.
    m_pEmblem = copyProjectAction(getProject(), kEmblemObject, sectId % 100);
    if (m_pEmblem != nullptr) {
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kEmblemBase))
            m_pEmblem->setPosition(area->getX(), area->getY());
        m_pEmblem->setFocusable(false);
        append(m_pEmblem);
        addToRecycleList(m_pEmblem);
    }
    // Appended after the emblem, so it is drawn over it.
    m_pMark = takeSceneSprite(*this, kStudioScene, kMarkSprite);
    // The sect bet is decided by the preliminaries: during them the mark is hidden, from the zone
    // fights on it shows hit or missed.
    guess_result_cards::showMark(m_pMark, m_pScene, won, CURR_SYMPOSIUM_STATE_ZONES);
}

RetGroupGuessItem::~RetGroupGuessItem() = default;

RetTopGuessItem::RetTopGuessItem(SceneBase* scene, const ORVL::TWulinPlayer& player, bool hit,
                                 CURRSYMPOSIUMSTATE showFrom)
    : m_pScene(guess_results::tournamentOf(scene)) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    if (player.uid.empty())
        return;
    ConfigManager* config = panelConfig();
    // The project's own picture: the card draws a copy of it at its own place.
    CAction* picture =
        config != nullptr ? getPetAction(*config, player.petId, kAvatarKind, false, player.appearance) : nullptr;
    // The picture belongs to the project, so placing it, making it unfocusable or recycling it
    // directly would affect whatever else uses it. All three are done to the copy.
    if (picture != nullptr) {
        m_pAvatar = new CAction(nullptr);
        m_pAvatar->CopyFrom(picture);
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kAvatarBase))
            m_pAvatar->setPosition(area->getX(), area->getY());
        m_pAvatar->setFocusable(false);
        append(m_pAvatar);
        addToRecycleList(m_pAvatar);
    }
    m_pName = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), plainText(player.nickName));
    m_pName->setAlign(guess_result_cards::kCentred);
    append(m_pName);
    addToRecycleList(m_pName);
    // Taken after the portrait and the name so that it is drawn over both.
    m_pMark = takeSceneSprite(*this, kStudioScene, kMarkSprite);
    guess_result_cards::showMark(m_pMark, m_pScene, hit, showFrom);
}

RetTopGuessItem::~RetTopGuessItem() = default;

} // namespace tessel
