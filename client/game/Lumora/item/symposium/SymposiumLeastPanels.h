// Least forms of the tournament's main window and the panels the tournament
// scene opens: not yet built. The main window is a plain window that draws its
// class name and the tournament viewed; the panels are stand-in boxes
// (LeastPopPanel) that record how they were made and every call they get. Each
// is replaced whole by its real form. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LeastForms.h"
#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace ORVL {
struct TGetWulinPkReport550ParamIn;
} // namespace ORVL

namespace tessel {

class CProject;
class CSymposiumScene;

// Not yet built: the main window of a running or finished tournament. It fills
// the area under the scene's top bar and records "updateMainWin()" per call, and
// "requestSymposiumPkReport(stage)" with the request for each report a bracket
// window asks it for. Its selected stage is only what a caller set.
class CSymposiumMainWin : public StudioWindow {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 433;

    CSymposiumMainWin(CProject* project, CSymposiumScene* scene);
    void updateMainWin();
    // The stage of the last clicked stage row.
    SymposiumStage getSymposiumListItemStage() const { return m_nSelectedStage; }
    void requestSymposiumPkReport(const ORVL::TGetWulinPkReport550ParamIn& request, SymposiumStage stage);
    void paint() override;
    int32_t countOf(const std::string& call) const;

    CSymposiumScene* m_pScene; // not owned
    std::vector<std::string> m_vCalls;
    std::vector<ORVL::TGetWulinPkReport550ParamIn> m_vPkRequests;
    SymposiumStage m_nSelectedStage = SYMPOSIUM_STAGE_PRE;

private:
    LeastTextLines m_stText;
};

// Not yet built: the player's own fights.
class MyCompetition : public LeastPopPanel {
public:
    MyCompetition(CSymposiumScene* scene, CSymposiumMainWin* mainWin);
    CSymposiumScene* m_pScene;     // not owned
    CSymposiumMainWin* m_pMainWin; // not owned
};

// Not yet built: the sect guess.
class GroupGuessPanel : public LeastPopPanel {
public:
    explicit GroupGuessPanel(CSymposiumScene* scene);
    CSymposiumScene* m_pScene;
};

// Not yet built: the top-4 guess; titleFrame picks its title picture.
class Top4GuessPanel : public LeastPopPanel {
public:
    Top4GuessPanel(CSymposiumScene* scene, int32_t titleFrame);
    CSymposiumScene* m_pScene;
    int32_t m_nTitleFrame;
};

// Not yet built: the champion guess; titleFrame picks its title picture.
class TopGuessPanel : public LeastPopPanel {
public:
    TopGuessPanel(CSymposiumScene* scene, int32_t titleFrame);
    CSymposiumScene* m_pScene;
    int32_t m_nTitleFrame;
};

// Not yet built: the guess results.
class GuessDetailPanel : public LeastPopPanel {
public:
    explicit GuessDetailPanel(CSymposiumScene* scene);
    CSymposiumScene* m_pScene;
};

// Not yet built: the placing awards. Records "execute(event, cmd)" for every
// event the scene hands it (cmd 0 without a reply) and takes none.
class CSymposiumAwardPanel : public LeastPopPanel {
public:
    explicit CSymposiumAwardPanel(CSymposiumScene* scene);
    bool execute(int event, void* payload) override;
    CSymposiumScene* m_pScene;
};

} // namespace tessel
