// CMap: one layer of a scene: a set of elements (clips or sprites of the
// project) shown as a tile map (orthogonal, diamond or hexagonal projection)
// or as a layout of element copies placed at free positions. The layer kind
// (from the project's SceneConfig) says what its elements are.
#pragma once

#include <cstdint>
#include <vector>

#include "CABase.h"
#include "ogeometry.h"

namespace tessel {

class CProject;

class CMap : public CABase {
public:
    CMap(CProject* project, int kind);
    CMap(CMap* src, CProject* project);
    // Deletes the placed objects, and the elements when they are this map's own copies.
    ~CMap() override;

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a layer of that kind of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, int kind, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    void HandleRes(bool release) override;
    void HandleTextureRes(bool release) override;
    void handle(float dt) override;
    void paint() override;

    void SetMapType(int type) { m_nMapType = static_cast<uint8_t>(type); }
    void SetViewWindow(int x, int y, int w, int h);
    // The component size from the columns, rows and tile size by projection.
    void SetSize();
    opoint ToGraphicsPosition(int col, int row);
    opoint ToLogicPosition(int x, int y);
    orect GetViewRect(int x, int y, int w, int h);
    // A new copy of element (i mod 256): a CSprite for kinds 1 and 3, a CClip for kind 0; else null.
    CABase* GetBaseActionLayoutCopyed(int i);

    CProject* m_pProject;
    std::vector<CABase*> m_vElements;
    std::vector<CABase*> m_vPlaced;
    bool m_bTileMode;
    int16_t m_nTileWidth, m_nTileHeight;
    int16_t m_nRows, m_nCols;
    int16_t m_nCellCount;
    uint8_t* m_pTiles;
    uint8_t m_nMapType;
    int32_t m_nLayerKind;
    int32_t m_nViewX, m_nViewY, m_nViewW, m_nViewH;
    bool m_bOwnElements;

private:
    void FreePlaced();
    // InputStream's steps: the layer's elements (false when their count is refused), then its
    // tiles or its placements, each placement a copy of its element by the layer's kind.
    bool ReadElements(app_ifstream& stream, int mode, short n);
    void ReadTiles(app_ifstream& stream);
    void ReadPlacements(app_ifstream& stream, short n);
    CABase* PlacedCopy(CABase* element);
    void FreeElements();
    // A new object of obj's class (CABase, CClip or CSprite) copied from it; null for others.
    CABase* CopyOf(CABase* obj);
};

} // namespace tessel
