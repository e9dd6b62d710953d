// The banner strip above the charge offers. CVipBanner keeps the banners by
// name, makes none twice, owns them as its children and shows one at a time.
// CVipBannerBaseWin is what a banner shares: the charge window and the VIP
// scene it belongs to, the button that switches the scene to its privileges
// tab, the tip mark that shows while a free VIP package waits, and the item
// list of package tiles. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CItemNoNameComponent;
class ChargeWin;
class CProject;
class ScrollList;
class VIPScene;
class XAPPNode;

class CVipBannerBaseWin : public StudioWindow {
public:
    // The tip mark: action 0 of this project object, right of the button's corner.
    static constexpr int kTipMarkObject = 1757;
    static constexpr int kTipMarkShift = 5;
    static constexpr int kTipMarkPriority = 9;
    static constexpr int kButtonSprite = 0;
    static constexpr int kTileWidth = 90;

    CVipBannerBaseWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene);
    ~CVipBannerBaseWin() override;

    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    // The button's callback: the VIP scene's privileges tab.
    bool gotoSeeVipItemAction(XAPPNode* clicked, XAPPNode* target);

    ChargeWin* m_pChargeWin; // not owned
    VIPScene* m_pScene;      // not owned

protected:
    // After loadMapScene: the button's callback and the hidden tip mark beside it.
    CAction* makeButtonAndTipMark(int sceneId);
    // A list on the layer 0 element, appended.
    ScrollList* makeItemList(int sceneId, int place);
    // Removes and deletes the list's tiles.
    void clearItemList(ScrollList* list);
    // Fills the list with a tile per content row of each package id found in the
    // configuration, each package's rows by show order, larger first.
    void fillItemList(ScrollList* list, const std::vector<int32_t>& packageIds);
    void deleteItemList(ScrollList*& list);
    void deleteTipMark(CAction*& mark);

    std::vector<CItemNoNameComponent*> m_vTiles;
};

class CVipBanner : public StudioWindow {
public:
    CVipBanner() = default;
    // Removes and deletes every banner.
    ~CVipBanner() override;

    // True for a name that is not empty and has no banner yet.
    bool isHasAddIn(const std::string& name) const;
    // Stores and appends a banner under a new name; anything else is ignored.
    void addUniqueBanners(const std::string& name, CVipBannerBaseWin* banner);
    // Shows the named banner and hides every other; nothing for an unknown name.
    void showBanners(const std::string& name);

    std::map<std::string, CVipBannerBaseWin*> m_mapBanners;
};

} // namespace tessel
