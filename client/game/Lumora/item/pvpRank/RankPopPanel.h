// RankPopPanel: what every pop-up of the sect rank contest shares. The panel
// takes its owner scene's project and loads its studio scene (shared, or a
// private copy when it changes the scene); show() fills it (loadPanelInfo) and
// stacks it once on the owner's pop-ups, under the mask, centred; hide() takes it
// off. A click goes to the action listener first, which then decides alone;
// without one, a scene sprite of one of the panel's close types plays the
// owner's click sound and hides the panel. Every click is reported handled.
// Main thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "CommonPopPanel.h"
#include "ScenePopPanel.h"

namespace tessel {

class BaseList;
class CABase;
class CommonPopPanel;
class SceneBase;
class StringItem;

class RankPopPanel : public ScenePopPanel {
public:
    // The recycle list deletes the labels after the children list is gone.
    ~RankPopPanel() override;

    void loadPanelInfo() override {}
    bool itemAction(Component* source, Component* item) override;

    // The panel's studio scene.
    int studioScene() const { return m_nStudioScene; }
    // A scene sprite's type when the click is one of the panel's own sprites, else -1.
    int spriteTypeOf(Component* source) const;

protected:
    RankPopPanel(SceneBase* owner, int studioScene, bool privateCopy, std::initializer_list<int> closeTypes);

    // Layout 0 element of that type; null with a log line when the project lacks it.
    CABase* layoutBase(int type);
    // A key or value text on layout 0 element type, appended and owned; centred sets align 1.
    StringItem* keyText(int type, const std::string& text, bool centred);
    StringItem* valueText(int type, const std::string& text, bool centred);

private:
    StringItem* keep(StringItem* label, bool centred);

    int m_nStudioScene;
    std::vector<int> m_vCloseTypes;
};

// The pop-ups built on CommonPopPanel share three steps: shown on top of the
// owner scene's pop-ups (once, under the mask, centred), their row list
// emptied with its rows deleted and scrolled back to the top, and the close
// button found among the panel's scene sprites.
// Nothing without an owner.
void showRankPopPanel(CommonPopPanel& panel, SceneBase* owner);
// Deletes every row of the list, empties it and scrolls it to the top.
void clearRankRows(BaseList* list);
// True when source is the panel's scene sprite of that type (its close button).
bool isRankPanelClose(CommonPopPanel& panel, const void* source, int closeType);

// A pop-up of one row list on a shared studio scene: the list over a layout-0
// base (shifted right by listDx), the title sprite at a frame (-1 leaves it),
// a close sprite that plays the owner's click sound and hides it. show() fills
// the list (fill) and stacks the panel on the owner's pop-ups; the rows are
// deleted on each fill and with the panel.
class RankListPopPanel : public CommonPopPanel {
public:
    ~RankListPopPanel() override;

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;
    void show();
    void clear();

    SceneBase* m_pParentScene; // not owned
    BaseList* m_pList = nullptr;

protected:
    RankListPopPanel(SceneBase* owner, int studioScene, int listBase, int listDx, int titleSprite, int titleFrame,
                     int closeSprite);
    virtual void fill() = 0;

private:
    int m_nCloseSprite;
};

} // namespace tessel
