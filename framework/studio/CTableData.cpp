/*
 * Reads a table into a grid of cells and answers values from it as untyped pointers. The type name
 * in a column header decides both how many bytes its cells take in the file and what GetRealData
 * returns, by way of the code from CellTypeOf. Cells are addressed row first although the file
 * stores whole columns, so InputStream allocates the full grid before it reads any of them. Enum
 * cells lead into another table, and object cells into the project's lists. The table owns rows
 * and cells until ReleaseTableMemory, which also runs at the start of each read.
 */
#include "CTableData.h"

#include <cstring>

#include "CProject.h"
#include "StudioRead.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace {
// The position of a name is its type code: "String" is 0, "Enum" 6, "Combiner" 17. The cases in
// readCell and GetRealData and the table kCategory rely on this order, so a new name belongs at
// the end, with an entry in kCategory.
const char* const kTypeNames[] = {"String", "byte",     "short", "int",  "boolean", "Value",
                                  "Enum",   "Sprite",   "Path",  "File", "Particle", "Clip",
                                  "Frame",  "Action",   "Scene", "IDAlias", "Table", "Combiner"};

std::string readText(app_ifstream& stream) {
    int length = 0;
    char* bytes = static_cast<char*>(CProject::ReadArray(stream, 0, 3, length));
    // The text is built with its length, so a zero byte inside does not cut it short. A null array
    // gives an empty text.
    std::string text = bytes ? std::string(bytes, static_cast<size_t>(length)) : std::string();
    CProject::FreeArray(bytes, 3);
    return text;
}
} // namespace

CTableType::CTableType() : m_nValue(0), m_nShortValue(0), m_nByteValue(0), m_bValue(false), m_nCellType(-1) {}

CTableData::CTableData(CProject* project)
    : m_pProject(project), m_nColumns(0), m_nRows(0), m_nScratchInt(0), m_nScratchShort(0), m_nScratchByte(0),
      m_bScratchBool(false), m_nScratchValue(0) {}

CTableData::~CTableData() {
    ReleaseTableMemory();
}

int CTableData::CellTypeOf(const std::string& typeName) {
    for (int i = 0; i < static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0])); ++i) {
        // The match is exact, including case: "int" gives 3, "Int" gives -1.
        if (typeName == kTypeNames[i]) {
            return i;
        }
    }
    return -1;
}

void CTableData::ReleaseTableMemory() {
    // The row arrays do not know their width, so m_nColumns must still hold the value they were
    // allocated with; it is cleared after the loop.
    for (CTableType** row : m_vRows) {
        for (int c = 0; c < m_nColumns; ++c) {
            delete row[c];
        }
        delete[] row;
    }
    m_vRows.clear();
    m_vColumns.clear();
    m_nColumns = 0;
    m_nRows = 0;
}

namespace ctable_data {

// One cell of a column of that type.
void readCell(app_ifstream& stream, CTableType& cell, int type) {
    // Set before the value is read, so the cell tells which of its value fields is in use.
    cell.m_nCellType = type;
    switch (type) {
    // Code 15 is stored as text like code 0, though GetRealData gives no value for it.
    case 0:
    case 15:
        cell.m_sValue = readText(stream);
        break;
    case 1:
        stream >> cell.m_nByteValue;
        break;
    case 2: {
        short v = 0;
        stream >> v;
        cell.m_nShortValue = v;
        break;
    }
    case 4: {
        unsigned char v = 0;
        stream >> v;
        cell.m_bValue = v != 0;
        break;
    }
    case 5:
        cell.m_nValue = CProject::decode(stream);
        break;
    case 6: {
        short table = 0, row = 0;
        stream >> table;
        stream >> row;
        // Two numbers share one field: table in the upper 16 bits, row in the lower. Table 2 and
        // row 5 give 0x00020005, which is 131077. The casts to unsigned keep the shift well
        // defined for a table number with its top bit set.
        cell.m_nValue = static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(table)) << 16) |
                                             static_cast<uint32_t>(static_cast<int32_t>(row)));
        break;
    }
    // Code 3 and the object references take 4 bytes each, a plain number or an index into the
    // project's list.
    default: {
        int v = 0;
        stream >> v;
        cell.m_nValue = v;
        break;
    }
    }
}

} // namespace ctable_data

int CTableData::InputStream(app_ifstream& stream, int mode) {
    // Comes before the early returns, so a refused record leaves an empty table, not the former
    // one.
    ReleaseTableMemory();
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    if (m_pProject && m_pProject->checkVersion(3, 5)) {
        m_sTableName = readText(stream);
    }
    short columns = 0, rows = 0;
    stream >> columns;
    stream >> rows;
    // Zero rows are allowed: such a table has column headers but no cells.
    if (columns <= 0 || rows < 0) {
        return 0;
    }
    // Every column block holds two texts (at least 4 bytes); every cell at most
    // one byte of the budget even when its column type reads nothing.
    if (!StudioRead::fits(stream, columns, 4, "table column count") ||
        !StudioRead::fits(stream, static_cast<int64_t>(rows) * columns, 1, "table cell count")) {
        return 0;
    }
    // A column of an unknown type reads nothing for its cells, so the bytes
    // left do not bound the cells of every table: the load's budget does.
    const int64_t cellBytes = sizeof(CTableType) + sizeof(CTableType*);
    // One row costs its pointer plus, for each column, a cell and the pointer to it. With 3
    // columns and 10 rows the charge covers 10 row pointers, 30 cells, 30 cell pointers and 3
    // headers.
    const int64_t rowBytes = sizeof(CTableType**) + columns * cellBytes;
    if (!StudioRead::charge(rows * rowBytes + columns * static_cast<int64_t>(sizeof(m_vColumns[0])), "table cells")) {
        return 0;
    }
    m_nColumns = columns;
    m_nRows = rows;
    // The grid is complete before the first cell is read. If the stream fails halfway, the unread
    // cells exist with their default values, and GetData finds no null inside the bounds.
    for (int r = 0; r < rows; ++r) {
        CTableType** row = new CTableType*[columns];
        for (int c = 0; c < columns; ++c) {
            row[c] = new CTableType();
        }
        m_vRows.push_back(row);
    }
    for (int c = 0; c < columns && !StudioRead::failed(); ++c) {
        std::string name = readText(stream);
        std::string typeName = readText(stream);
        const int type = CellTypeOf(typeName);
        // Added before the type is checked, so header number c keeps belonging to cell column c
        // even when the type is unknown.
        m_vColumns.emplace_back(name, typeName);
        // An unknown type takes no bytes for its cells, so the next column's name follows at once;
        // the cells keep type -1.
        if (type < 0) {
            continue;
        }
        for (int r = 0; r < rows && !StudioRead::failed(); ++r) {
            ctable_data::readCell(stream, *m_vRows[static_cast<size_t>(r)][c], type);
        }
    }
    // Columns a failed read never reached still need a header.
    while (static_cast<int>(m_vColumns.size()) < m_nColumns) {
        m_vColumns.emplace_back(std::string(), std::string());
    }
    return 0;
}

CTableType* CTableData::GetData(int row, int col) {
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nColumns || row >= static_cast<int>(m_vRows.size())) {
        return nullptr;
    }
    return m_vRows[static_cast<size_t>(row)][col];
}

void* CTableData::GetRealData(int row, int col, CProject* project) {
    if (col < 0 || col >= static_cast<int>(m_vColumns.size())) {
        return nullptr;
    }
    const std::string& typeName = m_vColumns[static_cast<size_t>(col)].second;
    CTableType* cell = GetData(row, col);
    // Headers filled in after a failed read have an empty type name and end here.
    if (typeName.empty() || !cell) {
        return nullptr;
    }
    const int type = CellTypeOf(typeName);
    // Object references: the category of each reference type.
    static const int kCategory[] = {-1, -1, -1, -1, -1, -1, -1, TYPE_SPRITE, TYPE_PATH, TYPE_RES, TYPE_PARTICLE,
                                    TYPE_CLIP, TYPE_FRAME, TYPE_ACTION, TYPE_SCENE, -1, TYPE_TABLE, TYPE_COMBINER};
    switch (type) {
    case 0:
        return &cell->m_sValue;
    case 1:
        // The number is copied to a member and its address returned, so the caller reads a copy
        // and cannot change the cell. The next call for the same type overwrites it.
        m_nScratchByte = cell->m_nByteValue;
        return &m_nScratchByte;
    case 2:
        m_nScratchShort = cell->m_nShortValue;
        return &m_nScratchShort;
    case 3:
        m_nScratchInt = cell->m_nValue;
        return &m_nScratchInt;
    case 4:
        m_bScratchBool = cell->m_bValue;
        return &m_bScratchBool;
    case 5:
        m_nScratchValue = cell->m_nValue;
        return &m_nScratchValue;
    case 6: {
        if (!project) {
            return nullptr;
        }
        // Reverses the packing in readCell: 131077 gives table 2 here and row 5 through the mask
        // below. The unsigned shift keeps a large table number from turning negative.
        const int tableIndex = static_cast<int>(static_cast<uint32_t>(cell->m_nValue) >> 16);
        CTableData* table = dynamic_cast<CTableData*>(project->GetObject(tableIndex, TYPE_TABLE));
        if (!table) {
            return nullptr;
        }
        // Enum cells may refer to each other in a circle; a chain this deep is one.
        static int depth = 0;
        // The counter is static because the chain runs through different tables. It must go down
        // again on the way back, or later lookups would start too deep.
        if (depth >= 32) {
            appLog("studio table: Enum references form a loop; no value");
            return nullptr;
        }
        ++depth;
        // The answer comes from column 0 of the target row. For a number the pointer leads into
        // the target table's scratch member, so it lasts until the next such call on that table.
        void* value = table->GetRealData(cell->m_nValue & 65535, 0, project);
        --depth;
        return value;
    }
    case -1:
    case 15:
        return nullptr;
    default:
        // The type code picks the list to search: a "Sprite" cell, code 7, holding 12 asks for
        // sprite 12.
        return project ? project->GetObject(cell->m_nValue, kCategory[type]) : nullptr;
    }
}

void CTableData::SetTableName(const char* text) {
    // Null leaves the current name in place.
    if (text) {
        m_sTableName = text;
    }
}

int CTableData::FindColumn(const std::string& name) {
    for (size_t i = 0; i < m_vColumns.size(); ++i) {
        if (m_vColumns[i].first == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace tessel
