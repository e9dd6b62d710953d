// SceneConfig and the LayoutConfig family: how the layers of a project's
// scenes are read and what each holds. Filled from the project's table
// "SceneConfig" or, without one, with four default layers: clips, sprites,
// events, sky sprites. Each LayoutConfig reads one element identifier of a
// layer of its kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class app_ifstream;

namespace tessel {

class CABase;
class CProject;

class LayoutConfig {
public:
    LayoutConfig() : m_nKind(0) {}
    virtual ~LayoutConfig() {}
    // Reads nothing and answers null.
    virtual CABase* InputIdentify(CProject* project, app_ifstream& stream, int mode, int kind);

    std::string m_sTitle;
    std::string m_sEnName;
    int32_t m_nKind;
};

class LayoutMapConfig : public LayoutConfig {
public:
    LayoutMapConfig() { m_nKind = 0; }
    // int16 v; low 12 bits all set: a second int16 is the index; else the low 12 bits. A clip.
    CABase* InputIdentify(CProject* project, app_ifstream& stream, int mode, int kind) override;
};

class LayoutSpriteConfig : public LayoutConfig {
public:
    LayoutSpriteConfig() { m_nKind = 1; }
    // int16 sprite index.
    CABase* InputIdentify(CProject* project, app_ifstream& stream, int mode, int kind) override;
};

class LayoutEventConfig : public LayoutConfig {
public:
    LayoutEventConfig() { m_nKind = 2; }
};

class LayoutSkyConfig : public LayoutSpriteConfig {
public:
    LayoutSkyConfig() { m_nKind = 3; }
};

class SceneConfig {
public:
    SceneConfig();
    ~SceneConfig();

    void LoadFromDataTable(CProject* project);
    LayoutConfig* GetLayoutConfig(int i);
    // Through the configuration at position kind; reads nothing and answers null when there is none.
    CABase* InputIdentify(CProject* project, app_ifstream& stream, int mode, int kind);

    std::string m_sTableName;
    std::string m_sLayoutColumn;
    std::string m_sEnNameColumn;
    std::string m_sTitleColumn;
    std::vector<LayoutConfig*> m_vLayoutConfigs;

private:
    void Clear();
};

} // namespace tessel
