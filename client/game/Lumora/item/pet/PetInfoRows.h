// The rows of the formation's information list that belong to the cultivation
// and roster screens: group, level and experience, aptitude, meridians and
// class-up. Not yet built: each row is its studio scene (80, 82, 83, 84, 85)
// with the class name drawn over it, records every call, and passes the clicks
// of its layer-1 sprites (tags 0 to 3) to its listener as itemAction(sprite,
// row). The later feature replaces each class whole. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// Not yet built: the group row (studio scene 80).
class PetGroupInfo : public LeastInfoRow {
public:
    static const int kStudioScene = 80;
    explicit PetGroupInfo(CProject* project) : LeastInfoRow(project, kStudioScene, "PetGroupInfo") {}
};

// Not yet built: the level and experience row (studio scene 82).
class PetLvExpInfo : public LeastInfoRow {
public:
    static const int kStudioScene = 82;
    explicit PetLvExpInfo(CProject* project) : LeastInfoRow(project, kStudioScene, "PetLvExpInfo") {}
};

// Not yet built: the aptitude row (studio scene 83).
class PetGeniusInfo : public LeastInfoRow {
public:
    static const int kStudioScene = 83;
    explicit PetGeniusInfo(CProject* project) : LeastInfoRow(project, kStudioScene, "PetGeniusInfo") {}
};

// Not yet built: the meridian row (studio scene 84).
class PetChnlInfo : public LeastInfoRow {
public:
    static const int kStudioScene = 84;
    explicit PetChnlInfo(CProject* project) : LeastInfoRow(project, kStudioScene, "PetChnlInfo") {}
};

// Not yet built: the class-up row (studio scene 85).
class PetClassUp : public LeastInfoRow {
public:
    static const int kStudioScene = 85;
    explicit PetClassUp(CProject* project) : LeastInfoRow(project, kStudioScene, "PetClassUp") {}
};

} // namespace tessel
