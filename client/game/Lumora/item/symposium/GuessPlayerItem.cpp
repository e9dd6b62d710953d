/*
 * Fills a player card from one tournament player and empties it again. bindData drops the parts of
 * the previous player, copies the new one, builds the texts and the avatar at the places the
 * studio scene gives, and ends by raising the mark and clearing the selection. The card holds its
 * parts by raw pointer, and dropParts, run before each rebuild and from the destructor, is where
 * they are deleted.
 */
#include "GuessPlayerItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace guess_player_item {

const int kCentred = 1;
const char* const kPowerLabel = "战力";

StringItem* addCentred(StudioWindow& card, StringItem* label) {
    label->setAlign(kCentred);
    label->setFocusable(false);
    card.append(label);
    return label;
}

} // namespace guess_player_item

GuessPlayerItem::GuessPlayerItem(SceneBase* scene) : GuessCard(scene, kStudioScene, kSelectedFrame, kUnselectedFrame) {}

GuessPlayerItem::~GuessPlayerItem() {
    dropParts();
}

Top4GuessItem::~Top4GuessItem() = default;

TopGuessItem::~TopGuessItem() = default;

void GuessPlayerItem::dropParts() {
    // The casts give the braced list one element type; StringItem* and CAction* together would not
    // deduce one.
    for (Component* c : {static_cast<Component*>(m_pName), static_cast<Component*>(m_pPower),
                         static_cast<Component*>(m_pScore), static_cast<Component*>(m_pAvatar)}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
    // Cleared so that the next call, be it a rebind or the destructor, does not delete the same
    // parts twice.
    m_pName = m_pPower = m_pScore = nullptr;
    m_pAvatar = nullptr;
}

bool GuessPlayerItem::sortScore(const ORVL::TWulinPlayer& a, const ORVL::TWulinPlayer& b) {
    // Highest score first. Equal scores give false both ways, as std::sort requires of its
    // comparison.
    return a.score > b.score;
}

void GuessPlayerItem::bindData(const ORVL::TWulinPlayer& player) {
    using guess_player_item::addCentred;
    dropParts();
    m_stPlayer = player;
    if (ConfigManager* config = panelConfig()) {
        // An own copy: the card deletes what it shows.
        m_pAvatar = getPetAction(*config, player.petId, kAvatarKind, true, player.appearance);
        // Without a config or a picture the pointer stays null and the card shows its texts only.
        if (m_pAvatar != nullptr) {
            if (CABase* area = panelLayoutBase(*this, kStudioScene, kAvatarLayer, kAvatarBase))
                m_pAvatar->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
            m_pAvatar->setFocusable(false);
            append(m_pAvatar);
        }
    }
    m_pName = addCentred(
        *this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), plainText(player.nickName)));
    m_pPower = addCentred(
        *this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPowerBase), guess_player_item::kPowerLabel));
    m_pScore = addCentred(
        *this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kScoreBase), std::to_string(player.score)));
    // The mark draws above the avatar and the texts.
    if (m_pSelectSprite != nullptr) {
        // Parts appended by a rebind land after the mark, so it is taken out and appended again to
        // come last.
        remove(m_pSelectSprite);
        append(m_pSelectSprite);
    }
    setSelect(false);
}

} // namespace tessel
