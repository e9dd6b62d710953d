// The privileges tab of the VIP scene: VIPWin (studio scene 286) holds a page
// container with one VIPPanel (its own copy of studio scene 285) per VIP level
// from 1 up to four levels above the player's own. A page shows the level's
// badge, its privileges text as bulleted lines, and the level's two packages:
// the paid one, sold by the shop scene, and the free one, taken through the
// scene (81). The package icons open their contents. Pages above the player's
// level lock both buttons. The pages are built again only when the player's
// VIP level changed, so the page shown survives a charge. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConfShop.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CSprite;
class Page;
class StringItem;
class XAPPNode;

// Splits text at any character of separators into out (cleared first); empty
// pieces are kept only with keepEmpty. An empty text gives one empty piece.
template <typename S> void sepstr(std::vector<S>& out, const S& text, const S& separators, bool keepEmpty) {
    out.clear();
    size_t start = 0;
    size_t p = 0;
    do {
        p = text.find_first_of(separators, start);
        S piece;
        if (start < text.size())
            piece = p == S::npos ? text.substr(start) : text.substr(start, p - start);
        if (keepEmpty || !piece.empty())
            out.push_back(piece);
        start = p + 1;
    } while (p != S::npos);
}

class VIPPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 285;
    // Layout 0.
    static constexpr int kHintPlace = 1;
    static constexpr int kPaidIconPlace = 2;
    static constexpr int kFreeIconPlace = 3;
    static constexpr int kPaidTitlePlace = 4;
    static constexpr int kFreeTitlePlace = 5;
    static constexpr int kBulletPlace = 6;
    static constexpr int kTextPlace = 7;
    // Layout 1 and the scene's sprites.
    static constexpr int kLevelBadge = 0;
    static constexpr int kBuySprite = 1;
    static constexpr int kFreeButton = 2;
    static constexpr int kFreeMarkSprite = 3;
    // Project objects: the package icon and the bullet of a privilege line.
    static constexpr int kGiftIconObject = 953;
    static constexpr int kBulletObject = 1038;
    // Button frames.
    static constexpr int kFrameOpen = 0;
    static constexpr int kFrameLocked = 2;
    static constexpr int kFrameTaken = 3;
    // Each privilege line sits this much further left than the one above.
    static constexpr int kLineStepLeft = 10;
    static constexpr int kHintFontHeight = 16;
    // The shop scene's parameter for a VIP package.
    static constexpr int32_t kShopVipPackage = 2;

    // scene is the VIP scene: listener and target of the gift callbacks.
    VIPPanel(StudioWindow* scene, int32_t rowIndex);
    ~VIPPanel() override;

    void refresh();
    // Removes and deletes the privilege lines.
    void clearResource();
    // The buy button: the shop scene selling the paid package, pushed.
    bool requestBuyPackageAward(XAPPNode* node, XAPPNode* target);
    int32_t getPageLevel() const { return m_stPrivilege.vipLevel; }

    StudioWindow* m_pScene;
    int32_t m_nRowIndex;
    ORVL::TVipPrivilegeCF m_stPrivilege;
    CABase* m_pBuyButton = nullptr;
    CABase* m_pFreeButton = nullptr;
    CSprite* m_pPaidGiftIcon = nullptr;
    CSprite* m_pFreeGiftIcon = nullptr;
    CSprite* m_pLevelBadge = nullptr;
    CABase* m_pFreeMark = nullptr;
    StringItem* m_pFreeTitle = nullptr;
    std::vector<Component*> m_vTextRows;

private:
    void build();
    CSprite* makeGiftIcon(int place, bool free);
};

class VIPWin : public StudioWindow {
public:
    static constexpr int kStudioScene = 286;
    // Layout 0: the page area; layout 1: the turn buttons (by tag) and the page number.
    static constexpr int kPageArea = 0;
    static constexpr int kNextTag = 0;
    static constexpr int kPrevTag = 1;
    static constexpr int kPageNumber = 2;
    // Pages reach this many levels above the player's.
    static constexpr int32_t kLevelsAhead = 4;

    // scene is the VIP scene: listener, parent of the pages and their page callback's target.
    explicit VIPWin(StudioWindow* scene);
    ~VIPWin() override;

    void refresh();
    // The container's page; an index outside the pages is ignored.
    void setPageIndex(int32_t index);
    bool itemAction(Component* source, Component* item) override;
    // The page shown; null without pages.
    VIPPanel* getCurPanel();

    StudioWindow* m_pScene;
    Page* m_pPage = nullptr;
    CABase* m_pPageArea = nullptr;
    CABase* m_pPageNumber = nullptr;
    CSprite* m_pTurnButtons[2] = {nullptr, nullptr}; // previous, next
    int32_t m_nBuiltVipLevel = -1;

private:
    void build();
    void rebuildPages(int32_t level);
};

} // namespace tessel
