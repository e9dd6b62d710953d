// ActionManager: remembers which studio objects a component loaded the file
// resources of, and from which project, so the component can free them all in
// its destructor with one call. Owner -> object -> project, each map ordered by
// address. Deleting the registry frees nothing. Main thread only.
#pragma once

#include <map>

namespace tessel {

class CABase;
class Component;
class CProject;

class ActionManager {
public:
    static ActionManager* getInstance();
    // Deletes the registry without freeing any resource it lists.
    static void deleteInstance();

    // Loads the object's file resources and records it for owner, replacing an
    // earlier project recorded for the same owner and object.
    void initFileRes(Component* owner, CProject* project, CABase* object);
    // Frees the file resources of every object recorded for owner, in object
    // order, and forgets the owner; an owner never recorded changes nothing.
    void releaseFileRes(Component* owner);

    std::map<Component*, std::map<CABase*, CProject*>> m_mapOwners;

private:
    ActionManager() = default;
    ~ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    static ActionManager* s_pInstance;
};

} // namespace tessel
