// CJiebiaoBuyPanel: what the robbery board's two buying pop-ups (an extra try and
// a war drum) share. Each loads a copy of its own studio scene (the buttons' looks
// and callbacks are the panel's), puts its lines centred on the layout, the
// currency icon to the right of the price line, and binds its buttons; cancel, OK
// and close only close it. Each showing prices it again. The owner makes one once
// and shows it again and again. Main thread only.
#pragma once

#include <initializer_list>
#include <vector>

#include "ScenePopPanel.h"
#include "XAPPNode.h"

namespace tessel {

class CProject;
class CSprite;
class SceneBase;
class StringItem;

class CJiebiaoBuyPanel : public ScenePopPanel {
public:
    // The currency icon.
    static constexpr int kIconObject = 537;

    ~CJiebiaoBuyPanel() override;

    bool CancelItemAction(XAPPNode* source, XAPPNode* target);
    bool OkItemAction(XAPPNode* source, XAPPNode* target);

    StringItem* m_pPriceText = nullptr;
    CSprite* m_pPriceIcon = nullptr;
    CABase* m_pOkBtn = nullptr;
    CABase* m_pCancelBtn = nullptr;
    CABase* m_pBuyBtn = nullptr;

protected:
    // A line's layout element (layer 0) and its first text.
    struct Line {
        int base;
        const char* text;
    };
    // The copy of studioScene with the lines in their order, centred, then the icon
    // iconOffsetX right of the price line's element; the lines and the icon are the panel's.
    CJiebiaoBuyPanel(CProject* project, SceneBase* owner, int studioScene, int priceBase, int iconOffsetX,
                     std::initializer_list<Line> lines);
    // The scene sprite of that type with callback bound to its press; null (logged) when missing.
    CABase* bindButton(int type, SEL_ItemActionCallback callback);

    int m_nStudioScene;
    std::vector<StringItem*> m_vLines;
};

} // namespace tessel
