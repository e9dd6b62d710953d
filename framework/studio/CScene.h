// CScene: a screen layout from the studio editor: an ordered list of layers
// (CMap), each a tile map or a set of placed objects, and a view window passed
// to every layer. Every game screen shows one through StudioWindow, and finds
// its buttons with GetSprite.
#pragma once

#include <vector>

#include "CABase.h"
#include "ogeometry.h"

namespace tessel {

class CMap;
class CProject;
class TriggerActionListener;

class CScene : public CABase {
public:
    explicit CScene(CProject* project);
    // Deletes the layers.
    ~CScene() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    void HandleRes(bool release) override;
    void HandleTextureRes(bool release) override;
    void handle(float dt) override;
    void paint() override;

    // The first object placed on layer 1 whose m_nType equals type; null when none.
    CABase* GetSprite(int type);
    // Null when i is not a layer.
    CMap* GetLayoutMap(int i);
    int GetLayerCount() const { return static_cast<int>(m_vLayers.size()); }
    void SetViewWindow(int x, int y, int w, int h);
    void SetViewWindow(const orect& r);
    orect GetViewWindow() const;
    void handleEvent(char event, void* data, TriggerActionListener* listener, int value);

    CProject* m_pProject;
    std::vector<CMap*> m_vLayers;
    int32_t m_nViewX, m_nViewY, m_nViewW, m_nViewH;

private:
    void FreeLayers();
};

} // namespace tessel
