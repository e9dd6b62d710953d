/*
 * Shows three bet results as rows that are thrown away and rebuilt on every showing. show calls
 * loadPanelInfo, which finds the viewed tournament's quiz in the profile data, turns it into three
 * results and inserts a row for each; then the panel goes on the scene's pop-ups. The rows stay on
 * the list until clearList deletes them.
 */
#include "GuessDetailPanel.h"

#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "GuessResultData.h"
#include "GuessResultRows.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ScrollList.h"

namespace tessel {

GuessDetailPanel::GuessDetailPanel(CSymposiumScene* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_pList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

GuessDetailPanel::~GuessDetailPanel() {
    // The list is on the recycle list and still exists here; its rows are not, so they are deleted
    // first.
    clearList();
}

void GuessDetailPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void GuessDetailPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void GuessDetailPanel::loadPanelInfo() {
    // Emptied before the scene test, so a panel without a scene ends up with no rows.
    clearList();
    if (m_pScene == nullptr)
        return;
    m_bIsCurrent = m_pScene->isViewingCurrent();
    const CommData* data = m_pScene->m_pCommData;
    // Without profile data a default quiz is used, so all three rows still appear.
    const ORVL::TOneQuizDb quiz =
        data != nullptr ? quizOfTournament(data->m_stProfile.quiz.quizzes, m_pScene->getOptSymposiumIndex())
                        : ORVL::TOneQuizDb();
    // Read once, so the three rows are judged by the same phase.
    const CURRSYMPOSIUMSTATE phase = m_pScene->getCurrWuLinState();
    m_pList->insertListItem(new RetGroupGuess(m_pScene, groupGuessRet(quiz, m_bIsCurrent, phase)), 0);
    m_pList->insertListItem(new RetTop4Guess(m_pScene, top4GuessRet(quiz, m_bIsCurrent, phase)), 1);
    m_pList->insertListItem(new RetTopGuess(m_pScene, topGuessRet(quiz, m_bIsCurrent, phase)), 2);
}

void GuessDetailPanel::clearList() {
    if (m_pList == nullptr)
        return;
    const int offset = m_pList->m_nViewPortX;
    deleteAllListItem(*m_pList);
    // Emptying the list scrolls it home; the rows built next keep the place.
    m_pList->setViewPortX(offset);
}

void GuessDetailPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool GuessDetailPanel::itemAction(Component* source, Component* item) {
    // The base class gets the tap first; only what it leaves is tested for the close sprite,
    // recognised by its type number 1.
    if (StudioWindow::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseSprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool GuessDetailPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
