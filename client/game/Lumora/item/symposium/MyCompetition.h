// MyCompetition (studio scene 387): the pop-up listing the player's own fights
// of the viewed tournament round by round, from the player's tournament record:
// a title row with the round's name (MyCompetitionItem, scene 388), then one
// fight row, or three for the best-of-three semi-finals and final, all showing
// the one recorded match. A fought row's button asks the main window for its
// report, which the main window finds or fetches and plays. The tournament
// scene makes it once and shows it anew each time; it is not refreshed while
// open. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "CSymposiumListWinBase.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class Component;
class CSymposiumMainWin;
class CSymposiumScene;
class List;
class SceneBase;
class StringItem;

// A round's title row: its name in a key label, centred on layout base 0.
class MyCompetitionItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 388;
    static constexpr int kTextBase = 0;

    MyCompetitionItem(SceneBase* scene, const std::string& text);
    ~MyCompetitionItem() override;

    SceneBase* m_pScene; // not owned
    StringItem* m_pText = nullptr;
};

class MyCompetition : public CSymposiumListWinBase {
public:
    static constexpr int kStudioScene = 387;
    static constexpr int kListBase = 0;
    static constexpr int kCloseSprite = 2;
    // The list stands this far right of its layout base.
    static constexpr int kListShiftX = 12;

    MyCompetition(CSymposiumScene* scene, CSymposiumMainWin* mainWin);
    ~MyCompetition() override;

    // The record of the viewed tournament, its rows, then on top of the scene's
    // pop-ups, centred. Nothing when the record covers neither the current nor
    // the previous tournament it names.
    void show();
    void loadPanelInfo();
    void clearList();
    // A fought row's button: its report through the main window.
    void showFightItemAction(Component* row) override;
    // A click the base does not take on the close sprite closes the panel.
    bool itemAction(Component* sprite, Component* window) override;
    // The back key closes the panel; every key stops here.
    bool keyPressed(int key) override;
    bool execute(int event, void* payload) override;
    void close();

    // The round's name and its stage; "-----" and the stage unchanged for another size.
    static std::string getCompetitionName(int32_t roundSize, SymposiumStage& stage);
    // A fight row's status while the current tournament is in phase.
    static SymposiumStatus rowStatus(SymposiumStage stage, CURRSYMPOSIUMSTATE phase);

    CSymposiumScene* m_pScene;     // not owned
    CSymposiumMainWin* m_pMainWin; // not owned
    List* m_pList = nullptr;
    std::map<int32_t, ORVL::TWulinPkRecord> m_mapRecords;
    int32_t m_nRank = 0;
};

} // namespace tessel
