/*
 * Creates, fills and removes the parts of a bracket row. The add functions append a part to the
 * row and also return it, so the caller can update it later; an avatar is meant to end in
 * dropAvatar. Configuration and player data are fetched anew on each call, and their absence
 * yields null or an empty text instead of a failure.
 */
#include "SymposiumRowParts.h"

#include <vector>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfSects.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "PlayerState.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "TournamentMsg.h"

namespace tessel {
namespace symposium_rows {

namespace {
const int kPortraitKind = 3;
const int kCentred = 1;
} // namespace

StringItem* addValueText(StudioWindow& row, int sceneId, int base) {
    StringItem* label = newNormalValueString(panelLayoutBase(row, sceneId, 0, base), "");
    label->setAlign(kCentred);
    row.append(label);
    return label;
}

CAction* addAvatar(StudioWindow& row, int sceneId, int base, const ORVL::TWulinPlayer& player) {
    ConfigManager* config = panelConfig();
    if (config == nullptr)
        return nullptr;
    CAction* avatar = getPetAction(*config, player.petId, kPortraitKind, true, player.appearance);
    if (avatar == nullptr)
        return nullptr;
    // Without the base the avatar keeps its own bounds and is still appended.
    if (CABase* area = panelLayoutBase(row, sceneId, 0, base))
        avatar->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    avatar->setFocusable(false);
    row.append(avatar);
    return avatar;
}

// Takes the pointer by reference so that the caller's copy becomes null, which makes a second call
// harmless.
void dropAvatar(StudioWindow& row, CAction*& avatar) {
    if (avatar == nullptr)
        return;
    row.remove(avatar);
    delete avatar;
    avatar = nullptr;
}

CAction* addWaitAction(StudioWindow& row, int sceneId, int base, int waitObject) {
    CAction* wait = copyProjectAction(row.getProject(), waitObject, 0);
    if (wait == nullptr)
        return nullptr;
    // Only the position is taken from the base; unlike an avatar, the action keeps its own size.
    if (CABase* area = panelLayoutBase(row, sceneId, 0, base))
        wait->setPosition(area->getX(), area->getY());
    wait->setFocusable(false);
    row.append(wait);
    return wait;
}

void clearRows(List& list) {
    deleteAllListItem(list);
    // Otherwise a shorter new list could open scrolled past its rows.
    list.setViewPortY(0);
}

void showName(StringItem* label, const ORVL::TWulinPlayer& player) {
    label->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(player.appearance)));
    label->setString(plainText(player.nickName).c_str());
}

std::string sectName(int32_t sectsId) {
    CommData* data = panelCommData();
    ORVL::TSectsCF sect;
    // Only a return of 1 means that sect was filled in.
    if (data == nullptr || data->getSectsCF(sectsId, sect) != 1)
        return "";
    return sect.name;
}

// False does not prove that player 2 won: a match whose winner is neither player gives false too.
bool player1Won(const ORVL::TMatchPlayerDb& match) {
    return match.winnerUid == match.player1.uid;
}

} // namespace symposium_rows
} // namespace tessel
