// What every pop-up of the sect rank contest does alike: it is shown on top of
// its owner scene's pop-ups (once, under the mask, centred), taken off them
// again, and its row list is emptied with its rows deleted and scrolled back
// to the top. Main thread only.
#pragma once

namespace tessel {

class BaseList;
class CommonPopPanel;
class SceneBase;

// Nothing without an owner.
void showRankPopPanel(CommonPopPanel& panel, SceneBase* owner);
// Deletes every row of the list, empties it and scrolls it to the top.
void clearRankRows(BaseList* list);
// True when source is the panel's scene sprite of that type (its close button).
bool isRankPanelClose(CommonPopPanel& panel, const void* source, int closeType);

} // namespace tessel
