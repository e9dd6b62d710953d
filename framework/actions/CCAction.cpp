#include "CCAction.h"

#include "CCActionData.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace {

// Child lists nest through the stream with no length anywhere; a damaged or
// hostile file could nest them until the stack runs out while reading,
// building or deleting. Real animations nest a few levels.
const int kMaxStreamNesting = 64;
int s_streamNesting = 0;

// Whether the child built last was dropped by a composite that already logged it.
bool s_childBuildLogged = false;

} // namespace

CCAction::CCAction() : m_pStartTarget(nullptr), m_pTarget(nullptr), m_nTag(kCCActionTagInvalid), m_pChildren(nullptr) {
    m_bManaged = true;
}

CCAction::~CCAction() {
    if (m_pChildren) {
        for (CCAction* child : *m_pChildren) {
            delete child;
        }
        delete m_pChildren;
    }
}

XAPPobject* CCAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCAction* copy = ccCopyObject<CCAction>(zone, own);
    copy->m_nTag = m_nTag;
    return copy;
}

void CCAction::update(float) {}

bool CCAction::isDone() {
    return true;
}

void CCAction::startWithTarget(Component* target) {
    m_pStartTarget = target;
    m_pTarget = target;
}

void CCAction::stop() {
    m_pTarget = nullptr;
}

void CCAction::step(float) {}

int CCAction::InputStream(app_ifstream& stream, int mode) {
    if (s_streamNesting >= kMaxStreamNesting) {
        appLog("CCAction: action stream nested deeper than %d levels; its children are not read", kMaxStreamNesting);
        return 0;
    }
    ++s_streamNesting;
    signed char count = 0;
    stream >> count;
    for (int i = 0; i < count; ++i) {
        // A short read at the end of the stream leaves the code 0, which names nothing.
        signed char code = 0;
        stream >> code;
        CCAction* child = CCActionData::getDefaultCCActionByClassType(code);
        if (child) {
            child->InputStream(stream, mode);
            addChild(child);
        }
    }
    --s_streamNesting;
    return 0;
}

CCAction* CCAction::getCCActionCopyByChilds() {
    if (m_pChildren && !m_pChildren->empty()) {
        return nullptr;
    }
    return static_cast<CCAction*>(copy());
}

void CCAction::addChild(CCAction* child) {
    if (!child) {
        return;
    }
    if (!m_pChildren) {
        m_pChildren = new std::vector<CCAction*>();
    }
    m_pChildren->push_back(child);
}

float CCAction::intToFloat(int v) {
    return static_cast<float>(v / 1000.0);
}

void CCAction::dropUnowned(CCAction* action) {
    if (action) {
        action->retain();
        action->release();
    }
}

CCAction* CCAction::buildChild(size_t i) {
    s_childBuildLogged = false;
    return (*m_pChildren)[i]->getCCActionCopyByChilds();
}

void CCAction::childBuildNotLogged() {
    s_childBuildLogged = false;
}

void CCAction::logChildBuildFailed(const char* className) {
    if (!s_childBuildLogged) {
        appLog("%s: a child action from the studio stream builds into nothing; the action is dropped", className);
    }
    s_childBuildLogged = true;
}

// ---- CCFiniteTimeAction ----

CCFiniteTimeAction::CCFiniteTimeAction() : m_fDuration(0.0f) {}

XAPPobject* CCFiniteTimeAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCFiniteTimeAction* copy = ccCopyObject<CCFiniteTimeAction>(zone, own);
    CCAction::copyWithZone(zone);
    copy->m_fDuration = m_fDuration;
    return copy;
}

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
    return nullptr;
}

} // namespace tessel
