// BaseList: the standard vertical list of the game's panels: the engine's List
// with the scroll panel's reach-end listener and the download listener hooks
// mixed in, all empty here, for panels that fetch more rows when an end is
// reached. The panel that owns it installs it as its own reach-end listener
// when it wants the hooks. Main thread only.
#pragma once

#include "List.h"

namespace tessel {

class BaseList : public List, public ScrollPanel::ReachEndListener {
public:
    BaseList();
    ~BaseList() override;

    void reachTop() override;
    void reachBotttom() override;
    void reachLeft() override;
    void reachRight() override;
    void stopScroll() override;
    virtual void OnDownloadError(void* task, int code);
    virtual void OnDownloadAllOver();
    virtual void OnDownloadTaskOver(void* task, void* data);
    virtual void OnPercentChange(void* task, void* data, float percent);

    bool itemAction(Component* source, Component* item) override;
    void handle(float dt) override;
    bool touchEventUp(int x, int y) override;
    bool touchEventDown(int x, int y) override;
};

} // namespace tessel
