/*
 * Fills the shared bet panel with one card per sect that conf::isBetSect accepts and turns the
 * chosen card into a queued bet request. The base class drives the flow: showing the panel clears
 * the list and calls loadCards, a tap selects a single card through ownCard, and the confirm
 * button calls onRequestDone. Each card keeps its own copy of the sect row, so the request takes
 * the id from the card and not from the configuration.
 */
#include "GroupGuessPanel.h"

#include <string>
#include <vector>

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "config/ConfSocial.h"

namespace tessel {

namespace group_guess_panel {

const int kCentred = 1;
const int kSectsPerEmblemSet = 100;
const char* const kInstruction = "点击选择你认为32强中最多的门派（选1个）";
const char* const kMultiplier = "猜中得1.5倍注金";
const char* const kNoSect = "请选择一个门派";

} // namespace group_guess_panel

// ---- GroupGuessItem

GroupGuessItem::GroupGuessItem(SceneBase* scene) : GuessCard(scene, kStudioScene, kSelectedFrame, kUnselectedFrame) {}

GroupGuessItem::~GroupGuessItem() {
    dropParts();
}

// Resets both pointers after deleting, so bindData can rebuild a card already in use and the
// destructor can follow a card that was never bound.
void GroupGuessItem::dropParts() {
    for (Component* c : {static_cast<Component*>(m_pEmblem), static_cast<Component*>(m_pName)}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
    m_pEmblem = nullptr;
    m_pName = nullptr;
}

void GroupGuessItem::bindData(const ORVL::TSectsCF& sect) {
    dropParts();
    m_stSect = sect;
    // The remainder picks the action: sect 203 and sect 3 both show action 3.
    m_pEmblem = copyProjectAction(getProject(), kEmblemObject, sect.id % group_guess_panel::kSectsPerEmblemSet);
    if (m_pEmblem != nullptr) {
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kEmblemBase))
            m_pEmblem->setPosition(area->getX(), area->getY());
        m_pEmblem->setFocusable(false);
        append(m_pEmblem);
    }
    m_pName = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), sect.name);
    m_pName->setAlign(group_guess_panel::kCentred);
    m_pName->setFocusable(false);
    append(m_pName);
    // The mark draws above the emblem and the name.
    if (m_pSelectSprite != nullptr) {
        remove(m_pSelectSprite);
        append(m_pSelectSprite);
    }
    setSelect(false);
}

// ---- GroupGuessPanel

GroupGuessPanel::GroupGuessPanel(SceneBase* scene)
    : GuessPanelBase(scene, kStudioScene, false, kConfirmTag, group_guess_panel::kInstruction,
                     group_guess_panel::kMultiplier, false),
      m_pScene(scene) {}

GroupGuessPanel::~GroupGuessPanel() = default;

GuessCard* GroupGuessPanel::ownCard(Component* c) const {
    // Null for a null pointer or another component type; the base's loops over the list rely on
    // that to skip what is not a card.
    return dynamic_cast<GroupGuessItem*>(c);
}

void GroupGuessPanel::loadCards() {
    const CommData* data = commData();
    if (data == nullptr)
        return;
    // Counts inserted cards, not table rows: if the second of three sects is not offered, the
    // third goes in at 1 and the positions stay without gaps.
    int at = 0;
    for (const ORVL::TSectsCF& sect : data->m_stConfData.sects) {
        if (!conf::isBetSect(sect))
            continue;
        auto* card = new GroupGuessItem(m_pScene);
        card->bindData(sect);
        insertCard(card, at++);
    }
}

void GroupGuessPanel::onRequestDone() {
    // The static cast holds because firstSelected returns only what ownCard accepted, a
    // GroupGuessItem.
    const auto* card = static_cast<const GroupGuessItem*>(firstSelected());
    if (card == nullptr || card->m_stSect.id == 0) {
        Toast::showText(group_guess_panel::kNoSect);
        return;
    }
    ORVL::TRaiseSectsIdParamIn in;
    in.symposiumIndex = viewedNumber();
    in.sectsId = card->m_stSect.id;
    in.stake = currentStake();
    queueRequestOn(commData(), m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_RAISE_GROUP,
                   in, true);
}

} // namespace tessel
