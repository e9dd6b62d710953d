#include "CABase.h"

#include <vector>

#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CABase::CABase()
    : m_nActionCount(0), m_pActions(nullptr), m_nId(0), m_nType(0), m_nSubIndex(0), m_nPlayTimes(0),
      m_nPlayedTimes(0), m_bOwnActions(false), m_pExtData(nullptr), m_nExtDataCount(0), m_bFocusAction(true) {}

CABase::~CABase() {
    FreeActionList();
    delete[] m_pExtData;
}

int CABase::InputStream(app_ifstream& stream, int) {
    int length = 0;
    int32_t* props = static_cast<int32_t*>(CProject::ReadArray(stream, 0, 5, length));
    if (props) {
        if (StudioRead::charge(PropertyBytes(length), "property list")) {
            setPropArray(new std::vector<int32_t>(props, props + length));
        }
        delete[] props;
    }
    if (getIntValue(5) > 0) {
        delete[] m_pExtData;
        m_pExtData = static_cast<int32_t*>(CProject::ReadArray(stream, 0, 5, length));
        m_nExtDataCount = m_pExtData ? length : 0;
    }
    return 0;
}

void CABase::SkipProperties(app_ifstream& stream) {
    // A new object has no earlier values, so only a property 5 read here brings the extra data.
    int32_t extra = 0;
    CProject::SkipArray(stream, 5, &extra);
    if (extra > 0) {
        CProject::SkipArray(stream, 5, nullptr);
    }
}

void CABase::HandleRes(bool release) {
    for (int i = 0; i < m_nActionCount; ++i) {
        if (m_pActions[i]) {
            m_pActions[i]->HandleRes(release);
        }
    }
}

void CABase::HandleTextureRes(bool release) {
    for (int i = 0; i < m_nActionCount; ++i) {
        if (m_pActions[i]) {
            m_pActions[i]->HandleTextureRes(release);
        }
    }
}

void CABase::FreeFileRes() {
    for (int i = 0; i < m_nActionCount; ++i) {
        if (m_pActions[i]) {
            m_pActions[i]->FreeFileRes();
        }
    }
}

int64_t CABase::PropertyBytes(int64_t count) {
    return static_cast<int64_t>(sizeof(std::vector<int32_t>)) + count * 4;
}

void CABase::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    // What the copy below allocates; a copy past a read's budget is left without
    // sub-actions, so subclasses copy nothing more.
    const int64_t bytes = (src->m_pPropArray ? PropertyBytes(static_cast<int64_t>(src->m_pPropArray->size())) : 0) +
                          static_cast<int64_t>(src->m_nActionCount > 0 ? src->m_nActionCount : 0) * sizeof(CABase*) +
                          (src->m_nExtDataCount > 0 ? (static_cast<int64_t>(src->m_nExtDataCount) + 1) * 4 : 0);
    if (!StudioRead::charge(bytes, "copy")) {
        FreeActionList();
        return;
    }
    Component::CopyFrom(static_cast<Component*>(src));
    // The old list goes first: with m_bOwnActions it holds this object's own copies.
    FreeActionList();
    m_nSubIndex = src->GetSubIndex();
    m_nId = src->m_nId;
    m_nType = src->m_nType;
    m_nPlayTimes = src->m_nPlayTimes;
    m_nPlayedTimes = src->m_nPlayedTimes;
    m_bOwnActions = src->m_bOwnActions;
    m_bFocusAction = src->m_bFocusAction;
    if (src->m_nActionCount > 0 && src->m_pActions) {
        m_nActionCount = src->m_nActionCount;
        m_pActions = new CABase*[m_nActionCount];
        for (int i = 0; i < m_nActionCount; ++i) {
            m_pActions[i] = src->m_pActions[i];
        }
    }
    delete[] m_pExtData;
    m_pExtData = nullptr;
    m_nExtDataCount = 0;
    if (src->m_pExtData && src->m_nExtDataCount > 0) {
        m_nExtDataCount = src->m_nExtDataCount;
        m_pExtData = new int32_t[m_nExtDataCount + 1];
        for (int i = 0; i <= m_nExtDataCount; ++i) {
            m_pExtData[i] = src->m_pExtData[i];
        }
    }
}

int CABase::GetActWidth() {
    CABase* cur = GetCurAction();
    return cur ? cur->GetActWidth() : getWidth();
}

int CABase::GetActHeight() {
    CABase* cur = GetCurAction();
    return cur ? cur->GetActHeight() : getHeight();
}

void CABase::SetSubIndex(int index) {
    if (index >= 0 && index < m_nActionCount) {
        m_nSubIndex = index;
    }
}

int CABase::GetSubIndex() {
    return m_nSubIndex;
}

void CABase::NextAction() {
    if (m_pActions && m_nActionCount > 0) {
        m_nSubIndex = (m_nSubIndex + 1) % m_nActionCount;
    }
}

void CABase::paint() {
    Component::paint();
    CABase* cur = GetCurAction();
    if (cur) {
        cur->draw();
    }
}

void CABase::InitBaseActionSize(int n) {
    FreeActionList();
    if (n > 0 && StudioRead::charge(static_cast<int64_t>(n) * sizeof(CABase*), "sub-action list")) {
        m_nActionCount = n;
        m_pActions = new CABase*[n]();
    }
}

int CABase::SetAction(CABase* obj, int index) {
    if (index < 0 || index >= m_nActionCount || !m_pActions) {
        return 0;
    }
    m_pActions[index] = obj;
    return 1;
}

CABase* CABase::GetAction(int index) {
    if (!m_pActions || index < 0 || index >= m_nActionCount) {
        return nullptr;
    }
    return m_pActions[index];
}

CABase* CABase::GetCurAction() {
    return GetAction(m_nSubIndex);
}

void CABase::FreeActionList() {
    if (m_pActions && m_bOwnActions) {
        for (int i = 0; i < m_nActionCount; ++i) {
            delete m_pActions[i];
        }
    }
    delete[] m_pActions;
    m_pActions = nullptr;
    m_nActionCount = 0;
}

} // namespace tessel
