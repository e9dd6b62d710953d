#include "SymposiumLeastPanels.h"

#include <algorithm>

#include "CSymposiumScene.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "TournamentMsg.h"
#include "app_os.h"

namespace tessel {

namespace symposium_least_panels {

const uint32_t kMainWinBack = 0xFF283440u;
const int kMainWinMargin = 20;

} // namespace symposium_least_panels

CSymposiumMainWin::CSymposiumMainWin(CProject* project, CSymposiumScene* scene) : m_pScene(scene) {
    setProject(project);
    setSize(kWidth, kHeight);
    setBackColor(symposium_least_panels::kMainWinBack);
    appLog("CSymposiumMainWin: not yet built; a stand-in window is shown");
}

void CSymposiumMainWin::updateMainWin() {
    m_vCalls.push_back("updateMainWin()");
}

void CSymposiumMainWin::requestSymposiumPkReport(const ORVL::TGetWulinPkReport550ParamIn& request,
                                                 SymposiumStage stage) {
    m_vCalls.push_back("requestSymposiumPkReport(" + std::to_string(stage) + ")");
    m_vPkRequests.push_back(request);
}

int32_t CSymposiumMainWin::countOf(const std::string& call) const {
    return static_cast<int32_t>(std::count(m_vCalls.begin(), m_vCalls.end(), call));
}

void CSymposiumMainWin::paint() {
    if (!isVisible())
        return;
    StudioWindow::paint();
    const int32_t viewed = m_pScene != nullptr ? m_pScene->getOptSymposiumIndex() : 0;
    m_stText.draw({"CSymposiumMainWin", "not yet built", "tournament " + std::to_string(viewed)},
                  symposium_least_panels::kMainWinMargin, symposium_least_panels::kMainWinMargin);
}

MyCompetition::MyCompetition(CSymposiumScene* scene, CSymposiumMainWin* mainWin)
    : LeastPopPanel(scene, "MyCompetition"), m_pScene(scene), m_pMainWin(mainWin) {}

GroupGuessPanel::GroupGuessPanel(CSymposiumScene* scene) : LeastPopPanel(scene, "GroupGuessPanel"), m_pScene(scene) {}

Top4GuessPanel::Top4GuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "Top4GuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

TopGuessPanel::TopGuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "TopGuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

GuessDetailPanel::GuessDetailPanel(CSymposiumScene* scene) : LeastPopPanel(scene, "GuessDetailPanel"), m_pScene(scene) {}

CSymposiumAwardPanel::CSymposiumAwardPanel(CSymposiumScene* scene)
    : LeastPopPanel(scene, "CSymposiumAwardPanel"), m_pScene(scene) {}

bool CSymposiumAwardPanel::execute(int event, void* payload) {
    const auto* notify = event == EVENT_NET_REPLY ? static_cast<const TTransNotify*>(payload) : nullptr;
    record("execute(" + std::to_string(event) + ", " + std::to_string(notify != nullptr ? notify->cmd : 0) + ")");
    return false;
}

} // namespace tessel
