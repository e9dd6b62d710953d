/*
 * Records what reaches a scene so that a test can read it back from the public counters and
 * last-value fields. The show, item and event handlers also run the SceneBase versions, while
 * showMap and keyPressed only record.
 */
#include "LeastSubScene.h"

#include <cstdint>

#include "SceneIndex.h"

namespace tessel {

namespace {

const uint32_t kLeastSubSceneBack = 0xFF283440u;
const int kLeastSubSceneMargin = 20;

} // namespace

LeastSubScene::LeastSubScene(CProject* project, SceneBase* parent, const char* className)
    : SceneBase(project), m_pParent(parent), m_sClassName(className ? className : "") {
    setProject(project);
    setBackColor(kLeastSubSceneBack);
}

void LeastSubScene::showMap(const TScenePara* para) {
    TShownPara shown;
    // A null pointer still adds an entry, with has left false, so the list length equals the
    // number of showMap calls.
    if (para != nullptr)
        shown = {true, para->arg, para->arg2, para->returnScene, para->mode, para->extra};
    m_vShownParas.push_back(shown);
}

void LeastSubScene::showNotify() {
    ++m_nShowNotifyCount;
    SceneBase::showNotify();
}

bool LeastSubScene::itemAction(Component* source, Component* item) {
    ++m_nItemActionCount;
    return SceneBase::itemAction(source, item);
}

bool LeastSubScene::execute(int event, void* payload) {
    ++m_nExecuteCount;
    m_nLastEvent = event;
    // The base class's answer is dropped: the caller gets false whatever SceneBase made of the
    // event.
    SceneBase::execute(event, payload);
    return false;
}

bool LeastSubScene::keyPressed(int key) {
    ++m_nKeyCount;
    m_nLastKey = key;
    // Not taken: the hub's own back key follows.
    return false;
}

void LeastSubScene::paint() {
    // While hidden, neither the base scene nor the name is drawn.
    if (!isVisible())
        return;
    SceneBase::paint();
    m_stText.draw({m_sClassName, "stand-in"}, kLeastSubSceneMargin, kLeastSubSceneMargin);
}

} // namespace tessel
