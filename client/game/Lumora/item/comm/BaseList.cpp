/*
 * Gives panels a list whose reach-end and download hooks do nothing until a subclass overrides
 * them, while item actions, frame updates and touches pass straight on to List. A subclass
 * overriding one of those four must forward it too, or List no longer sees it.
 */
#include "BaseList.h"

namespace tessel {

BaseList::BaseList() = default;
BaseList::~BaseList() = default;

void BaseList::reachTop() {}
void BaseList::reachBotttom() {}
void BaseList::reachLeft() {}
void BaseList::reachRight() {}
void BaseList::stopScroll() {}
void BaseList::OnDownloadError(void*, int) {}
void BaseList::OnDownloadAllOver() {}
void BaseList::OnDownloadTaskOver(void*, void*) {}
void BaseList::OnPercentChange(void*, void*, float) {}

bool BaseList::itemAction(Component* source, Component* item) {
    return List::itemAction(source, item);
}

void BaseList::handle(float dt) {
    List::handle(dt);
}

bool BaseList::touchEventUp(int x, int y) {
    return List::touchEventUp(x, y);
}

bool BaseList::touchEventDown(int x, int y) {
    return List::touchEventDown(x, y);
}

} // namespace tessel
