// CBloodAnmyDetailPanel: the blood battle's enemy line-up pop-up (studio scene
// 521): five enemy rows (CBloodAnmyItem, scene 522, private copies) rebuilt at
// every opening, with their pictures in order and an empty fight power; sprites 1
// and 3 close it, sprite 2 closes it and opens the fight order pop-up on the
// battle team. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class Page;
class SceneBase;
class SetPetTeamPanel;
class StringItem;

class CBloodAnmyItem : public StudioWindow {
public:
    static const int kStudioScene = 522;
    static const int kHeadSprite = 2;
    static const int kPowerKeyBase = 0;
    static const int kPowerBase = 1;

    explicit CBloodAnmyItem(CProject* project);
    ~CBloodAnmyItem() override;

    void init();
    void setGeneralIndex(int index);

    CSprite* m_pHeadSprite = nullptr; // a scene sprite
    StringItem* m_pPowerKey = nullptr;
    StringItem* m_pPowerValue = nullptr;
    int32_t m_nGeneralIndex = 0;
};

class CBloodAnmyDetailPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 521;
    static const int kGridBase = 0;
    static const int kCloseSprite = 1;
    static const int kAnswerSprite = 2;
    static const int kBackSprite = 3;
    static const int kRows = 5;
    static const int kRowWidth = 106;
    static const int kRowHeight = 253;

    CBloodAnmyDetailPanel(CProject* project, SceneBase* scene);
    ~CBloodAnmyDetailPanel() override;

    void init();
    void bindData();
    void show();
    void hide() override;
    bool gotoCloseItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoMakeAnswerItemAction(XAPPNode* source, XAPPNode* item);
    void showPetTeamPanel();

    SceneBase* m_pScene; // not owned
    Page* m_pPage = nullptr;
    SetPetTeamPanel* m_pPetTeamPanel = nullptr;
};

} // namespace tessel
