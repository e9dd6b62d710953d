// CCombiner: a reference to another project object at a position, with a
// runtime action read from the file for its holder to run.
#pragma once

#include <cstdint>

#include "CABase.h"

namespace tessel {

class CCAction;
class CProject;

class CCombiner : public CABase {
public:
    explicit CCombiner(CProject* project);
    // Releases the action and deletes the placeholder target.
    ~CCombiner() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    void CopyFrom(CABase* src) override;
    void paint() override;

    CProject* m_pProject;
    Component* m_pTarget;
    CCAction* m_pAction; // retained by the combiner
    uint8_t m_nTargetType;

private:
    Component* m_pPlaceholder; // the 32 x 32 stand-in until a record names the target
};

} // namespace tessel
