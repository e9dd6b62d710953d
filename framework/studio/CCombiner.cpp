#include "CCombiner.h"

#include "CCAction.h"
#include "CCActionData.h"
#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

namespace {
// The largest action class with the placeholders its default holds, and a list entry.
const int64_t kActionBytesPerStreamByte = 512;
} // namespace

CCombiner::CCombiner(CProject* project)
    : m_pProject(project), m_pTarget(nullptr), m_pAction(nullptr), m_nTargetType(4), m_pPlaceholder(new Component()) {
    m_pPlaceholder->setSize(32, 32);
    m_pPlaceholder->setFrameColor(0x00FF0000u);
    m_pTarget = m_pPlaceholder;
}

CCombiner::~CCombiner() {
    if (m_pAction) {
        m_pAction->release();
    }
    delete m_pPlaceholder;
}

int CCombiner::InputStream(app_ifstream& stream, int mode) {
    CABase::InputStream(stream, mode);
    int x = 0, y = 0, index = 0;
    StudioRead::readPlacement(stream, x, y, index);
    signed char type = 0;
    signed char code = 0;
    stream >> type;
    stream >> code;
    if (m_pAction) {
        m_pAction->release();
        m_pAction = nullptr;
    }
    if (static_cast<unsigned char>(code) != 255) {
        m_pAction = CCActionData::getDefaultCCActionByClassType(code);
        if (m_pAction) {
            m_pAction->retain();
            const int before = stream.available();
            m_pAction->InputStream(stream, mode);
            // Every byte of an action stream can make an action with its
            // placeholders; the tree is charged by the bytes it took.
            StudioRead::charge(static_cast<int64_t>(before - stream.available() + 1) * kActionBytesPerStreamByte,
                               "combiner action");
        }
    }
    setPosition(x, y);
    m_pTarget = m_pProject ? m_pProject->GetObject(index, type) : nullptr;
    m_nTargetType = static_cast<uint8_t>(type);
    return 0;
}

void CCombiner::CopyFrom(CABase* src) {
    CABase::CopyFrom(src);
}

void CCombiner::paint() {
    if (isVisible() && m_pTarget) {
        m_pTarget->draw();
    }
}

} // namespace tessel
