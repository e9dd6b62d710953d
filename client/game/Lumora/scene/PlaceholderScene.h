// PlaceholderScene: the scene the registry makes for a listed index that no
// feature registered. The built game registers every listed index, so it never
// reaches one; tests that leave a registration out use it to read what a screen
// was asked to open. It remembers its scene index, the scene class the index
// table names and the parameters of its latest showing, and draws them as three
// lines of text on a dark background. The back key returns along the history.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "LeastForms.h"
#include "SceneIndex.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;

class PlaceholderScene : public StudioWindow {
public:
    // The project is not used: the placeholder builds no studio layout.
    PlaceholderScene(CProject* project, ESceneIndex index, const char* className);
    ~PlaceholderScene() override;

    // Keeps a copy of the parameters; null means a showing without parameters.
    virtual void showMap(const TScenePara* para);
    void paint() override;
    // Key 4 with no pop-up open goes back along the history; every key is taken.
    bool keyPressed(int key) override;

    ESceneIndex getSceneIndex() const { return m_eSceneIndex; }
    const std::string& getClassName() const { return m_sClassName; }
    bool hasShownPara() const { return m_bHasPara; }
    const TScenePara& getShownPara() const { return m_stPara; }
    int getShowMapCount() const { return m_nShowMapCount; }
    // What paint draws, top line first.
    std::vector<std::string> getTextLines() const;

    static const int kLineCount = LeastTextLines::kMaxLines;
    static const int kFontSize = LeastTextLines::kFontSize;

private:
    ESceneIndex m_eSceneIndex;
    std::string m_sClassName;
    TScenePara m_stPara;
    bool m_bHasPara = false;
    int m_nShowMapCount = 0;
    LeastTextLines m_stText;
};

} // namespace tessel
