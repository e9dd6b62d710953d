// CBloodBlessPanel: the blessing pop-up after a won blood battle fight (studio
// scene 540): three blessing cards (CBloodBlessItem, scene 541, private copies)
// rebuilt at every opening, each with an empty cost; taking one, or the close
// button, closes the pop-up and keeps nothing. Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "StudioWindow.h"

namespace tessel {

class CBloodBlessPanel;
class CSprite;
class ImageText;
class Page;
class SceneBase;
class StringItem;

class CBloodBlessItem : public StudioWindow {
public:
    static const int kStudioScene = 541;
    static const int kArtSprite = 1;
    static const int kSelectSprite = 2;
    static const int kNumberBase = 0;
    static const int kCostKeyBase = 1;
    static const int kCostBase = 2;
    static const int kDigitSprite = 1792;

    CBloodBlessItem(CProject* project, CBloodBlessPanel* panel);
    ~CBloodBlessItem() override;

    void init();
    bool itemSelItemAction(XAPPNode* source, XAPPNode* item);

    CBloodBlessPanel* m_pPanel; // not owned
    ImageText* m_pCostNumber = nullptr;
    StringItem* m_pCostKey = nullptr;
    StringItem* m_pCostValue = nullptr;
    CSprite* m_pSelectSprite = nullptr; // a scene sprite
};

class CBloodBlessPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 540;
    static const int kCloseSprite = 1;
    static const int kGridBase = 2;
    static const int kCards = 3;
    static const int kCardWidth = 165;
    static const int kCardHeight = 245;

    CBloodBlessPanel(CProject* project, SceneBase* scene);
    ~CBloodBlessPanel() override;

    void init();
    void bindData();
    void show();
    void hide() override;
    bool closeItemAction(XAPPNode* source, XAPPNode* item);
    void BloodBattleBlessSelItem(CBloodBlessItem* card);

    SceneBase* m_pScene; // not owned
    Page* m_pPage = nullptr;
    StringItem* m_pLabel0 = nullptr;
    StringItem* m_pLabel1 = nullptr;
};

// An image-digit label over the project's sprite ("0123456789" as its frames 0 to 9),
// not focusable, aligned 1, at the layout base's position of the window's scene.
ImageText* newBloodDigits(StudioWindow& window, int sceneId, int base, int spriteId);

} // namespace tessel
