/*
 * Reads a scene layer, converts between cells and pixels, and draws the layer as a grid of
 * one-byte element numbers or as a list of placed copies. Both forms index m_vElements: tiles draw
 * those elements themselves, while placements are separate objects owned by m_vPlaced. InputStream
 * reads the elements first because placements are checked against them and copied from them.
 * m_nMapType picks the projection in SetSize, ToGraphicsPosition and ToLogicPosition, so a change
 * to one formula has to be matched in the others.
 */
#include "CMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CClip.h"
#include "CProject.h"
#include "CSprite.h"
#include "SceneConfig.h"
#include "StudioRead.h"
#include "app_file.h"
#include "app_gl.h"

namespace tessel {

namespace {
const int64_t kEntryBytes = sizeof(CABase*);
// A copy placed or kept by a layer: the largest of the classes it can be
// (CABase, CClip, CSprite) and its list entry; what its CopyFrom allocates is
// charged there.
const int64_t kCopyBytes =
    static_cast<int64_t>(std::max({sizeof(CABase), sizeof(CClip), sizeof(CSprite)})) + kEntryBytes;
// Two times the square root of 3. In a regular hexagon standing on a point, w divided by this is
// the height of the slanted part, which is how far neighbouring rows overlap.
const double kTwoRootThree = 3.4641016151377544;
const float kTwoRootThreeF = 3.4641016f;
} // namespace

CMap::CMap(CProject* project, int kind)
    : m_pProject(project), m_bTileMode(true), m_nTileWidth(0), m_nTileHeight(0), m_nRows(0), m_nCols(0),
      m_nCellCount(0), m_pTiles(nullptr), m_nMapType(0), m_nLayerKind(kind), m_nViewX(0), m_nViewY(0), m_nViewW(0),
      m_nViewH(0), m_bOwnElements(false) {}

// The kind 0 is provisional: CopyFrom replaces it with the source's kind. A null source leaves an
// empty layer of kind 0.
CMap::CMap(CMap* src, CProject* project) : CMap(project, 0) {
    CopyFrom(src);
}

CMap::~CMap() {
    FreePlaced();
    FreeElements();
    delete[] m_pTiles;
}

void CMap::FreePlaced() {
    for (CABase* obj : m_vPlaced) {
        delete obj;
    }
    m_vPlaced.clear();
}

// Elements obtained while reading are not this map's to delete; only the copies made by CopyFrom
// are. Clearing the flag afterwards lets the list be refilled with borrowed elements.
void CMap::FreeElements() {
    if (m_bOwnElements) {
        for (CABase* obj : m_vElements) {
            delete obj;
        }
    }
    m_vElements.clear();
    m_bOwnElements = false;
}

int CMap::InputStream(app_ifstream& stream, int mode) {
    unsigned char flags = 0;
    stream >> flags;
    // The high bit of the flag byte set means free placements, clear means a tile grid.
    m_bTileMode = (flags & 0x80) == 0;
    short n = 0;
    stream >> n;
    // ReadElements appends to the list, so the old entries have to go first.
    FreeElements();
    if (!ReadElements(stream, mode, n)) {
        return 0;
    }
    stream >> m_nTileWidth;
    stream >> m_nTileHeight;
    stream >> m_nRows;
    stream >> m_nCols;
    delete[] m_pTiles;
    m_pTiles = nullptr;
    m_nCellCount = 0;
    if (m_bTileMode) {
        ReadTiles(stream);
    } else {
        FreePlaced();
        ReadPlacements(stream, n);
    }
    return 0;
}

bool CMap::ReadElements(app_ifstream& stream, int mode, short n) {
    // An element identifier may take no bytes (event layers); the count is still bounded by the data.
    if (n > 0 && (!StudioRead::fits(stream, n, 1, "layer element count") ||
                  !StudioRead::charge(n * kEntryBytes, "layer elements"))) {
        return false;
    }
    SceneConfig* config = m_pProject ? m_pProject->GetScenConfig() : nullptr;
    m_vElements.reserve(n > 0 ? static_cast<size_t>(n) : 0);
    for (int i = 0; i < n; ++i) {
        // One entry is pushed per count, null included, because tile and placement bytes refer to
        // elements by their index in this list.
        m_vElements.push_back(config ? config->InputIdentify(m_pProject, stream, mode, m_nLayerKind) : nullptr);
    }
    return true;
}

void CMap::ReadTiles(app_ifstream& stream) {
    // Widened before multiplying so that the size checks see the true product of the two file
    // values. When a check fails m_pTiles stays null, and paint then draws no tiles.
    const int64_t cells = static_cast<int64_t>(m_nRows) * m_nCols;
    if (m_nRows > 0 && m_nCols > 0 && StudioRead::fits(stream, cells, 1, "tile count") &&
        StudioRead::charge(cells, "tiles")) {
        m_nCellCount = static_cast<int16_t>(cells);
        m_pTiles = new uint8_t[static_cast<size_t>(cells)]();
        stream.read(reinterpret_cast<char*>(m_pTiles), static_cast<int>(cells));
    }
}

void CMap::ReadPlacements(app_ifstream& stream, short n) {
    short placements = 0;
    stream >> placements;
    // Five bytes per placement: one for the element number and two each for x and y.
    if (placements <= 0 || !StudioRead::fits(stream, placements, 5, "placement count")) {
        return;
    }
    m_nCellCount = placements;
    for (int p = 0; p < placements && !StudioRead::failed(); ++p) {
        unsigned char e = 0;
        short x = 0, y = 0;
        stream >> e;
        stream >> x;
        stream >> y;
        // 255 stands for no element, and a number past the list is dropped too. The whole record
        // has been read by now, so skipping it keeps the stream aligned with the next one.
        if (e == 255 || e >= n) {
            continue;
        }
        CABase* element = m_vElements[e];
        if (!element) {
            continue;
        }
        // Each placement is a copy of its own (it moves and plays apart from the
        // others), charged with all it allocates to the load's budget.
        if (!StudioRead::charge(kCopyBytes, "placement")) {
            break;
        }
        CABase* obj = PlacedCopy(element);
        if (!obj) {
            continue;
        }
        // Keeps the element number the copy was made from.
        obj->m_nType = e;
        obj->setPosition(x, y);
        m_vPlaced.push_back(obj);
    }
}

// Kind 0 yields a CClip and kinds 1 and 3 a CSprite, whatever class the element has; other kinds
// go through CopyOf and can give null. The caller owns the result.
CABase* CMap::PlacedCopy(CABase* element) {
    if (m_nLayerKind == 0) {
        CClip* clip = new CClip(m_pProject);
        clip->CopyFrom(element);
        return clip;
    }
    if (m_nLayerKind == 1 || m_nLayerKind == 3) {
        CSprite* sprite = new CSprite(m_pProject);
        sprite->CopyFrom(element);
        return sprite;
    }
    // Placed lists own their objects, so a shared element is placed as a copy of its class.
    return CopyOf(element);
}

// Must take the same bytes in the same order as InputStream, or whatever follows the layer is read
// from the wrong place. It needs no CMap object and stores nothing.
void CMap::SkipRecord(CProject& project, int kind, app_ifstream& stream, int mode) {
    unsigned char flags = 0;
    stream >> flags;
    const bool tileMode = (flags & 0x80) == 0;
    short n = 0;
    stream >> n;
    // Charged as the reader charges: a kind without a layout reads no bytes for
    // its elements, so the count alone would let each layer loop without cost.
    if (n > 0 && (!StudioRead::fits(stream, n, 1, "layer element count") ||
                  !StudioRead::charge(n * kEntryBytes, "layer elements"))) {
        return;
    }
    // Without a project an identifier is read and nothing is looked up.
    SceneConfig* config = project.GetScenConfig();
    LayoutConfig* layout = config ? config->GetLayoutConfig(kind) : nullptr;
    for (int i = 0; i < n && layout; ++i) {
        layout->InputIdentify(nullptr, stream, mode, kind);
    }
    int16_t tileWidth = 0, tileHeight = 0, rows = 0, cols = 0;
    stream >> tileWidth;
    stream >> tileHeight;
    stream >> rows;
    stream >> cols;
    if (tileMode) {
        const int64_t cells = static_cast<int64_t>(rows) * cols;
        // No charge for the cells here, since they are skipped and not allocated.
        if (rows > 0 && cols > 0 && StudioRead::fits(stream, cells, 1, "tile count")) {
            StudioRead::skipBytes(stream, cells);
        }
        return;
    }
    short placements = 0;
    stream >> placements;
    if (placements <= 0 || !StudioRead::fits(stream, placements, 5, "placement count")) {
        return;
    }
    for (int p = 0; p < placements && !StudioRead::failed(); ++p) {
        StudioRead::skipBytes(stream, 5);
    }
}

CABase* CMap::CopyOf(CABase* obj) {
    if (!obj) {
        return nullptr;
    }
    CABase* copy = CProject::getBaseInstance(obj, m_pProject);
    if (copy) {
        copy->CopyFrom(obj);
    }
    return copy;
}

void CMap::CopyFrom(CABase* src) {
    // A self-copy has to stop here, because the code below frees this map's elements and
    // placements before reading the source's.
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CMap* map = dynamic_cast<CMap*>(src);
    if (!map) {
        return;
    }
    m_nLayerKind = map->m_nLayerKind;
    m_bTileMode = map->m_bTileMode;
    FreeElements();
    if (!map->m_vElements.empty()) {
        m_vElements.reserve(map->m_vElements.size());
        for (CABase* e : map->m_vElements) {
            // A null element is copied as null, and charged for its list entry alone, so that the
            // later elements keep their numbers.
            if (!StudioRead::charge(e ? kCopyBytes : kEntryBytes, "layer element")) {
                break;
            }
            m_vElements.push_back(CopyOf(e));
        }
        // The entries are now new objects, so FreeElements must delete them.
        m_bOwnElements = true;
    }
    m_nTileWidth = map->m_nTileWidth;
    m_nTileHeight = map->m_nTileHeight;
    m_nRows = map->m_nRows;
    m_nCols = map->m_nCols;
    m_nCellCount = map->m_nCellCount;
    m_nMapType = map->m_nMapType;
    m_nViewX = map->m_nViewX;
    m_nViewY = map->m_nViewY;
    m_nViewW = map->m_nViewW;
    m_nViewH = map->m_nViewH;
    delete[] m_pTiles;
    m_pTiles = nullptr;
    if (map->m_pTiles && map->m_nRows > 0 && map->m_nCols > 0 &&
        StudioRead::charge(static_cast<int64_t>(map->m_nRows) * map->m_nCols, "tiles")) {
        const size_t cells = static_cast<size_t>(map->m_nRows) * static_cast<size_t>(map->m_nCols);
        m_pTiles = new uint8_t[cells];
        memcpy(m_pTiles, map->m_pTiles, cells);
    }
    FreePlaced();
    // Placements are copied from the source's placements and not from its elements, so each copy
    // starts from the placed object's current state.
    for (CABase* p : map->m_vPlaced) {
        if (!StudioRead::charge(kCopyBytes, "placement")) {
            break;
        }
        CABase* copy = CopyOf(p);
        if (copy) {
            m_vPlaced.push_back(copy);
        }
    }
}

void CMap::HandleRes(bool release) {
    for (CABase* e : m_vElements) {
        if (e) {
            e->HandleRes(release);
        }
    }
}

void CMap::HandleTextureRes(bool release) {
    for (CABase* e : m_vElements) {
        if (e) {
            e->HandleTextureRes(release);
        }
    }
}

void CMap::SetViewWindow(int x, int y, int w, int h) {
    m_nViewX = x;
    m_nViewY = y;
    m_nViewW = w;
    m_nViewH = h;
}

// Uses the map type, so SetMapType has to come first. A type other than 0, 1 or 2 leaves the size
// as it was.
void CMap::SetSize() {
    const int c = m_nCols, r = m_nRows, w = m_nTileWidth, h = m_nTileHeight;
    switch (m_nMapType) {
    case 0:
        setSize(c * w, r * h);
        break;
    // Diamond projection: each column or row adds half a tile in both directions. With 4 columns,
    // 2 rows and 64 x 32 tiles, m and k are both 2, which gives 128 + 64 = 192 by 64 + 32 = 96.
    case 1: {
        const int m = std::min(c, r);
        const int k = std::abs(c - r);
        setSize(w * m + (w * k) / 2, h * m + (h * k) / 2);
        break;
    }
    case 2:
        // Tall tiles overlap by rows, the others by columns. For 28 x 32 tiles, 10 columns and 4
        // rows, the width is 280 + 14 = 294, the half tile making room for the shifted rows, and
        // the height is 128 - 3 * 8 = 104.
        if (h > w) {
            const double width = c * w + std::ceil(w / 2.0);
            const double height = r * h - (r - 1) * std::floor(w / kTwoRootThree);
            setSize(static_cast<int>(width), static_cast<int>(height));
        } else {
            const double q = std::floor(static_cast<float>(h) / kTwoRootThreeF + 0.5f);
            const double width = c * w - (c - 1) * q;
            const double height = r * h + std::ceil(h / 2.0);
            setSize(static_cast<int>(width), static_cast<int>(height));
        }
        break;
    default:
        break;
    }
}

// Gives the top left corner of a cell's tile in map pixels, before the view offset is applied.
opoint CMap::ToGraphicsPosition(int col, int row) {
    const int w = m_nTileWidth, h = m_nTileHeight;
    switch (m_nMapType) {
    // The m_nCols term moves the map down so that the last column of row 0 touches y = 0. With 4
    // columns of 64 x 32 tiles, cell (3, 0) lands at (96, 0) and cell (0, 0) at (0, 48).
    case 1:
        return opoint((w * row) / 2 + (w * col) / 2, (h * row) / 2 - (h * col) / 2 - h / 2 + (m_nCols * h) / 2);
    case 2:
        // Odd rows shift right by half a tile and rows advance by less than a tile height. For 28
        // x 32 tiles the step is 24, so cell (1, 1) lands at (42, 24). The other branch does the
        // same with columns and rows exchanged.
        if (h > w) {
            const float x = std::floor(col * w + ((row & 1) ? w * 0.5f : 0.0f) + 0.5f);
            const int step = static_cast<int>(std::floor(h - w / kTwoRootThreeF + 0.5f));
            return opoint(static_cast<int>(x), row * step);
        } else {
            const float y = std::floor(row * h + ((col & 1) ? h * 0.5f : 0.0f) + 0.5f);
            const int step = static_cast<int>(std::floor(w - h / kTwoRootThreeF + 0.5f));
            return opoint(col * step, static_cast<int>(y));
        }
    default:
        return opoint(col * w, row * h);
    }
}

opoint CMap::ToLogicPosition(int x, int y) {
    const int w = m_nTileWidth, h = m_nTileHeight;
    // The tile sizes come from the file and are divisors below, so a zero gives the default point.
    if (w == 0 || h == 0) {
        return opoint();
    }
    switch (m_nMapType) {
    // Undoes the diamond formula. With 4 columns of 64 x 32 tiles, the centre of cell (1, 2) is
    // (128, 80): u is 2 and v is 0.5, so 1.5 and 2.5 truncate to column 1, row 2.
    case 1: {
        const float u = static_cast<float>(x) / w;
        const float v = static_cast<float>(y - (m_nCols * h) / 2) / h;
        return opoint(static_cast<int>(u - v), static_cast<int>(u + v));
    }
    // Hexagons overlap, so a point can belong to the row (or column) found by division or to the
    // one before it. Both candidates are built and the one with the nearer centre wins. With 28 x
    // 32 tiles, point (30, 26) gives a = (0, 1) at distance 14 and b = (1, 0) at distance 15, so a
    // is returned; a tie also goes to a.
    case 2: {
        opoint a, b;
        if (h > w) {
            const int s = static_cast<int>(std::floor(h - w / kTwoRootThreeF + 0.5f));
            if (s == 0) {
                return opoint();
            }
            const int r = y / s;
            const int ca = x / w;
            const int cb = (x - w / 2) / w;
            a = (r % 2 == 0) ? opoint(ca, r) : opoint(cb, r);
            b = (r % 2 == 0) ? opoint(cb, r - 1) : opoint(ca, r - 1);
        } else {
            const int s = static_cast<int>(std::floor(w - h / kTwoRootThreeF + 0.5f));
            if (s == 0) {
                return opoint();
            }
            const int c = x / s;
            const int ra = y / h;
            const int rb = (y - h / 2) / h;
            a = (c % 2 == 0) ? opoint(c, ra) : opoint(c, rb);
            b = (c % 2 == 0) ? opoint(c - 1, rb) : opoint(c - 1, ra);
        }
        auto distance = [&](const opoint& cell) {
            const opoint g = ToGraphicsPosition(cell.x, cell.y);
            const double dx = x - (g.x + w / 2), dy = y - (g.y + h / 2);
            return static_cast<int>(std::sqrt(dx * dx + dy * dy));
        };
        return distance(a) > distance(b) ? b : a;
    }
    default:
        return opoint(x / w, y / h);
    }
}

// The result is in cells, not pixels. The arguments are ignored and the whole map is returned, so
// paint visits each cell.
orect CMap::GetViewRect(int, int, int, int) {
    return orect(0, 0, m_nCols, m_nRows);
}

CABase* CMap::GetBaseActionLayoutCopyed(int i) {
    if (m_vElements.empty()) {
        return nullptr;
    }
    // Index 257 selects element 1. A negative i can keep a negative remainder, which the next test
    // refuses. The caller owns the returned copy.
    const int index = i % 256;
    if (index < 0 || index >= static_cast<int>(m_vElements.size()) || !m_vElements[index]) {
        return nullptr;
    }
    CABase* copy = nullptr;
    if (m_nLayerKind == 1 || m_nLayerKind == 3) {
        copy = new CSprite(m_pProject);
    } else if (m_nLayerKind == 0) {
        copy = new CClip(m_pProject);
    } else {
        return nullptr;
    }
    copy->CopyFrom(m_vElements[index]);
    return copy;
}

void CMap::paint() {
    CABase::paint();
    if (m_bTileMode) {
        if (!m_pTiles || m_nLayerKind == 2) {
            return;
        }
        const orect view = GetViewRect(m_nViewX, m_nViewY, m_nViewW, m_nViewH);
        const int count = static_cast<int>(m_vElements.size());
        for (int row = view.top; row < view.bottom && row < m_nRows; ++row) {
            for (int col = view.left; col < view.right && col < m_nCols; ++col) {
                const int n = m_pTiles[row * m_nCols + col];
                // A tile number without an element leaves the cell blank.
                if (n >= count || !m_vElements[n]) {
                    continue;
                }
                const opoint p = ToGraphicsPosition(col, row);
                // Cells with the same number share one element object, so it has to be moved and
                // drawn cell by cell; its position afterwards is that of the last cell drawn.
                m_vElements[n]->setPosition(p.x - m_nViewX, p.y - m_nViewY);
                m_vElements[n]->draw();
            }
        }
        return;
    }
    // Placed objects keep their own positions, so the drawing origin is moved instead. The
    // opposite translation below must follow, or later drawing would be shifted.
    appGlTranslate(m_nViewX, m_nViewY);
    for (CABase* obj : m_vPlaced) {
        if (obj) {
            obj->draw();
        }
    }
    appGlTranslate(-m_nViewX, -m_nViewY);
}

void CMap::handle(float dt) {
    Component::handle(dt);
    if (m_bTileMode) {
        return;
    }
    // The size is cast to a signed int so that an empty list starts at -1 and the loop does not
    // run.
    for (int i = static_cast<int>(m_vPlaced.size()) - 1; i >= 0; --i) {
        CABase* obj = m_vPlaced[static_cast<size_t>(i)];
        if (!obj || !obj->isVisible() || obj->GetActionCount() == 0) {
            continue;
        }
        mergerSubFreshRect(obj);
        obj->handle(dt);
        CABase* sub = obj->GetCurAction();
        if (sub && sub->isVisible() && sub->GetActionCount() >= 2) {
            // The current action's dirty area is relative to the placed object, so the object's
            // position is added: an object at x = 100 with an area from 4 to 24 marks 104, 20
            // wide. Clearing it afterwards keeps the same area from being added again on the next
            // pass.
            addToFreshRect(obj->getX() + sub->getFreshSX(), obj->getY() + sub->getFreshSY(),
                           sub->getFreshEX() - sub->getFreshSX(), sub->getFreshEY() - sub->getFreshSY());
            sub->clearFreshRect();
        }
    }
}

} // namespace tessel
