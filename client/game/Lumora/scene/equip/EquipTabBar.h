// The tab bar the equipment family shares (bag, store, fragments, pool and
// fusion): sprites of layer 1 of each screen's studio scene, back at 1 and the
// five tabs at 6 to 10. The tab of the screen shown has its second look; a tab
// opens its screen pushed, returning to the shown screen's back target, so every
// tab returns to the same place. Also the list scroll both stores use to bring a
// new piece into view. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace tessel {

class CAction;
class CommData;
class CommonPopPanel;
class Component;
class EquipCommInfo;
class List;
class SceneBase;

namespace equiptabs {

constexpr int kBack = 1;
constexpr int kBagTab = 6;
constexpr int kStoreTab = 7;
constexpr int kPartTab = 8;
constexpr int kPoolTab = 9;
constexpr int kFusionTab = 10;
constexpr int kNewMarkObject = 1757;

// Switches the pressed look of the five tabs off.
void initTabs(SceneBase& scene);
// The selected tab at its second look, the others at their first.
void showTabs(SceneBase& scene, int selected);
// The new-items mark over a tab: a copy of object 1757, action 0, at the tab's
// place, not focusable, appended to and owned by the scene (its recycle list);
// an empty action with a log line when the project lacks it.
CAction* newTabMark(SceneBase& scene, int tab);
// A touch on a tab-bar sprite of the scene other than selfTab: back, or the tab's
// screen (pool and fusion behind their opening checks, which toast when closed).
// False for any other sprite id, which the screen leaves alone.
bool tabAction(SceneBase& scene, int spriteId, int selfTab);

// The store-like screen's list on element listElement and its summary block
// (without the user row) at element summaryElement of layout 0 of the scene's
// studio scene, both appended to and owned by the scene (its recycle list).
void initListAndSummary(SceneBase& scene, int studioScene, int listElement, int summaryElement, List*& list,
                        EquipCommInfo*& summary);

// Entry 0 of a local-configuration marker key, read without adding the key.
int32_t localMarker(const CommData& data, const char* key);

// Where a list of total height `total` and view height `height` scrolls to show
// the row at `rowY`: that row at the top, at most so far that the last row ends
// at the bottom; a row already on the first page scrolls to 0.
int32_t scrollToRow(int64_t total, int64_t rowY, int64_t height);

// The three buttons of the family's confirm pop-ups (sale, fill-up): close and
// cancel hide the panel, confirm runs `confirm` first; each with the click sound.
// False for any other source.
struct ConfirmButtons {
    int close;
    int cancel;
    int confirm;
};
bool confirmPanelAction(SceneBase* scene, CommonPopPanel& panel, Component* source, const ConfirmButtons& buttons,
                        const std::function<void()>& confirm);

} // namespace equiptabs
} // namespace tessel
