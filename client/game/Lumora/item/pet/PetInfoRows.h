// The rows of the formation's information list that belong to the cultivation
// and roster screens: fates (PetGroupInfo), aptitudes (PetGeniusInfo),
// class-up progress (PetClassUp), level and experience (PetLvExpInfo), each in
// a header of its own, and the meridian row (PetChnlInfo). LeastInfoRow is the
// least form of a row not yet built: its studio scene with the class name drawn
// over it, recording every call and passing the clicks of its layer-1 sprites to
// its listener as itemAction(sprite, row). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PetChnlInfo.h"
#include "PetClassUp.h"
#include "PetGeniusInfo.h"
#include "PetGroupInfo.h"
#include "PetLvExpInfo.h"
#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class LeastTextLines;

class LeastInfoRow : public StudioWindow {
public:
    LeastInfoRow(CProject* project, int studioScene, const char* className);
    ~LeastInfoRow() override;

    // Records "setData(<general id>)" and keeps the record.
    void setData(const ORVL::TGeneralInfo& info);
    void paint() override;

    int32_t countOf(const std::string& call) const;
    const std::string& getClassName() const { return m_sClassName; }

    std::string m_sClassName;
    std::vector<std::string> m_vCalls;
    ORVL::TGeneralInfo m_stInfo;

private:
    std::unique_ptr<LeastTextLines> m_pText;
};

} // namespace tessel
