#include "ActionManager.h"

#include "CProject.h"

namespace tessel {

ActionManager* ActionManager::s_pInstance = nullptr;

ActionManager* ActionManager::getInstance() {
    if (!s_pInstance) {
        s_pInstance = new ActionManager();
    }
    return s_pInstance;
}

void ActionManager::deleteInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

void ActionManager::initFileRes(Component* owner, CProject* project, CABase* object) {
    project->InitFileRes(object);
    m_mapOwners[owner][object] = project;
}

void ActionManager::releaseFileRes(Component* owner) {
    auto it = m_mapOwners.find(owner);
    if (it == m_mapOwners.end()) {
        return;
    }
    // Take the entry out first, so a resource release that reaches back here sees the owner gone.
    std::map<CABase*, CProject*> objects;
    objects.swap(it->second);
    m_mapOwners.erase(it);
    for (auto& entry : objects) {
        entry.second->FreeFileRes(entry.first);
    }
}

} // namespace tessel
